/*
 * Turns what a grid table holds and reports into plain values that tests can compare. One helper
 * copies float columns 0 and 1 into pairs, and the view attaches itself on construction and logs
 * each callback as text in call order. The table must outlive the view unless it announces its
 * close or destruction first.
 */
#pragma once

#include "components/grid/GridTable.h"
#include "components/grid/GridTableView.h"

#include <string>
#include <utility>
#include <vector>

using FloatPairs = std::vector<std::pair<Real, Real>>;

// The values of float columns 0 and 1, row by row.
inline FloatPairs FirstTwoColumns(const TGridTable& table)
{
    FloatPairs rows;
    for (int r = 0; r < table.RowCount(); ++r)
        rows.emplace_back(table.GetFloatValue(0, r), table.GetFloatValue(1, r));
    return rows;
}

// An editor window stand-in that records what its table tells it.
class RecordingView : public TableView {
public:
    explicit RecordingView(TGridTable& table) : table_(&table)
    {
        // The callbacks capture this, so the view has to stay at one address while attached.
        table.AttachView(this, {[this] { events.push_back("major"); },
                                [this](int column, int row) {
                                    events.push_back("cell " + std::to_string(column) + "," + std::to_string(row));
                                },
                                [this](const std::string& title) { events.push_back("title " + title); },
                                [this] {
                                    events.push_back("close");
                                    table_ = nullptr;
                                },
                                [this] {
                                    events.push_back("destroyed");
                                    table_ = nullptr;
                                }});
    }
    ~RecordingView() override
    {
        // Null after "close" or "destroyed", when detaching must be skipped.
        if (table_)
            table_->DetachView(this);
    }

    std::vector<std::string> events;

private:
    TGridTable* table_;
};

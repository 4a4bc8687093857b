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
    explicit RecordingView(TGridTable& table, bool modal = false) : table_(&table), modal_(modal)
    {
        table.AttachView(this);
    }
    ~RecordingView() override
    {
        if (table_)
            table_->DetachView(this);
    }

    void MajorChange() override { events.push_back("major"); }
    void ShowCell(int column, int row) override
    {
        events.push_back("cell " + std::to_string(column) + "," + std::to_string(row));
    }
    void SetTitle(const std::string& title) override { events.push_back("title " + title); }
    void BringToFront() override { events.push_back("front"); }
    void Close() override
    {
        events.push_back("close");
        table_ = nullptr;
    }
    void TableDestroyed() override
    {
        events.push_back("destroyed");
        table_ = nullptr;
    }
    bool IsModal() const override { return modal_; }
    int Width() const override { return 300; }

    std::vector<std::string> events;

private:
    TGridTable* table_;
    bool modal_;
};

#pragma once

#include "components/ui/TableEditor.h"

#include <filesystem>
#include <functional>

class QChart;
class QChartView;
class QLineEdit;
class QLineSeries;
class QValueAxis;
class RowsPlot;

// The editor window of a chart table: the table editor with a line chart of two of its columns that
// follows the edits, or a plot of one line per row; optionally OK and Cancel, and a row for reading
// values from a text file, viewing that file in the external editor and pasting values.
class TableChartEditor : public TableEditor {
    Q_OBJECT
public:
    TableChartEditor(TGridTable& table, bool modal, QWidget* parent = nullptr);

    // The program that View/Edit File starts with the file name as its one argument; with none the
    // file is shown in the program's own text viewer, as the report is.
    static void SetExternalEditor(const std::filesystem::path& program);
    static const std::filesystem::path& ExternalEditor();
    // The program's own text viewer, which the main window installs; until then View/Edit File without
    // an editor hands the file to the desktop's program for it.
    static void SetFileViewer(std::function<void(const std::filesystem::path&)> viewer);
    // What View/Edit File does with `file`: starts the editor or shows the viewer; false when the program
    // could not be started.
    static bool ViewFile(const std::filesystem::path& file);

    QChartView& ChartView() const { return *chartView_; }
    QLineSeries& Series() const { return *series_; }
    QValueAxis& AxisX() const { return *axisX_; }
    QValueAxis& AxisY() const { return *axisY_; }
    QWidget& RowsPlotBox() const;
    QLineEdit& FileNameEdit() const { return *fileNameEdit_; }
    QPushButton& BrowseButton() const { return *btnBrowse_; }
    QPushButton& EditButton() const { return *btnEdit_; }
    QPushButton& ReadButton() const { return *btnRead_; }
    QPushButton& PasteButton() const { return *btnClip_; }
    QPushButton& OkButton() const { return *btnOK_; }
    QPushButton& CancelButton() const { return *btnCancel_; }

    // Redraws the chart (or the per-row plot) from the stored values.
    void Plot();

    void BrowseClick();
    void EditClick();
    void ReadClick();
    void PasteClick();

protected:
    int Margin() const override;
    bool ChartShown() const override;
    void ValuesChanged() override { Plot(); }

private:
    void UpdateFileButtons();
    void FitAxisTitles();

    static constexpr qreal AxisTitlePoints = 8;
    static constexpr qreal MinAxisTitlePoints = 6;

    QChartView* chartView_ = nullptr;
    QChart* chart_ = nullptr;
    QLineSeries* series_ = nullptr;
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    RowsPlot* rowsPlot_ = nullptr;
    QLineEdit* fileNameEdit_ = nullptr;
    QPushButton* btnBrowse_ = nullptr;
    QPushButton* btnEdit_ = nullptr;
    QPushButton* btnRead_ = nullptr;
    QPushButton* btnClip_ = nullptr;
    QPushButton* btnOK_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
};

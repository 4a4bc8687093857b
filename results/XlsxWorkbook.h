#pragma once

#include <string>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_chart;
struct lxw_format;

// A workbook file written by the xlsx library, closed exactly once. Every failure of the library throws
// std::runtime_error with the library's own text; a workbook left unclosed is closed by the destructor,
// whose outcome nobody reads, so writers call Close themselves.
class XlsxWorkbook {
public:
    explicit XlsxWorkbook(const std::string& path);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    using Sheet = lxw_worksheet*;

    Sheet AddWorksheet(const std::string& name);
    void WriteString(Sheet sheet, int row, int col, const std::string& text, bool bold = false);
    // A value that is not finite leaves the cell blank: a workbook has no infinity or NaN.
    void WriteNumber(Sheet sheet, int row, int col, double value);
    // A link to cell A1 of another sheet of this workbook, showing `text`.
    void WriteSheetLink(Sheet sheet, int row, int col, const std::string& targetSheet, const std::string& text);
    void SetColumnWidth(Sheet sheet, int col, double width);

    // An XY scatter chart with straight lines and markers; it gets its series first, then its chart sheet.
    class Chart {
    public:
        // One series over rows firstRow..lastRow of the data sheet: x in xCol, y in yCol, named by the cell
        // at (nameRow, xCol).
        void AddSeries(const std::string& dataSheet, int nameRow, int firstRow, int lastRow, int xCol, int yCol,
                       bool markers);
        // Axis titles from the cells (xTitleRow, titleCol) and (yTitleRow, titleCol) of the data sheet; the
        // y axis reversed when asked, so that depth grows downward.
        void SetAxes(const std::string& dataSheet, int xTitleRow, int yTitleRow, int titleCol, bool reverseY);

    private:
        friend class XlsxWorkbook;
        explicit Chart(lxw_chart* chart) : chart_(chart) {}
        lxw_chart* chart_;
    };
    Chart NewScatterChart();
    void AddChartSheet(const std::string& name, const Chart& chart);

    void Close();

private:
    lxw_workbook* workbook_ = nullptr;
    lxw_format* bold_ = nullptr;
    std::string path_;
};

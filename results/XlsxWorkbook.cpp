/*
 * Writes an Excel workbook through the C interface of libxlsxwriter, turning its error codes and
 * null results into exceptions. Sheets, formats and charts all belong to the one workbook handle,
 * so they are usable only until Close. The library writes the file when the workbook is closed,
 * which is why Close comes last and can still fail after every cell was accepted. Rows and columns
 * count from 0.
 */
#include "results/XlsxWorkbook.h"

#include <xlsxwriter.h>

#include <cmath>
#include <stdexcept>

namespace {

// Puts the caller's description before the library's text, so the message tells which step failed.
void Check(lxw_error error, const std::string& what)
{
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(what + ": " + lxw_strerror(error));
}

} // namespace

XlsxWorkbook::XlsxWorkbook(const std::string& path) : path_(path)
{
    workbook_ = workbook_new(path.c_str());
    if (!workbook_)
        throw std::runtime_error("The workbook " + path + " cannot be created.");
    // The format belongs to the workbook and is freed with it, so the class never releases it.
    bold_ = workbook_add_format(workbook_);
    format_set_bold(bold_);
    format_set_align(bold_, LXW_ALIGN_VERTICAL_CENTER);
}

XlsxWorkbook::~XlsxWorkbook()
{
    // Null after Close, so this acts only when Close was not reached, for instance when an
    // exception unwinds the writer.
    if (workbook_)
        workbook_close(workbook_);
}

XlsxWorkbook::Sheet XlsxWorkbook::AddWorksheet(const std::string& name)
{
    // Checked first because adding a sheet only returns null on failure, while the validation says
    // what is wrong with the name, such as a forbidden character or a duplicate.
    Check(workbook_validate_sheet_name(workbook_, name.c_str()), "Sheet name \"" + name + "\"");
    lxw_worksheet* sheet = workbook_add_worksheet(workbook_, name.c_str());
    if (!sheet)
        throw std::runtime_error("The sheet " + name + " cannot be added.");
    return sheet;
}

void XlsxWorkbook::WriteString(Sheet sheet, int row, int col, const std::string& text, bool bold)
{
    Check(worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), text.c_str(),
                                 bold ? bold_ : nullptr),
          "Cell text");
}

void XlsxWorkbook::WriteNumber(Sheet sheet, int row, int col, double value)
{
    if (!std::isfinite(value))
        return;
    Check(worksheet_write_number(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), value, nullptr),
          "Cell number");
}

void XlsxWorkbook::WriteSheetLink(Sheet sheet, int row, int col, const std::string& targetSheet, const std::string& text)
{
    // The quotes allow spaces in the sheet name: Pile Data gives internal:'Pile Data'!A1.
    const std::string url = "internal:'" + targetSheet + "'!A1";
    Check(worksheet_write_url_opt(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), url.c_str(), nullptr,
                                  text.c_str(), nullptr),
          "Link to " + targetSheet);
}

void XlsxWorkbook::SetColumnWidth(Sheet sheet, int col, double width)
{
    // The library takes a range of columns; the same first and last column limits it to one.
    Check(worksheet_set_column(sheet, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), width, nullptr),
          "Column width");
}

XlsxWorkbook::Chart XlsxWorkbook::NewScatterChart()
{
    lxw_chart* chart = workbook_add_chart(workbook_, LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS);
    if (!chart)
        throw std::runtime_error("A chart cannot be added to the workbook.");
    // Without this Excel shows the series name as an automatic title on a chart with a single
    // series.
    chart_title_off(chart);
    return Chart(chart);
}

void XlsxWorkbook::AddChartSheet(const std::string& name, const Chart& chart)
{
    Check(workbook_validate_sheet_name(workbook_, name.c_str()), "Sheet name \"" + name + "\"");
    lxw_chartsheet* sheet = workbook_add_chartsheet(workbook_, name.c_str());
    if (!sheet)
        throw std::runtime_error("The chart sheet " + name + " cannot be added.");
    Check(chartsheet_set_chart(sheet, chart.chart_), "Chart of " + name);
}

void XlsxWorkbook::Chart::AddSeries(const std::string& dataSheet, int nameRow, int firstRow, int lastRow, int xCol,
                                    int yCol, bool markers)
{
    // Created without ranges, which are set below from row and column numbers instead of formula
    // strings.
    lxw_chart_series* series = chart_add_series(chart_, nullptr, nullptr);
    if (!series)
        throw std::runtime_error("A series cannot be added to the chart.");
    const char* sheet = dataSheet.c_str();
    // In a scatter chart the categories are the x values.
    chart_series_set_categories(series, sheet, static_cast<lxw_row_t>(firstRow), static_cast<lxw_col_t>(xCol),
                                static_cast<lxw_row_t>(lastRow), static_cast<lxw_col_t>(xCol));
    chart_series_set_values(series, sheet, static_cast<lxw_row_t>(firstRow), static_cast<lxw_col_t>(yCol),
                            static_cast<lxw_row_t>(lastRow), static_cast<lxw_col_t>(yCol));
    // The name refers to its cell, so that a curve name starting with "=" is never read as a formula.
    chart_series_set_name_range(series, sheet, static_cast<lxw_row_t>(nameRow), static_cast<lxw_col_t>(xCol));
    // The chart type draws markers by default, so they are switched off for each series that wants
    // none.
    if (!markers)
        chart_series_set_marker_type(series, LXW_CHART_MARKER_NONE);
}

void XlsxWorkbook::Chart::SetAxes(const std::string& dataSheet, int xTitleRow, int yTitleRow, int titleCol,
                                  bool reverseY)
{
    // The titles refer to their cells, like the series names.
    const char* sheet = dataSheet.c_str();
    chart_axis_set_name_range(chart_->x_axis, sheet, static_cast<lxw_row_t>(xTitleRow), static_cast<lxw_col_t>(titleCol));
    chart_axis_set_name_range(chart_->y_axis, sheet, static_cast<lxw_row_t>(yTitleRow), static_cast<lxw_col_t>(titleCol));
    chart_axis_major_gridlines_set_visible(chart_->x_axis, LXW_TRUE);
    chart_axis_major_gridlines_set_visible(chart_->y_axis, LXW_TRUE);
    if (reverseY)
        chart_axis_set_reverse(chart_->y_axis);
}

void XlsxWorkbook::Close()
{
    // The handle is cleared before closing because Check may throw, and the library frees the
    // workbook even when writing fails. The destructor would otherwise close it a second time. A
    // repeated Close does nothing.
    lxw_workbook* workbook = workbook_;
    workbook_ = nullptr;
    if (workbook)
        Check(workbook_close(workbook), "The workbook " + path_ + " cannot be written");
}

/*
 * Copies chosen plots into a plain model and writes that model as a workbook. BuildExportModel
 * must run first: it drops plots without points and decides which lines are charted, and the sheet
 * writers rely on both. WriteExportWorkbook then adds a legend, followed by a data sheet and a
 * chart sheet per plot. The charts refer to cells of the data sheets, so the row constants and the
 * column rule of two per line are shared by both writers. ExportFinishedText reports from the same
 * model what was cut or left out.
 */
#include "results/GraphExport.h"

#include "components/files/PrivateTemporaryFile.h"
#include "components/files/TextFile.h"
#include "results/XlsxWorkbook.h"

#include <algorithm>
#include <array>

namespace fs = std::filesystem;

namespace {

// The command text must equal an item name in the graph command table, since the enabled state is
// looked up by it.
constexpr std::array<ExportablePlot, 27> exportable{{
    {1, "pltPY", "GraphicsPYCurves"},
    {2, "plt_User_py_Curves", "UserInputpyCurves1"},
    {3, "pltDef", "GraphicsDeflection"},
    {4, "pltMom", "GraphicsMoment"},
    {5, "pltShear", "GraphicsShearForce"},
    {6, "pltSoil", "CompSoil"},
    {7, "plt_EI_vs_Depth", "MobilizedEIvsDepth1"},
    {8, "plt_Load_Deflection", "CompLD"},
    {9, "pltLM", "CompLM"},
    {10, "plt_Moment_Deflection", "CompMD"},
    {11, "plt_Ytop_vs_L", "CompYL"},
    {12, "pltMomEI_All_Sections", "CompMomEi"},
    {13, "pltMomCurv_All_Sections", "CompMomCurv"},
    {14, "pltInter_All", "GraphicsInteractionDiagram"},
    {15, "pltInter_Factored", "FactoredInteractionDiagram1"},
    {16, "plt_K22vsShear", "CompPtKyy"},
    {17, "plt_K23vsShear", "CompPtK12"},
    {18, "plt_K32vsMoment", "CompMtK21"},
    {19, "pltK33vsMoment", "CompMtK22"},
    {20, "pltK22vsDef", "K22vsPileHeadDeflection1"},
    {21, "pltK23vsRota", "K23vsPileHeadRotation1"},
    {22, "pltK32vsDef", "K32vsPileHeadDeflection1"},
    {23, "pltK33vsRota", "K33vsPileHeadRotation1"},
    {24, "plt_Pushover_Deflection", "GraphicsPushoverShear"},
    {25, "plt_Pushover_Moment", "PushoverMomentGraphs1"},
    {26, "plt_Pile_Buckling", "BucklingThrustvsTopDeflection1"},
    {27, "plt_SoilMovement_vs_Depth", "SoilMovementvsDepth1"},
}};

// Rows and columns of a data sheet, counted from 0 as the xlsx library counts them.
constexpr int NameRow = 3;  // row 4: the line's name
// The charts find names and points through these constants, so a change here moves both the data
// and the references to it.
constexpr int HeadRow = 4;  // row 5: "X ", "Y "
constexpr int FirstPointRow = 5;

// Legend links, data sheets and chart references all build the sheet name here; spelling it
// elsewhere could break the links.
std::string PageName(int i) { return "Page_" + std::to_string(i); }
std::string PlotName(int i) { return "Plot_" + std::to_string(i); }

void WriteLegendSheet(XlsxWorkbook& book, const ExportModel& model)
{
    XlsxWorkbook::Sheet legend = book.AddWorksheet("Legend");
    const std::array<const char*, 5> headers{"N", "Plot Name", "Sheet Name", "Chart Name", "Status"};
    for (std::size_t c = 0; c < headers.size(); ++c)
        book.WriteString(legend, 1, static_cast<int>(c) + 1, headers[c], true);
    std::size_t longest = 30;
    for (std::size_t k = 0; k < model.sheets.size(); ++k) {
        // Plots are numbered from 1 and the headings stand in row 1, so the first plot goes to row
        // 2, counted from 0. WriteExportWorkbook numbers the sheets in the same way, which keeps
        // the links matched.
        const int i = static_cast<int>(k) + 1;
        const int row = i + 1;
        book.WriteNumber(legend, row, 1, i);
        book.WriteString(legend, row, 2, model.sheets[k].caption);
        book.WriteSheetLink(legend, row, 3, PageName(i), PageName(i));
        book.WriteString(legend, row, 4, PlotName(i));
        book.WriteString(legend, row, 5, "Complete");
        // Starts from 30, so short captions still get a column 32 wide; a caption of 45 characters
        // gives 47.
        longest = std::max(longest, model.sheets[k].caption.size());
    }
    // The library cannot fit columns to their text: widths from the longest texts.
    const std::array<double, 5> widths{6, static_cast<double>(longest) + 2, 13, 13, 11};
    for (std::size_t c = 0; c < widths.size(); ++c)
        book.SetColumnWidth(legend, static_cast<int>(c) + 1, widths[c]);
}

void WriteDataSheet(XlsxWorkbook& book, const ExportSheet& sheet, int i)
{
    XlsxWorkbook::Sheet data = book.AddWorksheet(PageName(i));
    book.WriteString(data, 0, 0, sheet.caption);
    // Link back to the legend, in the caption row and so clear of the line columns, which start
    // lower down.
    book.WriteSheetLink(data, 0, 6, "Legend", "Legend");
    book.WriteString(data, 1, 0, "X ");
    book.WriteString(data, 1, 1, sheet.xTitle);
    book.WriteString(data, 2, 0, "Y ");
    book.WriteString(data, 2, 1, sheet.yTitle);
    for (std::size_t k = 0; k < sheet.lines.size(); ++k) {
        const ExportLine& line = sheet.lines[k];
        const int xCol = 2 * static_cast<int>(k);
        book.WriteString(data, NameRow, xCol, line.name);
        book.WriteString(data, HeadRow, xCol, "X ");
        book.WriteString(data, HeadRow, xCol + 1, "Y ");
        for (std::size_t j = 0; j < line.points.size(); ++j) {
            const int row = FirstPointRow + static_cast<int>(j);
            book.WriteNumber(data, row, xCol, static_cast<double>(line.points[j].x));
            book.WriteNumber(data, row, xCol + 1, static_cast<double>(line.points[j].y));
        }
    }
}

void WriteChartSheet(XlsxWorkbook& book, const ExportSheet& sheet, int i, bool markers)
{
    XlsxWorkbook::Chart chart = book.NewScatterChart();
    // All series run to the end of the longest line; shorter ones end in blank cells. With 10
    // points the last row is 5 + 10 - 1 = 14, or row 15 on the sheet. maxPoints is at least 1 here
    // because BuildExportModel leaves out plots without points.
    const int lastRow = FirstPointRow + sheet.maxPoints - 1;
    // The value is the line's index in the plot, not its place in the chart, and so leads to the
    // right columns even when empty lines were passed over.
    for (int line : sheet.chartedLines)
        chart.AddSeries(PageName(i), NameRow, FirstPointRow, lastRow, 2 * line, 2 * line + 1, markers);
    // Rows 1 and 2 of column 1 are the cells where WriteDataSheet puts the axis titles; move them
    // together.
    chart.SetAxes(PageName(i), 1, 2, 1, sheet.depthDown);
    book.AddChartSheet(PlotName(i), chart);
}

} // namespace

std::string GetExcelCol(int index)
{
    if (index < 1 || index > 702)
        return "";
    if (index <= 26)
        return std::string(1, static_cast<char>('A' + index - 1));
    // Two letters have no zero digit, hence the shifts by one. For 53, 52 / 26 - 1 = 1 gives B and
    // 52 % 26 = 0 gives A, so BA; 702 gives ZZ.
    return std::string{static_cast<char>('A' + (index - 1) / 26 - 1), static_cast<char>('A' + (index - 1) % 26)};
}

std::span<const ExportablePlot> ExportablePlots() { return exportable; }

// The points are copied, so the model no longer depends on the plots once it is built. The
// pointers must not be null.
ExportModel BuildExportModel(const std::vector<const TGraphPlot*>& plots)
{
    ExportModel model;
    for (const TGraphPlot* plot : plots) {
        ExportSheet sheet;
        sheet.caption = plot->Caption;
        sheet.xTitle = AxisTitle(plot->XCaption, plot->XUnits, plot->Units());
        sheet.yTitle = AxisTitle(plot->YCaption, plot->YUnits, plot->Units());
        sheet.depthDown = plot->XOnTop;
        for (int k = 0; k < plot->LineCount(); ++k) {
            const TLine& line = plot->Lines(k);
            ExportLine out{line.LineName(), {}};
            for (int j = 0; j < line.Count(); ++j)
                out.points.push_back(line.Data(j));
            sheet.maxPoints = std::max(sheet.maxPoints, line.Count());
            // Only lines with points count towards the limit. With 300 such lines the first 255
            // are charted and the sheet is marked truncated, yet all 300 are kept in its data.
            if (line.Count() > 0) {
                if (static_cast<int>(sheet.chartedLines.size()) < MaxChartSeries)
                    sheet.chartedLines.push_back(k);
                else
                    sheet.truncated = true;
            }
            sheet.lines.push_back(std::move(out));
        }
        if (sheet.maxPoints == 0) {
            model.skipped.push_back(plot->Caption);
            continue;
        }
        model.truncated = model.truncated || sheet.truncated;
        model.sheets.push_back(std::move(sheet));
    }
    return model;
}

// The library writes the whole workbook into a scratch file; the program's file saver then puts its bytes
// in place, so that a write that fails at any point leaves an old workbook of the name as it was.
void WriteExportWorkbook(const ExportModel& model, const fs::path& target, bool markers)
{
    // Declared outside the block so that it outlives the workbook object, which must be closed and
    // gone before the file is read back.
    const PrivateTemporaryFile scratch("workbook.xlsx");
    {
        XlsxWorkbook book(scratch.Path().string());
        WriteLegendSheet(book, model);
        for (std::size_t k = 0; k < model.sheets.size(); ++k) {
            const int i = static_cast<int>(k) + 1;
            WriteDataSheet(book, model.sheets[k], i);
            WriteChartSheet(book, model.sheets[k], i, markers);
        }
        book.Close();
    }
    WriteWholeFile(target, ReadWholeFile(scratch.Path()));
}

fs::path DefaultExportFile(const fs::path& inputFile)
{
    fs::path file = inputFile;
    // Only the last extension is dropped: "pier.v2.dat" becomes "pier.v2_graphs.xlsx" in the same
    // folder.
    file.replace_filename(inputFile.stem().string() + "_graphs.xlsx");
    return file;
}

std::string ExportFinishedText(const ExportModel& model, const fs::path& file)
{
    std::string text = "The graphs were written to the workbook\r" + file.string() + "\r";
    // The 255 in this text is written by hand and must change together with MaxChartSeries.
    if (model.truncated)
        text += "Some plots show only their first 255 curves, the most a chart of a workbook holds; their data "
                "sheets hold every curve.\r";
    if (!model.skipped.empty()) {
        text += "Plots without points were left out:";
        for (const std::string& caption : model.skipped)
            text += " \"" + caption + "\"";
        text += ".\r";
    }
    return text + "\rOpen the workbook now?";
}

#include "results/PlotFileReader.h"
#include "results/ResultPlotFilling.h"
#include "results/ResultPlots.h"
#include "results/ui/PlotForm.h"
#include "results/ui/PlotWindows.h"
#include "results/ui/RainbowGraphForm.h"
#include "results/ui/StiffnessGraphForm.h"
#include "components/ui/ChartAdapter.h"
#include "results/ui/ChartOutput.h"
#include "results/ui/SummaryChartGrid.h"
#include "results/ui/SummaryGraphForm.h"

#include "platform/TestServices.h"
#include "tests/support/TempFolder.h"
#include "tests/support/AccessibleToggle.h"

#include <QAbstractButton>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLegend>
#include <QPainter>
#include <QLineSeries>
#include <QListWidget>
#include <QMdiArea>
#include <QPrinter>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string Golden()
{
    std::ifstream in(std::string(KALNO_FIXTURES) + "/golden.kn10p", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SummaryFixture : public ::testing::Test {
protected:
    SummaryFixture()
    {
        EXPECT_EQ(ReadPlotFileText(Golden(), store).Outcome, PlotReadOutcome::Read);
        store.RunInputs.Units = 1;
        selection.allSectionsElastic = false;
    }
    TSummary_Graph_Form::Sources Sources()
    {
        return {store, [] { return std::string("/p/pile.kn10d"); },
                [](QDialog&) { return static_cast<int>(QDialog::Accepted); }};
    }

    TestServices services;
    ResultStore store;
    SummarySelection& selection = store.RunInputs.Summary;
};

TEST_F(SummaryFixture, ChartsOfTheChosenKindsFilledAndEmptySlotsStretched)
{
    TSummary_Graph_Form form(Sources());
    form.FormActivate();
    EXPECT_EQ(form.Slots(), (SummarySlots{1, 2, 5, 6, 3, 12}));
    EXPECT_EQ(form.windowTitle(), "Results for pile.kn10d");
    for (int chart = 1; chart <= 6; ++chart)
        EXPECT_FALSE(form.Grid().Chart(chart)->series().isEmpty()) << chart;
    EXPECT_EQ(form.Description(2).Title, "Bending Moment vs. Depth");

    selection.allSectionsElastic = true;
    form.SelectSummaryGraphs();
    EXPECT_EQ(form.Slots(), (SummarySlots{1, 2, 16, 12, 3, 16}));
    EXPECT_TRUE(form.Grid().View(3)->isHidden());
    EXPECT_TRUE(form.Grid().View(6)->isHidden());
    form.show();
    EXPECT_GT(form.Grid().View(1)->height(), form.Grid().View(2)->height() * 3 / 2);
}

TEST_F(SummaryFixture, LegendsFollowTheBoxAndAResizeClearsIt)
{
    TSummary_Graph_Form form(Sources());
    form.show();
    form.FormActivate();
    EXPECT_FALSE(form.Grid().Chart(1)->legend()->isVisible());
    form.ShowAllLegendsCheckBox()->click();
    ASSERT_GT(store.NumResultCases(), 1);
    EXPECT_TRUE(form.Grid().Chart(1)->legend()->isVisible());
    form.resize(form.width() + 40, form.height());
    EXPECT_FALSE(form.ShowAllLegendsCheckBox()->isChecked());
    EXPECT_FALSE(form.Grid().Chart(1)->legend()->isVisible());
    // A screen reader's toggle, which clicks nothing, shows them as a click does.
    ASSERT_TRUE(AccessibleToggle(*form.ShowAllLegendsCheckBox()));
    EXPECT_TRUE(form.Grid().Chart(1)->legend()->isVisible());
}

TEST_F(SummaryFixture, TabWalksTheBottomControlsInTheirOrderOnScreen)
{
    TSummary_Graph_Form form(Sources());
    form.show();
    form.FormActivate();
    std::vector<std::string> order;
    QWidget* widget = &form;
    do {
        widget = widget->nextInFocusChain();
        if (qobject_cast<QAbstractButton*>(widget) && widget->isVisibleTo(&form) && (widget->focusPolicy() & Qt::TabFocus))
            order.push_back(widget->objectName().toStdString());
    } while (widget != &form);
    EXPECT_EQ(order, (std::vector<std::string>{"Print_Button", "ShowAllLegendsCheckBox", "Close_Button"}));
}

TEST_F(SummaryFixture, PrintsThePageOfChartsToAFile)
{
    TempFolder temp;
    TSummary_Graph_Form form(Sources());
    form.FormActivate();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((temp / "summary.pdf").string()));
    ASSERT_TRUE(form.PrintCharts(printer));
    EXPECT_GT(std::filesystem::file_size(temp / "summary.pdf"), 10000u);
}

// The pushover and buckling curves have the colours of their lines in the plot windows, as the load cases do.
TEST_F(SummaryFixture, HeadAnalysisCurvesKeepTheirPlotWindowColours)
{
    store.PushoverHeadMode = 2;
    store.PushoverPinnedCount = 2;
    store.PushoverFixedCount = 2;
    store.Pushover = {{0.1L, 1000, 5000}, {0.2L, 1800, 9000}, {0.1L, 2000, -7000}, {0.2L, 3500, -12000}};
    selection.pushover = true;
    selection.buckling = true;
    ASSERT_GT(store.BucklingCount(), 1);
    TSummary_Graph_Form form(Sources());
    form.FormActivate();
    ASSERT_EQ(form.Slots()[2], 10);
    ASSERT_EQ(form.Slots()[5], 9);

    ResultPlots plots;
    FillResultPlots(plots, store, {1, 1, false}, store.RunInputs);
    QMdiArea area;
    PlotWindows windows(&area);
    auto plotColour = [&](TGraphPlot& plot, const QString& line) {
        QListWidget* legend = windows.Show(plot).Legend();
        for (int i = 0; i < legend->count(); ++i)
            if (legend->item(i)->text().startsWith(line))
                return legend->item(i)->foreground().color();
        ADD_FAILURE() << "no line " << line.toStdString();
        return QColor();
    };
    auto chartColour = [&](int chart, const QString& series) {
        for (QAbstractSeries* s : form.Grid().Chart(chart)->series())
            if (auto* xy = qobject_cast<QXYSeries*>(s); xy && xy->name().startsWith(series))
                return xy->color();
        ADD_FAILURE() << "no series " << series.toStdString();
        return QColor();
    };
    EXPECT_EQ(chartColour(3, "Pinned-head"), plotColour(plots.plt_Pushover_Deflection, "Pinned-head"));
    EXPECT_EQ(chartColour(3, "Fixed-head"), plotColour(plots.plt_Pushover_Deflection, "Fixed-head"));
    EXPECT_NE(chartColour(3, "Pinned-head"), chartColour(3, "Fixed-head"));
    EXPECT_EQ(chartColour(6, "Pile Response Computed"), plotColour(plots.plt_Pile_Buckling, "Computed Top Deflection"));
    EXPECT_EQ(chartColour(6, "Fitted Hyperbolic"), plotColour(plots.plt_Pile_Buckling, "Fitted Top Deflection"));
    EXPECT_EQ(chartColour(6, "Buckling Capacity"), plotColour(plots.plt_Pile_Buckling, "Buckling Capacity"));
}

// The page carries the legends the window shows: printing fills the charts again, and their legends' entries
// must be laid out before they are drawn.
TEST_F(SummaryFixture, PrintingCarriesTheLegendsShown)
{
    TSummary_Graph_Form form(Sources());
    form.show();
    form.FormActivate();
    form.ShowAllLegendsCheckBox()->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(form.Grid().Chart(1)->legend()->isVisible());

    TempFolder temp;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((temp / "summary.pdf").string()));
    ASSERT_TRUE(form.PrintCharts(printer));

    // The chart drawn as the page draws it, at once: the legend's rectangle holds its entries.
    QChart& chart = *form.Grid().Chart(1);
    const QRectF source = chart.sceneBoundingRect(), legend = chart.legend()->sceneBoundingRect();
    QImage image(1200, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderChart(*form.Grid().View(1), painter, QRectF(0, 0, image.width(), image.height()));
    painter.end();
    const double scale = std::min(image.width() / source.width(), image.height() / source.height());
    const QPointF origin((image.width() - source.width() * scale) / 2, (image.height() - source.height() * scale) / 2);
    const QRect drawn = QRectF(origin + (legend.topLeft() - source.topLeft()) * scale, legend.size() * scale).toRect();
    int inked = 0;
    for (int y = std::max(0, drawn.top()); y <= std::min(image.height() - 1, drawn.bottom()); ++y)
        for (int x = std::max(0, drawn.left()); x <= std::min(image.width() - 1, drawn.right()); ++x)
            inked += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(inked, 200) << "legend at " << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
}

TEST_F(SummaryFixture, StiffnessWindowFillsInBothModes)
{
    ASSERT_GT(store.StiffNumPoints(), 0);
    store.RunInputs.EngrUnits = 1;
    TStiffness_2Graph_Form form(store);
    form.FormActivate(1);
    EXPECT_EQ(form.Description(1).Title, "K22 (V/y) vs. Shear Force");
    EXPECT_EQ(form.Grid().Chart(5)->series().size(), 2);
    auto* first = qobject_cast<QLineSeries*>(form.Grid().Chart(1)->series().front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->count(), store.StiffNumPoints());
    store.RunInputs.EngrUnits = 2;
    form.FormActivate(2);
    EXPECT_EQ(form.Description(1).Title, "K22 (V/y) vs. Deflection");
    EXPECT_EQ(form.Description(2).Axis(ChartAxisId::Left).Caption, "K23, kN/radian");
}

TEST_F(SummaryFixture, RainbowChartNamesEachCaseOnceAndColoursItsRuns)
{
    TRainbowGraphForm form(store);
    form.FormActivate();
    int named = 0;
    for (QAbstractSeries* series : form.TheChart()->series())
        named += !series->name().isEmpty();
    EXPECT_EQ(named, static_cast<int>(store.LoadCases.size()));
    EXPECT_GT(form.TheChart()->series().size(), named);
}

} // namespace

namespace {

// A chart of a summary cell's size keeps its axis numbers in sight: the last number of a top axis of large
// values (an EI of 400,000,000, in numbers large enough to stand out whatever the platform's fonts) inside the
// chart's right edge, and a title over a plot without a top axis a line and a half clear of the plot: the half
// line by which the highest number of the left axis stands above it, and a line between that number and the
// title.
TEST(SummaryChartGrid, AxisNumbersStayInsideTheChartAndClearOfTheTitle)
{
    for (bool top : {true, false}) {
        ChartStyle style = SmallChartStyle();
        if (top)
            style.AxisLabelFont.PixelSize = 18;
        const QFontMetrics labels(ToQFont(style.AxisLabelFont)), title(ToQFont(style.TitleFont));
        ChartDescription description;
        description.Title = top ? "Mobilized EI vs. Depth" : "Moment vs. Curvature - All Sections";
        description.Axis(ChartAxisId::Left).Visible = true;
        description.Axis(top ? ChartAxisId::Top : ChartAxisId::Bottom).Visible = true;
        ChartSeries& series = description.Series.emplace_back();
        series.Axis = top ? ChartAxisId::Top : ChartAxisId::Bottom;
        series.Points = {{0, 0}, {4e8, 15000}};
        QChartView view;
        view.resize(345, 320);
        view.show();
        ApplyChartDescription(*view.chart(), description, style);
        QCoreApplication::processEvents();
        const QRectF plot = view.chart()->plotArea();
        auto* horizontal = qobject_cast<QCategoryAxis*>(view.chart()->axes(Qt::Horizontal).first());
        ASSERT_TRUE(horizontal);
        const QString last = horizontal->categoriesLabels().last();
        EXPECT_LE(plot.right() + labels.horizontalAdvance(last) / 2.0, view.chart()->size().width()) << last.toStdString();
        if (!top) {
            EXPECT_GE(plot.top(), view.chart()->margins().top() + title.height() + 1.5 * labels.height());
        }
    }
}

// A summary chart of `size` with its legend at the bottom: one series per title, each through `points`
// on the bottom and left axes.
void ShowSummaryChart(QChartView& view, QSize size, const std::vector<std::string>& titles,
                      const std::vector<ChartPoint>& points)
{
    ChartDescription description;
    description.Axis(ChartAxisId::Left).Visible = true;
    description.Axis(ChartAxisId::Bottom).Visible = true;
    for (const std::string& title : titles) {
        ChartSeries& s = description.Series.emplace_back();
        s.Title = title;
        s.Axis = ChartAxisId::Bottom;
        s.Points = points;
    }
    ChartStyle style = SmallChartStyle();
    style.LegendAlignment = ChartLegendAlignment::Bottom;
    view.resize(size);
    view.show();
    ApplyChartDescription(*view.chart(), description, style);
    QCoreApplication::processEvents();
}

// Entries that nearly fill one row of a summary chart's width would be cut short by the chart's side
// margins: they stand one under another, each text whole; short ones keep their row.
TEST(SummaryChartGrid, LegendEntriesOfTheSectionsAreNotCutShort)
{
    struct Case {
        std::vector<std::string> titles;
        bool stacked;
    };
    const Case cases[] = {
        {{"Section 1, Thrust = 400.00 kips", "Section 2, Thrust = 400.00 kips"}, true},
        {{"Loading Case 1", "Loading Case 2"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titles.front());
        QChartView view;
        ShowSummaryChart(view, {363, 340}, c.titles, {{0, 0}, {1, 2}});
        QLegend* legend = view.chart()->legend();
        EXPECT_EQ(!legend->isAttachedToChart(), c.stacked);
        if (!c.stacked)
            continue;
        const QFontMetrics metrics(legend->font());
        for (const std::string& title : c.titles)
            EXPECT_GT(legend->geometry().width(), metrics.horizontalAdvance(QString::fromStdString(title)));
        EXPECT_GE(legend->geometry().top(), view.chart()->plotArea().bottom());
    }
}

// A plot narrowed by a long legend at its side keeps its axis numbers apart: fewer ticks carry numbers.
TEST(SummaryChartGrid, AxisNumbersOfANarrowPlotDoNotRunTogether)
{
    for (const int entries : {1, 24}) {
        SCOPED_TRACE(entries);
        std::vector<std::string> titles;
        for (int i = 0; i < entries; ++i)
            titles.push_back("Section 1, Thrust = " + std::to_string(150 * i) + ".00 kips");
        QChartView view;
        ShowSummaryChart(view, {345, 320}, titles, {{0, 3e8}, {20000, 1e7}});
        auto* bottom = qobject_cast<QCategoryAxis*>(view.chart()->axes(Qt::Horizontal).first());
        ASSERT_TRUE(bottom);
        const QStringList shown = bottom->categoriesLabels();
        ASSERT_GE(shown.size(), 2);
        const QFontMetrics metrics(bottom->labelsFont());
        const qreal perValue = view.chart()->plotArea().width() / (bottom->max() - bottom->min());
        for (qsizetype i = 1; i < shown.size(); ++i) {
            const qreal apart = (bottom->endValue(shown[i]) - bottom->endValue(shown[i - 1])) * perValue;
            EXPECT_GE(apart, (metrics.horizontalAdvance(shown[i]) + metrics.horizontalAdvance(shown[i - 1])) / 2.0)
                << shown[i - 1].toStdString() << " " << shown[i].toStdString();
        }
        EXPECT_TRUE(shown.contains("0")) << shown.join("|").toStdString();
        EXPECT_TRUE(shown.contains("20,000"));
    }
}

} // namespace

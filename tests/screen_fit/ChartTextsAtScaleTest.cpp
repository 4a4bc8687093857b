#include "platform/TestServices.h"
#include "results/PlotFileReader.h"
#include "results/ui/SoilPropertyForm.h"
#include "results/ui/SummaryChartGrid.h"
#include "results/ui/SummaryGraphForm.h"
#include "tests/screen_fit/SettleWindows.h"
#include "tests/support/SoilProfileLayers.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The texts a chart draws, as Qt Charts lays them out: the titles, each a text item of the chart, and the
// numbers of each axis, in a group of text items of their own.
struct DrawnTexts {
    QStringList titles;
    std::vector<QStringList> numbers; // of each shown axis, the shown ones
    bool operator==(const DrawnTexts&) const = default;
};

DrawnTexts DrawnTextsOf(const QChart& chart)
{
    DrawnTexts drawn;
    for (const QGraphicsItem* item : chart.childItems()) {
        if (!item->isVisible())
            continue;
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item)) {
            if (!text->toPlainText().isEmpty())
                drawn.titles << text->toPlainText();
        } else if (const auto* group = dynamic_cast<const QGraphicsItemGroup*>(item)) {
            QStringList numbers;
            bool texts = false;
            for (const QGraphicsItem* label : group->childItems())
                if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(label)) {
                    texts = true;
                    if (text->isVisible() && !text->toPlainText().isEmpty())
                        numbers << text->toPlainText();
                }
            if (texts)
                drawn.numbers.push_back(numbers);
        }
    }
    return drawn;
}

// What of a chart's axis titles and numbers does not read: a title cut short or not drawn, an axis with fewer
// than two numbers, a text cut short.
std::string UnreadableTexts(const QChartView& view)
{
    const QChart& chart = *view.chart();
    const DrawnTexts drawn = DrawnTextsOf(chart);
    const std::string name = view.objectName().toStdString();
    std::string problems;
    int shownAxes = 0;
    for (const QAbstractAxis* axis : chart.axes()) {
        if (!axis->isVisible())
            continue;
        ++shownAxes;
        if (axis->isTitleVisible() && !axis->titleText().isEmpty() && !drawn.titles.contains(axis->titleText()))
            problems += name + " title \"" + axis->titleText().toStdString() + "\" not whole; ";
    }
    for (const QString& title : drawn.titles)
        if (title.contains("..."))
            problems += name + " text \"" + title.toStdString() + "\" cut; ";
    if (static_cast<int>(drawn.numbers.size()) != shownAxes)
        problems += name + " numbers of " + std::to_string(drawn.numbers.size()) + " of " + std::to_string(shownAxes) +
                    " axes; ";
    for (const QStringList& numbers : drawn.numbers) {
        if (numbers.size() < 2)
            problems += name + " axis of " + std::to_string(numbers.size()) + " numbers (" +
                        numbers.join(' ').toStdString() + "); ";
        for (const QString& number : numbers)
            if (number.contains("..."))
                problems += name + " number \"" + number.toStdString() + "\" cut; ";
    }
    return problems;
}

// Lets the charts of a window lay out their texts, which they do over several turns of the event loop.
void LetChartsLayOut(const QWidget& window)
{
    Settle();
    std::vector<DrawnTexts> last;
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer still;
    still.start();
    while (waited.elapsed() < 3000 && still.elapsed() < 200) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::vector<DrawnTexts> now;
        for (const QChartView* view : window.findChildren<QChartView*>())
            now.push_back(DrawnTextsOf(*view->chart()));
        if (now != last) {
            last = now;
            still.restart();
        }
    }
}

// The unreadable texts of every shown chart of a window; the number of charts looked at in `charts`.
std::string UnreadableTextsOf(const QWidget& window, int& charts)
{
    std::string problems;
    charts = 0;
    for (const QChartView* view : window.findChildren<QChartView*>())
        if (view->isVisibleTo(&window)) {
            ++charts;
            problems += UnreadableTexts(*view);
        }
    return problems;
}

// Whether the charts of a window scroll: at the program's own scale on a laptop they fit as designed.
bool ChartsScroll(const QWidget& window)
{
    const auto* area = window.findChild<QScrollArea*>("ChartScrollArea");
    return area && (area->verticalScrollBar()->isVisibleTo(area) || area->horizontalScrollBar()->isVisibleTo(area));
}

bool AtOwnScale(const QWidget& window) { return window.devicePixelRatioF() == 1; }

// All eight charts, for layers of every kind they show, with the long names of five layers beside the profile.
TEST(ChartTextsAtScale, SoilPropertyChartsKeepTheirTitlesAndNumbers)
{
    TestServices services;
    for (const int units : {1, 2}) {
        SCOPED_TRACE(units == 1 ? "USCS" : "SI");
        const SoilProfileInput input = SoilProfileOfLayers({1, 6, 10, 12, 14}, 12, units);
        TSoil_Property_Form form([&] { return input; });
        form.Open();
        LetChartsLayOut(form);
        int charts = 0;
        EXPECT_EQ(UnreadableTextsOf(form, charts), "");
        EXPECT_EQ(charts, SoilChartCount);
        form.hide();
    }
    // Sand over clay, at the program's own scale on a laptop: the charts fit as designed, without scrolling.
    const SoilProfileInput input = SoilProfileOfLayers({6, 1}, 12);
    TSoil_Property_Form form([&] { return input; });
    form.Open();
    LetChartsLayOut(form);
    int charts = 0;
    EXPECT_EQ(UnreadableTextsOf(form, charts), "");
    EXPECT_EQ(charts, 4);
    if (AtOwnScale(form)) {
        EXPECT_FALSE(ChartsScroll(form));
    }
}

TEST(ChartTextsAtScale, SummaryChartsKeepTheirTitlesAndNumbers)
{
    TestServices services;
    std::ifstream in(std::string(KALNO_FIXTURES) + "/golden.kn10p", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ResultStore store;
    ASSERT_EQ(ReadPlotFileText(text.str(), store).Outcome, PlotReadOutcome::Read);
    store.RunInputs.Units = 1;
    store.RunInputs.Summary.allSectionsElastic = false;
    TSummary_Graph_Form form({store, [] { return std::string("pile.kn10d"); },
                              [](QDialog&) { return static_cast<int>(QDialog::Rejected); }});
    form.show();
    form.FormActivate();
    LetChartsLayOut(form);
    // Among them the mobilized stiffness, whose numbers are long.
    ASSERT_EQ(form.Slots()[3], SummaryChart::MobilizedEI);
    int charts = 0;
    EXPECT_EQ(UnreadableTextsOf(form, charts), "");
    EXPECT_EQ(charts, 6);
    if (AtOwnScale(form)) {
        EXPECT_FALSE(ChartsScroll(form));
    }
}

} // namespace

#include "results/ui/SoilPropertyForm.h"

#include "platform/TestServices.h"
#include "tests/support/SoilProfileLayers.h"

#include <QAbstractSeries>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QFileInfo>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLegend>
#include <QPushButton>
#include <QLineSeries>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using C = SoilChart;

SoilProfileInput Profile(const std::vector<int>& codes) { return SoilProfileOfLayers(codes); }

std::vector<C> Visible(const TSoil_Property_Form& form)
{
    std::vector<C> shown;
    for (int i = 0; i < SoilChartCount; ++i)
        if (form.View(static_cast<C>(i))->isVisible())
            shown.push_back(static_cast<C>(i));
    return shown;
}

TEST(SoilPropertyForm, ShowsTheChartsOfTheLayersAtEachActivation)
{
    TestServices services;
    SoilProfileInput input = Profile({10, 13});
    TSoil_Property_Form form([&] { return input; });
    form.resize(1200, 820);
    form.show();
    form.FormActivate();
    EXPECT_EQ(Visible(form), (std::vector<C>{C::Soil_Profile_Chart, C::Chart1, C::Chart4, C::Chart6}));
    // The grid fills column by column: the profile above the unit weights, then the rock charts.
    EXPECT_EQ(form.View(C::Soil_Profile_Chart)->geometry(), QRect(0, 0, 600, 385));
    EXPECT_EQ(form.View(C::Chart1)->geometry(), QRect(0, 385, 600, 385));
    EXPECT_EQ(form.View(C::Chart4)->geometry(), QRect(600, 0, 600, 385));

    form.FormActivate();
    const QChart& rock = *form.View(C::Chart4)->chart();
    ASSERT_EQ(rock.series().size(), 2);
    for (QAbstractSeries* series : rock.series())
        EXPECT_EQ(static_cast<QLineSeries*>(series)->count(), 4); // two points a layer, however often shown
    EXPECT_EQ(form.View(C::Soil_Profile_Chart)->chart()->series().size(), 2);

    // A clay profile shown next hides the rock charts.
    input = Profile({1, 3});
    form.FormActivate();
    EXPECT_EQ(Visible(form), (std::vector<C>{C::Soil_Profile_Chart, C::Chart1, C::Chart2, C::Chart3}));
    const auto* band = qobject_cast<QAreaSeries*>(form.View(C::Soil_Profile_Chart)->chart()->series().front());
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->name(), "Layer 1 Soft Clay");
    EXPECT_EQ(band->brush().color(), QColor(128, 128, 0));
}

TEST(SoilPropertyForm, LayerNamesStandWholeInANarrowProfileChart)
{
    TestServices services;
    SoilProfileInput input = Profile({1, 3, 7});
    TSoil_Property_Form form([&] { return input; });
    form.resize(1200, 820);
    form.show();
    form.FormActivate();
    QChartView& view = *form.View(C::Soil_Profile_Chart);
    QChart& chart = *view.chart();
    const QFontMetrics metrics(chart.legend()->font());
    const int longest = metrics.horizontalAdvance("Layer 2 Stiff Clay with free water");
    // Wide enough: the names stand at the side of the bands.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(chart.legend()->isAttachedToChart());
    EXPECT_EQ(chart.legend()->alignment(), Qt::AlignRight);
    // As narrow as a printed cell: below the bands, one a row, as wide as the longest name needs.
    const QSize shown = view.size();
    view.resize(QSize(longest + 60, 430));
    QCoreApplication::sendPostedEvents();
    const QRectF legend = chart.legend()->geometry();
    EXPECT_FALSE(chart.legend()->isAttachedToChart());
    EXPECT_GE(legend.width(), longest + 2 * metrics.height());
    EXPECT_LE(legend.right(), chart.size().width());
    EXPECT_GE(legend.top(), chart.plotArea().bottom());
    EXPECT_GE(legend.height(), 3 * metrics.height());
    view.resize(shown);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(chart.legend()->isAttachedToChart());
}

// Printing puts every shown chart on the page, whatever their number; a cancelled dialog prints nothing.
TEST(SoilPropertyForm, EscapeClosesTheWindowAsCloseDoes)
{
    TestServices services;
    SoilProfileInput input = Profile({10});
    TSoil_Property_Form form([&] { return input; });
    form.show();
    form.FormActivate();
    ASSERT_TRUE(form.isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form.findChild<QPushButton*>("PrintButton"), &escape);
    EXPECT_FALSE(form.isVisible());
}

TEST(SoilPropertyForm, PrintsTheShownChartsOnA4AndLetter)
{
    TestServices services;
    QTemporaryDir dir;
    SoilProfileInput input;
    TSoil_Property_Form form([&] { return input; });
    form.resize(1200, 820);
    form.show();
    for (const std::vector<int>& codes : {std::vector<int>{8}, std::vector<int>{10}, std::vector<int>{1, 10, 12}}) {
        input = Profile(codes);
        form.FormActivate();
        for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            const QString file = dir.filePath(QString("soil%1-%2.pdf").arg(codes.size()).arg(int(paper)));
            printer.setOutputFileName(file);
            printer.setPageSize(QPageSize(paper));
            ASSERT_TRUE(form.PrintCharts(printer));
            EXPECT_GT(QFileInfo(file).size(), 3000 * static_cast<qint64>(form.Charts().Shown.size()));
        }
        // The window keeps its own layout after printing.
        EXPECT_EQ(form.View(C::Soil_Profile_Chart)->width(), 1200 / SoilChartGrid(int(form.Charts().Shown.size())).Columns);
    }
    int asked = 0;
    form.SetDialogRunner([&](QDialog&) {
        ++asked;
        return int(QDialog::Rejected);
    });
    form.PrintButtonClick();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(services.messages.Texts().empty());
}

} // namespace

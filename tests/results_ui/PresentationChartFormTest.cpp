/*
 * Tests the presentation window with its two charts, then the code around it: the adapter that
 * puts a chart description into a Qt chart, chart printing, the properties dialog and the font
 * settings form. The window's tests share a fixture that owns the results, session, state and
 * fonts, so the effect of a choice can be read from these as well as from the charts. Callbacks
 * given to the window answer in the user's place, so no modal dialog has to run there. Choosing a
 * list entry leads to a description and a drawn chart, and the tests compare both. The output
 * tests start from a small chart drawn directly by the adapter.
 */
#include "components/ui/AccessibleNames.h"
#include "components/ui/ChartAdapter.h"
#include "results/ui/ChartOutput.h"
#include "platform/ui/PageSetup.h"
#include "results/ui/ChartPropertiesDialog.h"
#include "results/ui/GraphFontSettingsForm.h"
#include "results/ui/PresentationChartForm.h"
#include "results/ui/ZoomChartView.h"

#include "platform/TestServices.h"
#include "results/PlotFileReader.h"

#include "../results/ResultFixtures.h"
#include "../support/PdfPaintedExtent.h"
#include "../support/SaveDialogUser.h"
#include "../support/TempFolder.h"
#include "tests/support/AccessibleToggle.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

using Side = TPresentation_Chart_Form::Side;

// Owns what the window works on, and the callbacks handed to the window capture the fixture
// itself. A form must therefore not outlive the fixture, which holds because the tests keep their
// forms in local variables.
class PresentationChartFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on half-read
        // results.
        ASSERT_TRUE(ReadPlotFileText(GoldenPlotText(), store).Ok());
        store.RunInputs = GoldenInputs();
        // Files meant for the user's data folder go to a temporary one, where a test can also
        // check that nothing was written.
        services.settings.userDataFolder = folder.Path().string();
    }

    // `windowSize` is the tests' own size, larger than the test screen; an empty one keeps the window's.
    std::unique_ptr<TPresentation_Chart_Form> Form(QSize windowSize = QSize(1400, 880))
    {
        // The three callbacks replace the section selector, the running of a dialog and the
        // opening of the font settings. They read the fixture's members when called, not when the
        // form is built, so a test can change `answer` or `dialogScript` between two choices.
        auto form = std::make_unique<TPresentation_Chart_Form>(TPresentation_Chart_Form::Sources{
            store, session, state, fonts, "Kalno test",
            [this](int count) -> std::optional<int> {
                // Noting the number offered at each call lets a test see both how often the
                // selector was asked and what it was asked with.
                offered.push_back(count);
                return answer;
            },
            [this](QDialog& dialog) {
                // The script plays the user on the finished dialog, and the result then says how
                // the dialog was left. With no script set, the dialog is left untouched.
                if (dialogScript)
                    dialogScript(dialog);
                return dialogResult;
            },
            [this] { ++fontsShown; }});
        if (!windowSize.isEmpty())
            form->resize(windowSize);
        return form;
    }

    // Picks an entry by its visible text, so the tests do not depend on the row it stands in.
    // Setting the list's index signals the form as a user's choice would, but Qt sends no index
    // change when the entry is already current. The fatal check leaves this helper and not the
    // calling test, which goes on with the former choice.
    static void Choose(TPresentation_Chart_Form& form, Side side, const QString& text)
    {
        QComboBox* list = form.TypeList(side);
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
    }

    static std::vector<QString> Items(const QComboBox* list)
    {
        std::vector<QString> items;
        for (int i = 0; i < list->count(); ++i)
            items.push_back(list->itemText(i));
        return items;
    }

    TestServices services;
    // A folder of the test's own; Form and the tests take paths from it, so it has to exist for as
    // long as they run.
    TempFolder folder;
    ResultStore store;
    GraphSession session;
    PresentationState state;
    GraphFontSettings fonts;
    std::vector<int> offered;
    // The section chosen in the selector, which is why the titles below end in "Section 2". An
    // empty value stands for a cancelled selector.
    std::optional<int> answer = 2;
    std::function<void(QDialog&)> dialogScript;
    // Rejected by default, so a test has to ask for acceptance before a dialog's changes can stay.
    int dialogResult = QDialog::Rejected;
    int fontsShown = 0;
};

TEST_F(PresentationChartFormTest, ListsHoldTheHeadsAndTheChartsWhoseDataExist)
{
    auto form = Form();
    const auto left = Items(form->TypeList(Side::Left));
    const auto right = Items(form->TypeList(Side::Right));
    // Four entries are the two heads and at least two charts; the fixed indexes and the ranges
    // from begin() + 2 below rely on them.
    ASSERT_GE(left.size(), 4u);
    EXPECT_EQ(left[0], "Select Left Chart Type");
    EXPECT_EQ(left[1], "None - Left Chart Not Visible");
    EXPECT_EQ(right[0], "Select Right Chart Type");
    EXPECT_EQ(right[1], "None - Right Chart Not Visible");
    // Behind the two heads, which name their side, the lists must agree entry by entry and in the
    // same order.
    EXPECT_EQ(std::vector<QString>(left.begin() + 2, left.end()), std::vector<QString>(right.begin() + 2, right.end()));
    EXPECT_EQ(left[2], "Deflection y vs. Depth");
    EXPECT_NE(std::find(left.begin(), left.end(), "User-input p-y Curves"), left.end());
    EXPECT_EQ(std::find(left.begin(), left.end(), "Pile Buckling Analysis"), left.end());
    // The form is not shown here, so isVisible() would be false for any of its controls.
    // isVisibleTo() tells whether the button would appear once the form is.
    EXPECT_FALSE(form->SetFontsButton()->isVisibleTo(form.get()));
    // The state is marked as open by building the window, before it is shown, and cleared by
    // closing it.
    EXPECT_TRUE(state.WindowOpen);
    form->close();
    EXPECT_FALSE(state.WindowOpen);
}

TEST_F(PresentationChartFormTest, TheWindowFitsTheScreen)
{
    // A default QSize counts as empty, so Form leaves out its resize and the window keeps the size
    // it gave itself.
    auto form = Form(QSize());
    const QSize screen = form->screen()->availableGeometry().size();
    // The size checks need a small screen to mean anything; one with 1440 or more pixels available
    // stops the test here.
    ASSERT_LT(screen.width(), 1440);
    EXPECT_LE(form->width(), screen.width());
    EXPECT_LE(form->height(), screen.height());
}

TEST_F(PresentationChartFormTest, ChartsWithoutAChosenTypeAreCaptionedAsEmpty)
{
    auto form = Form();
    for (Side side : {Side::Left, Side::Right}) {
        EXPECT_EQ(form->Description(side).Title, "No Chart Type Selected");
        EXPECT_EQ(form->Chart(side)->title(), "No Chart Type Selected");
        // The caption comes from a description without series, so an empty chart takes the same
        // way through the description as a filled one.
        EXPECT_TRUE(form->Description(side).Series.empty());
    }
    // The two empty charts look alike.
    EXPECT_EQ(form->Chart(Side::Right)->plotAreaBackgroundBrush().color(),
              form->Chart(Side::Left)->plotAreaBackgroundBrush().color());
    EXPECT_EQ(form->Chart(Side::Right)->backgroundBrush().color(), form->Chart(Side::Left)->backgroundBrush().color());
    // One side is chosen at a time, to show that filling the left chart leaves the right one with
    // its empty caption.
    Choose(*form, Side::Left, "Deflection y vs. Depth");
    EXPECT_EQ(form->Chart(Side::Left)->title(), "Lateral Deflection vs. Depth");
    EXPECT_EQ(form->Chart(Side::Right)->title(), "No Chart Type Selected");
    // A chosen right chart takes its own design back wall.
    Choose(*form, Side::Right, "Moment M vs. Depth");
    // The argument true asks for the right chart's design style; the template test passes false
    // for the left one.
    EXPECT_EQ(form->Style(Side::Right).PlotArea, PresentationDesignStyle(true).PlotArea);
    const RgbColour wall = PresentationDesignStyle(true).PlotArea;
    EXPECT_EQ(form->Chart(Side::Right)->plotAreaBackgroundBrush().color(), QColor(wall.Red, wall.Green, wall.Blue));
}

TEST_F(PresentationChartFormTest, TwoChartsSideBySideAndALoneChartTakesTheWidth)
{
    auto form = Form();
    // The window has to be shown, since the checks below compare laid-out geometry, and
    // isVisible() would be false for a child of a hidden window whatever was chosen.
    form->show();
    // The design caption reads "to"; choosing a right chart renames the buttons "for" the left chart.
    EXPECT_EQ(form->LoadChartButton()->text(), "Read and Apply Template to Left Chart");
    Choose(*form, Side::Left, "Deflection y vs. Depth");
    Choose(*form, Side::Right, "Moment M vs. Depth");
    EXPECT_EQ(form->LoadChartButton()->text(), "Read and Apply Template for Left Chart");
    EXPECT_EQ(form->SaveChartButton()->text(), "Save Template for Left Chart");
    // The state keeps a chart type's code and not its row in the list: deflection stands at row 2,
    // behind the two heads, and has code 1.
    EXPECT_EQ(state.LeftCode, 1);
    EXPECT_EQ(state.RightCode, 2);
    const QRect left = form->ChartView(Side::Left)->geometry(), right = form->ChartView(Side::Right)->geometry();
    EXPECT_EQ(left.width(), right.width());
    // Equal widths alone would also hold for two charts lying on top of each other, so the left
    // one must end before the right one begins.
    EXPECT_LT(left.right(), right.left());
    EXPECT_EQ(form->Chart(Side::Left)->series().size(), 2);
    EXPECT_EQ(form->Description(Side::Right).Title, "Bending Moment vs. Depth");
    EXPECT_EQ(form->Description(Side::Left).Footer, "Kalno test");

    // Zooming shows a part of the chart with round axis ends; a right click shows it whole again.
    auto* view = static_cast<ZoomChartView*>(form->ChartView(Side::Left));
    // The axis is looked up at every call, because redrawing the chart may replace its axis
    // objects and a kept pointer would then dangle.
    auto depthAxis = [&] { return qobject_cast<QValueAxis*>(form->Chart(Side::Left)->axes(Qt::Vertical).first()); };
    const double whole = depthAxis()->max();
    // The rectangle is in fractions of the plot, here the full width and the upper half. Depth
    // grows downwards, so the upper half holds the small depths and the axis ends at half its
    // former maximum, at 10 if it ended at 20.
    view->zoomed(QRectF(0, 0, 1, 0.5));
    EXPECT_NEAR(depthAxis()->max(), whole / 2, 1e-6);
    view->reset();
    EXPECT_NEAR(depthAxis()->max(), whole, 1e-6);
    // The zoom leaves no fixed range behind in the description: the maximum is still an automatic
    // one.
    EXPECT_EQ(form->Description(Side::Left).Axis(ChartAxisId::Left).AutoMaximum, true);

    Choose(*form, Side::Left, "None - Left Chart Not Visible");
    EXPECT_FALSE(form->ChartView(Side::Left)->isVisible());
    // The lone chart takes the window's width but for 40 pixels, 1360 in a window 1400 wide.
    EXPECT_EQ(form->ChartView(Side::Right)->geometry().width(), form->width() - 40);
    // Both template buttons serve the left chart, so they have nothing to work on once it is
    // hidden.
    EXPECT_FALSE(form->SaveChartButton()->isEnabled());
    EXPECT_FALSE(form->LoadChartButton()->isEnabled());
}

TEST_F(PresentationChartFormTest, MissingDataShowTheMessageAndKeepTheChart)
{
    // The moment-curvature data go before the form is built. The chart type is still offered in
    // the list, so the choice gets as far as the message.
    store.Mc.clear();
    auto form = Form();
    Choose(*form, Side::Left, "Shear Force V vs. Depth");
    Choose(*form, Side::Left, "Nonlinear Moment vs. Curvature");
    EXPECT_EQ(services.messages.Texts(), (std::vector<std::string>{"No moment-curvature data are available to plot"}));
    // Code 3 is the shear chart chosen before. State and description both stay with it, so the
    // refused choice has not been half applied.
    EXPECT_EQ(state.LeftCode, 3);
    EXPECT_EQ(form->Description(Side::Left).Title, "Shear Force vs. Depth");
}

TEST_F(PresentationChartFormTest, TwoSectionChartsAskTheSelectorOnceForTheChangedList)
{
    auto form = Form();
    Choose(*form, Side::Right, "Nonlinear EI vs. Moment");
    // The value is the number of sections offered, not the section chosen, which comes from
    // `answer`.
    EXPECT_EQ(offered, (std::vector<int>{2}));
    EXPECT_EQ(form->Description(Side::Right).Title, "EI vs. Moment - Section 2");
    Choose(*form, Side::Left, "Nonlinear Moment vs. Curvature");
    // One more question for the left chart makes two in all. The right chart, though it is built
    // again, reuses its section; a third entry would mean it had asked as well.
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_EQ(form->Description(Side::Left).Title, "Moment vs. Curvature - Section 2");
    EXPECT_EQ(form->Description(Side::Right).Title, "EI vs. Moment - Section 2");
    EXPECT_EQ(session.SectionGraphKind, 2); // the right chart was built last

    // Points and line width rebuild both charts without asking.
    form->ShowPointsCheckBox()->click();
    // The count still stands at two: the rebuild takes the sections chosen before.
    EXPECT_EQ(offered.size(), 2u);
    EXPECT_TRUE(form->Description(Side::Left).Series[0].MarkersVisible);
    EXPECT_TRUE(state.ShowPoints);
    // So does a screen reader's toggle, which clicks nothing.
    ASSERT_TRUE(AccessibleToggle(*form->ShowPointsCheckBox()));
    EXPECT_FALSE(form->Description(Side::Left).Series[0].MarkersVisible);
    EXPECT_FALSE(state.ShowPoints);

    // A cancelled choice leaves the chart as it was.
    answer.reset();
    Choose(*form, Side::Left, "Nonlinear EI vs. Moment");
    // The title shows that neither the new chart type nor a changed section got through after the
    // empty answer.
    EXPECT_EQ(form->Description(Side::Left).Title, "Moment vs. Curvature - Section 2");
}

TEST_F(PresentationChartFormTest, LineWidthStaysWithinOneAndTwenty)
{
    auto form = Form();
    Choose(*form, Side::Left, "Deflection y vs. Depth");
    QSpinBox* width = form->LineWidthUpDown();
    width->setValue(20);
    // Steps past the limit on purpose: from 20 the value stays at 20, and below from 1 at 1. State
    // and pen are both checked, as the first is kept for later windows and the second is what gets
    // drawn.
    width->stepUp();
    EXPECT_EQ(state.LineWidth, 20);
    EXPECT_EQ(form->Description(Side::Left).Series[0].PenWidth, 20);
    width->setValue(1);
    width->stepDown();
    EXPECT_EQ(state.LineWidth, 1);
    EXPECT_EQ(form->Description(Side::Left).Series[0].PenWidth, 1);
    // The settings outlive the window.
    auto again = Form();
    // The new window reads the width of 1 from the fixture's state, which both windows share.
    EXPECT_EQ(again->LineWidthUpDown()->value(), 1);
}

TEST_F(PresentationChartFormTest, TemplatesAreSavedAndReadPerChartTypeInTheCurrentFolder)
{
    // Two rows of stiffness results give the K22 charts something to plot.
    store.Stiffness = {{1000, 2000, 3, 4, 5, 6, 0.1L, 0.01L}, {2000, 4000, 7, 8, 9, 10, 0.2L, 0.02L}};
    // The project's folder is the current one; the user's data folder is another.
    TempFolder project;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(project.Path());
    // Puts the former current folder back when the test ends, also when a fatal check returns
    // early; otherwise later tests would run in the wrong folder. It is declared after `project`
    // and so destroyed first, which means the process has left that folder before `project` goes.
    struct Back {
        std::filesystem::path to;
        ~Back() { std::filesystem::current_path(to); }
    } back{previous};
    auto form = Form();
    Choose(*form, Side::Left, "K22 vs. Deflection");
    // Nothing has been saved yet, so this read has to end in the message, with the file name that
    // belongs to the chart type.
    form->LoadChartButtonClick();
    ASSERT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_EQ(services.messages.Texts()[0],
              "The template for this chart type (K22_vs_Displ.chartstyle) is not on the current folder. You will need to "
              "save this template first or copy an existing version to the current folder from another folder.");

    form->SaveChartButtonClick();
    const std::filesystem::path file = project.Path() / "K22_vs_Displ.chartstyle";
    ASSERT_TRUE(std::filesystem::exists(file));
    // The template went to the current folder, and no templates folder appeared in the user's data
    // folder.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "templates"));
    {
        // The lines are appended, so they follow what the form saved and must win over it. The
        // enclosing braces close the stream, which puts the text on disk before the form reads it.
        std::ofstream out(file, std::ios::app);
        out << "PlotArea = #102030\nTitleFont.Size = 30\n";
    }
    form->LoadChartButtonClick();
    // The one message is still that of the first attempt, so this read gave none.
    EXPECT_EQ(services.messages.Texts().size(), 1u);
    // The hexadecimal pairs 10, 20 and 30 are 16, 32 and 48 in decimal.
    EXPECT_EQ(form->Style(Side::Left).PlotArea, (RgbColour{16, 32, 48}));
    EXPECT_EQ(form->Chart(Side::Left)->titleFont().pixelSize(), 30);
    // A template carries the look of a chart; its title and type stay as they were.
    EXPECT_EQ(form->Description(Side::Left).Title, "K22 vs. Deflection");
    EXPECT_EQ(state.LeftCode, 20);

    // Another chart type starts from the design style again.
    Choose(*form, Side::Left, "K22 vs. Shear");
    EXPECT_EQ(form->Style(Side::Left).PlotArea, PresentationDesignStyle(false).PlotArea);
    // The size of 30 from the template is gone and the design size of 18 is back, so a look does
    // not leak from one chart type to another.
    EXPECT_EQ(form->Chart(Side::Left)->titleFont().pixelSize(), 18);

    // A file that is not a template changes nothing.
    std::ofstream(project.Path() / "K22_vs_V.chartstyle") << "garbage\n";
    // This chart type has its own file name, so the garbage does not touch the K22_vs_Displ
    // template. The stream above is a temporary that closes at the end of its statement, so the
    // file is complete by now.
    form->LoadChartButtonClick();
    EXPECT_NE(services.messages.Texts().back().find("is not a chart template"), std::string::npos);
}

TEST_F(PresentationChartFormTest, PropertiesDialogChangesTheChartAndExportsIt)
{
    auto form = Form();
    form->show();
    Choose(*form, Side::Left, "Deflection y vs. Depth");
    const std::string csv = (folder.Path() / "data.csv").string();
    const std::string png = (folder.Path() / "chart.png").string();
    const std::string svg = (folder.Path() / "chart.svg").string();
    dialogResult = QDialog::Accepted;
    // Runs inside the click on the edit button further down, while the dialog exists. The three
    // file names are captured by reference and live until the end of the test.
    dialogScript = [&](QDialog& dialog) {
        auto& properties = static_cast<ChartPropertiesDialog&>(dialog);
        properties.TitleEdit()->setText("Deflection of pile A");
        properties.LegendCheckBox()->setChecked(false);
        // The automatic minimum is switched off together with typing -1, and the top axis is later
        // expected to begin there.
        properties.AutomaticMinimum(ChartAxisId::Top)->setChecked(false);
        properties.Minimum(ChartAxisId::Top)->setValue(-1);
        properties.SeriesTable()->item(0, 0)->setText("First");
        properties.TickInterval(ChartAxisId::Left)->setValue(2.5);
        properties.FontSize(0)->setValue(25);
        // The exports are made with the dialog still open, before its changes are accepted, and
        // already carry the new series title, as the data file's header shows.
        EXPECT_TRUE(properties.ExportData(QString::fromStdString(csv)));
        EXPECT_TRUE(properties.SavePicture(QString::fromStdString(png), PictureFormat::Png));
        EXPECT_TRUE(properties.SavePicture(QString::fromStdString(svg), PictureFormat::Svg));
    };
    form->EditButton(Side::Left)->click();
    EXPECT_EQ(form->Description(Side::Left).Title, "Deflection of pile A");
    EXPECT_FALSE(form->Chart(Side::Left)->legend()->isVisible());
    auto* top = qobject_cast<QValueAxis*>(form->Chart(Side::Left)->axes(Qt::Horizontal).first());
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->min(), -1, 1e-5);
    // QCategoryAxis derives from QValueAxis, so the cast for the top axis accepts either kind,
    // while this one demands an axis with its own labels. The interval of 2.5 gives 0.0, 2.5 and
    // 5.0.
    auto* left = qobject_cast<QCategoryAxis*>(form->Chart(Side::Left)->axes(Qt::Vertical).first());
    ASSERT_TRUE(left);
    EXPECT_EQ(left->categoriesLabels().mid(0, 3), (QStringList{"0.0", "2.5", "5.0"}));
    EXPECT_EQ(form->Chart(Side::Left)->titleFont().pixelSize(), 25);
    EXPECT_EQ(form->Style(Side::Left).TitleFont.Family, "Arial");
    // The look stays with the chart type through a rebuild; the titles and ranges are built again.
    form->LineWidthUpDown()->setValue(4);
    // Changing the line width forces the rebuild: the size of 25 stays with the look, while the
    // title typed in the dialog gives way to the built one.
    EXPECT_EQ(form->Chart(Side::Left)->titleFont().pixelSize(), 25);
    EXPECT_EQ(form->Description(Side::Left).Title, "Lateral Deflection vs. Depth");

    // Changes shown with Apply and then cancelled leave the chart as it was.
    dialogResult = QDialog::Rejected;
    dialogScript = [](QDialog& dialog) {
        auto& properties = static_cast<ChartPropertiesDialog&>(dialog);
        properties.TitleEdit()->setText("Not kept");
        // Apply draws the changes on the chart while the dialog is open, so the cancelling
        // afterwards has something to undo. Description and drawn title are both checked, since
        // either could be left behind.
        properties.ApplyClick();
    };
    form->EditButton(Side::Left)->click();
    EXPECT_EQ(form->Description(Side::Left).Title, "Lateral Deflection vs. Depth");
    EXPECT_EQ(form->Chart(Side::Left)->title(), "Lateral Deflection vs. Depth");
    std::ifstream data(csv);
    std::string header;
    std::getline(data, header);
    // A series takes two columns, with its title over the first and nothing over the second. The
    // lines end in a carriage return and a line feed, and getline takes away just the line feed.
    EXPECT_EQ(header, "First,,Loading Case 3,\r");
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    std::ifstream drawing(svg);
    std::string svgText((std::istreambuf_iterator<char>(drawing)), {});
    EXPECT_NE(svgText.find("<svg"), std::string::npos);
}

TEST_F(PresentationChartFormTest, PresentationFontsGoOnlyToTheChartsThatTakeThem)
{
    fonts.ApplyFontsToAllGraphs = true;
    fonts.GraphTitleFont = {"Liberation Serif", 1, 0x0000ff, 24, true, false};
    auto form = Form();
    Choose(*form, Side::Left, "Unfactored Interaction Diagram");
    Choose(*form, Side::Right, "Deflection y vs. Depth");
    // The font's colour 0x0000ff comes out as pure red: the lowest byte holds the red part, not
    // the blue one.
    EXPECT_EQ(form->Chart(Side::Left)->titleBrush().color(), QColor(255, 0, 0));
    // The deflection chart keeps its design size of 18 instead of the 24 set above, although the
    // fonts are marked for all graphs.
    EXPECT_EQ(form->Chart(Side::Right)->titleFont().pixelSize(), 18);
    form->SetFontsButton()->click();
    EXPECT_EQ(fontsShown, 1);
}

// Applies one description twice to the same chart and looks for exactly what it asks for: two
// series and two axes, where leftovers of the first pass would give four.
TEST(ChartAdapter, DrawsTheDescription)
{
    ChartDescription description;
    description.Title = "T";
    description.Subtitle = "Sub";
    description.Axis(ChartAxisId::Left).Visible = true;
    description.Axis(ChartAxisId::Left).Inverted = true;
    description.Axis(ChartAxisId::Top).Visible = true;
    for (int i = 0; i < 2; ++i) {
        ChartSeries& s = description.Series.emplace_back();
        // The untitled series must be drawn and yet have no visible legend marker.
        s.Title = i == 0 ? "" : "Named";
        s.Axis = ChartAxisId::Top;
        s.MarkersVisible = i == 1;
        // The range runs from -0.6 to 0.6, so the axis numbers pass zero, where a tiny negative
        // remainder would be printed as "-0.0".
        s.Points = {{-0.6, 0}, {0.6, 2}};
    }
    QChartView view;
    QChart& chart = *view.chart();
    view.show();
    ApplyChartDescription(chart, description, ChartStyle{});
    ApplyChartDescription(chart, description, ChartStyle{}); // a rebuild replaces everything
    QCoreApplication::processEvents();
    ASSERT_EQ(chart.series().size(), 2);
    EXPECT_EQ(chart.axes().size(), 2);
    auto* left = qobject_cast<QValueAxis*>(chart.axes(Qt::Vertical).first());
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->isReverse());
    EXPECT_EQ(chart.axes(Qt::Horizontal).first()->alignment(), Qt::AlignTop);
    EXPECT_FALSE(chart.legend()->markers(chart.series()[0]).first()->isVisible());
    EXPECT_TRUE(chart.legend()->markers(chart.series()[1]).first()->isVisible());
    // A QChart has a title but no field for a subtitle, so the subtitle is looked for within the
    // title.
    EXPECT_TRUE(chart.title().contains("Sub"));
    // The axis numbers are ours: no "-0.0" where rounding leaves a tiny negative value.
    auto* top = qobject_cast<QCategoryAxis*>(chart.axes(Qt::Horizontal).first());
    ASSERT_TRUE(top);
    EXPECT_FALSE(top->categoriesLabels().contains("-0.0"));
    // Markers are drawn as a light marker image on the line series, so a picture that is not null
    // shows they are on.
    EXPECT_FALSE(static_cast<QLineSeries*>(chart.series()[1])->lightMarker().isNull());
}

// A legend whose entries fit neither in one row below the plot nor in the right side's share of the chart
// stands one entry under another below the plot, each text whole; a wide chart keeps the one row.
TEST(ChartAdapter, LongLegendEntriesStandWholeBelowThePlot)
{
    ChartDescription description;
    description.Axis(ChartAxisId::Left).Visible = true;
    description.Axis(ChartAxisId::Bottom).Visible = true;
    for (const char* title : {"Pile Response Computed by Kalno", "Fitted Hyperbolic Buckling Curve",
                              "Buckling Capacity = 10,763 kN"}) {
        ChartSeries& s = description.Series.emplace_back();
        s.Title = title;
        s.Points = {{0, 0}, {1, 2}};
    }
    description.Footer = "Footer";
    ChartStyle style;
    style.LegendAlignment = ChartLegendAlignment::Bottom;
    // The same description is drawn narrow and wide: at 360 pixels the three entries need a stack,
    // at 1400 they fit side by side.
    for (const int width : {360, 1400}) {
        SCOPED_TRACE(width);
        QChartView view;
        view.resize(width, 330);
        view.show();
        QChart& chart = *view.chart();
        ApplyChartDescription(chart, description, style);
        ApplyChartDescription(chart, description, style); // a rebuild does not add the legend's room twice
        QCoreApplication::processEvents();
        QLegend* legend = chart.legend();
        if (width > 1000) {
            EXPECT_TRUE(legend->isAttachedToChart());
            EXPECT_EQ(legend->alignment(), Qt::AlignBottom);
            continue;
        }
        // Qt lays out an attached legend by itself, so a stack with its own position and size
        // needs a detached one.
        ASSERT_FALSE(legend->isAttachedToChart());
        const QRectF box = legend->geometry();
        const QFontMetrics metrics(legend->font());
        for (const ChartSeries& s : description.Series)
            EXPECT_GT(box.width(), metrics.horizontalAdvance(QString::fromStdString(s.Title)));
        EXPECT_GE(box.top(), chart.plotArea().bottom());
        EXPECT_LE(box.bottom(), chart.size().height());
        // Three text lines are the least that three stacked entries need, and half the chart's
        // height is the most the legend may take from the plot.
        EXPECT_GE(box.height(), 3 * metrics.height());
        EXPECT_LT(box.height(), chart.size().height() / 2);
    }

    // So many entries that their stack would squeeze the plot stay at the right side.
    for (int i = 0; i < 12; ++i) {
        // Twelve more entries make fifteen, far too many to stack below a plot in a view 330
        // pixels high.
        ChartSeries& s = description.Series.emplace_back();
        s.Title = "Another long entry of the legend " + std::to_string(i);
        s.Points = {{0, 0}, {1, 2}};
    }
    QChartView view;
    view.resize(360, 330);
    view.show();
    ApplyChartDescription(*view.chart(), description, style);
    QCoreApplication::processEvents();
    // The legend is attached again and stands at the right, although the style still asks for the
    // bottom.
    EXPECT_TRUE(view.chart()->legend()->isAttachedToChart());
    EXPECT_EQ(view.chart()->legend()->alignment(), Qt::AlignRight);
}

// A chart of two points, as the chart editor's output commands take it.
class ChartOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(600, 400);
        description.Title = "Printed";
        description.Series.emplace_back().Points = {{0, 0}, {1, 1}};
        // The chart is drawn from the description once, here. A test that changes the description
        // afterwards has to hand it on itself.
        ApplyChartDescription(*view.chart(), description, ChartStyle{});
    }

    TestServices services;
    TempFolder folder;
    QChartView view;
    ChartDescription description;
    PageSetup page;
};

// Printed, the chart fills the printable area within the page margins, whatever its shape on screen, and
// keeps that shape on screen.
TEST_F(ChartOutputTest, PrintFillsTheAreaWithinThePageMargins)
{
    view.resize(650, 400);
    view.show();
    QCoreApplication::processEvents();
    // The size on screen is noted before printing and compared after both printouts, as printing
    // has to give the chart another shape for a while.
    const QSizeF shown = view.chart()->size();
    const struct {
        QPageLayout::Orientation orientation;
        // Margins are in thousandths of an inch. The second case has four different values, so two
        // sides taken for each other would show.
        PageMargins margins;
    } cases[] = {{QPageLayout::Portrait, {1000, 1000, 1000, 1000}}, {QPageLayout::Landscape, {500, 750, 1250, 2000}}};
    for (const auto& c : cases) {
        // The orientation's number goes into the file name, so the second printout does not
        // overwrite the first.
        const QString pdf = QString::fromStdString((folder / ("chart" + std::to_string(c.orientation) + ".pdf")).string());
        QPrinter& printer = page.Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(c.orientation);
        page.SetMargins(c.margins);
        ASSERT_TRUE(PrintChart(page, view));
        const std::optional<PdfPage> printed = ReadPdfPage(pdf);
        ASSERT_TRUE(printed);
        // The margins in points, from the paper's edges (the PDF printer prints to them).
        const auto points = [&](PageMargins::Side side) { return c.margins.Margin(side) * 72.0 / 1000; };
        // The margins become a rectangle in points, 72 to the inch: a margin of 500 is half an
        // inch and moves its edge in by 36 points.
        const QRectF within(QPointF(points(PageMargins::Left), points(PageMargins::Top)),
                            QPointF(printed->Size.width() - points(PageMargins::Right),
                                    printed->Size.height() - points(PageMargins::Bottom)));
        const QRectF& painted = printed->Painted;
        SCOPED_TRACE("painted " + std::to_string(painted.left()) + " " + std::to_string(painted.top()) + " " +
                     std::to_string(painted.right()) + " " + std::to_string(painted.bottom()));
        // Each edge inside the margins by no more than the chart's own border (9 screen pixels).
        const qreal border = 9 * 72.0 / ScreenPixelsPerInch + 0.5;
        // The insets are taken inwards from the four edges. Below -0.5 the chart would run into a
        // margin, and above the border it would not fill the area; the half point allows for
        // rounding.
        for (const qreal inset : {painted.left() - within.left(), painted.top() - within.top(),
                                  within.right() - painted.right(), within.bottom() - painted.bottom()}) {
            EXPECT_GE(inset, -0.5);
            EXPECT_LE(inset, border);
        }
    }
    EXPECT_EQ(view.chart()->size(), shown);
    // Two margins of six inches make twelve, more than either side of an A4 sheet, about 8.3 by
    // 11.7 inches.
    page.SetMargins({6000, 6000, 6000, 6000}); // six inches each way leave no page
    EXPECT_FALSE(PrintChart(page, view));
}

// A screen reader tells the controls of the font rows, of the axis ranges and of the series apart.
TEST_F(ChartOutputTest, ChartPropertiesNameEveryControlOfARowByItsRow)
{
    // Installed before the dialog is built, so the naming is in place when the dialog's controls
    // appear.
    InstallAccessibleNames(*qApp);
    description.Series[0].Title = "Load Case 1";
    // A second series gives the series table two rows, without which names that leave out the row
    // could not clash.
    description.Series.emplace_back().Title = "Load Case 2";
    ChartPropertiesDialog dialog(description, ChartStyle{}, view, page);
    auto* tabs = dialog.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    dialog.show();
    std::multiset<std::string> names;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        // Controls on a page of the tab widget that is not current are hidden, and the filter
        // below would drop them, so the pages are brought forward in turn.
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        for (QWidget* control : tabs->widget(tab)->findChildren<QWidget*>()) {
            // A spin box's own buttons and the table's corner button are read with what holds them.
            if (!(qobject_cast<QAbstractButton*>(control) || qobject_cast<QAbstractSpinBox*>(control)) ||
                qobject_cast<QAbstractSpinBox*>(control->parentWidget()) ||
                qobject_cast<QAbstractScrollArea*>(control->parentWidget()) || !control->isVisibleTo(&dialog))
                continue;
            // A multiset keeps repeated names, so the checks below can count how many controls
            // share one.
            names.insert(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).toStdString());
        }
    }
    // A count of 0 means the control has no such name, and 2 or more that a screen reader could
    // not tell the rows apart.
    for (const char* name : {"Title font size", "Axis numbers font bold", "Footer font italic", "Legend font colour",
                             "Left Axis minimum", "Bottom Axis maximum", "Load Case 2 colour", "Load Case 1 line width"})
        EXPECT_EQ(names.count(name), 1u) << name;
    for (const std::string& name : names) {
        EXPECT_FALSE(name.empty());
        // Only the controls of the four axis groups share a name, told apart by their group.
        if (names.count(name) > 1) {
            EXPECT_TRUE(name == "Visible" || name == "Inverted" || name == "Grid" || name == "Automatic minimum" ||
                        name == "Automatic maximum" || name == "Tick interval")
                << name;
        }
    }
}

// A name typed in Save Picture is saved in the type chosen, a bare one with its extension, unless its own
// extension names the other type offered.
TEST_F(ChartOutputTest, SavePictureTakesTheChosenType)
{
    // Pairs the chosen filter and the typed name with the expected file and its kind. Filter 2 is
    // SVG and 1 is PNG: "chart" gains ".svg", "x.v2" keeps its unknown extension and holds SVG,
    // and "p.png" becomes a PNG against the chosen filter.
    const struct {
        int filter;
        const char* typed;
        const char* saved;
        bool drawing;
    } cases[] = {{2, "chart", "chart.svg", true}, {2, "x.v2", "x.v2", true}, {1, "name.dat", "name.dat", false},
                 {2, "p.png", "p.png", false}};
    ChartPropertiesDialog dialog(description, ChartStyle{}, view, page);
    SaveDialogUser user;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The answer is arranged beforehand, because SavePictureClick does not return until the
        // save dialog has been dealt with.
        user.WillSave(c.filter, QString::fromStdString((folder / c.typed).string()));
        dialog.SavePictureClick();
        ASSERT_TRUE(user.Shown());
        std::ifstream file(folder / c.saved, std::ios::binary);
        // The extra parentheses round the first iterator keep the line from being read as the
        // declaration of a function.
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("<svg") != std::string::npos, c.drawing);
        // The contents decide, not the name: a PNG file begins with the byte 0x89 and the letters
        // PNG. The stream is opened as binary so that these bytes arrive unchanged.
        EXPECT_EQ(bytes.starts_with("\x89PNG"), !c.drawing);
    }
    // Four cases must leave four files, so no bare "chart" was left beside "chart.svg".
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), std::size(cases));
    EXPECT_TRUE(services.messages.Texts().empty());
}

TEST(GraphFontSettingsForm, SaveAndReadKeepTheSettingsInTheDataFolder)
{
    TestServices services;
    TempFolder folder;
    services.settings.userDataFolder = folder.Path().string();
    GraphFontSettings settings;
    TGraphFontSettingsForm form(settings);
    form.FooterEdit()->setText("Footer, pile A");
    // The change handler is called directly, and the sample label has to show the text afterwards.
    form.Edit2Change();
    EXPECT_EQ(form.ExampleFooterLabel()->text(), "Footer, pile A");
    form.LineWidthEdit()->setValue(6);
    EXPECT_EQ(form.SampleWidth(), 6);
    // The click turns the setting on, the first accessible toggle off and the second on again, so
    // the value saved is true.
    form.ApplyCheckBox()->click();
    EXPECT_TRUE(settings.ApplyFontsToAllGraphs);
    ASSERT_TRUE(AccessibleToggle(*form.ApplyCheckBox()));
    EXPECT_FALSE(settings.ApplyFontsToAllGraphs);
    ASSERT_TRUE(AccessibleToggle(*form.ApplyCheckBox()));
    form.SaveButtonClick();
    ASSERT_TRUE(std::filesystem::exists(folder.Path() / "fontfile"));

    // The reading form works on settings of its own, so what they hold afterwards can have come
    // from the file alone.
    GraphFontSettings other;
    TGraphFontSettingsForm reader(other);
    reader.ReadButtonClick();
    EXPECT_EQ(other.FooterText, "Footer, pile A");
    EXPECT_EQ(other.LineWidth, 6);
    EXPECT_TRUE(other.ApplyFontsToAllGraphs);
    EXPECT_TRUE(services.messages.Texts().empty());

    std::filesystem::remove(folder.Path() / "fontfile");
    // With the file gone, the read ends in one message, and the settings from the first read stay
    // as they were.
    reader.ReadButtonClick();
    EXPECT_EQ(services.messages.Texts().size(), 1u);
    EXPECT_EQ(other.FooterText, "Footer, pile A");
}

} // namespace

#include "section/ui/XsectionDlg.h"

#include "components/grid/GridTable.h"
#include "components/grid/GridTableContext.h"
#include "components/ui/TableWindows.h"
#include "components/ui/DataEdit.h"
#include "model/InputTables.h"
#include "platform/DecimalSeparator.h"
#include "platform/TestServices.h"
#include "section/ElasticShapes.h"
#include "section/RebarRules.h"
#include "section/SectionTypePages.h"
#include "section/ui/DimensionsPage.h"
#include "section/ui/MicropilePage.h"
#include "section/ui/NonlinearBendingPage.h"
#include "section/ui/PrestressingPage.h"
#include "components/ui/RadioGroup.h"
#include "section/ui/RebarPage.h"
#include "section/ui/SectionPaintBox.h"
#include "section/ui/SectionPainter.h"
#include "tests/support/TempFolder.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

const std::string DatabasePath = KALNO_BIN_DIR "/steel_shapes.csb";
constexpr int Bar8 = 6;

// A section of the type with the dimensions and reinforcement a user would give it.
std::unique_ptr<SectionRec> Drawable(int type)
{
    auto s = std::make_unique<SectionRec>();
    s->SetDefaults();
    s->i_SectionType = type;
    s->SectLength = 20;
    s->SectWidthDiameter = 36;
    s->SectRectWidth = 18;
    s->SectRectDepth = 24;
    s->SectChamfer = 2;
    s->SectCasingWallThick = 0.5L;
    s->SectCoreDiameter = 12;
    s->SectCoreWallThick = 0.5L;
    s->SectCoreVoidDiameter = 6;
    s->FlangeThickness = 1;
    s->WebThickness = 0.5L;
    s->SectEWidthTop = s->SectEWidthBot = 24;
    s->SectTopDim = s->SectBotDim = 24;
    s->i_Geometric_Shape = type == 11 || type == 12 ? CircularShapeCode : 0;
    s->SectFpc = 4000;
    s->SectMaxAggSize = 0.75L;
    s->b_SectRebarInCircle = true;
    s->i_SectRebarPattern = type == 0 ? RectangleBarPattern : CircleBarPattern;
    s->i_SectRebarNumberX = 3;
    s->i_SectRebarNumberY = 4;
    s->i_SectNumBars = 10;
    s->i_SectNumBarsInBundle = 1;
    s->i_SectBarSize = Bar8;
    s->SectRebarCover = 3;
    s->b_SectConfined = true;
    s->i_SectConfBarnumber = 2;
    s->i_SectConfBarSize = 3;
    s->i_SectConfLegsX = 2;
    s->i_SectConfLegsY = 3;
    s->i_SectConfRebarType = 1;
    s->b_AutoPositionStrands = true;
    s->i_StrandFamilyType = 1;
    s->i_StrandSizeNdxInFamily = 3;
    s->i_StrandPatternType = type == 7 || type == 8 ? 1 : 0;
    s->i_SectNumStrands = 12;
    s->SectStrandCover = 3;
    s->SectPrestressForce = 100000;
    return s;
}

// Opens table windows for the tests: each modal opening runs the edit the test gives.
class ScriptedTableOpener {
public:
    std::function<void(TGridTable&)> edit;
    int opened = 0;
    void Open(TGridTable& table, bool modal)
    {
        EXPECT_TRUE(modal);
        ++opened;
        if (edit)
            edit(table);
    }
};

class SectionDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        data = std::make_unique<TProgramData>();
    }
    void TearDown() override { InstallTableWindows({}); }

    void Open(std::initializer_list<int> types)
    {
        int k = 0;
        for (int type : types)
            data->SectionData[++k] = *Drawable(type);
        data->i_NumSections = k;
        InstallTableWindows([this](TGridTable& table, bool modal) { opener.Open(table, modal); });
        editor = std::make_unique<TXsectionDlg>(*data, DatabasePath, nullptr, nullptr, &tables);
        editor->resize(1100, 700);
        QCoreApplication::processEvents();
    }

    SectionPaintBox& Box(const char* name) const { return *editor->findChild<SectionPaintBox*>(name); }
    const SectionScene& SectionPicture() const { return Box("SectionPaintBox1").Scene(); }

    int Count(SceneColour fill) const
    {
        int n = 0;
        for (const ScenePrimitive& p : SectionPicture().items)
            n += p.kind == ScenePrimitive::Kind::Disc && p.fill == fill && p.diameter > 0;
        return n;
    }

    void Type(const char* box, const QString& text)
    {
        editor->findChild<TDataEdit*>(box)->setText(text);
        QCoreApplication::processEvents();
    }

    QImage Paint(const char* box) const
    {
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        PaintScene(painter, Box(box).Scene(), image.rect(), QColor(240, 240, 240), QColor(240, 240, 240));
        return image;
    }

    TestServices services;
    InputTables tables;
    ScriptedTableOpener opener;
    std::unique_ptr<TProgramData> data;
    std::unique_ptr<TXsectionDlg> editor;
};

TEST(SceneMapping, PixelsRoundHalvesToEvenWithYUp)
{
    SectionScene scene;
    scene.extentWidth = scene.extentHeight = 100;
    const SceneMapping map(scene, QRect(0, 0, 102, 102));
    EXPECT_EQ(map.Scale(), 1);
    EXPECT_EQ(map.ToPixel({0, 0}), QPoint(50, 50));
    EXPECT_EQ(map.ToPixel({0.5L, 2.5L}), QPoint(50, 48));
    EXPECT_EQ(map.ToPixel({1.5L, -1.5L}), QPoint(52, 52));
    EXPECT_EQ(map.ToPixel({-0.5L, -3.5L}), QPoint(50, 54));
}

TEST(SceneMapping, ProfileOfTwoSectionsInItsBox)
{
    auto top = Drawable(1), bottom = Drawable(1);
    top->SectWidthDiameter = 24;
    bottom->SectWidthDiameter = 18;
    bottom->SectLength = 30;
    SectionScene scene;
    scene.origin = SectionScene::Origin::TopCentre;
    scene.extentWidth = 2;
    scene.extentHeight = 50;
    const SceneMapping map(scene, QRect(0, 0, 272, 371));
    EXPECT_NEAR(map.Scale(), 369.0 / 50, 1e-12);
    // The top band: about 15 pixels wide and 148 high.
    EXPECT_EQ(map.ToPixel({1, -20}).x() - map.ToPixel({-1, 0}).x(), 14);
    EXPECT_EQ(map.ToPixel({1, -20}).y(), 148);
    EXPECT_EQ(map.ToPixel({0, 0}).y(), 0);
}

// Painting reads the scene only: every type is drawn and no section, working copy or committed
// section changes, and no box is shown.
TEST_F(SectionDrawing, EveryTypePaintsWithTheDataUnchanged)
{
    for (int type = 0; type < NumSectionTypes; ++type) {
        SCOPED_TRACE(type);
        Open({type, 1});
        editor->RedrawSection();
        const auto committed = std::make_unique<SectionRec>(data->SectionData[1]);
        const auto working = std::make_unique<SectionRec>(data->EditSection[1]);
        const auto buffer = std::make_unique<SectionRec>(*data->SectionBuffer);
        for (const char* box : {"SectionPaintBox1", "ProfilePaintBox1"}) {
            const QImage image = Paint(box);
            EXPECT_NE(image.pixel(150, 150), QColor(Qt::black).rgb()) << box;
            QImage grabbed(Box(box).size(), QImage::Format_RGB32);
            Box(box).render(&grabbed);
        }
        EXPECT_TRUE(data->SectionData[1] == *committed);
        EXPECT_TRUE(data->EditSection[1] == *working);
        EXPECT_TRUE(*data->SectionBuffer == *buffer);
        EXPECT_TRUE(services.messages.Messages().empty());
        EXPECT_FALSE(editor->Session().HasChanges());
    }
}

TEST_F(SectionDrawing, ShaftPixelsShowConcreteBarsAndTheAxis)
{
    Open({1});
    const QImage image = Paint("SectionPaintBox1");
    const SceneMapping map(SectionPicture(), image.rect());
    EXPECT_EQ(QColor(image.pixel(map.ToPixel({0, 5}))), QColor(192, 192, 192));
    // The first bar lies on the +x axis, at the circle inside the cover.
    const Real r = 18 - 3 - 0.5L;
    EXPECT_EQ(QColor(image.pixel(map.ToPixel({r, 0.3L}))), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(map.ToPixel({-10, 0}))), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(240, 240, 240));
}

TEST_F(SectionDrawing, DrawingFollowsTheBarCountAndTheMessageFollowsTheDrawing)
{
    Open({1});
    EXPECT_EQ(Count(SceneColour::Red), 10);
    auto* memo = editor->findChild<QPlainTextEdit*>("CageMemo");
    EXPECT_TRUE(memo->toPlainText().startsWith("CAUTION:  Percentage of steel is less than 0.95%."));
    Type("XsectNumBarDataEdit", "4");
    EXPECT_EQ(Count(SceneColour::Red), 4);
    EXPECT_TRUE(memo->toPlainText().startsWith("WARNING - The percentage of steel for this rebar cage is less than 0.5%"));
    EXPECT_TRUE(memo->font().bold());
    Type("XsectNumBarDataEdit", "16");
    EXPECT_TRUE(memo->toPlainText().startsWith("Bar Spacing = 4.66 in, Area of Steel = 12.64 sq. in")) << memo->toPlainText().toStdString();
    EXPECT_FALSE(memo->font().bold());
    // The drawing shows the boxes as typed; the section takes them when the controls are stored.
    EXPECT_EQ(data->SectionBuffer->i_SectNumBars, 10);
    EXPECT_FALSE(editor->Session().HasChanges());
    // A cover that is no number draws with the usual cover.
    Type("XsectRebarCoverDataEdit", "x");
    EXPECT_EQ(Count(SceneColour::Red), 16);
}

// A screen reader names the drawings by what they show: the type and its bars, the pile's sections.
TEST_F(SectionDrawing, TheDrawingsAreNamedByWhatTheyShow)
{
    Open({1, 7, 13});
    const auto name = [this](const char* box) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&Box(box));
        return reader ? reader->text(QAccessible::Name).toStdString() : std::string();
    };
    EXPECT_EQ(name("SectionPaintBox1"), "Cross-section of the Round Concrete Shaft (Bored Pile) with 10 bars");
    Type("XsectNumBarDataEdit", "4");
    EXPECT_EQ(name("SectionPaintBox1"), "Cross-section of the Round Concrete Shaft (Bored Pile) with 4 bars");
    EXPECT_EQ(name("ProfilePaintBox1"), "Profile of the pile in 3 sections, Section 1 in red");
    editor->SectionNumberComboBoxChange(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(name("SectionPaintBox1").rfind("Cross-section of the Square Prestressed", 0), 0u) << name("SectionPaintBox1");
    EXPECT_NE(name("SectionPaintBox1").find(" strands"), std::string::npos) << name("SectionPaintBox1");
    EXPECT_EQ(name("ProfilePaintBox1"), "Profile of the pile in 3 sections, Section 2 in red");
    // A section given by its bending has no cross-section to draw.
    editor->SectionNumberComboBoxChange(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(name("SectionPaintBox1"), "No drawing");
}

// A cover that leaves no circle for the bars places none: the memo then tells no spacing, area or percentage
// (and no warning) of the cage drawn before, and tells them again when the bars fit again.
TEST_F(SectionDrawing, TheCageMessageFollowsACoverThatLeavesNoRoomForTheBars)
{
    Open({1});
    auto* memo = editor->findChild<QPlainTextEdit*>("CageMemo");
    Type("XsectNumBarDataEdit", "4");
    ASSERT_TRUE(memo->font().bold());
    Type("XsectRebarCoverDataEdit", "18");
    EXPECT_EQ(Count(SceneColour::Red), 0);
    EXPECT_EQ(memo->toPlainText().toStdString(), PlainCageText);
    EXPECT_FALSE(memo->font().bold());
    EXPECT_EQ(memo->palette().color(QPalette::Base), memo->palette().color(QPalette::Button));
    Type("XsectNumBarDataEdit", "16");
    EXPECT_EQ(memo->toPlainText().toStdString(), PlainCageText);
    Type("XsectRebarCoverDataEdit", "3");
    EXPECT_TRUE(memo->toPlainText().startsWith("Bar Spacing = 4.66 in, Area of Steel = 12.64 sq. in")) << memo->toPlainText().toStdString();
}

TEST_F(SectionDrawing, ManualBarsEnteredInTheirTableAreDrawn)
{
    Open({1});
    services.messages.Answer(MessageAnswer::No);
    editor->findChild<QCheckBox*>("AutoPositionBarsInCircleCheckBox")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Count(SceneColour::Red), 0);
    opener.edit = [](TGridTable& table) {
        EXPECT_EQ(table.Name(), "RebarLayout");
        table.SetRowCount(3);
        for (int row = 0; row < 3; ++row) {
            table.SetIntValue(0, row, Bar8 + 1);
            table.SetFloatValue(1, row, -6 + 6 * row);
            table.SetFloatValue(2, row, 10);
        }
    };
    editor->Rebars().EditBarsPositionsButtonClick();
    EXPECT_EQ(opener.opened, 1);
    const SectionRec& s = *data->SectionBuffer;
    EXPECT_EQ(s.i_ManualNumBars, 3);
    EXPECT_EQ(s.are_SectBarXc[3], 6);
    EXPECT_NEAR(s.are_SectBarArea[2], 0.79L, 1e-12L);
    EXPECT_EQ(Count(SceneColour::Red), 3);
    EXPECT_EQ(editor->findChild<TDataEdit*>("XsectNumBarDataEdit")->text(), "3");
}

TEST_F(SectionDrawing, GeneratedLayoutsAreOfferedInTheTables)
{
    Open({2, 7});
    EXPECT_EQ(tables.RebarLayout.RowCount(), 10);
    EXPECT_EQ(tables.RebarLayout.GetIntValue(0, 0), Bar8 + 1);
    editor->SectionNumberComboBoxChange(1);
    editor->RedrawSection();
    EXPECT_EQ(tables.PSLayout270ksi.RowCount(), 12);
    EXPECT_EQ(tables.PSLayout270ksi.GetIntValue(0, 11), 4);
}

TEST_F(SectionDrawing, StrandsPlacedByHandAreEditedInTheFamilysTable)
{
    Open({5});
    editor->findChild<QCheckBox*>("AutoPositionStrandsCheckBox")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(editor->findChild<QWidget*>("EditPrestressingButton")->isEnabled());
    opener.edit = [](TGridTable& table) {
        EXPECT_EQ(table.Name(), "PSLayout270ksi");
        table.SetRowCount(2);
        table.SetIntValue(0, 0, 4);
        table.SetIntValue(0, 1, 9); // the family has 8 sizes
        table.SetFloatValue(1, 1, 5);
    };
    editor->Prestressing().EditPrestressingButtonClick();
    EXPECT_EQ(data->SectionBuffer->i_SectNumStrands, 2);
    EXPECT_EQ(data->SectionBuffer->ia_StrandManualSizeIndexInFamily[2], 8);
    // The strand without a size of its family is skipped and told once.
    EXPECT_EQ(Count(SceneColour::Red), 1);
    ASSERT_EQ(services.messages.Texts(), (std::vector<std::string>{StrandIndexMessage}));
    editor->RedrawSection();
    Type("PrestressForceDataEdit", "1000");
    EXPECT_EQ(services.messages.Messages().size(), 1u);
}

TEST_F(SectionDrawing, GroutCurveBeyondTheRecordIsRefused)
{
    Open({1});
    opener.edit = [](TGridTable& table) { table.SetRowCount(150); };
    editor->Micropile().EnterGroutCurveButtonClick();
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_NE(services.messages.Texts()[0].find("2 to 100 points"), std::string::npos);
    EXPECT_EQ(data->SectionBuffer->i_SectGroutSSpnts, 0);
}

TEST_F(SectionDrawing, MomentCurvatureTableOfALowerSectionKeepsTheThrustsOfTheFirst)
{
    Open({13, 13});
    for (int k : {1, 2}) {
        data->EditSection[k].i_InpNLEI_Num_AxialThrusts = 1;
        data->EditSection[k].i_InpNLEI_NumPointsPerThrust[1] = 2;
    }
    editor->SectionNumberComboBoxChange(1);
    editor->NonlinearBending().UserInputNonlinearEIRadioGroupClick(1);
    opener.edit = [](TGridTable& table) {
        EXPECT_EQ(table.MaxRows(), 1);
        EXPECT_EQ(table.Caption(), "User-Input Moment vs. Curvature Data for Section 2");
        TGridTable& curve = *table.GetDataValue(1, 0);
        curve.SetFloatValue(0, 1, 30);
        curve.SetFloatValue(1, 1, 0.002L);
    };
    editor->NonlinearBending().EditMomentCurvatureButtonClick();
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Warning);
    const SectionRec& s = *data->SectionBuffer;
    EXPECT_TRUE(s.b_InpNLEI_InputMvsCurv);
    EXPECT_NEAR(s.Sect_InpNLEI_EI[2][1], 15000, 1e-9L);
    EXPECT_EQ(s.Sect_InpNLEI_EI[1][1], s.Sect_InpNLEI_EI[2][1]);
}

TEST_F(SectionDrawing, ProfileShowsEverySectionWithTheShownOneRed)
{
    Open({1, 2, 11});
    editor->SectionNumberComboBoxChange(1);
    editor->ShowRadioGroupClick(1);
    EXPECT_TRUE(Box("ProfilePaintBox1").isVisibleTo(editor.get()));
    EXPECT_FALSE(Box("SectionPaintBox1").isVisibleTo(editor.get()));
    const SectionScene& profile = Box("ProfilePaintBox1").Scene();
    ASSERT_EQ(profile.items.size(), 3u);
    EXPECT_EQ(profile.items[1].fill, SceneColour::Red);
    EXPECT_EQ(profile.items[0].fill, SceneColour::Silver);
    EXPECT_EQ(profile.extentWidth, 3);
    EXPECT_EQ(profile.extentHeight, 60);
    // The shown section's length as typed.
    Type("SectionLengthDataEdit", "40");
    EXPECT_EQ(Box("ProfilePaintBox1").Scene().extentHeight, 80);
}

TEST_F(SectionDrawing, PrintSectionScalesTheDrawingToThePage)
{
    Open({2});
    TempFolder folder;
    const std::string pdf = (folder.Path() / "section.pdf").string();
    editor->SetDialogRunner([&pdf](QDialog& dialog) {
        QPrinter* printer = static_cast<QPrintDialog&>(dialog).printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdf));
        return int(QDialog::Accepted);
    });
    editor->PrintSectionButtonClick();
    EXPECT_TRUE(services.messages.Messages().empty());
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);

    // The profile prints as well, over the page's height.
    std::filesystem::remove(pdf);
    editor->ShowRadioGroupClick(1);
    editor->PrintSectionButtonClick();
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_TRUE(services.messages.Messages().empty());
}

} // namespace

namespace {

TEST_F(SectionDrawing, TurningToManualBarsKeepsEachCountToItsOwnLayout)
{
    Open({0});
    data->SectionBuffer->i_ManualNumBars = 0;
    auto* pattern = editor->findChild<RadioGroup*>("RebarPatternGroup");
    services.messages.Answer(MessageAnswer::No);
    pattern->Button(ManualBarPattern)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(data->SectionBuffer->i_ManualNumBars, 0);
    EXPECT_EQ(data->SectionBuffer->i_SectNumBars, 10);
    EXPECT_EQ(editor->findChild<TDataEdit*>("XsectNumBarDataEdit")->text(), "0");
    EXPECT_EQ(Count(SceneColour::Red), 0);
    pattern->Button(RectangleBarPattern)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(data->SectionBuffer->i_SectNumBars, 10);
    EXPECT_EQ(Count(SceneColour::Red), 10);
}

} // namespace

namespace {

TEST_F(SectionDrawing, ElasticSectionWithoutAShapeHasNoOutline)
{
    Open({11});
    EXPECT_EQ(SectionPicture().label.size(), 1u);
    data->SectionBuffer->i_Geometric_Shape = SelectShapeCode;
    editor->Dimensions().ShapeComboBoxChange(ShapeCodeToComboIndex(SelectShapeCode));
    QCoreApplication::processEvents();
    EXPECT_TRUE(SectionPicture().items.empty());
    EXPECT_FALSE(SectionPicture().HasExtent());
    EXPECT_EQ(SectionPicture().label, (std::vector<std::string>{" Elastic Section "}));
}

} // namespace

namespace {

// The two lines of an elastic section's label stand symmetric about the centre, one line height apart.
TEST(ScenePainting, LabelLinesAreSymmetricAboutTheCentre)
{
    SectionScene scene;
    scene.label = {" Elastic Section ", "with specified Mult"};
    scene.labelBackground = SceneColour::Silver;
    QImage image(300, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintScene(painter, scene, image.rect(), Qt::white, Qt::white);
    painter.end();
    std::vector<int> rows;
    for (int y = 0; y < 300; ++y)
        if (QColor(image.pixel(150, y)) != QColor(Qt::white))
            rows.push_back(y);
    ASSERT_FALSE(rows.empty());
    const int top = rows.front(), bottom = rows.back();
    EXPECT_LE(std::abs((top + bottom) - 300), 2);
    // A white gap between the lines, about as high as each line.
    const auto gap = std::adjacent_find(rows.begin(), rows.end(), [](int a, int b) { return b - a > 1; });
    ASSERT_NE(gap, rows.end());
    const int firstHeight = *gap - top + 1, gapHeight = *(gap + 1) - *gap - 1;
    EXPECT_LE(std::abs(firstHeight - gapHeight), 2);
}

// Every section's bending curves share the top section's thrusts: a lower section's table starts from them,
// with a warning and reference comments; the edit comes back into the shown section.
TEST_F(SectionDrawing, NonlinearTableOfALowerSectionTakesTheTopThrusts)
{
    auto curves = [](int thrusts, Real first) {
        auto s = Drawable(SectionType::NonlinearEI);
        s->b_InpNLEI_InputNonLinearEI = s->b_InpNLEI_InputMvsEI = true;
        s->b_InpNLEI_InputMvsCurv = false;
        s->i_InpNLEI_Num_AxialThrusts = thrusts;
        for (int t = 1; t <= thrusts; ++t) {
            s->rd_InpNLEI_AxialThrust[t] = first * t;
            s->i_InpNLEI_NumPointsPerThrust[t] = 2;
            for (int i = 1; i <= 2; ++i) {
                s->Sect_InpNLEI_Moment[i][t] = 1000 * i;
                s->Sect_InpNLEI_EI[i][t] = 1e9;
            }
        }
        return s;
    };
    data->SectionData[1] = *curves(2, 100);
    data->SectionData[2] = *curves(1, 50);
    data->i_NumSections = 2;
    InstallTableWindows([this](TGridTable& table, bool modal) { opener.Open(table, modal); });
    editor = std::make_unique<TXsectionDlg>(*data, DatabasePath, nullptr, nullptr, &tables);
    TGridTable& table = tables.UserInput_M_EI_Thrust_GridTableChart;

    editor->NonlinearBending().EditNonlinearEIButtonClick();
    EXPECT_EQ(opener.opened, 1);
    EXPECT_TRUE(services.messages.Messages().empty());
    EXPECT_EQ(table.Caption(), "User-Input Moment-EI Data for Section 1");
    EXPECT_EQ(table.Comments().rfind("Enter the axial thrust loads for Section 1", 0), 0u);

    editor->SectionNumberComboBoxChange(1);
    opener.edit = [](TGridTable& shown) { shown.GetDataValue(1, 1)->SetFloatValue(1, 0, 5e9); };
    editor->NonlinearBending().EditNonlinearEIButtonClick();
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].text.rfind("The input axial thrust force values must be identical", 0), 0u);
    EXPECT_EQ(table.Caption(), "User-Input Moment-EI Data for Section 2");
    EXPECT_EQ(table.Comments().rfind("DO NOT EDIT THE VALUES OF AXIAL THRUST", 0), 0u);
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.GetFloatValue(0, 1), 200);
    const SectionRec& s = editor->Session().Buffer();
    EXPECT_EQ(s.i_InpNLEI_Num_AxialThrusts, 2);
    EXPECT_EQ(s.rd_InpNLEI_AxialThrust[1], 100);
    EXPECT_EQ(s.rd_InpNLEI_AxialThrust[2], 200);
    EXPECT_EQ(s.Sect_InpNLEI_EI[1][2], 5e9);
    // The first thrust keeps the section's own curve.
    EXPECT_EQ(s.Sect_InpNLEI_Moment[2][1], 2000);
}

// The moment-curvature table says what it holds in its own words, for the top section and a lower one.
TEST_F(SectionDrawing, MomentCurvatureTableHasItsOwnTexts)
{
    for (int k = 1; k <= 2; ++k) {
        data->SectionData[k] = *Drawable(SectionType::NonlinearEI);
        data->SectionData[k].b_InpNLEI_InputNonLinearEI = data->SectionData[k].b_InpNLEI_InputMvsCurv = true;
        data->SectionData[k].b_InpNLEI_InputMvsEI = false;
    }
    data->i_NumSections = 2;
    InstallTableWindows([this](TGridTable& table, bool modal) { opener.Open(table, modal); });
    editor = std::make_unique<TXsectionDlg>(*data, DatabasePath, nullptr, nullptr, &tables);
    const TGridTable& table = tables.UserInput_Mom_Curv_Thrust_GridTableChart;
    const std::string reference = "Kalno interpolates between the input sets of nonlinear bending \r"
                                  "when determining the nonlinear bending stiffness of the pile.\r"
                                  "All values entered must be positive in sign.\r\r"
                                  "Data may be entered by entering moment and curvature values. ";

    editor->NonlinearBending().EditMomentCurvatureButtonClick();
    EXPECT_TRUE(services.messages.Messages().empty());
    EXPECT_EQ(table.Caption(), "User-Input Moment vs. Curvature Data for Section 1");
    EXPECT_EQ(table.Comments(), "Enter the axial thrust loads for Section 1 for each nonlinear bending curve.\r"
                                "The axial thrust loads for Section 1 will be copied to all other sections.\r\r" +
                                    reference);

    editor->SectionNumberComboBoxChange(1);
    editor->NonlinearBending().EditMomentCurvatureButtonClick();
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].text,
              "The input axial thrust force values must be identical for every section. \r"
              "The axial thrust values for Section 1 have been copied to all other sections.\r\r"
              "The user should not change the input thrust values in the following table,but must enter the "
              "nonlinear bending data for each thrust value using the input mode for all thrust values (i.e. Moment "
              "vs. Curvature). All values entered must be positive in sign.");
    EXPECT_EQ(table.Caption(), "User-Input Moment vs. Curvature Data for Section 2");
    EXPECT_EQ(table.Comments(), "DO NOT EDIT THE VALUES OF AXIAL THRUST ENTERED IN THIS TABLE. \r"
                                "THEY ARE SHOWN FOR REFERENCE PURPOSES ONLY.\r\r" +
                                    reference);
}

} // namespace

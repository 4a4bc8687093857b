#include "section/ui/XsectionDlg.h"

#include "components/ui/DataEdit.h"
#include "components/ui/StepButtons.h"
#include "model/InputCodes.h"
#include "model/UnitSystem.h"
#include "platform/DecimalSeparator.h"
#include "platform/TestServices.h"
#include "section/RebarRules.h"
#include "section/SectionTypePages.h"
#include "section/ui/ConcretePage.h"
#include "section/ui/ConcreteSSChartDlg.h"
#include "section/ui/ConfinementPage.h"
#include "section/ui/M_EI_Crv_Chart_dlg.h"
#include "components/ui/RadioGroup.h"
#include "section/ui/RebarCalculatorDlg.h"
#include "section/ui/RebarPage.h"
#include "tests/support/TempFolder.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLineSeries>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QCoreApplication>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// The editor over one section whose type and values a test sets up before opening it.
class SectionHandlers : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator('.'); }

    void Open() { editor = std::make_unique<TXsectionDlg>(*data, KALNO_BIN_DIR "/steel_shapes.csb"); }

    template <typename T = QWidget>
    T* Control(const char* name) const
    {
        T* control = editor->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QString LabelText(const char* name) const { return Control<QLabel>(name)->text(); }

    // A 16 in square pile with 8 strands of 1/2 in 270 ksi, a loss of 0.1 and an input force of 200000 lb.
    void OpenSquarePile(int units = USCSUnits)
    {
        SectionRec& s = data->SectionData[1];
        s.i_SectionType = SectionType::SquarePrestressed;
        s.SectLength = 40;
        s.SectRectWidth = 16;
        s.SectFpc = 6000;
        s.b_AutoPositionStrands = true;
        s.i_StrandFamilyType = 1;
        s.i_StrandSizeNdxInFamily = 3;
        s.i_SectNumStrands = 8;
        s.SectStrandCover = 3;
        s.SectPrestressForce = 200000;
        s.SectPrestressLoss = 0.1L;
        if (units != USCSUnits)
            data->ConvertScalarsAndSections(units);
        Open();
    }

    TestServices services;
    std::unique_ptr<TProgramData> data = std::make_unique<TProgramData>();
    std::unique_ptr<TXsectionDlg> editor;
};

TEST_F(SectionHandlers, ComputeShowsThePrestressOfTheStrands)
{
    OpenSquarePile();
    Control<QPushButton>("Compute_Prestress_BitBtn")->click();
    EXPECT_EQ(LabelText("TotalPrestressForceLabel"), "70% Prestressing Force = 231280 lbs");
    EXPECT_EQ(LabelText("Force70Label"), "70% Breaking Force/Strand = 28910 lbs");
    EXPECT_EQ(LabelText("ForceLabel"), "Force Used in Computations = 231280 lbs");
    EXPECT_EQ(LabelText("PrestressLabel"), "Prestress After Losses = 817 psi");
    EXPECT_EQ(LabelText("PrestressWarningLabel"), "OK");
    EXPECT_TRUE(services.messages.Messages().empty());

    // A refused run leaves the labels of the last one.
    Control<TDataEdit>("StrandCoverDataEdit")->setText("0");
    Control<QPushButton>("Compute_Prestress_BitBtn")->click();
    EXPECT_EQ(services.messages.Texts(),
              std::vector<std::string>{"The strand cover is less than or equal to zero. Please check the strand cover dimension."});
    EXPECT_EQ(LabelText("PrestressLabel"), "Prestress After Losses = 817 psi");
}

TEST_F(SectionHandlers, APrestressResultIsClearedWhenAnInputItDependsOnChanges)
{
    OpenSquarePile();
    Control<QPushButton>("Compute_Prestress_BitBtn")->click();
    ASSERT_EQ(LabelText("PrestressLabel"), "Prestress After Losses = 817 psi");
    // The length is no input of the prestress: the result stays.
    Control<TDataEdit>("SectionLengthDataEdit")->setText("35");
    QCoreApplication::processEvents();
    EXPECT_EQ(LabelText("PrestressLabel"), "Prestress After Losses = 817 psi");
    struct Change {
        const char* box;
        const char* text;
    };
    for (const Change& change : {Change{"XsectWidthDataEdit", "18"}, Change{"SectPrestressLossDataEdit", "0.2"}}) {
        SCOPED_TRACE(change.box);
        Control<QPushButton>("Compute_Prestress_BitBtn")->click();
        ASSERT_NE(LabelText("PrestressLabel"), "Prestress After Losses =");
        Control<TDataEdit>(change.box)->setText(change.text);
        QCoreApplication::processEvents();
        EXPECT_EQ(LabelText("TotalPrestressForceLabel"), "70% Prestress Force = ?");
        EXPECT_EQ(LabelText("ForceLabel"), "Force Used in Computations =  ");
        EXPECT_EQ(LabelText("PrestressLabel"), "Prestress After Losses =");
        EXPECT_EQ(LabelText("PrestressWarningLabel"), "?");
    }
    // Computed again for the 18 in square: 0.8 x 231280 / (324 - 1.224) = 573 psi.
    Control<QPushButton>("Compute_Prestress_BitBtn")->click();
    EXPECT_EQ(LabelText("PrestressLabel"), "Prestress After Losses = 573 psi");
    EXPECT_EQ(LabelText("PrestressWarningLabel"), "Too Low");
}

TEST_F(SectionHandlers, StrandsPlacedByHandAreCountedAndSizedInTheirTable)
{
    OpenSquarePile();
    const char* const automatic[] = {"StrandNumberDataEdit", "UpDown2", "PS_Strand_Size_ComboBox"};
    for (const char* name : automatic)
        EXPECT_TRUE(Control<QWidget>(name)->isEnabled()) << name;
    EXPECT_FALSE(Control<QWidget>("EditPrestressingButton")->isEnabled());
    Control<QCheckBox>("AutoPositionStrandsCheckBox")->click();
    for (const char* name : automatic)
        EXPECT_FALSE(Control<QWidget>(name)->isEnabled()) << name;
    EXPECT_TRUE(Control<QWidget>("EditPrestressingButton")->isEnabled());
}

TEST_F(SectionHandlers, ComputeShowsThePrestressInSIUnits)
{
    OpenSquarePile(SIUnits);
    EXPECT_NEAR(static_cast<double>(Control<TDataEdit>("XsectWidthDataEdit")->Number()), 406.4, 1e-9);
    Control<QPushButton>("Compute_Prestress_BitBtn")->click();
    EXPECT_EQ(LabelText("TotalPrestressForceLabel"), "70% Prestressing Force = 1029 kN");
    EXPECT_EQ(LabelText("Force70Label"), "70% Breaking Force/Strand = 129 kN");
    EXPECT_EQ(LabelText("PrestressLabel"), "Prestress After Losses = 5633 kPa");
    EXPECT_EQ(LabelText("PrestressWarningLabel"), "OK");
    EXPECT_TRUE(services.messages.Messages().empty());
}

TEST_F(SectionHandlers, ForceChoiceOffersTheSeventyPercentForceBeforeAnyComputation)
{
    OpenSquarePile();
    services.messages.Answer(MessageAnswer::No);
    Control<QPushButton>("UpdatePSForceButton")->click();
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].text.substr(0, 31), "Replace 200000 with 231280 in t");
    EXPECT_TRUE(editor->Session().Buffer().b_UsingInputPrestressingForce);
    EXPECT_EQ(LabelText("TotalPrestressForceLabel"), "Input Prestressing Force = 200000 lbs");

    // Later runs keep the input force until the choice is made again.
    Control<QPushButton>("Compute_Prestress_BitBtn")->click();
    EXPECT_EQ(LabelText("ForceLabel"), "Force Used in Computations = 200000 lbs");

    services.messages.Answer(MessageAnswer::Yes);
    Control<QPushButton>("UpdatePSForceButton")->click();
    EXPECT_FALSE(editor->Session().Buffer().b_UsingInputPrestressingForce);
    EXPECT_EQ(Control<TDataEdit>("PrestressForceDataEdit")->Number(), 231280);
    EXPECT_EQ(LabelText("ForceLabel"), "Force Used in Computations = 231280 lbs");

    // An input force equal to the 70 % force asks nothing.
    services.messages.Clear();
    Control<QPushButton>("UpdatePSForceButton")->click();
    EXPECT_TRUE(services.messages.Messages().empty());
}

// A drilled shaft of 36 in with 10 #9 bars and 3 in cover, and below it a shaft of 42 in.
class RebarHandlers : public SectionHandlers {
protected:
    void OpenShafts()
    {
        for (int k = 1; k <= 2; ++k) {
            SectionRec& s = data->SectionData[k];
            s.i_SectionType = SectionType::DrilledShaft;
            s.SectLength = 20;
            s.SectWidthDiameter = k == 1 ? 36 : 42;
            s.SectFpc = 4000;
            s.b_SectRebarInCircle = true;
            s.i_SectRebarPattern = CircleBarPattern;
            s.i_SectNumBars = k == 1 ? 10 : 6;
            s.i_SectNumBarsInBundle = 1;
            s.i_SectBarSize = k == 1 ? 7 : 5;
            s.SectRebarCover = 3;
            s.SectFyBar = 60000;
            s.SectRebarModulus = 29e6;
        }
        data->i_NumSections = 2;
        Open();
    }
    RadioGroup* Bundles() const { return Control<RadioGroup>("BarBundleGroup"); }
    void ClickBundle(int item)
    {
        Bundles()->SetItemIndex(item);
        editor->Rebars().BarBundleGroupClick(item);
    }
    TDataEdit* Number() const { return Control<TDataEdit>("XsectNumBarDataEdit"); }
};

TEST_F(RebarHandlers, OffsetIsTypedOnlyForAnOffsetPattern)
{
    OpenShafts();
    auto* offset = Control<QCheckBox>("OffsetCheckBox");
    EXPECT_FALSE(Control<QWidget>("CageOffsetDataEdit")->isEnabled());
    offset->click();
    EXPECT_TRUE(Control<QWidget>("CageOffsetDataEdit")->isEnabled());
    EXPECT_TRUE(editor->Session().Buffer().b_SectRebarOffset);
    offset->click();
    EXPECT_FALSE(Control<QWidget>("CageOffsetDataEdit")->isEnabled());
    EXPECT_FALSE(editor->Session().Buffer().b_SectRebarOffset);
}

TEST_F(RebarHandlers, StandardBarSizeShowsItsAreaWithoutChangingTheSection)
{
    OpenShafts();
    // The record of a standard size may hold no area of its own.
    EXPECT_EQ(data->SectionData[1].SectBarArea, 0);
    EXPECT_EQ(Control<TDataEdit>("XSectBarAreaDataEdit")->Number(), 1);
    ASSERT_TRUE(editor->StoreControlsInSection());
    EXPECT_FALSE(editor->Session().HasChanges());
    EXPECT_FALSE(Control<QWidget>("XSectBarAreaDataEdit")->isEnabled());
    EXPECT_TRUE(Bundles()->isEnabled());
    // The analysis reads the committed section: a standard size commits the bar table's properties.
    ASSERT_EQ(data->SectionData[2].SectBarArea, 0);
    Control<QPushButton>("OKButton")->click();
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{});
    EXPECT_EQ(data->SectionData[1].SectBarArea, 1);
    EXPECT_EQ(data->SectionData[1].SectBarDiam, 1.128L);
    EXPECT_NEAR(static_cast<double>(data->SectionData[2].SectBarArea), 0.6, 1e-12);
    Open();
    // A user-defined size opens the area box and takes the typed area, as single bars.
    ClickBundle(1);
    editor->Rebars().BarSizeComboChange(0);
    EXPECT_TRUE(Control<QWidget>("XSectBarAreaDataEdit")->isEnabled());
    EXPECT_FALSE(Bundles()->isEnabled());
    EXPECT_EQ(Bundles()->ItemIndex(), 0);
    EXPECT_EQ(editor->Session().Buffer().i_SectNumBarsInBundle, 1);
    Control<TDataEdit>("XSectBarAreaDataEdit")->setText("1.5");
    ASSERT_TRUE(editor->StoreControlsInSection());
    EXPECT_EQ(editor->Session().Buffer().SectBarArea, 1.5L);
}

TEST_F(RebarHandlers, BundlesKeepAtMostThreeHundredBars)
{
    OpenShafts();
    Number()->setText("200");
    ClickBundle(1);
    EXPECT_EQ(Number()->Number(), 150);
    EXPECT_EQ(Number()->MaxVal(), 150);
    ClickBundle(2);
    EXPECT_EQ(Number()->Number(), 100);
    ClickBundle(0);
    EXPECT_EQ(Number()->MaxVal(), 300);
    EXPECT_EQ(Number()->Number(), 100);
    EXPECT_EQ(services.messages.Texts(),
              (std::vector<std::string>{
                  "The number of bundles has been reduced to 150 because the maximum number of bars allowed is 300.",
                  "The number of bundles has been reduced to 100 because the maximum number of bars allowed is 300."}));
    EXPECT_EQ(editor->Session().Buffer().i_SectNumBarsInBundle, 1);
}

TEST_F(RebarHandlers, ShownBundlesLimitTheirCount)
{
    OpenShafts();
    data->SectionData[1].i_SectNumBarsInBundle = 3;
    Open();
    EXPECT_EQ(Number()->MaxVal(), 100);
    Number()->setText("150");
    EXPECT_FALSE(Number()->CloseQuery());
    EXPECT_EQ(services.messages.Messages().size(), 1u);
    // Below, single bars again.
    editor->SectionNumberComboBoxChange(1);
    EXPECT_EQ(Number()->MaxVal(), 300);
}

TEST_F(RebarHandlers, LargeSizesFallBackToTwoBarBundlesWhicheverIsChosenFirst)
{
    OpenShafts();
    ClickBundle(2);
    editor->Rebars().BarSizeComboChange(10);
    EXPECT_EQ(Bundles()->ItemIndex(), 1);
    ClickBundle(2);
    EXPECT_EQ(Bundles()->ItemIndex(), 1);
    EXPECT_EQ(services.messages.Texts().size(), 2u);
    EXPECT_EQ(services.messages.Texts()[0], ThreeBarBundleRefusal);
    EXPECT_EQ(editor->Session().Buffer().i_SectNumBarsInBundle, 2);
    // AS36 forms three-bar bundles.
    editor->Rebars().BarSizeComboChange(49);
    ClickBundle(2);
    EXPECT_EQ(editor->Session().Buffer().i_SectNumBarsInBundle, 3);
    EXPECT_EQ(services.messages.Texts().size(), 2u);
}

TEST_F(RebarHandlers, ContinuedRebarKeepsTheCageOfTheSectionAbove)
{
    OpenShafts();
    editor->SectionNumberComboBoxChange(1);
    services.messages.Answer(MessageAnswer::Yes);
    Control<QCheckBox>("ContinueRebarCheckBox")->setChecked(true);
    const SectionRec& s = editor->Session().Buffer();
    EXPECT_EQ(s.i_SectNumBars, 10);
    EXPECT_EQ(s.i_SectBarSize, 7);
    EXPECT_EQ(s.SectRebarCover, 6);
    EXPECT_EQ(Control<TDataEdit>("XsectRebarCoverDataEdit")->Number(), 6);
    EXPECT_EQ(Number()->Number(), 10);
}

TEST_F(RebarHandlers, ManualPatternAsksToCopyTheLayoutForConcreteSectionsOnly)
{
    OpenShafts();
    services.messages.Answer(MessageAnswer::Cancel);
    Control<RadioGroup>("RebarPatternGroup")->SetItemIndex(ManualBarPattern);
    editor->Rebars().RebarPatternGroupClick(ManualBarPattern);
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{ManualLayoutQuestion});
    EXPECT_FALSE(editor->Session().Buffer().b_SectRebarInCircle);
    EXPECT_FALSE(Control<QWidget>("BarSizeCombo")->isEnabled());

    services.messages.Clear();
    data->SectionData[1].i_SectionType = SectionType::SteelPipe;
    Open();
    editor->Rebars().AutoPositionBarsInCircleCheckBoxClick(false);
    EXPECT_TRUE(services.messages.Messages().empty());
}

TEST_F(RebarHandlers, YesKeepsTheGeneratedBarsAsTheManualLayout)
{
    OpenShafts();
    QCoreApplication::processEvents();
    services.messages.Answer(MessageAnswer::Yes);
    Control<QCheckBox>("AutoPositionBarsInCircleCheckBox")->click();
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{ManualLayoutQuestion});
    const SectionRec& s = editor->Session().Buffer();
    EXPECT_FALSE(s.b_SectRebarInCircle);
    ASSERT_EQ(s.i_ManualNumBars, 10);
    for (int j = 1; j <= 10; ++j) {
        EXPECT_NEAR(static_cast<double>(std::hypot(s.are_SectBarXc[j], s.are_SectBarYc[j])), (36 - 6 - 1.128) / 2, 1e-9) << j;
        EXPECT_EQ(s.ia_ManualSectBarNdx[j], 7);
        EXPECT_EQ(s.are_SectBarArea[j], 1);
    }
    EXPECT_EQ(Number()->Number(), 10);
    auto* memo = Control<QPlainTextEdit>("CageMemo");
    EXPECT_EQ(memo->toPlainText().toStdString(), UnsymmetricCageWarning);
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(255, 255, 0));

    // No keeps the manual bars the section had: none.
    Open();
    QCoreApplication::processEvents();
    services.messages.Answer(MessageAnswer::No);
    Control<QCheckBox>("AutoPositionBarsInCircleCheckBox")->click();
    EXPECT_EQ(editor->Session().Buffer().i_ManualNumBars, 0);
    EXPECT_EQ(Control<QPlainTextEdit>("CageMemo")->palette().color(QPalette::Base), QColor(255, 255, 0));
}

TEST_F(RebarHandlers, ConfinedRectangleWithBarsOnItsSidesHasHoops)
{
    data->SectionData[1].i_SectionType = SectionType::Rectangular;
    data->SectionData[1].i_SectRebarPattern = RectangleBarPattern;
    data->SectionData[1].i_SectConfRebarType = 1;
    Open();
    Control<QCheckBox>("ConfinedCheckBox")->click();
    EXPECT_EQ(editor->Session().Buffer().i_SectConfRebarType, 2);
    EXPECT_FALSE(Control<QWidget>("RebarTypeRadioGroup")->isEnabled());
}

TEST_F(RebarHandlers, RectangleCountFollowsItsRowsAndColumns)
{
    data->SectionData[1].i_SectionType = SectionType::Rectangular;
    data->SectionData[1].i_SectRebarPattern = RectangleBarPattern;
    Open();
    Control<TDataEdit>("XsectNumBarXDataEdit")->setText("4");
    Control<TDataEdit>("XsectNumBarYDataEdit")->setText("4");
    editor->Rebars().XsectNumBarXDataEditChange();
    EXPECT_EQ(Number()->Number(), 12);
    Control<TDataEdit>("XsectNumBarXDataEdit")->setText("2");
    Control<TDataEdit>("XsectNumBarYDataEdit")->setText("5");
    editor->Rebars().XsectNumBarXDataEditChange();
    EXPECT_EQ(Number()->Number(), 10);
}

TEST_F(RebarHandlers, ConcreteIsCopiedFromAboveAndItsCurveCharted)
{
    OpenShafts();
    data->SectionData[1].SectMaxAggSize = 0.75L;
    Open();
    editor->SectionNumberComboBoxChange(1);
    Control<TDataEdit>("XsectFPrimeCDataEdit")->setText("5000");
    editor->Concrete().CopyConcretePropertiesButtonClick();
    EXPECT_EQ(editor->Session().Buffer().SectFpc, 4000);
    EXPECT_EQ(editor->Session().Buffer().SectMaxAggSize, 0.75L);

    Control<QPushButton>("ViewConcreteSSButton")->click();
    ASSERT_NE(editor->Concrete().ConcreteChart(), nullptr);
    const auto series = editor->Concrete().ConcreteChart()->Chart().series();
    ASSERT_EQ(series.size(), 1);
    const auto* line = qobject_cast<QLineSeries*>(series.front());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->count(), 23);
    EXPECT_NEAR(line->at(22).y(), 3400, 1e-6);
    // A black line with red points.
    EXPECT_EQ(line->pen().color(), QColor(Qt::black));
    const QImage marker = line->lightMarker();
    ASSERT_FALSE(marker.isNull());
    EXPECT_EQ(marker.pixelColor(marker.width() / 2, marker.height() / 2), QColor(255, 0, 0));

    // A user curve of two points is refused and the chart keeps the generated one.
    editor->Session().Buffer().b_InputConcreteStressStrain = true;
    editor->Session().Buffer().i_SectConcSSpnts = 2;
    editor->Concrete().ConcreteChart()->Fill(editor->Session().Buffer(), 1);
    EXPECT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(qobject_cast<QLineSeries*>(editor->Concrete().ConcreteChart()->Chart().series().front())->count(), 23);
}

TEST_F(RebarHandlers, CurveFileIsReadWholeOrNotAtAll)
{
    OpenShafts();
    const std::filesystem::path good = std::filesystem::temp_directory_path() / "s2f24_curve_good.txt";
    const std::filesystem::path bad = std::filesystem::temp_directory_path() / "s2f24_curve_bad.txt";
    std::ofstream(good) << "3\n2000,0.001\n3500,0.002\n4000,0.003\n";
    std::ofstream(bad) << "3\n0.004,1000\n0.005,x\n0.006,3000\n";
    services.fileDialogs.AnswerOpen(FileDialogChoice{good, 2});
    editor->Concrete().OpenConcreteSSButtonClick();
    const SectionRec& s = editor->Session().Buffer();
    ASSERT_EQ(s.i_SectConcSSpnts, 3);
    EXPECT_EQ(s.SectConcStrain[3], 0.003L);
    EXPECT_EQ(s.SectConcStress[1], 2000);
    EXPECT_TRUE(services.messages.Messages().empty());

    services.fileDialogs.AnswerOpen(FileDialogChoice{bad, 1});
    editor->Concrete().OpenConcreteSSButtonClick();
    EXPECT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(s.i_SectConcSSpnts, 3);
    EXPECT_EQ(s.SectConcStrain[1], 0.001L);
    EXPECT_EQ(services.fileDialogs.Dialogs().back().options.filters.size(), 6u);
    std::filesystem::remove(good);
    std::filesystem::remove(bad);
}

TEST_F(RebarHandlers, StrainHardeningValuesNeedConfinedConcreteAndHardening)
{
    OpenShafts();
    auto* confined = Control<QCheckBox>("ConfinedCheckBox");
    auto* hardening = Control<QCheckBox>("StrainHardeningCheckBox");
    auto enabled = [this] { return Control<QWidget>("EshDataEdit")->isEnabled(); };
    confined->click();
    EXPECT_TRUE(hardening->isEnabled());
    EXPECT_FALSE(enabled());
    hardening->click();
    EXPECT_TRUE(enabled());
    EXPECT_TRUE(Control<QWidget>("fufyDataEdit")->isEnabled());
    confined->click();
    EXPECT_FALSE(enabled());
    EXPECT_FALSE(Control<QWidget>("SpacingDataEdit")->isEnabled());
    confined->click();
    EXPECT_TRUE(enabled());
    hardening->click();
    EXPECT_FALSE(enabled());
    EXPECT_TRUE(editor->Session().Buffer().b_SectConfined);
    EXPECT_FALSE(editor->Session().Buffer().b_SectUseHardening);

    // A user-defined confining bar takes the diameter of its typed area.
    editor->Confinement().BarSizeConfinedComboBoxChange(0);
    EXPECT_TRUE(Control<QWidget>("BarAreaConfinedDataEdit")->isEnabled());
    Control<TDataEdit>("BarAreaConfinedDataEdit")->setText("0.2");
    ASSERT_TRUE(editor->StoreControlsInSection());
    EXPECT_NEAR(static_cast<double>(editor->Session().Buffer().SectConfBarDiam), std::sqrt(4 * 0.2 / M_PI), 1e-12);

    // A standard confining bar gives its area and closes the area box.
    editor->Confinement().BarSizeConfinedComboBoxChange(2);
    EXPECT_FALSE(Control<QWidget>("BarAreaConfinedDataEdit")->isEnabled());
    EXPECT_GT(editor->Session().Buffer().SectConfBarArea, 0);
}

// The report goes to a file of its own name in a folder of an unpredictable name in the temporary folder,
// both open to this user alone; a link planted at the report's name in the temporary folder itself is not
// followed. Once the viewer is done the file and its folder are gone.
TEST_F(RebarHandlers, PropertyReportIsShownFromATemporaryFile)
{
    OpenShafts();
    TempFolder temporary;
    TempFolder outside;
    const std::filesystem::path victim = outside.WriteBytes("victim", "precious");
    std::filesystem::create_symlink(victim, temporary / "CurrentSection.rpt");
    const std::string previous = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    ::setenv("TMPDIR", temporary.Path().c_str(), 1);
    std::string shown;
    std::string report;
    mode_t fileMode = 0, folderMode = 0;
    editor->SetReportViewer([&](const std::string& file) {
        shown = file;
        struct stat st {};
        ::stat(file.c_str(), &st);
        fileMode = st.st_mode & 07777;
        ::stat(std::filesystem::path(file).parent_path().c_str(), &st);
        folderMode = st.st_mode & 07777;
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        report = text.str();
    });
    Control<QPushButton>("View_Properties_Button")->click();
    if (previous.empty())
        ::unsetenv("TMPDIR");
    else
        ::setenv("TMPDIR", previous.c_str(), 1);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(std::filesystem::path(shown).filename(), "CurrentSection.rpt");
    EXPECT_EQ(std::filesystem::path(shown).parent_path().parent_path(), temporary.Path());
    EXPECT_EQ(fileMode, 0600u);
    EXPECT_EQ(folderMode, 0700u);
    EXPECT_FALSE(std::filesystem::exists(shown));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(shown).parent_path()));
    EXPECT_EQ(outside.ReadBytes("victim"), "precious");
    EXPECT_NE(report.find("Section Properties of Section 1"), std::string::npos);
    EXPECT_NE(report.find("Bar Positions"), std::string::npos) << report;
    EXPECT_NE(report.find("\n    10 "), std::string::npos) << report;
    EXPECT_EQ(report.find("\n    11 "), std::string::npos);
}

TEST_F(RebarHandlers, CalculatorOpensOnlyForAPositiveShaftCoverAndAggregate)
{
    OpenShafts();
    Control<TDataEdit>("XsectAggregateSizeDataEdit")->setText("0");
    Control<TDataEdit>("XsectDiamDataEdit")->setText("36");
    Control<TDataEdit>("XsectRebarCoverDataEdit")->setText("-1");
    Control<QPushButton>("RebarSizeNumberButton")->click();
    EXPECT_EQ(services.messages.Texts(),
              (std::vector<std::string>{"The size of coarse aggregate cannot be less than or equal to zero",
                                        "Concrete cover thickness cannot be less than or equal to zero"}));
    EXPECT_EQ(editor->Rebars().RebarCalculator(), nullptr);

    services.messages.Clear();
    Control<TDataEdit>("XsectAggregateSizeDataEdit")->setText("0.75");
    Control<TDataEdit>("XsectRebarCoverDataEdit")->setText("3");
    Control<QPushButton>("RebarSizeNumberButton")->click();
    EXPECT_TRUE(services.messages.Messages().empty());
    TRebarCalculatorDlg* calculator = editor->Rebars().RebarCalculator();
    ASSERT_NE(calculator, nullptr);
    EXPECT_TRUE(calculator->isVisible());
    const QStringList lines = calculator->TableText().split('\n');
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[3], "  8      8     -     -     -     -     -  0.62% 0.79% 1.00% 1.23% 1.77% 3.14% ");
    EXPECT_EQ(calculator->findChild<QLabel*>("Label1")->text(), "Shaft Diameter = 36.00 in.");

    // The target method opens its two lists; each activation returns to the range method.
    calculator->SelectionMethodRadioGroupClick(1);
    EXPECT_TRUE(calculator->findChild<QWidget*>("TargetPercentageComboBox")->isEnabled());
    EXPECT_FALSE(calculator->findChild<QWidget*>("MinimumPercentageComboBox")->isEnabled());
    EXPECT_EQ(calculator->findChild<QLabel*>("Label7")->text(), "Minimum Steel = 0.35%");
    calculator->FormActivate();
    EXPECT_EQ(calculator->findChild<RadioGroup*>("SelectionMethodRadioGroup")->ItemIndex(), 0);
    EXPECT_TRUE(calculator->findChild<QWidget*>("MinimumPercentageComboBox")->isEnabled());
    EXPECT_EQ(calculator->findChild<QLabel*>("Label7")->text(), "");
    EXPECT_EQ(calculator->TableText().split('\n')[3], lines[3]);

    // Escape closes it, as its Close button does.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(calculator->findChild<QWidget*>("TargetPercentageComboBox"), &escape);
    EXPECT_FALSE(calculator->isVisible());
}

TEST_F(RebarHandlers, SpinButtonsStepTheirOwnBoxWithinItsLimits)
{
    OpenShafts();
    auto up = [this](const char* spinner) { Control<StepButtons>(spinner)->findChild<QToolButton*>("Up")->click(); };
    up("OvcSpinner1");
    EXPECT_EQ(Number()->Number(), 11);
    Number()->setText("150");
    ClickBundle(1);
    up("OvcSpinner1");
    EXPECT_EQ(Number()->Number(), 150);
    // The arrows of a box closed by the page rules are closed with it.
    EXPECT_FALSE(Control<QWidget>("NumberTransReinfDataEdit")->isEnabled());
    EXPECT_FALSE(Control<QWidget>("OvcSpinner2")->isEnabled());
    Control<QCheckBox>("ConfinedCheckBox")->click();
    EXPECT_TRUE(Control<QWidget>("OvcSpinner2")->isEnabled());
    Control<TDataEdit>("NumberLegsXDataEdit")->setText("2");
    up("OvcSpinner4");
    EXPECT_EQ(Control<TDataEdit>("NumberLegsXDataEdit")->Number(), 3);
    EXPECT_EQ(Number()->Number(), 150);
    Control<StepButtons>("OvcSpinner4")->findChild<QToolButton*>("Down")->click();
    Control<StepButtons>("OvcSpinner4")->findChild<QToolButton*>("Down")->click();
    EXPECT_EQ(Control<TDataEdit>("NumberLegsXDataEdit")->Number(), 2);
}

TEST_F(SectionHandlers, StrandSpinButtonRecomputesThePrestress)
{
    OpenSquarePile();
    Control<StepButtons>("UpDown2")->findChild<QToolButton*>("Up")->click();
    EXPECT_EQ(Control<TDataEdit>("StrandNumberDataEdit")->Number(), 9);
    EXPECT_EQ(LabelText("TotalPrestressForceLabel"), "70% Prestressing Force = 260190 lbs");
}

TEST_F(SectionHandlers, UntickingFillCoreStoresFalse)
{
    SectionRec& s = data->SectionData[1];
    s.i_SectionType = SectionType::CasedShaftWithCore;
    s.SectLength = 20;
    s.SectWidthDiameter = 36;
    s.SectCasingWallThick = 0.5;
    s.SectCoreDiameter = 12;
    s.SectCoreWallThick = 0.5;
    s.i_CoreType = 0;
    s.b_FillCoreWithConcrete = true;
    Open();
    Control<QCheckBox>("FillCoreWithConcreteCheckBox")->click();
    ASSERT_TRUE(editor->StoreControlsInSection());
    EXPECT_FALSE(editor->Session().Buffer().b_FillCoreWithConcrete);
    EXPECT_FALSE(Control<QCheckBox>("FillCoreWithConcreteCheckBox")->isChecked());
}

} // namespace

namespace {

// The material chart windows close from the keyboard as their OK button closes them: Escape wherever the
// focus is, and Enter or Space on OK, which has the focus when the window opens.
TEST(MaterialChartWindows, CloseOnEscapeAndOnEnter)
{
    TestServices services;
    TConcreteSSChartDlg concrete;
    TM_EI_Crv_Chart_dlg moments;
    QWidget* windows[] = {&concrete, &moments};
    for (QWidget* window : windows) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
            window->show();
            window->activateWindow();
            QCoreApplication::processEvents();
            QWidget* focus = window->focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_EQ(qobject_cast<QPushButton*>(focus) ? qobject_cast<QPushButton*>(focus)->text() : QString(), "OK");
            QTest::keyClick(focus, key);
            QCoreApplication::processEvents();
            EXPECT_FALSE(window->isVisible()) << "key " << key;
            window->hide();
        }
        // Escape with the chart in focus closes the window too.
        window->show();
        QCoreApplication::processEvents();
        QWidget* chart = window->findChild<QChartView*>();
        ASSERT_NE(chart, nullptr);
        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->isVisible());
    }
}

TEST(UserEIChart, DrawsTheCurveAndReportsShortThrusts)
{
    TestServices services;
    SectionRec s;
    s.b_InpNLEI_InputNonLinearEI = true;
    s.i_InpNLEI_Num_AxialThrusts = 2;
    s.i_InpNLEI_NumPointsPerThrust[1] = 3;
    for (int i = 1; i <= 3; ++i) {
        s.Sect_InpNLEI_EI[i][1] = 1e9 / i;
        s.Sect_InpNLEI_Moment[i][1] = 1000 * i;
    }
    s.i_InpNLEI_NumPointsPerThrust[2] = 1;
    TM_EI_Crv_Chart_dlg chart;
    chart.Fill(s);
    EXPECT_EQ(services.messages.Messages().size(), 1u);
    ASSERT_EQ(chart.Chart().series().size(), 1);
    const auto* line = qobject_cast<QLineSeries*>(chart.Chart().series().front());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->count(), 3);
    EXPECT_EQ(line->at(0).y(), 3000);
    EXPECT_EQ(line->name(), "User-input EI vs. Moment Curve");
}

} // namespace

/*
 * Drives the data and tool dialogs of the main window as a user would and checks what ends up in
 * the document, the input tables, the message log and the files on disk. A test on the fixture
 * first calls StartForm, which opens a copy of a pile file, then usually triggers a menu action by
 * name, finds the dialog's widgets by object name, and compares the result. File dialogs and
 * questions are answered from queues in TestServices, so an answer has to be queued before the
 * click that needs it. The fixture's teardown fails a test that leaves an answer unused or met an
 * unexpected message. Two tests, on the batter schematic and on the table help pictures, need no
 * main window.
 */
#include "app/ModelDocument.h"
#include "app/UserSettings.h"
#include "app/ui/Batter2Dlg.h"
#include "app/ui/BatterSchematic.h"
#include "app/ui/ChildWindows.h"
#include "app/ui/DataToolDialogs.h"
#include "app/ui/LoadTestDataDlg.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainWindowFrame.h"
#include "app/ui/ModalRunner.h"
#include "app/ui/PileBatterLoadingCalculatorForm.h"
#include "app/ui/Shift_Pile_Elevation_Dlg.h"
#include "components/grid/GridColumn.h"
#include "components/grid/GridEnumColumn.h"
#include "components/ui/DataEdit.h"
#include "components/ui/TableEditor.h"
#include "components/ui/TableEditorManager.h"
#include "components/ui/TableWindows.h"
#include "model/InputTableDefinitions.h"
#include "model/InputTables.h"
#include "model/PyModels.h"
#include "model/RebarTables.h"
#include "platform/DecimalSeparator.h"
#include "platform/Services.h"
#include "platform/TestServices.h"
#include "platform/ui/QtSettings.h"
#include "components/ui/RadioGroup.h"
#include "section/ui/XsectionDlg.h"
#include "tests/support/AccessibleToggle.h"

#include <QAction>
#include <QChartView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"

#include <cmath>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The main window over the real data model, with a pile file open; the user's data folder is the folder
// of the settings file, the program folder a folder of its own.
class DataToolDialogsTest : public ::testing::Test {
protected:
    // Prepares the folders and settings but leaves the main window to StartForm, so that a test
    // can first put files into the user's folder for the program to find as it starts.
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        // Later checks compare texts such as "86.60 lbs" and type numbers into boxes, so the
        // separator must not depend on the machine's locale.
        SetDecimalSeparator('.');
        settings = std::make_unique<QtSettings>(temp.filePath("settings.ini"));
        Services::SetSettings(settings.get());
        settings->WriteString(UserSettingsKey, "Name", "Ann");
        settings->WriteString(UserSettingsKey, "Company", "Office");
        pile = (fs::path(temp.path().toStdString()) / "pile.kn10d").string();
        // Tests save over this path, so they work on a copy and the shared fixture file stays as
        // it is.
        fs::copy_file(fs::path(KALNO_FIXTURES) / "model" / "LateralUSCS.kn10d", pile);
        fs::create_directories(ProgramFolder());
    }
    // The order matters: the form takes a reference to the documents, the table editors need the
    // form's MDI area, and the table window functions must be installed before FormShow opens the
    // pile file.
    void StartForm()
    {
        documents = std::make_unique<ModelDocumentFactory>();
        form = std::make_unique<MainForm>(MainForm::Context{*documents, modal}, ProgramFolder());
        editors = std::make_unique<TableEditorManager>(form->MdiArea());
        InstallTableWindows(editors->Opener());
        documents->SetTableWindows([](TGridTable& table) { ShowTableWindow(table); });
        form->FormShow({pile});
    }
    // Besides cleaning up, this checks the queues: an answer still pending means that a dialog or
    // question the test counted on never appeared.
    void TearDown() override
    {
        EXPECT_TRUE(services.messages.Unexpected().empty());
        EXPECT_EQ(services.messages.PendingAnswers(), 0u);
        EXPECT_EQ(services.fileDialogs.PendingAnswers(), 0u);
        form.reset();
        InstallTableWindows({});
        // Services was given a plain pointer to an object this fixture owns, so it is pointed
        // elsewhere before that object is destroyed with the other members.
        Services::SetSettings(&services.settings);
        // The bar table is reached through a global function and outlives the fixture. Loading a
        // single bar of zeros replaces what a test loaded, so that the next test does not meet it.
        ApplicationRebars().LoadCustomBars(USCSUnits, {{0, 0, 0}});
    }
    std::string ProgramFolder() const { return temp.filePath("program").toStdString(); }
    std::string UserFile(const char* name) const { return temp.filePath(name).toStdString(); }
    InputTables& Tables() { return documents->Tables(); }
    // Looked up again on each call, so that checks after FileNew or FileOpen read the document
    // open at that moment.
    TProgramData& Data() { return form->Controller().Document().Data(); }
    // Finds a widget by object name. GoogleTest's ASSERT macros work only in functions returning
    // void, so a missing widget is recorded with its name and null is still returned.
    template <class T> T* Child(QWidget& parent, const char* name)
    {
        T* child = parent.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // Enters a value and finishes the entry. Callers rely on the value having been taken over, and
    // limited if out of range, when this returns: "95" as a ground slope already reads 89.999 on
    // the next line of the test.
    void Type(QWidget& parent, const char* box, const QString& text)
    {
        auto* edit = Child<TDataEdit>(parent, box);
        edit->setText(text);
        edit->CloseQuery();
    }

    // Members are destroyed in reverse order of declaration, so the documents and the modal
    // runner, to which the form's context refers, must stay declared before the form.
    TestServices services;
    QTemporaryDir temp;
    std::string pile;
    std::unique_ptr<QtSettings> settings;
    NoModal modal;
    std::unique_ptr<ModelDocumentFactory> documents;
    std::unique_ptr<MainForm> form;
    std::unique_ptr<TableEditorManager> editors;
};

// The fixture file holds a ground slope of 5 and a batter of -2.5. Changes in the boxes must reach
// the dialog's view at once but the document only through OK.
TEST_F(DataToolDialogsTest, BatterDialogFollowsTheAnglesStoresOnOkAndTheFileKeepsThem)
{
    StartForm();
    form->Frame().Action("DataPileBatter")->trigger();
    // The reference is used again after Cancel and a second trigger, so the test also relies on
    // the dialog object being kept and reused.
    TBatter2Dlg& dialog = form->Windows().DataTools().Batter();
    ASSERT_TRUE(dialog.isVisible());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with this prefix.
    EXPECT_EQ(Child<QLabel>(dialog, "EmbedmentLabel")->text().toStdString().rfind("Pile-head elevation = ", 0), 0u);
    EXPECT_EQ(dialog.View().groundSlope, 5);
    EXPECT_EQ(dialog.View().batter, -2.5L);
    auto* slopeGroup = Child<RadioGroup>(dialog, "SlopeGroup");
    EXPECT_EQ(slopeGroup->ItemIndex(), 1);

    // "Flat" clears and disables the slope; "Inclined" opens it again, and the schematic follows the boxes.
    slopeGroup->Button(0)->click();
    EXPECT_EQ(dialog.View().groundSlope, 0);
    EXPECT_FALSE(Child<TDataEdit>(dialog, "GroundSlopeDataEdit")->isEnabled());
    slopeGroup->Button(1)->click();
    Type(dialog, "GroundSlopeDataEdit", "95");
    // 95 degrees is beyond the limit, so the box falls back to 89.999 with one message. The L
    // suffix matters to the exact comparison: where long double is wider than double, 89.999
    // differs between the two types.
    EXPECT_EQ(dialog.View().groundSlope, 89.999L);
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    Type(dialog, "GroundSlopeDataEdit", "5");
    Type(dialog, "BatterDataEdit", "10");
    EXPECT_EQ(dialog.View().batter, 10);
    // Typing has changed the view to 10 and 5 by now, yet the document must not count as changed
    // before OK.
    EXPECT_FALSE(form->Controller().DataChanged());
    // A screen reader names the schematic by what it shows, as the angles change.
    QAccessibleInterface* schematic = QAccessible::queryAccessibleInterface(Child<QWidget>(dialog, "PaintBox1"));
    ASSERT_NE(schematic, nullptr);
    EXPECT_EQ(schematic->text(QAccessible::Name).toStdString().rfind("Pile battered 10 deg. in ground sloping 5 deg., ", 0),
              0u)
        << schematic->text(QAccessible::Name).toStdString();

    // Cancel stores nothing.
    Child<QPushButton>(dialog, "CancelButton")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Data().Batter, -2.5L);

    // Only the batter is typed this time. The slope of 5 expected after OK therefore comes from
    // the document, which the cancelled round left alone.
    form->Frame().Action("DataPileBatter")->trigger();
    Type(dialog, "BatterDataEdit", "10");
    Child<QPushButton>(dialog, "OKButton")->click();
    EXPECT_EQ(Data().Batter, 10);
    EXPECT_EQ(Data().GroundSlope, 5);
    EXPECT_TRUE(form->Controller().DataChanged());

    form->Frame().Action("FileSave")->trigger();
    // A new file is started between saving and opening, so that the values checked afterwards come
    // from the file on disk and not from the document still in memory.
    form->Frame().Action("FileNew")->trigger();
    services.fileDialogs.AnswerOpen(FileDialogChoice{pile, 1});
    form->Frame().Action("FileOpen")->trigger();
    EXPECT_EQ(Data().Batter, 10);
    EXPECT_EQ(Data().GroundSlope, 5);
}

// Samples single pixels of the drawing at a batter of 0 and of 30 degrees, with the ground sloping
// 5 degrees in both cases.
TEST(BatterSchematic, SkyAndPileAtVerticalAndBattered)
{
    for (double batter : {0.0, 30.0}) {
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawBatterSchematic(painter, image.size(), BatterView{5, static_cast<Real>(batter), 1, false});
        // Painting is ended explicitly so that the drawing is complete in the image before its
        // pixels are read.
        painter.end();
        EXPECT_EQ(image.pixelColor(10, 10), QColor(0, 255, 255)) << batter;
        // Half way down the pile's axis, turned by the batter about the head (200, 80).
        const double b = batter * M_PI / 180;
        // The sample lies 140 pixels from the head along the axis. A vertical pile gives (200,
        // 220); at 30 degrees it is 200 - 70 = 130 across and 80 + 121.24, rounded to 201, down. A
        // positive batter thus swings the pile to the left.
        const int x = static_cast<int>(std::lround(200 - 140 * std::sin(b)));
        const int y = static_cast<int>(std::lround(80 + 140 * std::cos(b)));
        EXPECT_EQ(image.pixelColor(x, y), QColor(192, 192, 192)) << batter;
        // The hatched ground beside the pile is yellow or olive, never sky.
        EXPECT_NE(image.pixelColor(20, 380), QColor(0, 255, 255)) << batter;
    }
}

// Three load cases are set up with 100, 200 and 300 in column 1 and zero in column 3. The first
// two have head condition 1, the last has condition 4, which is treated differently when pasting
// and rotating.
TEST_F(DataToolDialogsTest, CalculatorPastesReadsAndRotatesByHeadCondition)
{
    StartForm();
    TGridTable& loads = Tables().PileHeadLoadsGridTable;
    loads.SetRowCount(3);
    for (int r = 0; r < 3; ++r) {
        loads.SetIntValue(0, r, r == 2 ? 4 : 1);
        loads.SetFloatValue(1, r, 100 * (r + 1));
        loads.SetFloatValue(3, r, 0);
    }
    // Set before the calculator is opened, so that the 30 degrees are there for it to use.
    Data().Batter = 30;
    form->Frame().Action("ToolsMenuBatteredPileLoadCalculator1")->trigger();
    TPileBatterLoadingCalculatorForm& calculator = form->Windows().DataTools().Calculator();
    ASSERT_TRUE(calculator.isVisible());
    EXPECT_FALSE(Child<QChartView>(calculator, "Chart1")->isVisible());
    EXPECT_FALSE(Child<QPushButton>(calculator, "Paste_to_Load_Case_Button")->isEnabled());
    // The boxes count load cases from 1 while the table counts rows from 0: case 3 is row 2, and
    // the upper limit equals the row count.
    EXPECT_EQ(Child<QSpinBox>(calculator, "Read_Load_Case_DataEdit")->maximum(), 3);

    Child<QSpinBox>(calculator, "Read_Load_Case_DataEdit")->setValue(1);
    Child<QPushButton>(calculator, "Read_Load_Case_Button")->click();
    EXPECT_EQ(Child<TDataEdit>(calculator, "Horizontal_Force_DataEdit")->Number(), 100);
    Child<QPushButton>(calculator, "Compute_Forces_Button")->click();
    // At 30 degrees a horizontal force of 100 splits into 100 cos 30 = 86.60 across the pile and
    // 100 sin 30 = 50 along it, which is reported as negative.
    EXPECT_EQ(Child<QLabel>(calculator, "Label4")->text(), "Transverse force = 86.60 lbs, Axial force = -50.00 lbs");
    EXPECT_TRUE(Child<QChartView>(calculator, "Chart1")->isVisible());

    // Condition 4 takes the axial force only, with its message; the paste ends the computation.
    Child<QSpinBox>(calculator, "Paste_to_Load_Case_DataEdit")->setValue(3);
    Child<QPushButton>(calculator, "Paste_to_Load_Case_Button")->click();
    // Column 1 of the condition 4 case is not a force to be replaced, so it keeps its 300; only
    // column 3 takes the axial result of -50.
    EXPECT_EQ(loads.GetFloatValue(1, 2), 300);
    EXPECT_EQ(loads.GetFloatValue(3, 2), RotateForces(100, 0, 30).axial);
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_NE(services.messages.Messages()[0].text.find("displacement and moment"), std::string::npos);
    EXPECT_TRUE(form->Controller().DataChanged());
    EXPECT_FALSE(Child<QPushButton>(calculator, "Paste_to_Load_Case_Button")->isEnabled());
    EXPECT_TRUE(Child<QLabel>(calculator, "Label4")->text().isEmpty());

    // Rotate all asks first; Cancel leaves the cases, Yes turns each case's own forces.
    services.messages.Answer(MessageAnswer::Cancel);
    Child<QPushButton>(calculator, "Rotate_All_Button")->click();
    // Row 1 is a good witness here, because the earlier paste went to row 2: an unchanged 200
    // shows that nothing was rotated.
    EXPECT_EQ(loads.GetFloatValue(1, 1), 200);
    services.messages.Answer(MessageAnswer::Yes);
    Child<QPushButton>(calculator, "Rotate_All_Button")->click();
    EXPECT_EQ(services.messages.Messages().back().buttons, MessageButtons::YesCancel);
    EXPECT_EQ(loads.GetFloatValue(1, 0), RotateForces(100, 0, 30).transverse);
    // Row 1 is turned from its own 200, giving about 173.2, and not from the 100 still in the
    // calculator's boxes. The condition 4 row again keeps its column 1.
    EXPECT_EQ(loads.GetFloatValue(1, 1), RotateForces(200, 0, 30).transverse);
    EXPECT_EQ(loads.GetFloatValue(1, 2), 300);
}

// The soil has layers from 0 to 10 and from 10 to 30, and the multipliers stand at depths 0 and
// 20. A positive shift is subtracted from the depths, a negative one adds to them.
TEST_F(DataToolDialogsTest, ShiftCancelRestoresEverythingAndOkStoresTheSum)
{
    StartForm();
    TGridTable& soil = Tables().SoilLayer;
    TGridTable& py = Tables().PYMultipliers;
    soil.SetRowCount(2);
    soil.SetFloatValue(1, 0, 0);
    soil.SetFloatValue(2, 0, 10);
    soil.SetFloatValue(1, 1, 10);
    soil.SetFloatValue(2, 1, 30);
    Data().b_UsePYMod = true;
    py.SetRowCount(2);
    py.SetFloatValue(0, 0, 0);
    py.SetFloatValue(0, 1, 20);

    form->Frame().Action("ShiftPileElevation1")->trigger();
    TShift_Pile_Elevation_Dlg& dialog = form->Windows().DataTools().Shift();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.ReportText().startsWith("Summary of Kalno Depths"));
    Type(dialog, "ElevationShiftDataEdit", "5");
    Child<QPushButton>(dialog, "ShiftPileElevationButton")->click();
    // After a shift of 5, the first layer runs from 0 - 5 = -5 to 10 - 5 = 5 and is still 10
    // thick.
    EXPECT_TRUE(dialog.ReportText().contains("      1                -5.000            5.000           10.000"));
    // The box returns to zero once a shift is applied, so pressing the button again does not
    // repeat it.
    EXPECT_EQ(Child<TDataEdit>(dialog, "ElevationShiftDataEdit")->Number(), 0);
    Child<QPushButton>(dialog, "CancelButton")->click();
    // Cancel has to undo a shift that was already applied and reported, in the soil layers and the
    // multipliers alike, without marking the document as changed.
    EXPECT_EQ(soil.GetFloatValue(1, 0), 0);
    EXPECT_EQ(soil.GetFloatValue(2, 1), 30);
    EXPECT_EQ(py.GetFloatValue(0, 1), 20);
    EXPECT_FALSE(form->Controller().DataChanged());

    form->Frame().Action("ShiftPileElevation1")->trigger();
    Type(dialog, "ElevationShiftDataEdit", "2");
    Child<QPushButton>(dialog, "ShiftPileElevationButton")->click();
    Type(dialog, "ElevationShiftDataEdit", "-5");
    Child<QPushButton>(dialog, "ShiftPileElevationButton")->click();
    Type(dialog, "GroundSurfaceElevationDataEdit", "100");
    Child<RadioGroup>(dialog, "ElevationTypeRadioGroup")->Button(1)->click();
    // Shifts of 2 and -5 add up to -3, which puts the pile head 3 above the ground surface: 100 +
    // 3 = 103.
    EXPECT_TRUE(dialog.ReportText().contains("Elevation of Pile Head      =    103.000"));
    Child<QPushButton>(dialog, "OKButton")->click();
    // With a total shift of -3 the depths grow by 3: 0 becomes 3, 30 becomes 33, and the
    // multiplier depths 0 and 20 become 3 and 23.
    EXPECT_EQ(soil.GetFloatValue(1, 0), 3);
    EXPECT_EQ(soil.GetFloatValue(2, 1), 33);
    EXPECT_EQ(py.GetFloatValue(0, 0), 3);
    EXPECT_EQ(py.GetFloatValue(0, 1), 23);
    EXPECT_TRUE(form->Controller().DataChanged());
}

// The boxes show the flags of the data open, and a screen reader's toggle of one is stored as a click is.
TEST_F(DataToolDialogsTest, LoadTestBoxesShowTheDataAndFollowAScreenReader)
{
    StartForm();
    Data().b_InputLoadTestData = true;
    Data().b_InputLoadTestMomentVsDepthData = true;
    Data().b_DisplayInputLoadTestData = true;
    // The flags were written straight into the data, so the actions must be refreshed by hand;
    // triggering a disabled QAction does nothing.
    form->UpdateSpeedButtons();
    form->Frame().Action("DatafromLateralLoadTest1")->trigger();
    TLoadTestDataDlg& dialog = form->Windows().DataTools().LoadTest();
    EXPECT_TRUE(Child<QCheckBox>(dialog, "IncludeBendingMomentDataCheckBox")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "IncludeLateralDeflectionDataCheckBox")->isChecked());
    auto* display = Child<QCheckBox>(dialog, "DisplayLoadTestDataCheckBox");
    EXPECT_TRUE(display->isChecked());
    // Filling the boxes from the data as the dialog opens must not pass for an edit by the user.
    EXPECT_FALSE(form->Controller().DataChanged());
    ASSERT_TRUE(AccessibleToggle(*display));
    // The toggle is stored at once; no OK is needed for this box.
    EXPECT_FALSE(Data().b_DisplayInputLoadTestData);
    EXPECT_TRUE(form->Controller().DataChanged());
}

// Follows one dialog through its whole use: choosing the columns, opening the table beside it,
// then saving, reading back and refusing a faulty file. The later steps build on the table left by
// the earlier ones.
TEST_F(DataToolDialogsTest, LoadTestDialogSetsFlagsColumnsAndFiles)
{
    StartForm();
    Data().b_InputLoadTestData = true;
    form->UpdateSpeedButtons();
    ASSERT_TRUE(form->Frame().Action("DatafromLateralLoadTest1")->isEnabled());
    form->Frame().Action("DatafromLateralLoadTest1")->trigger();
    TLoadTestDataDlg& dialog = form->Windows().DataTools().LoadTest();
    ASSERT_TRUE(dialog.isVisible());
    TGridTable& table = Tables().LoadTestPileheadShearVsDeflectionGridTableChart;

    Child<QCheckBox>(dialog, "IncludeBendingMomentDataCheckBox")->setChecked(true);
    const QRect frameBefore = dialog.frameGeometry();
    Child<QPushButton>(dialog, "Input_Load_Test_Data_Button")->click();
    // Ticking the box and pressing the button sets the moment flag and shows column 2. The
    // deflection box was left unticked, so its flag stays off and column 3 stays hidden.
    EXPECT_TRUE(Data().b_InputLoadTestMomentVsDepthData);
    EXPECT_FALSE(Data().b_InputLoadTestDeflectionVsDepthData);
    EXPECT_TRUE(table.GetColumn(2).Visible());
    EXPECT_FALSE(table.GetColumn(3).Visible());
    EXPECT_TRUE(table.FormVisible());
    EXPECT_TRUE(form->Controller().DataChanged());
    // The dialog stays in front of the main window: it steps aside from the table window it opened, as
    // far as the screen allows.
    const QWidget* host = dynamic_cast<QWidget*>(table.View())->parentWidget();
    // Child widgets have positions relative to their parent, so the window's corner is converted
    // to screen coordinates before it is compared with the dialog's frame.
    const QRect hostOnScreen(host->mapToGlobal(QPoint(0, 0)), host->size());
    auto covered = [&](const QRect& frame) {
        const QRect shared = frame.intersected(hostOnScreen);
        return shared.isEmpty() ? 0 : shared.width() * shared.height();
    };
    // The comparison is strict, so it also requires that the dialog overlapped the table window's
    // place before the button was pressed.
    EXPECT_LT(covered(dialog.frameGeometry()), covered(frameBefore));
    EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    // So does it from the window of a nested moment table, opened by the table window's button.
    form->show();
    // The dialog is moved onto the table window on purpose, so that there is something to step
    // aside from, and its frame is noted only after that.
    dialog.move(hostOnScreen.topLeft());
    const QRect beforeNested = dialog.frameGeometry();
    TGridTable* moments = table.GetDataValue(2, 0);
    ASSERT_NE(moments, nullptr);
    ShowTableWindow(*moments);
    // Pending events are delivered before the dialog's place is read, since a move still waiting
    // in the event queue would not show yet.
    QCoreApplication::processEvents();
    const QWidget* nested = dynamic_cast<QWidget*>(moments->View())->parentWidget();
    const QRect nestedOnScreen(nested->mapToGlobal(QPoint(0, 0)), nested->size());
    auto coveredNested = [&](const QRect& frame) {
        const QRect shared = frame.intersected(nestedOnScreen);
        return shared.isEmpty() ? 0 : shared.width() * shared.height();
    };
    EXPECT_LT(coveredNested(dialog.frameGeometry()), coveredNested(beforeNested));
    Child<QCheckBox>(dialog, "DisplayLoadTestDataCheckBox")->click();
    EXPECT_TRUE(Data().b_DisplayInputLoadTestData);

    table.SetRowCount(2);
    table.SetFloatValue(0, 1, 0.5);
    table.SetFloatValue(1, 1, 2000);
    const std::string file = UserFile("test.LTData");
    services.fileDialogs.AnswerSaveAs(FileDialogChoice{file, 1});
    Child<QPushButton>(dialog, "Save_Load_Test_Data_Button")->click();
    EXPECT_EQ(services.fileDialogs.Dialogs().back().options.filters[0].patterns, "*.LTData");
    ASSERT_TRUE(fs::exists(file));

    // The table is cut to one row after saving, so the second row with its 2000 can only come back
    // from the file.
    table.SetRowCount(1);
    services.fileDialogs.AnswerOpen(FileDialogChoice{file, 1});
    Child<QPushButton>(dialog, "Read_Load_Test_Data_Button")->click();
    ASSERT_EQ(table.RowCount(), 2);
    EXPECT_EQ(table.GetFloatValue(1, 1), 2000);

    // A faulty file names its line and leaves the table alone.
    const std::string bad = UserFile("bad.LTData");
    // The sixth line holds "x" where a number is due, after a first row that reads without
    // trouble. Binary mode keeps the line ends exactly as written here.
    std::ofstream(bad, std::ios::binary) << "1\r\n3\r\n0.1 10\r\n0\r\n0\r\n0.2 x\r\n";
    services.fileDialogs.AnswerOpen(FileDialogChoice{bad, 1});
    Child<QPushButton>(dialog, "Read_Load_Test_Data_Button")->click();
    // The two rows are those of the good file read before, so nothing of the faulty one may have
    // been taken over.
    EXPECT_EQ(table.RowCount(), 2);
    ASSERT_FALSE(services.messages.Messages().empty());
    EXPECT_EQ(services.messages.Messages().back().kind, MessageKind::Error);
    EXPECT_NE(services.messages.Messages().back().text.find("line 6"), std::string::npos);
    Child<QPushButton>(dialog, "OKButton")->click();
    EXPECT_FALSE(dialog.isVisible());
}

// A sign-convention drawing ends above a margin of the picture's background, not at its bottom edge, and
// its ground stands at three quarters of its height.
void ExpectDrawingAboveAMargin(const QImage& picture)
{
    // The top left pixel stands for the background, so a drawing passed in here must leave that
    // corner empty.
    const QRgb background = picture.pixel(0, 0);
    // One twentieth of the height: a picture 400 rows high must have rows 380 to 399 empty. Below
    // 20 rows the margin is zero and nothing would be checked.
    const int margin = picture.height() / 20;
    for (int y = picture.height() - margin; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y), background) << "row " << y << " column " << x;
    // One differing pixel in the row at three quarters of the height, row 300 of 400, is enough,
    // so the search stops there.
    bool groundDrawn = false;
    for (int x = 0; x < picture.width() && !groundDrawn; ++x)
        groundDrawn = picture.pixel(x, picture.height() * 3 / 4) != background;
    EXPECT_TRUE(groundDrawn);
}

TEST_F(DataToolDialogsTest, TheLrfdLoadTableShowsTheSignConventionItsCommentsPointAt)
{
    StartForm();
    TGridTable& loads = Tables().LoadTypesGridTable;
    ShowTableWindow(loads);
    auto* editor = TableEditorManager::EditorOf(loads);
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(loads.Comments().find("The sign convention for positive loads is shown below."), std::string::npos);
    // Asks whether the picture was hidden explicitly. isVisible() would also depend on the windows
    // around it being shown, and this test never shows the main window itself.
    EXPECT_FALSE(editor->HelpImage().isHidden());
    EXPECT_GT(editor->HelpImage().pixmap().width(), 100);
    EXPECT_GT(editor->HelpImage().pixmap().height(), 100);
    ExpectDrawingAboveAMargin(editor->HelpImage().pixmap().toImage());
}

TEST_F(DataToolDialogsTest, ThePileHeadLoadTableShowsItsSignConventionDrawing)
{
    StartForm();
    TGridTable& loads = Tables().PileHeadLoadsGridTable;
    ShowTableWindow(loads);
    auto* editor = TableEditorManager::EditorOf(loads);
    ASSERT_NE(editor, nullptr);
    // Its comments end by pointing at the drawing below them.
    EXPECT_NE(loads.Comments().find("shown in the drawing below"), std::string::npos);
    EXPECT_FALSE(editor->HelpImage().isHidden());
    EXPECT_GT(editor->HelpImage().pixmap().width(), 100);
    ExpectDrawingAboveAMargin(editor->HelpImage().pixmap().toImage());
}

// Takes custom bars from the user's file through the table, the bar list in memory and the section
// editor, then back to the file with a second bar added.
TEST_F(DataToolDialogsTest, CustomBarsFromTheUsersFolderReachTheSectionEditor)
{
    // The file has to exist before StartForm, which reads it. After the unit system and the count,
    // a bar takes two lines: the numbers of columns 0 to 2, then the name in column 3.
    std::ofstream(UserFile("Custom_Rebar.dat"), std::ios::binary) << "USCS\r\n1\r\n1.25 0 1.2\r\nMy bar\r\n";
    StartForm();
    TGridTable& bars = Tables().Custom_Rebar_GridTableChart;
    ASSERT_EQ(bars.RowCount(), 1);
    EXPECT_EQ(bars.GetStringValue(3, 0), "My bar");
    EXPECT_TRUE(ApplicationRebars().CustomBarsInMemory());
    // Bars found at the start are loaded silently. The menu command further down does report, and
    // its message must be the first one.
    EXPECT_TRUE(services.messages.Messages().empty());

    form->Frame().Action("DataXsectionDialog1")->trigger();
    ASSERT_NE(form->Windows().SectionEditor(), nullptr);
    auto* sizes = form->Windows().SectionEditor()->findChild<QComboBox*>("BarSizeCombo");
    ASSERT_NE(sizes, nullptr);
    // Custom bars follow the built-in ones, so the same index, FirstCustomRebar, leads to the bar
    // in this list and in the rebar layout column.
    EXPECT_EQ(sizes->itemText(FirstCustomRebar), "My bar");
    EXPECT_EQ(Tables().RebarLayout.Column<TEnumColumn>(0).Names()[FirstCustomRebar], "My bar");
    form->Windows().SectionEditor()->CloseForDataChange();

    // Edit opens the table; a second bar, saved and loaded into memory, is kept in the user's folder.
    form->Frame().Action("ToolsMenuEditCustomRebarSizes1")->trigger();
    EXPECT_TRUE(bars.FormVisible());
    bars.SetRowCount(2);
    bars.SetFloatValue(0, 1, 0.5);
    bars.SetFloatValue(2, 1, 0.2);
    bars.SetStringValue(3, 1, "Second");
    form->Frame().Action("ToolsMenuSaveCustomBarSizeDataFile1")->trigger();
    std::ifstream in(UserFile("Custom_Rebar.dat"), std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole text is compared, line ends included. Column 1 of the new row was never set and is
    // written as 0.
    EXPECT_EQ(written, "USCS\r\n2\r\n1.25 0 1.2\r\nMy bar\r\n0.5 0 0.2\r\nSecond\r\n");
    EXPECT_FALSE(fs::exists(fs::path(ProgramFolder()) / "Custom_Rebar.dat"));
    form->Frame().Action("ToolsMenuLoadCustomBarsSizesintoMemory1")->trigger();
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Information);
    // The table holds the area in square inches and the bar list in square metres: 0.2 x
    // 0.00064516 = 0.000129032. The tolerance leaves room only for rounding.
    EXPECT_NEAR(static_cast<double>(ApplicationRebars().RebarArea(FirstCustomRebar + 1)), 0.2 * 0.00064516, 1e-18);
    EXPECT_EQ(Tables().RebarLayout.Column<TEnumColumn>(0).Names()[FirstCustomRebar + 1], "Second");
}

} // namespace

namespace {

// Every input table whose help text points at a figure below it has one, the figure is one the program holds,
// and a screen reader names it by what it shows: the liquefied sand's hybrid model shows its residual strength
// against the blow count.
TEST(TableHelpPictures, EveryFigureATableNamesIsShownAndNamed)
{
    for (const TableDef& table : InputTableDefinitions()) {
        SCOPED_TRACE(table.name);
        const std::string& comments = table.comments;
        const bool pointsAtOne = comments.find("figure below") != std::string::npos ||
                                 comments.find("drawing below") != std::string::npos ||
                                 comments.find("shown below") != std::string::npos;
        // Works both ways: a text that points at a figure needs one, and a figure that no text
        // points at fails as well.
        EXPECT_EQ(!table.helpPicture.empty(), pointsAtOne);
        if (table.helpPicture.empty())
            continue;
        const QImage picture(":/help/" + QString::fromStdString(table.helpPicture));
        // A picture name missing from the Qt resources gives a null image of width 0, which fails
        // here. EXPECT is used so that the remaining tables are still checked.
        EXPECT_GT(picture.width(), 100);
        EXPECT_GT(picture.height(), 100);
        EXPECT_FALSE(table.helpPictureName.empty());
    }
}

} // namespace

TEST_F(DataToolDialogsTest, TheHybridLiquefiedSandTableShowsItsResidualStrengthFigure)
{
    StartForm();
    // The model chosen in column 0 decides which nested table column 3 holds, so it is set before
    // that table is fetched; the caption then confirms that the right one came back.
    Tables().SoilLayer.SetIntValue(0, 0, PyModelChoiceOfCode(PyModelCode::LiquefiedSandHybrid));
    ASSERT_NE(Tables().SoilLayer.GetDataValue(3, 0), nullptr);
    TGridTable& hybrid = *Tables().SoilLayer.GetDataValue(3, 0);
    ASSERT_EQ(hybrid.Caption(), "Hybrid Model for Liquefied Sand");
    ShowTableWindow(hybrid);
    auto* editor = TableEditorManager::EditorOf(hybrid);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->HelpImage().isHidden());
    EXPECT_GT(editor->HelpImage().pixmap().width(), 100);
    // The accessible interface is asked for the name because that is what a screen reader would
    // speak for the picture.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&editor->HelpImage());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name).toStdString(),
              "Residual strength ratio of liquefied sand against SPT blowcount");
}

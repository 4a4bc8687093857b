/*
 * Drives the main window over real documents, tables and editors: opening, editing, saving, older
 * formats and charts. The fixture gives each test a temporary folder, a settings file of its own,
 * a copied input file and services that answer messages and file dialogs from a queue. An answer
 * must be queued before the action that asks for it is triggered; the test then looks at the
 * caption, the tables, the recorded messages and the text on disk. TearDown fails a test that
 * leaves an answer unused or gets an unexpected message.
 */
#include "app/ModelDocument.h"
#include "app/UserSettings.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainWindowFrame.h"
#include "app/ui/ModalRunner.h"
#include "components/files/TextFile.h"
#include "components/ui/TableEditor.h"
#include "components/ui/TableEditorManager.h"
#include "components/ui/TableWindows.h"
#include "model/InputTables.h"
#include "platform/Services.h"
#include "platform/TestServices.h"
#include "platform/ui/QtSettings.h"
#include "results/ui/SideViewForm.h"
#include "results/ui/SoilPropertyForm.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The main window over the real data model and table editors, on copies of the model's input fixtures.
class MainFormOverTheModel : public ::testing::Test {
protected:
    // The order counts: the user's names are stored before the form is built and shown, and the
    // editor manager comes after the form because it needs the form's MDI area.
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ini = temp.filePath("settings.ini").toStdString();
        Restart();
        settings->WriteString(UserSettingsKey, "Name", "Ann");
        settings->WriteString(UserSettingsKey, "Company", "Office");
        pile = Fixture("LateralUSCS.kn10d");
        documents = std::make_unique<ModelDocumentFactory>();
        form = std::make_unique<MainForm>(MainForm::Context{*documents, modal}, temp.path().toStdString());
        editors = std::make_unique<TableEditorManager>(form->MdiArea());
        InstallTableWindows(editors->Opener());
        // The factory gets only a function that shows a table. Together with the opener installed
        // above, a data command in the menu ends in an editor within this form.
        documents->SetTableWindows([](TGridTable& table) { ShowTableWindow(table); });
        form->FormShow({});
    }
    void TearDown() override
    {
        EXPECT_TRUE(services.messages.Unexpected().empty());
        // An answer left over means that a question the test counted on was not asked.
        EXPECT_EQ(services.messages.PendingAnswers(), 0u);
        EXPECT_EQ(services.fileDialogs.PendingAnswers(), 0u);
        form.reset();
        // The opener and the settings are global, so both are reset here. The next line matters
        // most: the settings object dies with the fixture, and Services would otherwise keep a
        // pointer to it.
        InstallTableWindows({});
        Services::SetSettings(&services.settings);
    }
    // Copies a fixture into the temporary folder so that saving cannot change the shared one.
    // copy_file throws if the target exists, so a test can ask for each name only once.
    std::string Fixture(const std::string& name)
    {
        const fs::path target = fs::path(temp.path().toStdString()) / name;
        fs::copy_file(fs::path(KALNO_FIXTURES) / "model" / name, target);
        return target.string();
    }
    // Imitates a program restart by reading the settings again from the same ini file.
    void Restart()
    {
        // There is nothing to sync on the first call from SetUp. Later the sync has to come first,
        // because the new object is built before the old one is released and would otherwise miss
        // unsaved values.
        if (settings)
            settings->Sync();
        settings = std::make_unique<QtSettings>(QString::fromStdString(ini));
        Services::SetSettings(settings.get());
    }
    void Open(const std::string& file)
    {
        // Queued first, since triggering the action asks for the file at once. The 1 selects the
        // dialog's filter for the current format.
        services.fileDialogs.AnswerOpen(FileDialogChoice{file, 1});
        form->Frame().Action("FileOpen")->trigger();
    }
    TGridTable& Loads() { return documents->Tables().PileHeadLoadsGridTable; }
    // Opens the pile-head loads in their editor and types a value into a cell, as the user does.
    void EditFirstLoad(const QString& text)
    {
        form->Frame().Action("DataBoundCond")->trigger();
        TableEditor* editor = TableEditorManager::EditorOf(Loads());
        // A fatal assertion in a helper ends only the helper; the calling test runs on, and its
        // own checks then fail as well.
        ASSERT_NE(editor, nullptr);
        // The cell's line edit is looked up below as the focus widget, so the window has to be
        // active and the grid focused before the cell is chosen.
        QApplication::setActiveWindow(editor);
        EditorGrid& grid = editor->Grid();
        grid.setFocus(Qt::OtherFocusReason);
        grid.setCurrentCell(0, 1);
        // Choosing the cell may already have opened its editor, so it is opened here only if
        // needed.
        if (!grid.IsEditing())
            grid.editItem(grid.item(0, 1));
        auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(line, nullptr);
        line->setText(text);
        // Return ends the entry as a user would, and processEvents then lets queued work finish
        // before the caller looks at the table.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(line, &enter);
        QApplication::processEvents();
    }
    std::string Caption() const { return form->windowTitle().toStdString(); }

    TestServices services;
    QTemporaryDir temp;
    std::string ini, pile;
    std::unique_ptr<QtSettings> settings;
    NoModal modal;
    std::unique_ptr<ModelDocumentFactory> documents;
    std::unique_ptr<MainForm> form;
    std::unique_ptr<TableEditorManager> editors;
};

TEST_F(MainFormOverTheModel, EditSaveQuestionSaveAsAndRecentFiles)
{
    Open(pile);
    EXPECT_EQ(Caption(), "Kalno 2018.10.04 - LateralUSCS.kn10d");
    ASSERT_TRUE(form->Frame().Action("DataBoundCond")->isEnabled());
    // The table takes column then row, the grid row then column: GetFloatValue(1, 0) is the grid's
    // cell (0, 1), the one EditFirstLoad types into.
    const Real before = Loads().GetFloatValue(1, 0);

    EditFirstLoad("4321");
    EXPECT_EQ(Loads().GetFloatValue(1, 0), 4321);
    EXPECT_TRUE(form->Controller().DataChanged());

    // Cancel keeps the edit; No drops it; Yes writes it into the file.
    services.messages.Answer(MessageAnswer::Cancel);
    form->Frame().Action("FileNew")->trigger();
    EXPECT_EQ(Caption(), "Kalno 2018.10.04 - LateralUSCS.kn10d");
    EXPECT_EQ(Loads().GetFloatValue(1, 0), 4321);

    services.messages.Answer(MessageAnswer::No);
    form->Frame().Action("FileNew")->trigger();
    EXPECT_EQ(Caption(), "Kalno 2018.10.04 - New Kalno (USCS units).kn10d");
    // Opening the file again reads it from disk, which shows that the dropped 4321 was not
    // written.
    Open(pile);
    EXPECT_EQ(Loads().GetFloatValue(1, 0), before);

    EditFirstLoad("2500");
    services.messages.Answer(MessageAnswer::Yes);
    form->Frame().Action("FileNew")->trigger();
    // False because the edit was saved and new data took its place.
    EXPECT_FALSE(form->Controller().DataChanged());
    Open(pile);
    EXPECT_EQ(Loads().GetFloatValue(1, 0), 2500);

    // Save As under a new name, then the recent list brings back the first file.
    const std::string copy = temp.filePath("Copy of pile.kn10d").toStdString();
    services.fileDialogs.AnswerSaveAs(FileDialogChoice{copy, 1});
    form->Frame().Action("FileSaveAs")->trigger();
    EXPECT_EQ(Caption(), "Kalno 2018.10.04 - Copy of pile.kn10d");
    ASSERT_TRUE(fs::exists(copy));
    // The newest file is entry 0, so after Save As the copy is there and the first file has moved
    // to 1. Opening entry 1 swaps the two, as the checks below show.
    ASSERT_EQ(form->Frame().RecentFileAction(1)->text().toStdString(), pile);
    form->Frame().RecentFileAction(1)->trigger();
    EXPECT_EQ(Caption(), "Kalno 2018.10.04 - LateralUSCS.kn10d");
    EXPECT_EQ(form->Frame().RecentFileAction(0)->text().toStdString(), pile);
    EXPECT_EQ(form->Frame().RecentFileAction(1)->text().toStdString(), copy);

    // The recent list and the user's names are there at the next start.
    ASSERT_TRUE(form->close());
    Restart();
    MainForm next(MainForm::Context{*documents, modal}, temp.path().toStdString());
    // Starts with a file to open. The stored list was first file, then copy; opening the copy
    // moves it back to the front.
    next.FormShow({copy});
    EXPECT_EQ(next.windowTitle().toStdString(), "Kalno 2018.10.04 - Copy of pile.kn10d");
    EXPECT_EQ(next.Controller().Settings().userName, "Ann");
    EXPECT_EQ(next.Frame().RecentFileAction(0)->text().toStdString(), copy);
    EXPECT_EQ(next.Frame().RecentFileAction(1)->text().toStdString(), pile);
}

TEST_F(MainFormOverTheModel, ARefusedEntryStopsTheFileCommandsAndKeepsTheUserInItsCell)
{
    Open(pile);
    const Real before = Loads().GetFloatValue(1, 0);
    const std::string text = ReadTextFile(pile);
    // Opening the file has already used a dialog, so the later check compares with this count
    // instead of with zero.
    const std::size_t dialogs = services.fileDialogs.Dialogs().size();
    EditFirstLoad("1.25*");
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    // The refusal text is kept and the list cleared, so each command below can be compared with
    // exactly this one message.
    const std::vector<std::string> refusal = services.messages.Texts();
    services.messages.Clear();
    TableEditor* editor = TableEditorManager::EditorOf(Loads());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->HoldsRefusedText());

    // Save, Save As, New, Open, Run and Exit stop: nothing asked, nothing written, the window stays, and
    // the entry's message says why.
    for (const char* command : {"FileSave", "FileSaveAs", "FileNew", "FileOpen", "CompRun"}) {
        form->Frame().Action(command)->trigger();
        // Comparing the whole list also rules out a save question next to the refusal.
        EXPECT_EQ(services.messages.Texts(), refusal) << command;
        EXPECT_EQ(TableEditorManager::EditorOf(Loads()), editor) << command;
        EXPECT_TRUE(editor->HoldsRefusedText()) << command;
        // Cleared on each pass, or the next command would be compared with two refusals instead of
        // one.
        services.messages.Clear();
    }
    // QWidget::close returns false when the window declines to close, which is how Exit is
    // stopped.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(services.messages.Texts(), refusal);
    EXPECT_TRUE(editor->HoldsRefusedText());
    EXPECT_EQ(editor->Grid().currentRow(), 0);
    EXPECT_EQ(services.fileDialogs.Dialogs().size(), dialogs);
    // Text and caption are compared with their state before the bad entry, so a partial save would
    // show up here.
    EXPECT_EQ(ReadTextFile(pile), text);
    EXPECT_EQ(Caption(), "Kalno 2018.10.04 - LateralUSCS.kn10d");
    EXPECT_EQ(Loads().GetFloatValue(1, 0), before);

    // A valid entry left in the cell editor is committed by the command and saved.
    EditFirstLoad("1234");
    form->Frame().Action("FileSave")->trigger();
    EXPECT_NE(ReadTextFile(pile), text);
    EXPECT_FALSE(form->Controller().DataChanged());
}

// The sign-convention picture under the pile-head loads is named for a screen reader by what it shows.
TEST_F(MainFormOverTheModel, TheSignConventionPictureHasAName)
{
    Open(pile);
    form->Frame().Action("DataBoundCond")->trigger();
    TableEditor* editor = TableEditorManager::EditorOf(Loads());
    ASSERT_NE(editor, nullptr);
    QLabel& picture = editor->HelpImage();
    // isVisibleTo asks whether the picture would show if the editor did, so the result does not
    // depend on the editor being on screen.
    EXPECT_TRUE(picture.isVisibleTo(editor));
    // Asks Qt for the interface a screen reader would get, rather than reading a property of the
    // label.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&picture);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name).toStdString(), "Sign convention for positive pile-head loadings");
}

TEST_F(MainFormOverTheModel, AFileThatCannotBeReadLeavesEverything)
{
    Open(pile);
    const std::string bad = temp.filePath("bad.kn10d").toStdString();
    // The stream is a temporary and closes at the end of this statement, so the whole text is on
    // disk before Open reads it.
    std::ofstream(bad) << "KALNOP10\r\nSECTIONS\r\n99\r\nEND\r\n";
    Open(bad);
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(Caption(), "Kalno 2018.10.04 - LateralUSCS.kn10d");
    EXPECT_EQ(form->Frame().RecentFileAction(0)->text().toStdString(), pile);
    // A refused file must not enter the recent list, so the second entry stays hidden.
    EXPECT_FALSE(form->Frame().RecentFileAction(1)->isVisible());
}

// A file of an earlier format, opened as a user does: its data shown, a half-read one refused, and a save
// in the current format after the question.
TEST_F(MainFormOverTheModel, AFileOfAnEarlierFormatOpensAndSavesInTheCurrentFormat)
{
    const std::string old = temp.filePath("PushoverSI.kn8d").toStdString();
    fs::copy_file(fs::path(KALNO_FIXTURES) / "legacy" / "PushoverSI.kn8d", old);
    // Typed under the open dialog's default filter, the current format's: the extension tells the format.
    services.fileDialogs.AnswerOpen(FileDialogChoice{old, 1});
    form->Frame().Action("FileOpen")->trigger();
    EXPECT_TRUE(services.messages.Messages().empty());
    EXPECT_EQ(Caption(), "Kalno 2018.10.04 - PushoverSI.kn8d");
    // Read from the document's data, whereas the caption shows only the file name.
    EXPECT_EQ(form->Controller().Document().Data().Title2, "Job Number: 8-0042");
    EXPECT_EQ(form->Frame().StatusPanel(1)->text().toStdString(), "SI Units");

    // The user-defined pushover displacements in their table editor.
    form->Controller().Document().ShowTableEditor("PushOverDeflectionsGridTable");
    TableEditor* editor = TableEditorManager::EditorOf(documents->Tables().PushOverDeflectionsGridTable);
    ASSERT_NE(editor, nullptr);
    // Asserted before item(3, 0) is used, because a grid returns null for a row it does not have.
    ASSERT_EQ(editor->Grid().rowCount(), 4);
    EXPECT_EQ(editor->Grid().item(3, 0)->text().toStdString(), "0.1");
    editor->close();

    // A file cut inside a block is refused with the block and the line, and the open data stay.
    const std::string cut = temp.filePath("CutInPushover.kn7d").toStdString();
    fs::copy_file(fs::path(KALNO_FIXTURES) / "legacy" / "CutInPushover.kn7d", cut);
    services.fileDialogs.AnswerOpen(FileDialogChoice{cut, 4});
    form->Frame().Action("FileOpen")->trigger();
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    const std::string error = services.messages.Messages()[0].text;
    EXPECT_NE(error.find("PILE PUSHOVER ANALYSIS DATA block, which begins in line 7"), std::string::npos) << error;
    EXPECT_NE(error.find("Error in line 10 "), std::string::npos) << error;
    EXPECT_EQ(Caption(), "Kalno 2018.10.04 - PushoverSI.kn8d");
    EXPECT_EQ(documents->Tables().PushOverDeflectionsGridTable.RowCount(), 4);
    EXPECT_EQ(form->Controller().Document().Data().Title1, "Project Name: Quay wall");

    // Saving asks to write the current format, beside the old file, which stays as it was.
    services.messages.Answer(MessageAnswer::Ok);
    form->Frame().Action("FileSave")->trigger();
    const std::string saved = temp.filePath("PushoverSI.kn10d").toStdString();
    // The list was not cleared, so message 0 is still the refusal of the cut file and the question
    // about the format is message 1.
    ASSERT_GE(services.messages.Messages().size(), 2u);
    EXPECT_TRUE(services.messages.Messages()[1].text.starts_with("Saving " + saved + " in Kalno Version 10"))
        << services.messages.Messages()[1].text;
    EXPECT_EQ(Caption(), "Kalno 2018.10.04 - PushoverSI.kn10d");
    ASSERT_TRUE(fs::exists(saved));
    // The old file is compared with the fixture it was copied from, which shows that the save left
    // its text alone.
    EXPECT_EQ(ReadTextFile(old), ReadTextFile(fs::path(KALNO_FIXTURES) / "legacy" / "PushoverSI.kn8d"));
    Open(saved);
    // Column 0, row 3: the same 0.1 that the editor showed in its last row, now read back from the
    // saved file.
    EXPECT_EQ(documents->Tables().PushOverDeflectionsGridTable.GetFloatValue(0, 3), 0.1);
    EXPECT_EQ(form->Controller().Document().Data().Units(), SIUnits);
}
// Files of the positional formats open with their format warning; their sections, soil layers and loads
// are what the main window shows; a file that cannot be read whole leaves them.
TEST_F(MainFormOverTheModel, APositionalFileOpensWithItsSectionsSoilAndLoads)
{
    const std::string old = temp.filePath("DrilledShaft4.knd").toStdString();
    fs::copy_file(fs::path(KALNO_FIXTURES) / "legacy" / "DrilledShaft4.knd", old);
    services.fileDialogs.AnswerOpen(FileDialogChoice{old, 6});
    form->Frame().Action("FileOpen")->trigger();
    ASSERT_EQ(services.messages.Messages().size(), 1u);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Warning);
    EXPECT_NE(services.messages.Messages()[0].text.find("written in Kalno file format 4."), std::string::npos);
    EXPECT_EQ(Caption(), "Kalno 2018.10.04 - DrilledShaft4.knd");
    const TProgramData& data = form->Controller().Document().Data();
    EXPECT_EQ(data.Title1, "Format 4 drilled shaft in clay over sand");
    // Asserted, not just expected, because the next lines read SectionData[1]; sections are
    // counted from 1 here.
    ASSERT_EQ(data.i_NumSections, 1);
    EXPECT_EQ(data.SectionData[1].i_SectionType, 1);
    EXPECT_EQ(data.SectionData[1].SectLength, 30);
    EXPECT_EQ(form->Frame().StatusPanel(1)->text().toStdString(), "USCS Units");

    form->Frame().Action("DataSoilLayer")->trigger();
    TableEditor* soil = TableEditorManager::EditorOf(documents->Tables().SoilLayer);
    ASSERT_NE(soil, nullptr);
    // The row count is asserted first, since item() gives null for a missing row and the next
    // lines use its result directly.
    ASSERT_EQ(soil->Grid().rowCount(), 2);
    EXPECT_EQ(soil->Grid().item(1, 1)->text().toStdString(), "10");
    EXPECT_EQ(soil->Grid().item(1, 2)->text().toStdString(), "30");
    soil->close();
    form->Frame().Action("DataBoundCond")->trigger();
    TableEditor* loads = TableEditorManager::EditorOf(Loads());
    ASSERT_NE(loads, nullptr);
    ASSERT_EQ(loads->Grid().rowCount(), 1);
    // The same load is checked again at the end through the table, as GetFloatValue(1, 0), to show
    // that the refused file left it at 15000.
    EXPECT_EQ(loads->Grid().item(0, 1)->text().toStdString(), "15000");
    loads->close();

    // A format-5 section type the format does not have: refused with its message, the open data stay.
    services.messages.Clear();
    const std::string bad = temp.filePath("BadType.knd").toStdString();
    std::ofstream(bad) << "KALNOP5\r\nBad\r\n1 2 0 0 0 0\r\n1\r\n0\r\n12\r\n4000 60000 0 29000000\r\n";
    services.fileDialogs.AnswerOpen(FileDialogChoice{bad, 6});
    form->Frame().Action("FileOpen")->trigger();
    // The list was cleared above, so these two belong to this one attempt: the refusal is the
    // second message, at index 1.
    ASSERT_EQ(services.messages.Messages().size(), 2u);
    EXPECT_EQ(services.messages.Messages()[1].kind, MessageKind::Error);
    EXPECT_NE(services.messages.Messages()[1].text.find("INPUT DATA ERROR for Section Type"), std::string::npos);
    EXPECT_EQ(Caption(), "Kalno 2018.10.04 - DrilledShaft4.knd");
    EXPECT_EQ(form->Controller().Document().Data().Title1, "Format 4 drilled shaft in clay over sand");
    // The title, the two soil rows and the load together show that the refused file replaced no
    // part of the open data.
    EXPECT_EQ(documents->Tables().SoilLayer.RowCount(), 2);
    EXPECT_EQ(Loads().GetFloatValue(1, 0), 15000);
}

} // namespace

namespace {

TEST_F(MainFormOverTheModel, PileSoilGeometryAndSoilPropertyChartsShowTheOpenedInput)
{
    Open(pile);
    ASSERT_TRUE(form->Frame().Action("CompLayers")->isEnabled());
    form->Frame().Action("CompLayers")->trigger();
    // Triggered twice on purpose: the size check below expects one side view, not a second one for
    // the same data.
    form->Frame().Action("CompLayers")->trigger();
    const QList<TDlgSideView*> views = form->MdiArea()->findChildren<TDlgSideView*>();
    ASSERT_EQ(views.size(), 1);
    // One drawn layer for each row of the soil table; the cast matches the unsigned size. The
    // property bars are checked against the same count further down.
    EXPECT_EQ(views[0]->Input().Layers.size(), static_cast<std::size_t>(documents->Tables().SoilLayer.RowCount()));
    EXPECT_FALSE(views[0]->Model().Outlines.empty());

    ASSERT_TRUE(form->Frame().Action("SummaryChartsofSoilProperties1")->isEnabled());
    form->Frame().Action("SummaryChartsofSoilProperties1")->trigger();
    auto* charts = form->findChild<TSoil_Property_Form*>();
    // Asserted because findChild returns null if the command opened no such window.
    ASSERT_NE(charts, nullptr);
    EXPECT_TRUE(charts->isVisible());
    EXPECT_GE(charts->Charts().Shown.size(), 3u);
    EXPECT_EQ(charts->Charts().Bars.size(), static_cast<std::size_t>(documents->Tables().SoilLayer.RowCount()));

    // New data closes the side view with the old data's drawing.
    form->Frame().Action("FileNew")->trigger();
    QApplication::processEvents();
    // processEvents does not carry out deleteLater requests by itself here, as no event loop is
    // running, so the deferred deletes are sent explicitly. Without this a closed view could still
    // be found as a child. The pointers in views must not be used from here on.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form->MdiArea()->findChildren<TDlgSideView*>().empty());
}

} // namespace

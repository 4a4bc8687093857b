/*
 * Exercises the table windows from end to end: a TableDef is built into a TGridTable,
 * ShowTableWindow asks the manager to open an editor for it, and keys, clicks and focus changes
 * are sent to that editor. Results are read on both sides, in the grid's cells and in the table's
 * stored values, since an entry may be shown and yet refused. The later tests use chart tables,
 * whose editor adds a curve, file reading and pasting. Closed windows are deleted later through
 * the event loop, so tests that look for their absence run the deferred deletions first.
 */
#include "components/ui/TableChartEditor.h"
#include "components/ui/TableEditor.h"
#include "components/ui/TableEditorManager.h"
#include "components/ui/AccessibleNames.h"

#include "components/Exceptions.h"
#include "components/grid/GridTable.h"
#include "components/grid/GridTableBuilder.h"
#include "components/grid/GridTableContext.h"
#include "components/ui/TableWindows.h"
#include "platform/DecimalSeparator.h"
#include "platform/TestServices.h"

#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

// Readable failure output for texts of widgets.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The plain table that many tests start from. One heading has a single line and the other two, so
// both kinds meet in one header; the limits of 1 and 12 rows are the numbers the row button tests
// count against.
TableDef LoadsDefinition()
{
    TableDef def;
    def.name = "Loads";
    def.identifier = 1;
    def.caption = "Distributed loads";
    def.topLeft = "Row";
    def.comments = "Loads act along the pile.";
    def.minRows = 1;
    def.maxRows = 12;
    def.columns = {ColumnDef::Float({"Depth"}, "L2"), ColumnDef::Float({"Load", "Intensity"}, "F/L")};
    return def;
}

// Owns all that a table window needs: the recorded services, the context the tables are built in,
// the manager that opens the editors, and the tables themselves. Tests go through Build, then
// OpenEditor, then the key helpers.
class TableEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        // ShowTableWindow is a free function that works through the opener installed here, so
        // without this line no test would get a window.
        InstallTableWindows(manager.Opener());
    }
    void TearDown() override
    {
        // The opener is withdrawn first, so nothing can ask the manager for a window any more. The
        // tables go next, which closes the windows still open, and the deferred deletions then
        // remove those windows while the manager and the services still exist.
        InstallTableWindows({});
        tables.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TGridTable& Build(const std::vector<TableDef>& definitions, const std::string& name)
    {
        // New tables are added to those built before, so a later call can look up a table of an
        // earlier one, even with an empty list of definitions. The search returns the first table
        // of the name: a test that builds the same name twice has to clear the list in between.
        for (auto& table : BuildGridTables(context, definitions))
            tables.push_back(std::move(table));
        for (auto& table : tables)
            if (table->Name() == name)
                return *table;
        throw std::logic_error("no table " + name);
    }

    TableEditor& OpenEditor(TGridTable& table)
    {
        ShowTableWindow(table);
        TableEditor* editor = TableEditorManager::EditorOf(table);
        // Throwing ends the test at once, where going on would use a null reference.
        if (!editor)
            throw std::logic_error("no editor opened");
        // The key helpers send to QApplication::focusWidget(), which is null unless one of the
        // program's windows is active. Activating the editor and running the events gives it a
        // focus before the test sends a key.
        QApplication::setActiveWindow(editor);
        editor->activateWindow();
        QApplication::processEvents();
        return *editor;
    }

    // Types into a cell's editor and ends the entry with Enter, as the user does.
    static void TypeIntoCell(TableEditor& editor, int row, int column, const QString& text)
    {
        EditorGrid& grid = editor.Grid();
        grid.setFocus(Qt::OtherFocusReason);
        grid.setCurrentCell(row, column);
        // A refused entry may leave its cell editor open. It is then used as it stands, and opened
        // just when there is none.
        if (!grid.IsEditing())
            grid.editItem(grid.item(row, column));
        // The cell's editor is found through the focus, not through the grid. If none has opened,
        // the assertion leaves this helper alone: the test goes on after the call with its failure
        // recorded.
        auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(line, nullptr) << "no cell editor opened";
        line->setText(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(line, &enter);
        QApplication::processEvents();
    }

    static void PressEnter(TableEditor& editor)
    {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        // With a cell editor open the focus is in it and Enter ends the entry; otherwise the key
        // goes to the grid. The grid also serves when nothing has the focus.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &editor.Grid();
        QApplication::sendEvent(target, &enter);
        QApplication::processEvents();
    }

    // The name a screen reader reads for a cell of the grid.
    static QString CellName(TableEditor& editor, int row, int column)
    {
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&editor.Grid());
        // A cell that cannot be found gives the text "no cell", so a comparison fails with a
        // readable difference instead of the test crashing on a null pointer.
        QAccessibleInterface* cell = grid && grid->tableInterface() ? grid->tableInterface()->cellAt(row, column) : nullptr;
        return cell ? cell->text(QAccessible::Name) : QString("no cell");
    }

    static QString Heading(TableEditor& editor, int column)
    {
        return editor.Grid().horizontalHeaderItem(column)->text();
    }

    // The order of these members matters when the fixture goes: they are destroyed from the last
    // to the first, so the tables go before the manager, the manager before the context they were
    // built in, and the services last.
    TestServices services;
    GridTableContext context;
    TableEditorManager manager;
    std::vector<std::unique_ptr<TGridTable>> tables;
};

TEST_F(TableEditorTest, CommentsKeepTheirLines)
{
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    // Comments in a definition separate their lines with a carriage return; the label needs a line
    // feed to break there.
    loads.SetComments("Loads act\ralong the pile.");
    EXPECT_EQ(OpenEditor(loads).CommentsLabel().text(), "Loads act\nalong the pile.");
}

TEST_F(TableEditorTest, OpensWithHeadingsUnitCaptionsRowNumbersAndComments)
{
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    loads.SetRowCount(3);
    // The table takes column then row, while the grid's item and setCurrentCell take row then
    // column. So the value stored at (0, 2) is read back below from item(2, 0).
    loads.SetFloatValue(0, 2, 12.5L);
    loads.SetFloatValue(1, 1, 0.25L);
    TableEditor& editor = OpenEditor(loads);

    EXPECT_EQ(editor.windowTitle().toStdString(), loads.WindowTitle());
    EXPECT_EQ(editor.HeadingRows(), 2);
    // The header has as many lines as its tallest heading, here two. The shorter heading is filled
    // up with an empty line below, and the unit stands on the last line that has text.
    EXPECT_EQ(Heading(editor, 0), "Depth (ft)  \n");
    EXPECT_EQ(Heading(editor, 1), "Load\nIntensity (lbs/in)  ");
    EXPECT_EQ(editor.Grid().verticalHeaderItem(2)->text(), "3");
    EXPECT_EQ(editor.Grid().item(2, 0)->text(), "12.5");
    EXPECT_EQ(editor.Grid().item(1, 1)->text(), "0.25");
    EXPECT_EQ(editor.TopLeftLabel().text(), "Row");
    EXPECT_EQ(editor.CommentsLabel().text(), "Loads act along the pile.");
    EXPECT_TRUE(editor.CommentsLabel().isVisibleTo(&editor));
    EXPECT_EQ(editor.RowsVisible(), 3);
    EXPECT_FALSE(editor.Grid().verticalScrollBar()->isVisible());
    EXPECT_TRUE(loads.FormVisible());

    // Whole columns: the grid is exactly as wide as its row numbers and its columns.
    const int columnsWidth = editor.Grid().columnWidth(0) + editor.Grid().columnWidth(1);
    // The frame counts twice, for the left and the right side. An exact match is asked for, since
    // a smaller hint would cut the last column and a larger one leave an empty strip beside it.
    EXPECT_EQ(editor.Grid().sizeHint().width(),
              2 * editor.Grid().frameWidth() + editor.Grid().verticalHeader()->width() + columnsWidth);

    ASSERT_TRUE(editor.close());
    // The units change while the window is closed, and the window opened next builds its headings
    // from them: ft becomes m, and lbs/in becomes kN/m.
    loads.SetUnits(2);
    TableEditor& si = OpenEditor(loads);
    EXPECT_EQ(Heading(si, 0), "Depth (m)  \n");
    EXPECT_EQ(Heading(si, 1), "Load\nIntensity (kN/m)  ");
}

// A screen reader names each cell by its column's heading and its row, and reads its value after them.
TEST_F(TableEditorTest, AScreenReaderNamesEachCellByItsHeadingAndRow)
{
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    loads.SetRowCount(3);
    loads.SetFloatValue(0, 2, 12.5L);
    TableEditor& editor = OpenEditor(loads);
    const auto name = [&](int row, int column) { return CellName(editor, row, column).toStdString(); };
    // The row is spoken as the number shown beside it, counted from 1, so index 2 reads as 3.
    EXPECT_EQ(name(2, 0), "Depth (ft), 3: 12.5");
    // rfind with position 0 asks whether the text starts so. The heading's two lines must be
    // joined into one with a single blank; what follows the row number is left open here.
    EXPECT_EQ(name(0, 1).rfind("Load Intensity (lbs/in), 1", 0), 0u) << name(0, 1);
    ASSERT_TRUE(editor.close());
}

TEST_F(TableEditorTest, RowsShownAndRowButtonsFollowTheLimits)
{
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    loads.SetRowCount(12);
    TableEditor& editor = OpenEditor(loads);
    // The table is at its limit of 12 rows, so Add and Insert are off, and the window stops at ten
    // rows and leaves the others to the scroll bar.
    EXPECT_EQ(editor.RowsVisible(), 10);
    EXPECT_FALSE(editor.AddButton().isEnabled());
    EXPECT_FALSE(editor.InsertButton().isEnabled());
    EXPECT_TRUE(editor.DeleteButton().isEnabled());

    editor.Grid().setCurrentCell(0, 0);
    // Eleven clicks take 12 rows down to the minimum of 1, at which point Delete is off and Add is
    // on again.
    for (int i = 0; i < 11; ++i)
        editor.DeleteButton().click();
    EXPECT_EQ(loads.RowCount(), 1);
    EXPECT_FALSE(editor.DeleteButton().isEnabled());
    EXPECT_TRUE(editor.AddButton().isEnabled());
    EXPECT_TRUE(loads.Changed());

    editor.AddButton().click();
    EXPECT_EQ(loads.RowCount(), 2);
    EXPECT_EQ(editor.Grid().rowCount(), 2);
    EXPECT_EQ(editor.RowsVisible(), 2);
    EXPECT_EQ(editor.Grid().verticalHeaderItem(1)->text(), "2");

    editor.Grid().setCurrentCell(0, 0);
    // The 7 marks the row that was first before the insertion. It is found in row 1 afterwards, so
    // Insert puts the new row above the current one.
    loads.SetFloatValue(0, 0, 7);
    editor.InsertButton().click();
    EXPECT_EQ(loads.RowCount(), 3);
    EXPECT_EQ(editor.Grid().item(1, 0)->text(), "7");
    ASSERT_TRUE(editor.close());

    // With minimum and maximum equal no row can ever be added or taken away, so the buttons are
    // hidden instead of disabled. The table has its own name and identifier because the first one
    // still exists in the same context.
    TableDef fixed = LoadsDefinition();
    fixed.name = "Fixed";
    fixed.identifier = 2;
    fixed.minRows = 2;
    fixed.maxRows = 2;
    TGridTable& two = Build({fixed}, "Fixed");
    TableEditor& fixedEditor = OpenEditor(two);
    EXPECT_FALSE(fixedEditor.AddButton().isVisibleTo(&fixedEditor));
    EXPECT_FALSE(fixedEditor.InsertButton().isVisibleTo(&fixedEditor));
    EXPECT_FALSE(fixedEditor.DeleteButton().isVisibleTo(&fixedEditor));
}

TEST_F(TableEditorTest, RefusedEntryKeepsItsTextAndTheCellAndBlocksClosing)
{
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    loads.SetRowCount(2);
    TableEditor& editor = OpenEditor(loads);

    TypeIntoCell(editor, 0, 1, "abc");
    ASSERT_EQ(services.messages.Texts().size(), 1U);
    EXPECT_EQ(services.messages.Texts()[0], "abc is not a valid number.");
    EXPECT_EQ(editor.Grid().item(0, 1)->text(), "abc");
    EXPECT_EQ(editor.Grid().currentRow(), 0);
    EXPECT_EQ(editor.Grid().currentColumn(), 1);
    // The cell shows abc while the table still holds 0: a refused text stays in the window and
    // does not reach the data.
    EXPECT_EQ(loads.GetFloatValue(1, 0), 0);

    // Moving away returns to the refused cell.
    editor.Grid().setCurrentCell(1, 0);
    QApplication::processEvents();
    EXPECT_EQ(editor.Grid().currentRow(), 0);
    EXPECT_EQ(editor.Grid().currentColumn(), 1);

    EXPECT_FALSE(editor.close());
    EXPECT_TRUE(loads.FormVisible());
    // Closing is refused without a second message. The user was told once when the entry was made,
    // and the count of 1 keeps it so.
    EXPECT_EQ(services.messages.Texts().size(), 1U);

    TypeIntoCell(editor, 0, 1, "2*3");
    EXPECT_EQ(editor.Grid().item(0, 1)->text(), "6");
    EXPECT_EQ(loads.GetFloatValue(1, 0), 6);
    EXPECT_TRUE(loads.Changed());
    EXPECT_TRUE(editor.close());
    EXPECT_FALSE(loads.FormVisible());
}

// A number beyond the range of numbers is refused as a text that is no number is: the cell keeps it with the
// focus, the window does not close over it, and Escape brings back the stored value.
TEST_F(TableEditorTest, AnOverflowingEntryIsRefusedAndBlocksClosing)
{
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    loads.SetRowCount(2);
    // A value other than 0 is stored first, so that what Escape restores can be told from an empty
    // or new cell.
    loads.SetFloatValue(1, 0, 1.5L);
    TableEditor& editor = OpenEditor(loads);
    EditorGrid& grid = editor.Grid();

    TypeIntoCell(editor, 0, 1, "1e400");
    ASSERT_EQ(services.messages.Messages().size(), 1U);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(services.messages.Texts()[0], "Floating point overflow");
    EXPECT_TRUE(editor.HoldsRefusedText());
    EXPECT_EQ(grid.item(0, 1)->text(), "1e400");
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), 1);

    EXPECT_FALSE(editor.close());
    EXPECT_TRUE(loads.FormVisible());
    EXPECT_EQ(loads.GetFloatValue(1, 0), 1.5L);
    // A command of another window that stops on it tells the message again, as the general error it is.
    EXPECT_FALSE(editor.CommitCell(true));
    ASSERT_EQ(services.messages.Messages().size(), 2U);
    EXPECT_EQ(services.messages.Messages()[1].kind, MessageKind::Error);

    // The cell's editor is closed without taking its text, and the grid given the focus, so the
    // Escape sent below is handled by the grid and not by a line edit.
    grid.DiscardOpenEditor();
    grid.setFocus();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&grid, &escape);
    QApplication::processEvents();
    EXPECT_FALSE(editor.HoldsRefusedText());
    EXPECT_EQ(grid.item(0, 1)->text(), "1.5");
    EXPECT_TRUE(editor.close());
}

TEST_F(TableEditorTest, EscapeOverARefusedEntryBringsBackTheStoredValue)
{
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    loads.SetRowCount(2);
    loads.SetFloatValue(1, 0, 1.5L);
    TableEditor& editor = OpenEditor(loads);
    EditorGrid& grid = editor.Grid();
    // The receiver is looked up at every call, because the first part sends Escape to the cell's
    // editor and the second to the grid.
    auto escape = [] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &key);
        QApplication::processEvents();
    };

    // In the cell's editor.
    TypeIntoCell(editor, 0, 1, "1.25*");
    ASSERT_TRUE(editor.HoldsRefusedText());
    // Whether the message leaves the cell's editor open is not fixed here. Either way the editor
    // must offer the refused 1.25* again, for the user to complete, and not the stored 1.5.
    if (!grid.IsEditing())
        grid.editItem(grid.item(0, 1));
    ASSERT_TRUE(grid.IsEditing());
    ASSERT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), "1.25*");
    escape();
    EXPECT_FALSE(editor.HoldsRefusedText());
    EXPECT_EQ(grid.item(0, 1)->text(), "1.5");
    EXPECT_EQ(loads.GetFloatValue(1, 0), 1.5L);
    // With the refused text gone there is nothing left to stop on, and commands that commit the
    // cell first can go on.
    EXPECT_TRUE(editor.CommitCell());

    // On the cell, once its editor is closed.
    TypeIntoCell(editor, 0, 1, "abc");
    ASSERT_TRUE(editor.HoldsRefusedText());
    grid.DiscardOpenEditor();
    grid.setFocus();
    escape();
    EXPECT_FALSE(editor.HoldsRefusedText());
    EXPECT_EQ(grid.item(0, 1)->text(), "1.5");
    EXPECT_TRUE(loads.FormVisible());

    // On the window, when the focus is elsewhere after the message: the window stays open.
    TypeIntoCell(editor, 0, 1, "1.25*");
    ASSERT_TRUE(editor.HoldsRefusedText());
    grid.DiscardOpenEditor();
    // The window itself gets the focus and the key, so the grid's own handling of Escape cannot
    // help. The first Escape drops the refused text; the window closes by the call to close below.
    editor.setFocus();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&editor, &key);
    QApplication::processEvents();
    EXPECT_FALSE(editor.HoldsRefusedText());
    EXPECT_EQ(grid.item(0, 1)->text(), "1.5");
    EXPECT_TRUE(loads.FormVisible());
    EXPECT_TRUE(editor.close());
}

// A table of soil types in a list column and depths.
TableDef SoilDefinition(std::vector<ColumnDef> columns)
{
    TableDef soil;
    soil.name = "Soil";
    soil.identifier = 22;
    soil.caption = "Soil";
    // More rows than the tests here use, so that one with 30 rows stays within the limit.
    soil.maxRows = 40;
    soil.columns = std::move(columns);
    return soil;
}

// The grid takes the focus with the cell current, as after a click on it.
void FocusCell(TableEditor& editor, int row, int column)
{
    editor.Grid().setFocus(Qt::OtherFocusReason);
    // The focus comes first and the cell second, so the cell the test asks for is the one that is
    // current in the end, whatever the grid does on taking the focus.
    editor.Grid().setCurrentCell(row, column);
}

// Keys typed at full speed right after a click on the current cell, each to the widget that has the focus,
// as the keyboard sends them; then Enter.
void ClickAndType(TableEditor& editor, int row, int column, const QString& text)
{
    EditorGrid& grid = editor.Grid();
    // No events are run and no time passes between the click and the keys. The focus is read again
    // for each character, since the first one may open a cell editor that has to receive the
    // others.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualItemRect(grid.item(row, column)).center());
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
}

TEST_F(TableEditorTest, KeysTypedRightAfterAClickOnTheCurrentCellGoIntoThatCell)
{
    struct Case {
        const char* typed;
        long double stored;
    };
    // One plain number and two expressions: 2*40 must be stored as 80 and 1.25*4 as 5, which also
    // shows that the operator arrived in the same cell as the digits before it.
    for (const Case& c : {Case{"25.5", 25.5L}, Case{"2*40", 80}, Case{"1.25*4", 5}}) {
        SCOPED_TRACE(c.typed);
        TGridTable& loads = Build({LoadsDefinition()}, "Loads");
        loads.SetRowCount(4);
        // The rows below start with the digits typed: a search by typed text would jump to them.
        const long double depths[] = {10, 20, 12.5L, 30};
        for (int r = 0; r < 4; ++r)
            loads.SetFloatValue(0, r, depths[r]);
        TableEditor& editor = OpenEditor(loads);
        FocusCell(editor, 0, 0);

        ClickAndType(editor, 0, 0, c.typed);
        EXPECT_EQ(loads.GetFloatValue(0, 0), c.stored);
        for (int r = 1; r < 4; ++r)
            EXPECT_EQ(loads.GetFloatValue(0, r), depths[r]) << "row " << r;
        EXPECT_TRUE(services.messages.Texts().empty());
        // Enter went on to the next row; no late cell editor opens anywhere.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        EXPECT_EQ(editor.Grid().currentRow(), 1);
        EXPECT_FALSE(editor.Grid().IsEditing());
        ASSERT_TRUE(editor.close());
        // The next round builds a table called Loads again, and Build returns the first of that
        // name. The old table and its closed window must be gone before that.
        tables.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(TableEditorTest, AddRowMakesTheNewRowsFirstCellCurrent)
{
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    loads.SetRowCount(2);
    // The 4 marks the row that was last before. At the end the typed 7 is in row 2 and the 4 still
    // in row 1, so the key did not land in the old row.
    loads.SetFloatValue(0, 1, 4);
    TableEditor& editor = OpenEditor(loads);
    EditorGrid& grid = editor.Grid();
    // The start is in the second column, so that ending in column 0 shows the column was moved as
    // well as the row.
    FocusCell(editor, 1, 1);

    editor.AddButton().click();
    ASSERT_EQ(loads.RowCount(), 3);
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentColumn(), 0);
    EXPECT_EQ(QApplication::focusWidget(), &grid);
    QTest::keyClick(QApplication::focusWidget(), '7');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(loads.GetFloatValue(0, 2), 7);
    EXPECT_EQ(loads.GetFloatValue(0, 1), 4);

    // A first column of lists: the new row's first text cell is current, and Delete acts on the new row.
    TGridTable& layers =
        Build({SoilDefinition({ColumnDef::Enum({"Type"}, {"Sand", "Soft Clay"}), ColumnDef::Float({"Depth"}, "L2")})}, "Soil");
    layers.SetRowCount(2);
    // Row 1 gets the value 2, unlike the added row. After Delete two rows are left either way; the
    // 2 still in row 1 is what tells that the new row went and not the old one.
    layers.SetIntValue(0, 1, 2);
    TableEditor& lists = OpenEditor(layers);
    lists.Grid().setCurrentCell(1, 1);
    lists.AddButton().click();
    ASSERT_EQ(layers.RowCount(), 3);
    EXPECT_EQ(lists.Grid().currentRow(), 2);
    // Column 0 holds a list, not a text cell, so the current cell of the new row is the one in
    // column 1.
    EXPECT_EQ(lists.Grid().currentColumn(), 1);
    EXPECT_EQ(QApplication::focusWidget(), &lists.Grid());
    lists.DeleteButton().click();
    ASSERT_EQ(layers.RowCount(), 2);
    EXPECT_EQ(layers.GetIntValue(0, 1), 2);
}

TEST_F(TableEditorTest, TheWheelOverAListScrollsTheTableAndLeavesTheList)
{
    TGridTable& table = Build(
        {SoilDefinition({ColumnDef::Enum({"Type"}, {"Sand", "Soft Clay", "Rock"}), ColumnDef::Float({"Depth"}, "L2")})},
        "Soil");
    // Thirty rows are more than the window shows, which gives the scroll bar the range the test
    // needs; the assertion on its maximum confirms it.
    table.SetRowCount(30);
    TableEditor& editor = OpenEditor(table);
    auto* list = qobject_cast<QComboBox*>(editor.CellControl(0, 4));
    ASSERT_NE(list, nullptr);
    // The list has the focus and row 4 is well within the table: a list box that took the wheel as
    // Qt's does would move to Soft Clay here.
    list->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(list->currentIndex(), 0);
    table.ResetChanged();
    QScrollBar* bar = editor.Grid().verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    const int before = bar->value();

    const QPointF at = list->rect().center();
    // Wheel angles are counted in eighths of a degree, so -120 is one notch of 15 degrees, turned
    // towards the user. That scrolls down, and the bar's value must grow.
    QWheelEvent turn(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &turn);
    QApplication::processEvents();
    EXPECT_EQ(list->currentIndex(), 0);
    // The list counts its entries from 0 and the table from 1, so index 0 and the stored value 1
    // are the same choice, Sand.
    EXPECT_EQ(table.GetIntValue(0, 4), 1);
    EXPECT_FALSE(table.Changed());
    EXPECT_GT(bar->value(), before);

    // Nor does it give the list the focus, which would make the list's row the one Delete acts on.
    EXPECT_NE(list->focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
}

// The property tables of two soil models, "Clay" and "Sand".
std::vector<TableDef> PropertyTemplates()
{
    TableDef clay;
    clay.name = "Clay";
    clay.identifier = 20;
    clay.caption = "Soft Clay";
    clay.columns = {ColumnDef::Float({"y"}, "L"), ColumnDef::Float({"p"}, "F/L")};
    // A copy takes over the columns, so both models have the same headings and units. Name,
    // identifier and caption are then replaced, for both tables are built in one context. Tests
    // change the pair by position: 0 is Clay and 1 is Sand.
    TableDef sand = clay;
    sand.name = "Sand";
    sand.identifier = 21;
    sand.caption = "Sand";
    return {clay, sand};
}

// A layer table of the shape the program uses: a model list, two depths and a button to the properties.
std::vector<TableDef> LayerDefinitions()
{
    std::vector<TableDef> definitions = PropertyTemplates();
    // The model list and the names of the Properties column run in the same order: choice 1, Soft
    // Clay, gives a Clay table and choice 2, Sand, a Sand table. Reordering one without the other
    // would give a row the wrong properties.
    definitions.push_back(SoilDefinition({ColumnDef::Enum({"Type"}, {"Soft Clay", "Sand"}), ColumnDef::Float({"Top"}, "L2"),
                                          ColumnDef::Float({"Bottom"}, "L2"),
                                          ColumnDef::Table({"Properties"}, {"Clay", "Sand"})}));
    return definitions;
}

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The receiver is read at the time of the key, so a run of calls follows the focus as it
    // moves. Running the events afterwards lets that move finish before the next call.
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr) << "nothing has the focus";
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
}

// The cell the keyboard is on: a list or button with the focus, or the grid's current cell.
std::pair<int, int> KeyboardCell(TableEditor& editor)
{
    // The pair returned is row then column, while CellControl is asked with column then row. Lists
    // and buttons are looked at before the grid, because the grid's current cell says nothing
    // while a control has the focus. A focus outside the table gives (-1, -1), and so does having
    // no focus.
    QWidget* focus = QApplication::focusWidget();
    for (int r = 0; r < editor.Grid().rowCount(); ++r)
        for (int k = 0; k < editor.Grid().columnCount(); ++k)
            if (focus && editor.CellControl(k, r) == focus)
                return {r, k};
    if (focus == &editor.Grid())
        return {editor.Grid().currentRow(), editor.Grid().currentColumn()};
    return {-1, -1};
}

TEST_F(TableEditorTest, ArrowKeysOnAListMoveBetweenRowsAndLeaveItsValue)
{
    TGridTable& soil = Build(LayerDefinitions(), "Soil");
    soil.SetRowCount(3);
    soil.SetIntValue(0, 1, 2);
    // A property is entered in row 1 because changing its model would put that table at risk. The
    // 7 is read again after the keys.
    soil.GetDataValue(3, 1)->SetFloatValue(0, 0, 7);
    TableEditor& editor = OpenEditor(soil);
    soil.ResetChanged();
    ASSERT_EQ(KeyboardCell(editor), std::make_pair(0, 0));

    // The values are compared after every key, so a list that changed for a moment and went back
    // would be caught as well. Two Downs and an Up lead from row 0 to row 1, where the walk must
    // end: Home, End and PageDown bring no net move.
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown}) {
        Press(key);
        EXPECT_EQ(soil.GetIntValue(0, 0), 1);
        EXPECT_EQ(soil.GetIntValue(0, 1), 2);
        EXPECT_EQ(soil.GetIntValue(0, 2), 1);
    }
    EXPECT_EQ(KeyboardCell(editor), std::make_pair(1, 0));
    // A letter opens the list at the entry it starts, for the user to choose; the value stays.
    auto* row0 = qobject_cast<QComboBox*>(editor.CellControl(0, 0));
    row0->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_S);
    EXPECT_TRUE(row0->view()->isVisible());
    EXPECT_EQ(soil.GetIntValue(0, 0), 1);
    // The open list is a popup with its own view, and the key is sent there. Escape closes it
    // without a choice, so the stored value stays 1 although S had led to Sand.
    QTest::keyClick(row0->view(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(soil.GetIntValue(0, 0), 1);
    // Puts the keyboard back on row 1, so that the Down pressed further below arrives at the list
    // of row 2.
    editor.CellControl(0, 1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(soil.GetDataValue(3, 1)->GetFloatValue(0, 0), 7);
    EXPECT_FALSE(soil.Changed());
    EXPECT_TRUE(services.messages.Texts().empty());

    // The opened list changes the value once an entry is chosen in it.
    auto* list = qobject_cast<QComboBox*>(editor.CellControl(0, 2));
    Press(Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), list);
    // Down alone moves between the rows, as seen above; with Alt it opens the list. Opening
    // changes nothing yet: the value is still 1 until Return chooses Sand in the popup.
    Press(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(list->view()->isVisible());
    EXPECT_EQ(soil.GetIntValue(0, 2), 1);
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(soil.GetIntValue(0, 2), 2);
    EXPECT_TRUE(soil.Changed());
}

TEST_F(TableEditorTest, AnotherModelChosenFromTheListAsksBeforeItLosesEnteredProperties)
{
    std::vector<TableDef> definitions = PropertyTemplates();
    // The two unit weight headings differ in blanks only, after the comma in one and after Unit in
    // the other. They must still count as the same property, while Cohesion and Friction have no
    // match in the other model.
    definitions[0].columns = {ColumnDef::Float({"Unit", "Weight, "}, "F/L2^3"), ColumnDef::Float({"Cohesion"}, "F/L2^2")};
    definitions[1].columns = {ColumnDef::Float({"Unit ", "Weight,"}, "F/L2^3"), ColumnDef::Float({"Friction"}, "DEG.")};
    for (int t : {0, 1})
        definitions[t].minRows = definitions[t].maxRows = 2;
    definitions.push_back(SoilDefinition({ColumnDef::Enum({"Type"}, {"Soft Clay", "Sand"}),
                                          ColumnDef::Table({"Properties"}, {"Clay", "Sand"})}));
    // The %d is filled with the row as the user counts it: the question for row index 1 speaks of
    // layer 2.
    definitions.back().typeChangeQuestion = "Changing the model of layer %d discards its entered properties.";
    TGridTable& soil = Build(definitions, "Soil");
    soil.SetRowCount(2);
    TableEditor& editor = OpenEditor(soil);
    auto* list = qobject_cast<QComboBox*>(editor.CellControl(0, 1));
    ASSERT_NE(list, nullptr);
    // list is captured by reference, so when it is pointed at another row's list further down, the
    // same steps act on that row.
    const auto chooseSand = [&] {
        list->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Down, Qt::AltModifier);
        QTest::keyClick(list->view(), Qt::Key_Down);
        QTest::keyClick(list->view(), Qt::Key_Return);
        QApplication::processEvents();
    };
    TGridTable* clay = soil.GetDataValue(1, 1);
    clay->SetFloatValue(0, 0, 110);
    // The 400 is what makes the question necessary: a cohesion has no place in the sand table. The
    // 110 is a unit weight and could be carried over without loss.
    clay->SetFloatValue(1, 1, 400);

    // Cancel keeps the model and every property.
    services.messages.Answer(MessageAnswer::Cancel);
    chooseSand();
    ASSERT_EQ(services.messages.Texts(),
              std::vector<std::string>{"Changing the model of layer 2 discards its entered properties."});
    EXPECT_EQ(services.messages.Messages().back().buttons, MessageButtons::OkCancel);
    EXPECT_EQ(soil.GetIntValue(0, 1), 1);
    EXPECT_EQ(list->currentIndex(), 0);
    // The same pointer shows that the table was kept, not thrown away and filled again. After the
    // OK below it is no longer used, for the row then has another table.
    EXPECT_EQ(soil.GetDataValue(1, 1), clay);
    EXPECT_EQ(clay->GetFloatValue(1, 1), 400);

    // OK gives the sand table, which keeps the unit weight.
    services.messages.Answer(MessageAnswer::Ok);
    chooseSand();
    EXPECT_EQ(services.messages.Texts().size(), 2U);
    EXPECT_EQ(soil.GetIntValue(0, 1), 2);
    TGridTable* sand = soil.GetDataValue(1, 1);
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(sand->Caption(), "Sand");
    EXPECT_EQ(sand->GetFloatValue(0, 0), 110);
    // The second column belongs to Friction now, so the cohesion of 400 must not turn up there
    // under another meaning.
    EXPECT_EQ(sand->GetFloatValue(1, 1), 0);

    // What carries over whole, or was never entered, goes without a question.
    services.messages.Clear();
    // Just a unit weight is entered in row 0, and that has a match in Sand. Nothing would be lost,
    // so the model changes with no message and the 120 is found in the new table.
    soil.GetDataValue(1, 0)->SetFloatValue(0, 1, 120);
    list = qobject_cast<QComboBox*>(editor.CellControl(0, 0));
    chooseSand();
    EXPECT_EQ(soil.GetIntValue(0, 0), 2);
    EXPECT_EQ(soil.GetDataValue(1, 0)->GetFloatValue(0, 1), 120);
    EXPECT_TRUE(services.messages.Texts().empty());
}

TEST_F(TableEditorTest, TheKeyboardReachesEveryCellFromTheFirst)
{
    TGridTable& soil = Build(LayerDefinitions(), "Soil");
    soil.SetRowCount(2);
    TableEditor& editor = OpenEditor(soil);
    // The first cell is current and has the focus.
    EXPECT_EQ(KeyboardCell(editor), std::make_pair(0, 0));

    // Tab walks every cell of a row, lists and buttons included, then the next row.
    const std::pair<int, int> walk[] = {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}};
    for (const auto& cell : walk) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(KeyboardCell(editor), cell);
    }
    // Past the last cell the focus leaves the grid for the row buttons, and comes back.
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &editor.AddButton());
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    // The way back does not mirror the way out: Tab left from the button in (1, 3), and Shift+Tab
    // returns to the text cell (1, 2) that is the grid's current cell.
    EXPECT_EQ(KeyboardCell(editor), std::make_pair(1, 2));

    // The arrows move between text cells, lists and buttons and stop at the edges.
    const std::pair<int, std::pair<int, int>> arrows[] = {
        {Qt::Key_Left, {1, 0}},  {Qt::Key_Left, {1, 0}}, {Qt::Key_Up, {0, 0}},    {Qt::Key_Right, {0, 1}},
        {Qt::Key_Right, {0, 2}}, {Qt::Key_Down, {1, 2}}, {Qt::Key_Down, {1, 2}},  {Qt::Key_Right, {1, 3}},
        {Qt::Key_Right, {1, 3}}, {Qt::Key_Up, {0, 3}},   {Qt::Key_Left, {0, 2}},
    };
    // One more step back gives the arrows a start at (1, 1), from which the first Left reaches the
    // list in column 0.
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(KeyboardCell(editor), std::make_pair(1, 1));
    // An entry that repeats the cell before it is an edge: Left in column 0, Down in the last row
    // and Right in column 3 stay where they are instead of wrapping or leaving the grid.
    for (const auto& [key, cell] : arrows) {
        Press(key);
        EXPECT_EQ(KeyboardCell(editor), cell) << "key " << key;
    }

    // Enter and Space on a property button open its table.
    for (int key : {Qt::Key_Return, Qt::Key_Space}) {
        editor.CellControl(3, 1)->setFocus(Qt::TabFocusReason);
        Press(key);
        TableEditor* nested = TableEditorManager::EditorOf(*soil.GetDataValue(3, 1));
        ASSERT_NE(nested, nullptr) << "key " << key;
        ASSERT_TRUE(nested->close());
        // The nested window took the activation. The owner must have it back, and the closed
        // window must be deleted, so that the round for Space starts with a focus and finds the
        // window its own key opened.
        QApplication::setActiveWindow(&editor);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Typed digits go into the number cell the keyboard is on.
    editor.CellControl(0, 1)->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Right);
    // Right leads from the list to cell (1, 1). The characters go to whatever has the focus, so
    // the first has to open the cell's editor and the others have to follow into it; Return then
    // stores 4.5.
    for (char typed : std::string("4.5"))
        QTest::keyClick(QApplication::focusWidget(), typed);
    Press(Qt::Key_Return);
    EXPECT_EQ(soil.GetFloatValue(1, 1), 4.5L);
}

// Every cell of a row is named for a screen reader by its heading and row, those under a list or button
// too, and so are the lists and buttons; the table has its own window's title.
TEST_F(TableEditorTest, AScreenReaderReachesTheListsAndButtonsOfTheRows)
{
    QMdiArea area;
    // The workspace gets a title unlike that of the table window, so that the check of the grid's
    // name further down can tell which of the two was used.
    area.setWindowTitle("Program - pile.kn10d");
    area.show();
    manager.SetMdiArea(&area);
    TGridTable& soil = Build(LayerDefinitions(), "Soil");
    soil.SetRowCount(2);
    soil.SetIntValue(0, 1, 2);
    TableEditor& editor = OpenEditor(soil);
    const auto cellName = [&](int row, int column) { return CellName(editor, row, column); };
    // The caption is taken from the button itself and tested for not being empty, so the names
    // below are compared with what the user sees.
    const QString button = qobject_cast<QPushButton*>(editor.CellControl(3, 1))->text();
    ASSERT_FALSE(button.isEmpty());
    const QString properties = "Properties, 2: " + button;
    const std::pair<std::pair<int, int>, QString> cells[] = {
        {{0, 0}, "Type, 1: Soft Clay"}, {{1, 0}, "Type, 2: Sand"}, {{1, 3}, properties}};
    for (const auto& [at, name] : cells)
        EXPECT_EQ(cellName(at.first, at.second), name);
    // The list's own name stops at the heading and row, without the choice, whereas the cell's
    // name includes it. The button's name carries its caption in both places.
    EXPECT_EQ(editor.CellControl(0, 1)->accessibleName(), "Type, 2");
    EXPECT_EQ(editor.CellControl(3, 1)->accessibleName(), properties);
    // A new choice renames the cell.
    qobject_cast<QComboBox*>(editor.CellControl(0, 1))->setCurrentIndex(0);
    EXPECT_EQ(cellName(1, 0), "Type, 2: Soft Clay");

    // The table is named by its own window's title, not by the window of the workspace.
    NameForScreenReaders(editor.Grid());
    EXPECT_EQ(editor.Grid().accessibleName(), editor.windowTitle());

    // The area is a local and goes before the fixture's manager does, so the manager is told to
    // let go of it first.
    manager.SetMdiArea(nullptr);
}

TEST_F(TableEditorTest, DeleteAndInsertWithoutACurrentRowDoNothing)
{
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    loads.SetRowCount(3);
    TableEditor& editor = OpenEditor(loads);
    loads.ResetChanged();
    // An invalid index leaves the grid without a current cell. The change mark was cleared on the
    // line before, so Changed would show a row that was deleted and replaced at the same count.
    editor.Grid().setCurrentIndex(QModelIndex());
    editor.DeleteButton().click();
    editor.InsertButton().click();
    EXPECT_EQ(loads.RowCount(), 3);
    EXPECT_FALSE(loads.Changed());
    EXPECT_TRUE(services.messages.Texts().empty());
}

TEST_F(TableEditorTest, AClickOnARowNumberMakesThatRowTheOneDeleteActsOn)
{
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    loads.SetRowCount(3);
    for (int row = 0; row < 3; ++row)
        loads.SetFloatValue(0, row, row + 1);
    TableEditor& editor = OpenEditor(loads);
    EditorGrid& grid = editor.Grid();
    grid.setCurrentIndex(QModelIndex());
    QHeaderView* numbers = grid.verticalHeader();
    // The middle of the second row number, in the coordinates of the header's viewport. Keeping
    // away from the section borders matters, since a press there may start a resize instead of a
    // selection.
    const QPoint second(numbers->width() / 2, numbers->sectionViewportPosition(1) + numbers->sectionSize(1) / 2);
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(QApplication::focusWidget(), &grid);
    editor.DeleteButton().click();
    ASSERT_EQ(loads.RowCount(), 2);
    EXPECT_EQ(loads.GetFloatValue(0, 0), 1);
    // The rows held 1, 2 and 3. What is left is 1 and 3, so the row whose number was clicked was
    // deleted, and not the first or last.
    EXPECT_EQ(loads.GetFloatValue(0, 1), 3);
}

// The editor's guard of its commands, as the windows built on it use it.
class GuardedEditor : public TableEditor {
public:
    using TableEditor::RunGuarded;
    using TableEditor::TableEditor;
};

TEST_F(TableEditorTest, AFaultOfTheProgramReachesTheUserInPlainWords)
{
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    GuardedEditor editor(loads, false);
    // The guard sorts by the type of the exception. An index error tells the user nothing, so a
    // general sentence replaces its text; an assignment error is worded for the user and passes
    // unchanged.
    editor.RunGuarded([] { throw EListError("List index out of bounds (3)"); });
    editor.RunGuarded([] { throw EAssignError("Entry cannot be blank."); });
    EXPECT_EQ(services.messages.Texts(),
              (std::vector<std::string>{"This command could not be completed because of a fault in the program.",
                                        "Entry cannot be blank."}));
}

TEST_F(TableEditorTest, ACommandStoppedByARefusedEntryTellsItsMessageAgain)
{
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    loads.SetRowCount(2);
    TableEditor& editor = OpenEditor(loads);
    TypeIntoCell(editor, 1, 1, "abc");
    ASSERT_EQ(services.messages.Texts().size(), 1U);

    // Leaving the window quietly keeps the text; a command of the program that stops on it says why.
    EXPECT_FALSE(editor.CommitCell());
    EXPECT_EQ(services.messages.Texts().size(), 1U);
    EXPECT_FALSE(editor.CommitCell(true));
    ASSERT_EQ(services.messages.Texts().size(), 2U);
    EXPECT_EQ(services.messages.Texts()[1], "abc is not a valid number.");
    EXPECT_EQ(editor.Grid().currentRow(), 1);
    EXPECT_EQ(editor.Grid().currentColumn(), 1);

    // A text changed since is offered again and told of once.
    if (!editor.Grid().IsEditing())
        editor.Grid().editItem(editor.Grid().item(1, 1));
    // The text is changed without Enter, so CommitCell has to fetch it from the open cell editor.
    // One new message brings the total to 3; telling abc again and then xyz would make 4.
    qobject_cast<QLineEdit*>(QApplication::focusWidget())->setText("xyz");
    EXPECT_FALSE(editor.CommitCell(true));
    ASSERT_EQ(services.messages.Texts().size(), 3U);
    EXPECT_EQ(services.messages.Texts()[2], "xyz is not a valid number.");
}

TEST_F(TableEditorTest, EscapeAfterTheRefusalMessageKeepsTheCurrentCell)
{
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    loads.SetRowCount(3);
    loads.SetFloatValue(1, 1, 2);
    TableEditor& editor = OpenEditor(loads);
    EditorGrid& grid = editor.Grid();
    // The entry is made in the middle row of three, so Down, Up, Return and Tab all have another
    // cell to go to. The refusal must cancel that move, also after the Escape that follows the
    // message.
    for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Down, Qt::Key_Up, Qt::Key_Tab}) {
        SCOPED_TRACE(leave);
        FocusCell(editor, 1, 1);
        QTest::keyClicks(QApplication::focusWidget(), "abc");
        // Typing alone has to open the editor, since no click or editItem came before it. Without
        // that, the keys would not make an entry that could be refused.
        ASSERT_TRUE(grid.IsEditing());
        QTest::keyClick(QApplication::focusWidget(), leave);
        QApplication::processEvents();
        ASSERT_TRUE(editor.HoldsRefusedText());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(editor.HoldsRefusedText());
        EXPECT_EQ(grid.currentRow(), 1);
        EXPECT_EQ(grid.currentColumn(), 1);
        EXPECT_EQ(grid.item(1, 1)->text(), "2");
    }
    EXPECT_EQ(loads.GetFloatValue(1, 1), 2);
}

TEST_F(TableEditorTest, MovingThroughCellsWithoutTypingChangesNothing)
{
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    loads.SetRowCount(2);
    // Fifteen significant digits are stored, so that a cell that wrote its shown, possibly
    // rounded, text back on being left would alter the number.
    loads.SetFloatValue(0, 0, 1.23456789012345L);
    loads.ResetChanged();
    TableEditor& editor = OpenEditor(loads);

    editor.Grid().setCurrentCell(0, 0);
    // Enter walks down the column, then to the top of the next one, then back to the first.
    const int expected[][2] = {{1, 0}, {0, 1}, {1, 1}, {0, 0}};
    for (const auto& cell : expected) {
        PressEnter(editor);
        EXPECT_EQ(editor.Grid().currentRow(), cell[0]) << "after Enter to " << cell[0] << "," << cell[1];
        EXPECT_EQ(editor.Grid().currentColumn(), cell[1]);
    }
    ASSERT_TRUE(editor.close());
    EXPECT_EQ(loads.GetFloatValue(0, 0), 1.23456789012345L);
    EXPECT_FALSE(loads.Changed());
    EXPECT_TRUE(services.messages.Texts().empty());
}

TEST_F(TableEditorTest, AcceptedEntryShowsTheLinkedLayerBottomAtOnce)
{
    TableDef layers;
    layers.name = "Layers";
    layers.identifier = 3;
    layers.caption = "Layers";
    layers.minRows = 1;
    layers.maxRows = 10;
    layers.columns = {ColumnDef::Float({"Top"}, "L2", 0, true), ColumnDef::Float({"Bottom"}, "L2")};
    TGridTable& table = Build({layers}, "Layers");
    table.SetRowCount(3);
    TableEditor& editor = OpenEditor(table);

    TypeIntoCell(editor, 2, 0, "5");
    // The 5 was typed as the top of row 2 and is read here as the bottom of row 1: column 1, row
    // 1. The cell of that row must show it without a call to Fill.
    EXPECT_EQ(table.GetFloatValue(1, 1), 5);
    EXPECT_EQ(editor.Grid().item(1, 1)->text(), "5");
    // A value written by code reaches its cell too.
    table.SetFloatValue(0, 0, 2);
    EXPECT_EQ(editor.Grid().item(0, 0)->text(), "2");
}

TEST_F(TableEditorTest, ListsAndNestedTableButtonsOpenThatTableAsTheirOwnerOpened)
{
    std::vector<TableDef> definitions = PropertyTemplates();
    TableDef soil;
    soil.name = "Soil";
    soil.identifier = 22;
    soil.caption = "Soil";
    soil.maxRows = 5;
    soil.columns = {ColumnDef::Enum({"Type"}, {"Soft Clay", "Sand"}), ColumnDef::Table({"Properties"}, {"Clay", "Sand"})};
    definitions.push_back(soil);
    TGridTable& owner = Build(definitions, "Soil");

    TableEditor& editor = OpenEditor(owner);
    auto* button = qobject_cast<QPushButton*>(editor.CellControl(1, 0));
    ASSERT_NE(button, nullptr);
    // The button names the nested table by the row's number and that table's caption, which comes
    // from the definition the row's choice selects.
    EXPECT_EQ(button->text(), "1: Soft Clay");

    auto* list = qobject_cast<QComboBox*>(editor.CellControl(0, 0));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2);
    // Entering a row's control makes that row current for Insert and Delete.
    owner.SetRowCount(2);
    // The row count was set by code, and Fill brings it into the grid, so that the list of the
    // second row is there for the next line.
    editor.Fill();
    editor.CellControl(0, 1)->setFocus(Qt::TabFocusReason);
    // The rows are marked 2 and 1. Deleting with the focus in the second row's list must leave the
    // 2, which proves that entering the control moved the current row.
    owner.SetIntValue(0, 0, 2);
    owner.SetIntValue(0, 1, 1);
    editor.DeleteButton().click();
    EXPECT_EQ(owner.RowCount(), 1);
    EXPECT_EQ(owner.GetIntValue(0, 0), 2);
    owner.SetIntValue(0, 0, 1);
    // Controls are asked for again after rows have changed, instead of keeping a pointer to a
    // widget that may have been replaced. Entry 1 of the list is stored as 2, and the button then
    // reads Sand.
    list = qobject_cast<QComboBox*>(editor.CellControl(0, 0));
    list->setCurrentIndex(1);
    EXPECT_EQ(owner.GetIntValue(0, 0), 2);
    EXPECT_TRUE(owner.Changed());
    button = qobject_cast<QPushButton*>(editor.CellControl(1, 0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "1: Sand");

    button->click();
    TGridTable* nested = owner.GetDataValue(1, 0);
    ASSERT_NE(nested, nullptr);
    TableEditor* nestedEditor = TableEditorManager::EditorOf(*nested);
    ASSERT_NE(nestedEditor, nullptr);
    EXPECT_FALSE(nestedEditor->IsModal());
    ASSERT_TRUE(nestedEditor->close());
    ASSERT_TRUE(editor.close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Opened modally, the owner opens its nested tables modally too.
    std::vector<std::pair<const TGridTable*, bool>> opened;
    // The runner takes the place of a blocking modal loop. It is called for the owner first;
    // clicking the button there calls it again for the nested table before the first call ends, so
    // the record holds the owner and then the nested table. Both windows are closed on the way
    // out.
    manager.SetModalRunner([&](TableEditor& modal) {
        opened.emplace_back(modal.Data(), modal.IsModal());
        if (modal.Data() == &owner)
            qobject_cast<QPushButton*>(modal.CellControl(1, 0))->click();
        modal.close();
    });
    ShowTableWindow(owner, true);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[0].first, &owner);
    EXPECT_EQ(opened[1].first, owner.GetDataValue(1, 0));
    EXPECT_TRUE(opened[1].second);
    EXPECT_FALSE(owner.FormVisible());
}

TEST_F(TableEditorTest, OpensAsAnMdiChildAndClosesWithIt)
{
    QMdiArea area;
    area.show();
    manager.SetMdiArea(&area);
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    TableEditor& editor = OpenEditor(loads);
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.subWindowList()[0]->widget(), &editor);
    // Show on an open table brings its window forward instead of opening another.
    ShowTableWindow(loads);
    EXPECT_EQ(area.subWindowList().size(), 1);
    // Here the frame around the editor is closed, not the editor itself, as a user does with its
    // close button. The table must learn of it, and the area must be left without an empty frame.
    area.subWindowList()[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(loads.FormVisible());
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

// A table with no column to show has no window; reopening closes the windows of the nested tables and opens
// the table's again, with the read-only state it has now, and leaves a table that is not open closed.
TEST_F(TableEditorTest, TableWindowsOpenReopenAndFollowTheReadOnlyState)
{
    std::vector<TableDef> definitions = PropertyTemplates();
    definitions.push_back(SoilDefinition({ColumnDef::Enum({"Type"}, {"Soft Clay", "Sand"}),
                                          ColumnDef::Table({"Properties"}, {"Clay", "Sand"})}));
    TGridTable& soil = Build(definitions, "Soil");
    soil.SetRowCount(1);
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    // With all columns hidden there is nothing to show, and asking for the window is then simply
    // without effect.
    for (int c = 0; c < loads.ColCount(); ++c)
        loads.GetColumn(c).SetVisible(false);
    ShowTableWindow(loads);
    EXPECT_FALSE(loads.FormVisible());

    ReopenTableWindow(soil);
    EXPECT_FALSE(soil.FormVisible());
    TableEditor& editor = OpenEditor(soil);
    qobject_cast<QPushButton*>(editor.CellControl(1, 0))->click();
    TGridTable* nested = soil.GetDataValue(1, 0);
    ASSERT_TRUE(nested->FormVisible());
    SetTableReadOnly(soil, true);
    // From here on editor must not be used: its window was closed by the reopening and is deleted
    // now. The new one is asked for from the manager.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(nested->FormVisible());
    TableEditor* reopened = TableEditorManager::EditorOf(soil);
    ASSERT_NE(reopened, nullptr);
    // Read-only shows in two ways: the row buttons disappear, and the lists of the cells stay in
    // view but cannot be changed.
    EXPECT_FALSE(reopened->AddButton().isVisibleTo(reopened));
    EXPECT_FALSE(reopened->CellControl(0, 0)->isEnabled());
}

TEST_F(TableEditorTest, WindowsOpenInsideTheChildAreaAndWrapLongCommentLines)
{
    QMdiArea area;
    area.resize(520, 420);
    area.show();
    manager.SetMdiArea(&area);
    TableDef wide = LoadsDefinition();
    // The second line has a word of 40 letters and a run of 30 blanks before its text. Both are
    // hard on wrapping, which must still keep the label within the area.
    wide.comments = "Short first line.\r" + std::string(40, 'x') + std::string(30, ' ') + "a long second line that goes on "
                    "and on well past the width of the area the window has to open in";
    // Eight wide columns on top of the two make the table far wider than 520 pixels, so the window
    // has to be limited by the area and not by its columns.
    for (int k = 0; k < 8; ++k)
        wide.columns.push_back(ColumnDef::Float({"A wide heading " + std::to_string(k)}, "F"));
    TableDef other = LoadsDefinition();
    other.name = "Other";
    other.identifier = 2;
    TGridTable& first = Build({wide, other}, "Loads");
    OpenEditor(first);
    // No definition is given, so nothing new is built: the table comes from the Build call above.
    // Two windows are needed, because the second may be placed further to the right and down.
    OpenEditor(Build({}, "Other"));
    ASSERT_EQ(area.subWindowList().size(), 2);
    for (QMdiSubWindow* sub : area.subWindowList()) {
        EXPECT_GE(sub->x(), 0);
        EXPECT_GE(sub->y(), 0);
        EXPECT_LE(sub->geometry().right(), area.viewport()->width()) << sub->windowTitle().toStdString();
    }
    // The area lists its windows in the order they were created, so the first is the table with
    // the long comments.
    auto* editor = static_cast<TableEditor*>(area.subWindowList()[0]->widget());
    QLabel& comments = editor->CommentsLabel();
    EXPECT_TRUE(comments.wordWrap());
    EXPECT_TRUE(comments.text().startsWith("Short first line.\n"));
    EXPECT_LE(comments.width(), area.viewport()->width());
    // The wrapped line takes more than the two lines of text.
    EXPECT_GT(comments.height(), 2 * comments.fontMetrics().height());
}

TEST_F(TableEditorTest, ALongTableScrollsWithinALowChildArea)
{
    QMdiArea area;
    area.resize(700, 260);
    area.show();
    manager.SetMdiArea(&area);
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    loads.SetRowCount(10);
    OpenEditor(loads);
    ASSERT_EQ(area.subWindowList().size(), 1);
    const QMdiSubWindow* sub = area.subWindowList()[0];
    EXPECT_GE(sub->y(), 0);
    EXPECT_LE(sub->geometry().bottom(), area.viewport()->height());
    auto* editor = static_cast<TableEditor*>(sub->widget());
    // Ten rows do not fit an area 260 pixels high. The window stays inside it, and a scroll range
    // of at least 1 means the rows that are cut off can still be reached.
    EXPECT_GE(editor->Grid().verticalScrollBar()->maximum(), 1);
}

TEST_F(TableEditorTest, ATableWindowShowsAsManyRowsAsItsHeightAllows)
{
    QMdiArea area;
    area.resize(900, 420);
    area.show();
    manager.SetMdiArea(&area);
    TableDef loads = LoadsDefinition();
    loads.comments = "Loads act along the pile.";
    // Fourteen lines join the first one, so the notes take up much of the 420 pixels and compete
    // with the grid for the height.
    for (int line = 0; line < 14; ++line)
        loads.comments += "\rA line of help about the loads, number " + std::to_string(line) + ".";
    TGridTable& table = Build({loads}, "Loads");
    table.SetRowCount(2);
    TableEditor& editor = OpenEditor(table);
    QMdiSubWindow* sub = area.subWindowList()[0];
    // Counts the rows from their positions on the screen, as a check that does not depend on
    // RowsVisible. A row counts when its top is not above the viewport and its bottom not below
    // it. The events are run first, so the layout has settled.
    const auto rowsInView = [&] {
        QApplication::processEvents();
        const EditorGrid& grid = editor.Grid();
        int rows = 0;
        for (int r = 0; r < grid.rowCount(); ++r)
            rows += grid.rowViewportPosition(r) >= 0 &&
                    grid.rowViewportPosition(r) + grid.rowHeight(r) <= grid.viewport()->height();
        return rows;
    };
    ASSERT_EQ(rowsInView(), 2);

    // The notes below the grid give way to a row added, in a window that keeps to the child area.
    editor.AddButton().click();
    EXPECT_EQ(editor.RowsVisible(), 3);
    EXPECT_EQ(rowsInView(), 3);
    EXPECT_LE(sub->geometry().bottom(), area.viewport()->height());

    // A larger window shows more rows, past those it opened with.
    table.SetRowCount(12);
    // Twelve is the limit of the table, and the window opened with two rows. Fill takes up the new
    // count; the maximized window then has the height to show them all.
    editor.Fill();
    area.resize(900, 1000);
    sub->showMaximized();
    EXPECT_EQ(rowsInView(), 12);
    EXPECT_EQ(editor.RowsVisible(), 12);
    // The notes show whole beside them.
    EXPECT_GE(editor.CommentsLabel().visibleRegion().boundingRect().height(), editor.CommentsLabel().height());

    // A smaller one shows fewer, and one at least.
    sub->showNormal();
    // The lowest height the window allows still leaves one whole row, so a cell can be seen and
    // edited at any size.
    sub->resize(sub->width(), sub->minimumSizeHint().height());
    EXPECT_EQ(rowsInView(), 1);
}

// Rows that need a scroll bar in a child area a little narrower than the columns' designed widths take the bar's
// width from the blanks that widen the headings: every column stays whole in view, with no scroll bar for them.
TEST_F(TableEditorTest, AScrollBarForTheRowsBringsNoneForTheColumns)
{
    TableDef loads = LoadsDefinition();
    // Forty trailing blanks widen the first heading beyond its words and its list's entries. This
    // is the width that may be given up when the scroll bar needs room.
    loads.columns = {ColumnDef::Enum({"Condition" + std::string(40, ' ')}, {"Shear and moment", "Shear and slope"}),
                     ColumnDef::Float({"Load"}, "F"), ColumnDef::Enum({"Top y?"}, {"No", "Yes"})};
    TGridTable& table = Build({loads}, "Loads");
    table.SetRowCount(12);
    QMdiArea area;
    area.resize(1600, 700);
    area.show();
    manager.SetMdiArea(&area);
    OpenEditor(table);
    ASSERT_EQ(area.subWindowList().size(), 1);
    // The first opening, in an area with room to spare, is there to measure the width the window
    // would like. It is then closed and deleted, so the first entry of the window list below is
    // the new window.
    const int designed = area.subWindowList()[0]->width();
    table.Hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Six pixels less than the measured width are too few for the columns as designed, the more so
    // with a vertical scroll bar beside them.
    area.resize(designed - 6, 700);
    TableEditor& editor = OpenEditor(table);
    QApplication::processEvents();
    const EditorGrid& grid = editor.Grid();
    ASSERT_LT(editor.RowsVisible(), 12);
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
    const int last = grid.columnCount() - 1;
    // The right edge of the last column is compared with the viewport, which excludes the scroll
    // bar, so a column partly under the bar would fail.
    EXPECT_LE(grid.columnViewportPosition(last) + grid.columnWidth(last), grid.viewport()->width());
    EXPECT_LE(area.subWindowList()[0]->geometry().right(), area.viewport()->width());
    // The lists keep room for their items.
    EXPECT_GE(grid.columnWidth(0), grid.cellWidget(0, 0)->sizeHint().width());
}

TEST_F(TableEditorTest, NestedTableButtonsShowTheirWholeCaption)
{
    TableDef profile;
    profile.name = "Profile";
    profile.identifier = 20;
    profile.caption = "Bending Moment vs. Depth Data";
    profile.columns = {ColumnDef::Float({"Depth"}, "L2"), ColumnDef::Float({"Moment"}, "F-L")};
    TableDef tests;
    tests.name = "Tests";
    tests.identifier = 21;
    tests.caption = "Tests";
    tests.columns = {ColumnDef::Float({"Shear"}, "F"), ColumnDef::Table({"Moments"}, {"Profile"})};
    TableEditor& editor = OpenEditor(Build({profile, tests}, "Tests"));
    auto* button = qobject_cast<QPushButton*>(editor.CellControl(1, 0));
    ASSERT_NE(button, nullptr);
    // The caption is read from the button, so the width is measured for the text really shown, row
    // number included, in the button's own font.
    EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text())) << button->text().toStdString();
}

TEST_F(TableEditorTest, ARowButtonShowsTheWholeCaptionOfTheModelChosenInItsRow)
{
    std::vector<TableDef> definitions = LayerDefinitions();
    definitions[1].caption = "Mod. Stiff Clay without Free Water";
    TGridTable& soil = Build(definitions, "Soil");
    soil.SetRowCount(2);
    TableEditor& editor = OpenEditor(soil);
    auto* list = qobject_cast<QComboBox*>(editor.CellControl(0, 1));
    ASSERT_NE(list, nullptr);
    // The choice is made while the window is open, and the new caption is much longer than Soft
    // Clay. A column measured just once, on opening, would cut it.
    list->setCurrentIndex(1);
    QApplication::processEvents();
    auto* button = qobject_cast<QPushButton*>(editor.CellControl(3, 1));
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->text(), "2: Mod. Stiff Clay without Free Water");
    EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()));
    // The window widens with its column.
    EXPECT_GE(editor.Grid().width(), editor.Grid().horizontalHeader()->length() + editor.Grid().verticalHeader()->width());
}

TEST_F(TableEditorTest, TheCurrentColumnsHeadingKeepsTheFontItsWidthIsMeasuredIn)
{
    TableDef loads = LoadsDefinition();
    loads.columns.push_back(ColumnDef::Float({"Condition (2) for Loading Type"}, ""));
    TableEditor& editor = OpenEditor(Build({loads}, "Loads"));
    editor.Grid().setCurrentCell(0, 2);
    // Qt's styles may draw the heading of the current section in bold when highlighting is on. The
    // column is measured in the normal font, so a long heading would be cut as soon as its cell
    // became current.
    EXPECT_FALSE(editor.Grid().horizontalHeader()->highlightSections());
    EXPECT_FALSE(editor.Grid().verticalHeader()->highlightSections());
    EXPECT_GT(editor.Grid().columnWidth(2),
              editor.Grid().horizontalHeader()->fontMetrics().horizontalAdvance("Condition (2) for Loading Type"));
}

TEST_F(TableEditorTest, HidingOrDestroyingTheTableClosesItsWindow)
{
    TGridTable& loads = Build({LoadsDefinition()}, "Loads");
    // A QPointer turns null when its object is deleted. Closing alone does not do that, so the
    // deferred deletions are run before each look at it.
    QPointer<TableEditor> editor = &OpenEditor(loads);
    loads.Hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());

    editor = &OpenEditor(loads);
    // This time the table itself is destroyed under its open window, which must go too and not
    // stay with a pointer to freed data.
    tables.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editor.isNull());
}

// Chart tables.

TableDef CurveDefinition()
{
    TableDef def;
    def.name = "Curve";
    // The chart family is what gets the table a TableChartEditor instead of the plain window. The
    // curve takes its x from column 0 and its y from column 1, and the table has 2 to 50 rows, the
    // limits the file and paste tests run into.
    def.family = GridFamily::Chart;
    def.identifier = 5;
    def.caption = "p-y curve";
    def.minRows = 2;
    def.maxRows = 50;
    def.chart.visibleChart = true;
    def.chart.xColumn = 0;
    def.chart.yColumn = 1;
    def.chart.getDataFromFile = true;
    def.columns = {ColumnDef::Float({"y"}, "L"), ColumnDef::Float({"p"}, "F/L")};
    return def;
}

class ChartEditorTest : public TableEditorTest {
protected:
    TableChartEditor& OpenChart(TGridTable& table)
    {
        // The cast is checked, so a chart table that opened in a plain window ends the test with a
        // clear message.
        auto* editor = dynamic_cast<TableChartEditor*>(&OpenEditor(table));
        if (!editor)
            throw std::logic_error("no chart editor");
        return *editor;
    }

    static std::vector<QPointF> Points(TableChartEditor& editor)
    {
        const QList<QPointF> points = editor.Series().points();
        return {points.begin(), points.end()};
    }
};

TEST_F(ChartEditorTest, ChartShowsTheCurveInRowOrderAndFollowsEdits)
{
    TGridTable& curve = Build({CurveDefinition()}, "Curve");
    curve.SetRowCount(12);
    for (int r = 0; r < 12; ++r) {
        // x falls from 11 to 0 down the rows while y is the square of the row. A curve sorted by x
        // would start at (0, 121); the row order expected below starts at (11, 0).
        curve.SetFloatValue(0, r, 11 - r);
        curve.SetFloatValue(1, r, r * r);
    }
    TableChartEditor& editor = OpenChart(curve);
    // The chart needs height, so the window opens with five of the twelve rows, where the plain
    // table shows ten.
    EXPECT_EQ(editor.RowsVisible(), 5);
    EXPECT_TRUE(editor.ChartView().isVisibleTo(&editor));
    std::vector<QPointF> points = Points(editor);
    ASSERT_EQ(points.size(), 12U);
    EXPECT_EQ(points[0], QPointF(11, 0));
    EXPECT_EQ(points[11], QPointF(0, 121));
    EXPECT_EQ(editor.AxisX().titleText(), "y (in)");
    EXPECT_EQ(editor.AxisY().titleText(), "p (lbs/in)");
    EXPECT_FALSE(editor.AxisY().isReverse());
    // The small chart leaves most of its height to the plot, so the left axis labels have room.
    const QChart* chart = editor.ChartView().chart();
    EXPECT_GE(chart->plotArea().height(), 0.6 * editor.ChartView().height());
    EXPECT_GE(chart->plotArea().width(), 0.7 * editor.ChartView().width());
    EXPECT_FALSE(editor.OkButton().isVisibleTo(&editor));
    EXPECT_TRUE(editor.PasteButton().isVisibleTo(&editor));

    TypeIntoCell(editor, 3, 1, "100");
    // Row 3 holds x = 11 - 3 = 8. The entry changes its y from 9 to 100, and the point follows
    // without the chart being asked to redraw.
    EXPECT_EQ(Points(editor)[3], QPointF(8, 100));

    ASSERT_TRUE(editor.close());
    ChartOptions inverted = curve.Chart();
    // The options are copied, changed and set again while the window is closed, and the new window
    // takes them up. The y axis alone is turned round, as for a depth that grows downwards.
    inverted.invertedYAxis = true;
    curve.SetChart(inverted);
    TableChartEditor& again = OpenChart(curve);
    EXPECT_TRUE(again.AxisY().isReverse());
    EXPECT_FALSE(again.AxisX().isReverse());
}

// A soil property table of two fixed rows shows no row buttons. Tab from its last cell goes to the next
// control, and the cell stops looking current; in a window with no other control it wraps to the first
// cell, as Backtab from the first wraps to the last. The next key typed lands where the focus shows.
TEST_F(ChartEditorTest, TabFromTheLastCellOfATwoRowTableLandsWhereTheNextKeyGoes)
{
    TableDef properties = CurveDefinition();
    properties.name = "Properties";
    properties.maxRows = 2;
    // Without the file controls and with fixed rows the window has nothing but the grid for Tab to
    // go to, which is what makes it wrap in the first half of the test.
    properties.chart.getDataFromFile = false;
    properties.comments = "Values at the top and at the bottom of the layer.";
    TGridTable& table = Build({properties}, "Properties");
    {
        TableChartEditor& editor = OpenChart(table);
        ASSERT_FALSE(editor.AddButton().isVisibleTo(&editor));
        ASSERT_EQ(KeyboardCell(editor), std::make_pair(0, 0));
        for (const auto& cell : {std::pair{0, 1}, std::pair{1, 0}, std::pair{1, 1}, std::pair{0, 0}}) {
            Press(Qt::Key_Tab);
            EXPECT_EQ(KeyboardCell(editor), cell);
        }
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(KeyboardCell(editor), std::make_pair(1, 1));
        // Typed without clicking a cell first: the 7 must arrive in (1, 1), where Shift+Tab has
        // just put the focus.
        QTest::keyClick(QApplication::focusWidget(), '7');
        Press(Qt::Key_Return);
        EXPECT_EQ(table.GetFloatValue(1, 1), 7);
        ASSERT_TRUE(editor.close());
    }
    ChartOptions withOk = table.Chart();
    // OK and Cancel give Tab somewhere to go, so the same walk now ends on a button instead of
    // wrapping.
    withOk.okCancelButtons = true;
    table.SetChart(withOk);
    TableChartEditor& editor = OpenChart(table);
    EditorGrid& grid = editor.Grid();
    // Three Tabs lead from (0, 0) over (0, 1) and (1, 0) to the last cell; the fourth one leaves
    // the grid.
    for (int tab = 0; tab < 3; ++tab)
        Press(Qt::Key_Tab);
    ASSERT_EQ(KeyboardCell(editor), std::make_pair(1, 1));
    EXPECT_TRUE(grid.item(1, 1)->isSelected());
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &editor.OkButton());
    EXPECT_TRUE(grid.selectedItems().isEmpty());
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(KeyboardCell(editor), std::make_pair(1, 1));
    EXPECT_TRUE(grid.item(1, 1)->isSelected());
}

TEST_F(ChartEditorTest, ANestedTableOfAModalChartTableOpensOverItAndTakesTheKeys)
{
    TableDef holderDefinition;
    holderDefinition.name = "Holder";
    holderDefinition.family = GridFamily::Chart;
    holderDefinition.identifier = 6;
    holderDefinition.caption = "EI data";
    holderDefinition.maxRows = 3;
    holderDefinition.columns = {ColumnDef::Float({"Thrust"}, "F"), ColumnDef::Table({"Curve"}, {"Curve"})};
    TGridTable& holder = Build({CurveDefinition(), holderDefinition}, "Holder");
    holder.SetFloatValue(0, 0, 100);

    // Both windows run their own modal loops, as the program runs them.
    bool nestedChecked = false;
    // ShowTableWindow blocks until the modal window closes, so the checks are queued before the
    // call and run inside its loop. The click on the nested button blocks in the same way, so the
    // second timer is queued before that click. inner->close() then ends the nested loop,
    // outer->close() ends the first, and the call at the end returns.
    QTimer::singleShot(0, [&] {
        TableEditor* outer = TableEditorManager::EditorOf(holder);
        ASSERT_NE(outer, nullptr);
        QTimer::singleShot(0, [&] {
            TGridTable* nested = holder.GetDataValue(1, 0);
            TableEditor* inner = nested ? TableEditorManager::EditorOf(*nested) : nullptr;
            // A nested window that did not open leaves nestedChecked false, and the expectation
            // after the loops fails. Without that flag the skipped checks would pass unnoticed.
            if (inner) {
                nestedChecked = true;
                EXPECT_TRUE(inner->IsModal());
                EXPECT_EQ(QApplication::activeModalWidget(), inner);
                EXPECT_EQ(inner->parentWidget(), outer);
                QApplication::setActiveWindow(inner);
                FocusCell(*inner, 0, 1);
                for (const char c : std::string("5e9"))
                    QTest::keyClick(QApplication::focusWidget(), c);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QApplication::processEvents();
                EXPECT_EQ(nested->GetFloatValue(1, 0), 5e9L);
                // The 100 stored before shows that the typed 5e9 went into the nested table and
                // not into the window beneath it.
                EXPECT_EQ(holder.GetFloatValue(0, 0), 100);
                inner->close();
            }
        });
        qobject_cast<QPushButton*>(outer->CellControl(1, 0))->click();
        outer->close();
    });
    ShowTableWindow(holder, true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(nestedChecked);
    EXPECT_FALSE(holder.FormVisible());
}

TEST_F(ChartEditorTest, ALongAxisCaptionFitsItsAxis)
{
    struct Case {
        const char* caption;
        const char* units;
        bool shrinks;
    };
    // The last as the depth of the distributed loads' table, whose heading the table pads with a blank: at
    // the full size it would be cut short by the margins the chart leaves around a title.
    const Case cases[] = {{"p", "F/L", false}, {"Nonlinear EI, of a pile", "F/L", true}, {"Depth Below Head ", "L2", true}};
    int identifier = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        TableDef def = CurveDefinition();
        // The tables of earlier rounds stay in the fixture, so each round needs a new name, or
        // Build would return the first table, and a new identifier.
        def.name = "Curve" + std::to_string(identifier);
        def.identifier = identifier++;
        def.columns[1] = ColumnDef::Float({c.caption}, c.units);
        TGridTable& curve = Build({def}, def.name);
        curve.SetRowCount(2);
        TableChartEditor& editor = OpenChart(curve);
        QCoreApplication::processEvents();
        const QChart* chart = editor.ChartView().chart();
        const QFont font = editor.AxisY().titleFont();
        // The axis measures its whole title, blanks and all, and cuts what does not fit.
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(editor.AxisY().titleText()), chart->plotArea().height())
            << font.pointSizeF();
        // 8 points is the size a title has when it fits. The test wants a smaller font for the
        // long captions and also wants the short p left alone.
        EXPECT_EQ(font.pointSizeF() < 8, c.shrinks);
        // What the chart draws is the whole caption with its unit, not one cut short with an ellipsis.
        QStringList drawn;
        for (const QGraphicsItem* item : editor.ChartView().scene()->items())
            if (const auto* text = qgraphicsitem_cast<const QGraphicsTextItem*>(item);
                text && text->isVisible() && text->toPlainText().startsWith(QString(c.caption).left(1)))
                drawn << text->toPlainText();
        // The item drawn is accepted with or without the blanks at its ends. An ellipsis in it
        // matches neither form, and the texts found are then listed in the failure.
        EXPECT_TRUE(drawn.contains(editor.AxisY().titleText().trimmed()) || drawn.contains(editor.AxisY().titleText()))
            << drawn.join(" | ").toStdString();
        ASSERT_TRUE(editor.close());
    }
}

TEST_F(ChartEditorTest, ValuesComeFromAFileWithinTheRowLimits)
{
    TGridTable& curve = Build({CurveDefinition()}, "Curve");
    TableChartEditor& editor = OpenChart(curve);
    // No file is named yet, so there is nothing to read or to view.
    EXPECT_FALSE(editor.ReadButton().isEnabled());
    EXPECT_FALSE(editor.EditButton().isEnabled());

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "kalno chart values.txt";
    {
        std::ofstream out(file, std::ios::binary);
        // The first line holds headings, not numbers, and the 60 pairs after it exceed the limit
        // of 50 rows. So the heading must be passed over and the reading stop at the pair 50 100,
        // which is the point checked at index 49.
        out << "y p\r\n";
        for (int i = 1; i <= 60; ++i)
            out << i << ' ' << 2 * i << "\r\n";
    }
    // The dialog's answer is set before the click, since Browse asks for the file and uses the
    // reply at once.
    services.fileDialogs.AnswerOpen(FileDialogChoice{file, 1});
    editor.BrowseButton().click();
    EXPECT_EQ(editor.FileNameEdit().text().toStdString(), file.string());
    ASSERT_TRUE(editor.ReadButton().isEnabled());
    editor.ReadButton().click();
    EXPECT_EQ(curve.RowCount(), 50);
    EXPECT_EQ(editor.Grid().rowCount(), 50);
    EXPECT_EQ(Points(editor).size(), 50U);
    EXPECT_EQ(Points(editor)[49], QPointF(50, 100));
    EXPECT_TRUE(curve.Changed());

    // Without an editor chosen, View/Edit shows the file in the program's own viewer, not on the desktop.
    std::vector<std::filesystem::path> viewed;
    TableChartEditor::SetFileViewer([&viewed](const std::filesystem::path& shown) { viewed.push_back(shown); });
    editor.EditButton().click();
    EXPECT_EQ(viewed, std::vector<std::filesystem::path>{file});
    EXPECT_TRUE(services.shell.Calls().empty());
    // The viewer is a static setting and its function refers to the local vector viewed, so it
    // must be taken out before the test ends. Without it the file is handed to the shell as a
    // document.
    TableChartEditor::SetFileViewer({});
    // View/Edit starts the external editor with the file name as its own argument.
    editor.EditButton().click();
    ASSERT_EQ(services.shell.Calls().size(), 1U);
    EXPECT_EQ(services.shell.Calls()[0].kind, RecordedShellCall::Kind::Document);
    EXPECT_EQ(services.shell.Calls()[0].target, file.string());
    TableChartEditor::SetExternalEditor("/usr/bin/mousepad");
    editor.EditButton().click();
    // The external editor is a static setting as well and is cleared so that later tests start
    // without it. The file's path contains blanks; arriving as one single argument shows that it
    // was not split at them.
    TableChartEditor::SetExternalEditor({});
    ASSERT_EQ(services.shell.Calls().size(), 2U);
    EXPECT_EQ(services.shell.Calls()[1].kind, RecordedShellCall::Kind::Program);
    EXPECT_EQ(services.shell.Calls()[1].arguments, std::vector<std::string>{file.string()});
    // From here the shell reports failure, and the program must say so in a message instead of
    // leaving the click without effect.
    services.shell.SetResult(false);
    editor.EditButton().click();
    ASSERT_EQ(services.messages.Texts().size(), 1U);
    EXPECT_EQ(services.messages.Texts()[0], "An error occurred when running the Word Processor");
    std::filesystem::remove(file);
}

TEST_F(ChartEditorTest, PastedTextFillsEveryLineAndKeepsTheMinimumRows)
{
    TGridTable& curve = Build({CurveDefinition()}, "Curve");
    curve.SetRowCount(6);
    TableChartEditor& editor = OpenChart(curve);

    // Three lines with three different separators: a blank, a tab and a comma. The last line has
    // no line end and must still count, so six rows become three, the last being 5 and 6.
    QGuiApplication::clipboard()->setText("1.5 2.5\n3\t4\n5,6");
    editor.PasteButton().click();
    EXPECT_EQ(curve.RowCount(), 3);
    EXPECT_EQ(curve.GetFloatValue(0, 2), 5);
    EXPECT_EQ(curve.GetFloatValue(1, 2), 6);
    EXPECT_EQ(Points(editor).size(), 3U);

    QGuiApplication::clipboard()->setText("7 8\r\n");
    editor.PasteButton().click();
    // One line was pasted, but the table may not have fewer than two rows, so the count stops at 2
    // with the values in the first.
    EXPECT_EQ(curve.RowCount(), 2);
    EXPECT_EQ(curve.GetFloatValue(0, 0), 7);

    QGuiApplication::clipboard()->clear();
    editor.PasteButton().click();
    ASSERT_EQ(services.messages.Messages().size(), 1U);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Error);
    EXPECT_EQ(services.messages.Texts()[0], "There is no text on the Clipboard to paste");
}

TEST_F(ChartEditorTest, RowsPlotReplacesTheChartAndOkCancelClose)
{
    TableDef def = CurveDefinition();
    def.chart.rowsOption = true;
    def.chart.okCancelButtons = true;
    def.chart.getDataFromFile = false;
    // A row gives two points here, (x1, y1) from columns 0 and 1 and (x2, y2) from columns 2 and
    // 3. That is drawn in the rows plot, which takes the place of the chart.
    def.chart.x2Column = 2;
    def.chart.y2Column = 3;
    def.columns = {ColumnDef::Float({"x1"}, "L"), ColumnDef::Float({"y1"}, "L"), ColumnDef::Float({"x2"}, "L"),
                   ColumnDef::Float({"y2"}, "L")};
    TGridTable& segments = Build({def}, "Curve");
    TableChartEditor& editor = OpenChart(segments);
    EXPECT_FALSE(editor.ChartView().isVisibleTo(&editor));
    EXPECT_TRUE(editor.RowsPlotBox().isVisibleTo(&editor));
    EXPECT_FALSE(editor.PasteButton().isVisibleTo(&editor));
    EXPECT_TRUE(editor.OkButton().isVisibleTo(&editor));
    EXPECT_EQ(editor.RowsVisible(), 2);

    TypeIntoCell(editor, 0, 0, "abc");
    EXPECT_TRUE(editor.HoldsRefusedText());
    editor.OkButton().click();
    // OK commits the open entry before closing and stops on the refused text. Cancel, pressed
    // next, does close, and the table keeps its 0.
    EXPECT_TRUE(segments.FormVisible());
    // Cancel drops the refused text and closes.
    editor.CancelButton().click();
    EXPECT_FALSE(segments.FormVisible());
    EXPECT_EQ(segments.GetFloatValue(0, 0), 0);
}

} // namespace

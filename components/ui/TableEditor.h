#pragma once

#include "components/grid/GridTableView.h"
#include "components/grid/TableEditorRules.h"
#include "platform/Messages.h"

#include <QDialog>
#include <QTableWidget>

#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QResizeEvent;
class QScrollArea;
class QVBoxLayout;
class TColumn;
class TGridTable;
class NotesArea;

// The cell grid of a table editor: a text grid that reports the Enter key (typed in a cell editor or
// pressed on a cell) instead of passing it on to the window, and opens at whole columns and rows.
class EditorGrid : public QTableWidget {
public:
    explicit EditorGrid(QWidget* parent = nullptr);

    std::function<void()> onEnter;
    // An arrow key, Tab or Backtab on a cell (Tab also from a cell editor); true when it was taken. Tab not
    // taken leaves the grid.
    std::function<bool(int key)> onNavigate;
    // The focus goes to the window's control after the grid (or before it).
    void FocusBeyond(bool next);
    // Escape, typed in a cell editor or pressed on a cell; true when it was taken.
    std::function<bool()> onEscape;
    // Commits and closes the cell editor when one is open.
    void CommitOpenEditor();
    // Closes the cell editor when one is open, dropping its text.
    void DiscardOpenEditor();
    bool IsEditing() const { return state() == QAbstractItemView::EditingState; }
    void SetWholeCellSize(QSize size);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // A printable key typed on the current cell opens its editor with that key; true when the key was
    // printable (a key on a cell that takes no text does nothing).
    bool StartEntry(QKeyEvent* event);

    QSize wholeCellSize_;
};

// The editor window of one input table: headings with unit captions, row numbers, drop-down lists and
// nested-table buttons over their cells, the row buttons within the table's row limits, the comments and
// the help picture. Typed text is committed to its column when it leaves the cell; a refused text stays in
// its cell with the focus, and the window does not close while a cell holds refused text. Hosted as an MDI
// child window, a top-level window, or modally.
class TableEditor : public QDialog, public TableView {
    Q_OBJECT
public:
    TableEditor(TGridTable& table, bool modal, QWidget* parent = nullptr);
    ~TableEditor() override;

    // Binds the window to its table and fills it; called once, after construction.
    void Open();

    TGridTable* Data() const { return data_; }
    EditorGrid& Grid() const { return *grid_; }
    QPushButton& AddButton() const { return *btnAdd_; }
    QPushButton& InsertButton() const { return *btnIns_; }
    QPushButton& DeleteButton() const { return *btnDel_; }
    QLabel& CommentsLabel() const { return *lblComments_; }
    QLabel& HelpImage() const { return *imgHelp_; }
    QLabel& TopLeftLabel() const { return *topLeft_; }
    // Rows shown without scrolling: as many as the window's height allows.
    int RowsVisible() const { return rowsShown_; }
    int HeadingRows() const { return headingRows_; }
    // The per-row control over a cell: a drop-down list or a nested-table button; null for text cells.
    QWidget* CellControl(int visibleColumn, int row) const;
    // Whether the cell holds text the column refused.
    bool HoldsRefusedText() const { return refused_.has_value(); }

    // Commits the text typed into the current cell; false when the column refuses it. The user is told of
    // a refusal once; with `retellRefusal`, for a command of another window that stops on it, again.
    bool CommitCell(bool retellRefusal = false);
    // Rebuilds headings, row numbers, cells and button states, then sizes the window.
    void Fill();

    void AddRowClick();
    void RowNumberClicked(int row);
    void InsertRowClick();
    void DeleteRowClick();

    void BringToFront();
    bool IsModal() const { return modal_; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Spacing of the window: a twentieth of an inch here.
    virtual int Margin() const;
    // A chart above the grid: fewer rows are shown.
    virtual bool ChartShown() const;
    // Runs after every Fill and every accepted edit, for windows that draw the values.
    virtual void ValuesChanged() {}
    // Layouts of the window: the chart windows add their rows between the parts.
    QVBoxLayout& MainLayout() const { return *mainLayout_; }
    // Errors of the table's columns that are no refusal of typed text go to the general error box.
    void RunGuarded(const std::function<void()>& action);
    void SetRowsVisible(int rows) { rowsVisible_ = rows; }
    // Closes the window without checking the text of the current cell, which is dropped.
    void CloseWithoutCheck();

private:
    struct Cell {
        int column; // visible column
        int row;
    };

    // What the table tells the window.
    void ShowCell(int column, int row);
    void SetTitle(const std::string& title);
    void Close();
    void TableDestroyed();

    // The width a column needs for its headings, its cells and the captions of its row buttons.
    int ColumnWidth(int visibleColumn) const;
    // The least it can do with: its headings without the blanks that widen them, and the widest item of a list.
    int LeastColumnWidth(int visibleColumn) const;
    int HeadingsWidth(const TColumn& column, bool trimmed) const;
    // The width of the row numbers, at least what their heading asks for.
    int RowHeaderWidth() const;
    // The columns' widths with `rows` rows in view, narrowed where the window's room is short (FitColumnWidths).
    std::vector<int> ColumnWidthsFor(int rows) const;
    void ShowColumnWidths(int rows);
    void BuildRowControls(int visibleColumn, TColumn& column);
    void TrackControl(QWidget* control, int visibleColumn, int row);
    void ShowCellText(int visibleColumn, int row);
    // The column's heading and the row, by which a screen reader names a cell.
    QString CellPlace(int visibleColumn, int row) const;
    // Names a row's list or button, and the cell under it, by the cell's place and what the control shows.
    void NameControlCell(int visibleColumn, int row);
    // Tells a screen reader that the cell has the focus.
    void AnnounceCell(int visibleColumn, int row);
    void RefreshTextCells();
    void UpdateButtons();
    void SizeToWholeCells();
    // The grid's size with `rows` rows in view.
    QSize GridSize(int rows) const;
    // The height of what the window shows besides the grid and the notes.
    int HeightBesideGridAndNotes();
    int NotesLeastHeight() const;
    // Shares the window's height between the grid's rows and the notes.
    void FitRowsToHeight();
    // The height the content is laid out in: the window's, or the content's least where the window is
    // lower and the content scrolls.
    int ContentHeight() const;
    void CellEdited(QTableWidgetItem* item);
    // Keeps the refused text in its cell, tells the user why and brings the focus back to the cell.
    void Refuse(Cell cell, const QString& text, std::string message, MessageKind kind);
    void TellRefusal() const;
    void CurrentCellMoved(int row, int column);
    void ReturnToRefusedCell();
    // Escape over a cell that holds refused text brings back the value the column holds.
    bool RestoreRefusedCell();
    void EnterPressed();
    // The cell the user is on: the cell of the focused list or button, else the grid's current cell.
    std::optional<Cell> FocusCell() const;
    // Makes the cell current: a list or button cell by giving its control the focus.
    void GoToCell(Cell cell);
    // Moves on an arrow key, Tab or Backtab; false for Tab past the last cell (Backtab before the first).
    bool Navigate(int key);
    // Whether the window has a control besides the grid that Tab reaches.
    bool HasControlBesideGrid() const;
    // Keys on a row's list or button; true when taken.
    bool ControlKey(QWidget& control, QKeyEvent& event);
    int CurrentDataRow() const;
    // Insert and Delete: the current row must be a data row.
    void ChangeCurrentRow(const std::function<void(int)>& change);
    void Detach();
    // The window that holds the editor: its MDI child window, or the editor itself.
    QWidget* Host() const;
    // The widest content the window may have: what the main window's child area, or the screen, leaves
    // inside the window's frame and margins.
    int RoomWidth() const;

    TGridTable* data_;
    bool modal_;
    bool filling_ = false;
    bool closingWithoutCheck_ = false;
    int headingRows_ = 0;
    // Rows the window is designed to show; how many show depends on its height too.
    int rowsVisible_ = 0;
    int rowsShown_ = 0;
    // The width the columns were fitted in when the window took its size: rows shown later, with a scroll bar
    // or without, share that width and the window keeps its own.
    int columnRoom_ = 0;
    std::optional<Cell> refused_;
    // The cell of the per-row control that has the focus, which stands for the current cell.
    std::optional<Cell> controlCell_;
    QString refusedText_;
    std::string refusalMessage_;
    MessageKind refusalKind_ = MessageKind::Information;
    // Refusals told so far, so that a commit tells no refusal twice.
    int refusalsTold_ = 0;

    QVBoxLayout* mainLayout_ = nullptr;
    QScrollArea* body_ = nullptr;  // the scrolling body that holds the content
    QHBoxLayout* rowButtons_ = nullptr;
    EditorGrid* grid_ = nullptr;
    QLabel* topLeft_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnIns_ = nullptr;
    QPushButton* btnDel_ = nullptr;
    NotesArea* notes_ = nullptr;
    QLabel* lblComments_ = nullptr;
    QLabel* imgHelp_ = nullptr;
};

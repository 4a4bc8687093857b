#include "components/ui/TableEditor.h"

#include "components/ui/ScreenFit.h"
#include "components/ui/TableWindows.h"

#include "components/Exceptions.h"
#include "components/grid/GridColumn.h"
#include "components/grid/GridEnumColumn.h"
#include "components/grid/GridTable.h"
#include "components/grid/GridTableColumn.h"
#include "components/numbers/TextFormat.h"
#include "components/UserErrorText.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

// The cell (visible column, row) under a per-row control.
constexpr const char* ControlCellProperty = "editorCell";

// Remembers the cell editor it opened, so the window can commit it before it closes.
class TrackingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        editor_ = editor;
        return editor;
    }
    QWidget* OpenEditor() const { return editor_; }

private:
    mutable QPointer<QWidget> editor_;
};

bool IsArrowKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

Qt::KeyboardModifiers ModifiersOf(const QKeyEvent& event)
{
    return event.modifiers() & ~Qt::KeypadModifier;
}

QString JoinedHeading(const TColumn& column, int headingRows)
{
    QStringList lines;
    for (int line = 0; line < headingRows; ++line)
        lines << (line < column.DisplayHeadingCount() ? QString::fromStdString(column.GetDisplayHeadings(line)) : QString());
    return lines.join('\n');
}

} // namespace

// The comments and the help picture below the grid: they scroll where the window gives its height to
// the rows, and ask for their whole width.
class NotesArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? QSize(widget()->sizeHint().width() + frame + verticalScrollBar()->sizeHint().width(),
                                WholeHeight())
                        : QScrollArea::sizeHint();
    }
    QSize minimumSizeHint() const override { return QSize(0, 0); }
    // The height that shows all of the notes at the area's width.
    int WholeHeight() const
    {
        const QWidget* body = widget();
        if (!body)
            return 0;
        const int width = viewport()->width();
        const int height = body->hasHeightForWidth() && isVisible() && width > 0 ? body->heightForWidth(width)
                                                                                 : body->sizeHint().height();
        return height + 2 * frameWidth();
    }
};

EditorGrid::EditorGrid(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new TrackingDelegate(this));
}

void EditorGrid::SetWholeCellSize(QSize size)
{
    wholeCellSize_ = size;
    updateGeometry();
}

QSize EditorGrid::sizeHint() const
{
    return wholeCellSize_.isValid() ? wholeCellSize_ : QTableWidget::sizeHint();
}

QSize EditorGrid::minimumSizeHint() const
{
    return wholeCellSize_.isValid() ? wholeCellSize_ : QTableWidget::minimumSizeHint();
}

void EditorGrid::CommitOpenEditor()
{
    auto* delegate = static_cast<TrackingDelegate*>(itemDelegate());
    QWidget* editor = delegate->OpenEditor();
    // A released editor is hidden until it is deleted.
    if (editor && editor->isVisible() && state() == QAbstractItemView::EditingState) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void EditorGrid::DiscardOpenEditor()
{
    auto* delegate = static_cast<TrackingDelegate*>(itemDelegate());
    QWidget* editor = delegate->OpenEditor();
    if (editor && editor->isVisible() && state() == QAbstractItemView::EditingState)
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void EditorGrid::FocusBeyond(bool next)
{
    setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // The item view's own step would stay within the grid's cells.
    QAbstractScrollArea::focusNextPrevChild(next);
}

void EditorGrid::keyboardSearch(const QString&)
{
    // Typed text belongs to the current cell: no key moves to a row whose text starts with it.
}

bool EditorGrid::StartEntry(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QModelIndex index = currentIndex();
    if (!index.isValid() || !(index.flags() & Qt::ItemIsEditable))
        return true;
    if (edit(index, AnyKeyPressed, event))
        return true;
    // A click on the current cell makes the view wait to tell it from a double click before it opens the
    // cell editor, and refuses to open one meanwhile; a key typed in that time opens it at once, as a
    // double click would, and becomes its first character.
    if (!edit(index, DoubleClicked, nullptr))
        return true;
    auto* delegate = static_cast<TrackingDelegate*>(itemDelegate());
    if (QWidget* editor = delegate->OpenEditor())
        QApplication::sendEvent(editor->focusProxy() ? editor->focusProxy() : editor, event);
    return true;
}

void EditorGrid::keyPressEvent(QKeyEvent* event)
{
    if (state() != QAbstractItemView::EditingState && StartEntry(event)) {
        event->accept();
        return;
    }
    const bool tab = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                     !(ModifiersOf(*event) & (Qt::ControlModifier | Qt::AltModifier));
    const bool arrow = IsArrowKey(event->key()) && ModifiersOf(*event) == Qt::NoModifier;
    if ((tab || arrow) && state() != QAbstractItemView::EditingState && onNavigate) {
        const int key = event->key() == Qt::Key_Tab && (ModifiersOf(*event) & Qt::ShiftModifier) ? Qt::Key_Backtab
                                                                                                 : event->key();
        if (onNavigate(key))
            event->accept();
        else
            event->ignore();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != QAbstractItemView::EditingState) {
        event->accept();
        if (onEnter)
            onEnter();
        return;
    }
    if (event->key() == Qt::Key_Escape && state() != QAbstractItemView::EditingState && onEscape && onEscape()) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void EditorGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab in a cell editor goes on as Tab on the cell does, through the cells of lists and buttons too.
    if ((hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) && onNavigate) {
        const bool next = hint == QAbstractItemDelegate::EditNextItem;
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (!onNavigate(next ? Qt::Key_Tab : Qt::Key_Backtab))
            FocusBeyond(next);
        return;
    }
    QTableWidget::closeEditor(editor, hint);
    // The delegate ends an edit with this hint when Enter was typed in the cell editor, and with the
    // revert hint for Escape.
    if (hint == QAbstractItemDelegate::SubmitModelCache && onEnter)
        onEnter();
    if (hint == QAbstractItemDelegate::RevertModelCache && onEscape)
        onEscape();
}

TableEditor::TableEditor(TGridTable& table, bool modal, QWidget* parent) : QDialog(parent), data_(&table), modal_(modal)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The content's least size is its own (`SizeToWholeCells`): it shows fewer rows and scrolls its notes
    // where it is smaller than its content. A workspace lower still, as on a laptop at a large display
    // scale, holds a window smaller than that least size too: there the whole content scrolls, so that the
    // window fits and every button can be reached.
    mainLayout_ = new QVBoxLayout;
    mainLayout_->setSizeConstraint(QLayout::SetNoConstraint);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    grid_ = new EditorGrid(this);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    grid_->setCornerButtonEnabled(false);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Headings keep the font their width is measured in: a bold current heading would not fit its column.
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->verticalHeader()->setHighlightSections(false);
    topLeft_ = new QLabel(grid_);
    topLeft_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    topLeft_->setAttribute(Qt::WA_TransparentForMouseEvents);
    mainLayout_->addWidget(grid_, 0, Qt::AlignLeft | Qt::AlignTop);

    rowButtons_ = new QHBoxLayout;
    btnAdd_ = new QPushButton(tr("&Add Row"), this);
    btnIns_ = new QPushButton(tr("&Insert Row"), this);
    btnDel_ = new QPushButton(tr("&Delete Row"), this);
    for (QPushButton* button : {btnAdd_, btnIns_, btnDel_}) {
        // Enter belongs to the grid: no button of the window is a default button.
        button->setAutoDefault(false);
        rowButtons_->addWidget(button);
    }
    rowButtons_->addStretch();
    mainLayout_->addLayout(rowButtons_);

    notes_ = new NotesArea(this);
    notes_->setFrameShape(QFrame::NoFrame);
    // The notes take no keys: Tab from the grid's last cell goes past them, to where a key typed next lands.
    notes_->setFocusPolicy(Qt::NoFocus);
    notes_->setWidgetResizable(true);
    auto* notesBody = new QWidget;
    auto* notesLayout = new QVBoxLayout(notesBody);
    notesLayout->setContentsMargins(0, 0, 0, 0);
    lblComments_ = new QLabel(notesBody);
    imgHelp_ = new QLabel(notesBody);
    notesLayout->addWidget(lblComments_);
    notesLayout->addWidget(imgHelp_);
    notesLayout->addStretch();
    notes_->setWidget(notesBody);
    mainLayout_->addWidget(notes_);
    mainLayout_->addStretch();
    body_ = qobject_cast<QScrollArea*>(ScrollingBody(mainLayout_, this));
    window->addWidget(body_, 1);

    connect(btnAdd_, &QPushButton::clicked, this, [this] { RunGuarded([this] { AddRowClick(); }); });
    connect(btnIns_, &QPushButton::clicked, this, [this] { RunGuarded([this] { InsertRowClick(); }); });
    connect(btnDel_, &QPushButton::clicked, this, [this] { RunGuarded([this] { DeleteRowClick(); }); });
    // A click on a row's number makes that row current, as a click on one of its cells does: the row that Insert
    // Row and Delete Row act on.
    connect(grid_->verticalHeader(), &QHeaderView::sectionClicked, this, [this](int row) { RowNumberClicked(row); });
    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { CellEdited(item); });
    connect(grid_, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { CurrentCellMoved(row, column); });
    grid_->onEnter = [this] { EnterPressed(); };
    grid_->onNavigate = [this](int key) { return Navigate(key); };
    grid_->installEventFilter(this);
    grid_->onEscape = [this] { return RestoreRefusedCell(); };
}

TableEditor::~TableEditor()
{
    Detach();
}

void TableEditor::Open()
{
    data_->AttachView(this, {[this] { Fill(); }, [this](int column, int row) { ShowCell(column, row); },
                             [this](const std::string& title) { SetTitle(title); }, [this] { Close(); },
                             [this] { TableDestroyed(); }});
    data_->SetRowCount(std::max(data_->RowCount(), data_->MinRows()));
    setWindowTitle(QString::fromStdString(data_->WindowTitle()));
    const int m = Margin();
    mainLayout_->setContentsMargins(m, m, m, m);
    mainLayout_->setSpacing(m);
    rowButtons_->setSpacing(m);
    // The comments keep their lines, which the table holds separated by carriage returns.
    lblComments_->setText(QString::fromStdString(data_->Comments()).replace('\r', '\n'));
    lblComments_->setVisible(!data_->Comments().empty());
    // Each line of the comments keeps its place; a line longer than the room wraps within it.
    lblComments_->setWordWrap(true);
    int widestLine = 0;
    for (const QString& line : lblComments_->text().split('\n'))
        widestLine = std::max(widestLine, lblComments_->fontMetrics().horizontalAdvance(line));
    // Beside the scroll bar of notes that scroll.
    lblComments_->setMinimumWidth(std::min(widestLine + 2, RoomWidth() - notes_->verticalScrollBar()->sizeHint().width()));
    QPixmap picture;
    if (!data_->HelpPicture().empty())
        picture.load(":/help/" + QString::fromStdString(data_->HelpPicture()));
    imgHelp_->setPixmap(picture);
    // No rule can read a name off a picture: the table says what it shows.
    imgHelp_->setAccessibleName(QString::fromStdString(data_->HelpPictureName()));
    imgHelp_->setVisible(!picture.isNull());
    notes_->setVisible(!data_->Comments().empty() || !picture.isNull());
    notes_->widget()->layout()->setSpacing(m);
    rowsVisible_ = InitialRowsVisible(data_->RowCount(), ChartShown());
    Fill();
    // The keyboard starts on the first cell.
    if (data_->RowCount() > 0 && data_->VisibleColumnCount() > 0)
        GoToCell(Cell{0, 0});
}

int TableEditor::Margin() const
{
    return std::max(1, logicalDpiX() / 20);
}

bool TableEditor::ChartShown() const
{
    return false;
}

void TableEditor::RunGuarded(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EAssignError& e) {
        Services::Messages().Information(e.what());
    } catch (const std::exception& e) {
        Services::Messages().Error(UserErrorText(e));
    }
}

QWidget* TableEditor::CellControl(int visibleColumn, int row) const
{
    return grid_->cellWidget(row, visibleColumn);
}

void TableEditor::Fill()
{
    if (!data_)
        return;
    filling_ = true;
    refused_.reset();
    const QSignalBlocker blocker(grid_);
    headingRows_ = data_->HeadingRows();
    const int columns = data_->VisibleColumnCount();
    const int rows = data_->RowCount();
    rowsVisible_ = std::min(rowsVisible_, rows);

    const int currentRow = grid_->currentRow();
    const int currentColumn = grid_->currentColumn();
    // The cells are rebuilt from the values: an open cell editor goes with them.
    grid_->DiscardOpenEditor();
    grid_->clear();
    grid_->setRowCount(0);
    grid_->setColumnCount(columns);
    grid_->setRowCount(rows);

    QStringList rowNumbers;
    for (int r = 0; r < rows; ++r)
        rowNumbers << QString::fromStdString(RowNumberText(r, data_->RowGroup()));
    grid_->setVerticalHeaderLabels(rowNumbers);

    const QFontMetrics metrics = grid_->horizontalHeader()->fontMetrics();
    const int headerPadding = 2 * grid_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid_) + 2;
    QStringList headings;
    for (int k = 0; k < columns; ++k) {
        TColumn& column = data_->VisibleColumn(k);
        headings << JoinedHeading(column, headingRows_);
        grid_->setColumnWidth(k, ColumnWidth(k));
        for (int r = 0; r < rows; ++r) {
            auto* item = new QTableWidgetItem;
            if (column.HasControl())
                item->setFlags(Qt::NoItemFlags);
            else if (data_->ReadOnly())
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            grid_->setItem(r, k, item);
        }
        if (column.HasControl())
            BuildRowControls(k, column);
        else
            for (int r = 0; r < rows; ++r)
                ShowCellText(k, r);
    }
    grid_->setHorizontalHeaderLabels(headings);
    topLeft_->setText(QString::fromStdString(data_->TopLeft()));
    grid_->verticalHeader()->setMinimumWidth(
        std::max(metrics.horizontalAdvance(topLeft_->text() + "  ") + headerPadding, logicalDpiX() / 3));

    // Insert and Delete act on the current row: it stays current across a rebuild.
    if (currentRow >= 0 && currentColumn >= 0 && rows > 0 && columns > 0)
        grid_->setCurrentCell(std::min(currentRow, rows - 1), std::min(currentColumn, columns - 1));
    if (controlCell_) {
        if (rows > 0 && columns > 0)
            controlCell_ = Cell{std::min(controlCell_->column, columns - 1), std::min(controlCell_->row, rows - 1)};
        else
            controlCell_.reset();
    }

    UpdateButtons();
    filling_ = false;
    SizeToWholeCells();
    ValuesChanged();
}

int TableEditor::HeadingsWidth(const TColumn& column, bool trimmed) const
{
    const QFontMetrics metrics = grid_->horizontalHeader()->fontMetrics();
    const int headerPadding = 2 * grid_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid_) + 2;
    int width = 0;
    for (int line = 0; line < column.DisplayHeadingCount(); ++line) {
        QString heading = QString::fromStdString(column.GetDisplayHeadings(line));
        if (trimmed)
            heading = heading.trimmed();
        width = std::max(width, metrics.horizontalAdvance(heading + "  ") + headerPadding);
    }
    return width;
}

int TableEditor::ColumnWidth(int visibleColumn) const
{
    TColumn& column = data_->VisibleColumn(visibleColumn);
    int width = std::max(column.MinimumWidth(logicalDpiX()), HeadingsWidth(column, false));
    // A nested-table column is as wide as its widest row button, whose caption names the table it opens.
    if (column.Kind() == ColumnKind::Table) {
        const int buttonPadding = 2 * grid_->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, grid_) + 8;
        for (int r = 0; r < data_->RowCount(); ++r)
            width = std::max(width, grid_->fontMetrics().horizontalAdvance(QString::fromStdString(
                                        static_cast<TTableColumn&>(column).RowCaption(r))) +
                                        buttonPadding);
    }
    return width;
}

int TableEditor::LeastColumnWidth(int visibleColumn) const
{
    TColumn& column = data_->VisibleColumn(visibleColumn);
    // A row button's caption names the table it opens: it stays whole.
    if (column.Kind() == ColumnKind::Table)
        return ColumnWidth(visibleColumn);
    int width = std::max(column.MinimumWidth(logicalDpiX()), HeadingsWidth(column, true));
    if (column.Kind() == ColumnKind::Enum && grid_->rowCount() > 0)
        if (const QWidget* list = grid_->cellWidget(0, visibleColumn))
            width = std::max(width, list->sizeHint().width());
    return std::min(width, ColumnWidth(visibleColumn));
}

int TableEditor::RowHeaderWidth() const
{
    return std::max(grid_->verticalHeader()->sizeHint().width(), grid_->verticalHeader()->minimumWidth());
}

std::vector<int> TableEditor::ColumnWidthsFor(int rows) const
{
    std::vector<int> designed, least;
    for (int k = 0; k < grid_->columnCount(); ++k) {
        designed.push_back(ColumnWidth(k));
        least.push_back(LeastColumnWidth(k));
    }
    int room = (columnRoom_ > 0 ? columnRoom_ : RoomWidth()) - 2 * grid_->frameWidth() - RowHeaderWidth();
    if (rows < grid_->rowCount())
        room -= grid_->verticalScrollBar()->sizeHint().width();
    return FitColumnWidths(designed, least, room);
}

void TableEditor::ShowColumnWidths(int rows)
{
    const std::vector<int> widths = ColumnWidthsFor(rows);
    for (int k = 0; k < static_cast<int>(widths.size()); ++k)
        if (grid_->columnWidth(k) != widths[static_cast<std::size_t>(k)])
            grid_->setColumnWidth(k, widths[static_cast<std::size_t>(k)]);
}

void TableEditor::BuildRowControls(int visibleColumn, TColumn& column)
{
    const int rows = data_->RowCount();
    if (column.Kind() == ColumnKind::Enum) {
        auto& enumColumn = static_cast<TEnumColumn&>(column);
        QStringList names;
        for (const std::string& name : enumColumn.Names())
            names << QString::fromStdString(name);
        for (int r = 0; r < rows; ++r) {
            auto* combo = new QComboBox;
            // The wheel passing over a row's list neither changes it nor gives it the focus, which would
            // make its row the one that Insert and Delete act on; Tab reaches it as a cell of the grid.
            combo->setFocusPolicy(Qt::ClickFocus);
            combo->addItems(names);
            combo->setMaxVisibleItems(11);
            combo->setCurrentIndex(enumColumn.GetIntValue(r) - 1);
            connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, &enumColumn, r](int index) {
                if (filling_)
                    return;
                RunGuarded([&] {
                    if (index < 0 || index + 1 == enumColumn.GetIntValue(r))
                        return;
                    if (data_->TypeChangeDiscards(r, index + 1) &&
                        Services::Messages().Confirm(FormatText(data_->TypeChangeQuestion(), {r + 1}),
                                                     MessageButtons::OkCancel) != MessageAnswer::Ok) {
                        const QSignalBlocker blocker(combo);
                        combo->setCurrentIndex(enumColumn.GetIntValue(r) - 1);
                        return;
                    }
                    enumColumn.SetIntValue(r, index + 1);
                    data_->SetChanged(true);
                });
            });
            connect(combo, &QComboBox::currentIndexChanged, this, [this, visibleColumn, r] { NameControlCell(visibleColumn, r); });
            combo->setEnabled(!data_->ReadOnly());
            TrackControl(combo, visibleColumn, r);
            grid_->setCellWidget(r, visibleColumn, combo);
            NameControlCell(visibleColumn, r);
        }
    } else if (column.Kind() == ColumnKind::Table) {
        auto& tableColumn = static_cast<TTableColumn&>(column);
        for (int r = 0; r < rows; ++r) {
            auto* button = new QPushButton(QString::fromStdString(tableColumn.RowCaption(r)));
            button->setAutoDefault(false);
            button->setFocusPolicy(Qt::ClickFocus);
            // Over a modal window a window of its own could not be used: the nested table is modal too,
            // whatever the family of either table.
            connect(button, &QPushButton::clicked, this, [this, &tableColumn, r] {
                RunGuarded([&] {
                    if (TGridTable* nested = tableColumn.GetDataValue(r))
                        ShowTableWindow(*nested, modal_);
                });
            });
            TrackControl(button, visibleColumn, r);
            grid_->setCellWidget(r, visibleColumn, button);
            NameControlCell(visibleColumn, r);
        }
    }
}

void TableEditor::TrackControl(QWidget* control, int visibleColumn, int row)
{
    control->setProperty(ControlCellProperty, QPoint(visibleColumn, row));
    control->installEventFilter(this);
}

bool TableEditor::eventFilter(QObject* watched, QEvent* event)
{
    // The wheel over a row's list scrolls the table: a list changes only when the user opens it or types.
    if (event->type() == QEvent::Wheel && watched->property(ControlCellProperty).isValid()) {
        QApplication::sendEvent(grid_->viewport(), event);
        return true;
    }
    // Entering a row's list or button makes its cell current, so Insert and Delete act on that row.
    if (event->type() == QEvent::FocusIn) {
        const QVariant cell = watched->property(ControlCellProperty);
        if (cell.isValid()) {
            controlCell_ = Cell{cell.toPoint().x(), cell.toPoint().y()};
            // A screen reader here names a list by its choice alone: once the list's own focus is told, the
            // reader is told the cell under it, named by its heading, its row and the choice.
            if (qobject_cast<QComboBox*>(watched))
                QTimer::singleShot(0, this, [this, list = QPointer<QWidget>(static_cast<QWidget*>(watched)), at = *controlCell_] {
                    if (list && list->hasFocus())
                        AnnounceCell(at.column, at.row);
                });
            // The list or button that stands for the current cell is drawn as the current cell is.
            auto* control = static_cast<QWidget*>(watched);
            QPalette current = control->palette();
            current.setColor(QPalette::Button, current.color(QPalette::Highlight));
            current.setColor(QPalette::ButtonText, current.color(QPalette::HighlightedText));
            control->setPalette(current);
        } else if (watched == grid_) {
            controlCell_.reset();
            // The current cell looks current again with the focus back in the grid.
            if (grid_->currentIndex().isValid() && !grid_->selectionModel()->isSelected(grid_->currentIndex()))
                grid_->selectionModel()->select(grid_->currentIndex(), QItemSelectionModel::ClearAndSelect);
        }
    }
    // The current cell looks current only while the grid has the focus: left for another control of the
    // window, it gives up its highlight, as a row's list or button does. Another window, a menu or a
    // message box over the grid leaves it as it is.
    if (event->type() == QEvent::FocusOut && watched == grid_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* focus = QApplication::focusWidget();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
            focus && focus != grid_ && !grid_->isAncestorOf(focus) && !focus->property(ControlCellProperty).isValid())
            grid_->clearSelection();
    }
    if (event->type() == QEvent::FocusOut && watched->property(ControlCellProperty).isValid() &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        static_cast<QWidget*>(watched)->setPalette(QPalette());
    if (event->type() == QEvent::KeyPress && watched->property(ControlCellProperty).isValid() &&
        ControlKey(*static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TableEditor::ShowCellText(int visibleColumn, int row)
{
    QTableWidgetItem* item = grid_->item(row, visibleColumn);
    if (!item)
        return;
    TColumn& column = data_->VisibleColumn(visibleColumn);
    const QString text = QString::fromStdString(column.GetStringValue(row));
    const QSignalBlocker blocker(grid_);
    item->setText(text);
    // A screen reader names a cell by its column's heading and its row, and reads its value after them,
    // so that an empty cell is named too.
    const QString place = CellPlace(visibleColumn, row);
    item->setData(Qt::AccessibleTextRole, text.isEmpty() ? place : place + ": " + text);
}

QString TableEditor::CellPlace(int visibleColumn, int row) const
{
    return JoinedHeading(data_->VisibleColumn(visibleColumn), headingRows_).simplified() + ", " +
           QString::fromStdString(RowNumberText(row, data_->RowGroup())).simplified();
}

void TableEditor::NameControlCell(int visibleColumn, int row)
{
    QWidget* control = CellControl(visibleColumn, row);
    QTableWidgetItem* item = grid_->item(row, visibleColumn);
    if (!control || !item)
        return;
    const QString place = CellPlace(visibleColumn, row);
    auto* list = qobject_cast<QComboBox*>(control);
    const QString shown = list ? list->currentText() : static_cast<QAbstractButton*>(control)->text();
    const QString named = shown.isEmpty() ? place : place + ": " + shown;
    // A list reads its choice as its value after its name; a button has only its name.
    control->setAccessibleName(list ? place : named);
    // A walk through the table's cells finds the cell under the control named as the control is.
    item->setData(Qt::AccessibleTextRole, named);
}

void TableEditor::AnnounceCell(int visibleColumn, int row)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid_);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells ? cells->cellAt(row, visibleColumn) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent event(grid_, QAccessible::Focus);
    event.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&event);
}

void TableEditor::RefreshTextCells()
{
    for (int k = 0; k < data_->VisibleColumnCount(); ++k) {
        if (data_->VisibleColumn(k).HasControl())
            continue;
        for (int r = 0; r < data_->RowCount(); ++r)
            ShowCellText(k, r);
    }
}

void TableEditor::UpdateButtons()
{
    const RowButtonStates states = RowButtons(data_->MinRows(), data_->MaxRows(), data_->RowCount());
    for (QPushButton* button : {btnAdd_, btnIns_, btnDel_})
        button->setVisible(states.visible && !data_->ReadOnly());
    btnAdd_->setEnabled(states.addEnabled);
    btnIns_->setEnabled(states.addEnabled);
    btnDel_->setEnabled(states.deleteEnabled);
}

QSize TableEditor::GridSize(int rows) const
{
    const int frame = 2 * grid_->frameWidth();
    const int headerHeight = grid_->horizontalHeader()->sizeHint().height();
    int width = frame + RowHeaderWidth();
    for (const int column : ColumnWidthsFor(rows))
        width += column;
    if (rows < grid_->rowCount())
        width += grid_->verticalScrollBar()->sizeHint().width();
    int height = frame + headerHeight + std::max(rows, 1) * grid_->verticalHeader()->defaultSectionSize();
    // Columns beyond the room scroll, so that the window and its close box stay within reach.
    if (width > RoomWidth()) {
        width = RoomWidth();
        height += grid_->horizontalScrollBar()->sizeHint().height();
    }
    return {width, height};
}

int TableEditor::HeightBesideGridAndNotes()
{
    mainLayout_->invalidate();
    const int notes = notes_->isVisibleTo(this) ? notes_->maximumHeight() : 0;
    return mainLayout_->sizeHint().height() - grid_->sizeHint().height() - notes;
}

int TableEditor::NotesLeastHeight() const
{
    // A few lines of the comments stay in view, to tell that the notes scroll.
    return std::min(notes_->WholeHeight(), 3 * lblComments_->fontMetrics().lineSpacing() + 2 * notes_->frameWidth());
}

void TableEditor::SizeToWholeCells()
{
    grid_->horizontalHeader()->adjustSize();
    rowsShown_ = rowsVisible_;
    columnRoom_ = RoomWidth();
    ShowColumnWidths(rowsShown_);
    grid_->SetWholeCellSize(GridSize(rowsShown_));
    notes_->setFixedHeight(notes_->WholeHeight());
    topLeft_->setGeometry(grid_->frameWidth(), grid_->frameWidth(), RowHeaderWidth(),
                          grid_->horizontalHeader()->sizeHint().height());
    topLeft_->raise();
    // At its least the window shows one row and a few lines of its notes.
    const int beside = HeightBesideGridAndNotes();
    const int notesLeast = notes_->isVisibleTo(this) ? NotesLeastHeight() : 0;
    mainLayout_->parentWidget()->setMinimumSize(mainLayout_->minimumSize().width(),
                                                beside + GridSize(std::min(1, data_->RowCount())).height() + notesLeast);
    // The window's layout keeps the body's size from before the content changed, until it is told.
    body_->updateGeometry();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        layout()->activate();
        if (!sub->isMaximized()) {
            sub->adjustSize();
            // A window taller than the child area shows what of its notes and rows the area has room for.
            if (sub->mdiArea() && sub->height() > sub->mdiArea()->viewport()->height())
                sub->resize(sub->width(), sub->mdiArea()->viewport()->height());
        }
    } else {
        layout()->activate();
        adjustSize();
    }
    FitRowsToHeight();
}

void TableEditor::FitRowsToHeight()
{
    if (!data_ || filling_)
        return;
    const int rowHeight = grid_->verticalHeader()->defaultSectionSize();
    const int beside = HeightBesideGridAndNotes();
    const bool notesShown = notes_->isVisibleTo(this);
    const int whole = notesShown ? notes_->WholeHeight() : 0;
    const int least = notesShown ? NotesLeastHeight() : 0;
    HeightShare share{rowsShown_, whole};
    // The grid's frame, headings and scroll bars take the same height for any number of rows but none; the
    // vertical scroll bar can bring the horizontal one, so the share is taken again when it does.
    for (int pass = 0; pass < 2; ++pass) {
        const int gridBeside = GridSize(share.rows).height() - std::max(share.rows, 1) * rowHeight;
        share = ::ShareHeight(ContentHeight() - beside - gridBeside, rowHeight, rowsVisible_, data_->RowCount(), least, whole);
    }
    rowsShown_ = share.rows;
    ShowColumnWidths(rowsShown_);
    grid_->SetWholeCellSize(GridSize(rowsShown_));
    if (notesShown)
        notes_->setFixedHeight(share.notesHeight);
    body_->updateGeometry();
}

int TableEditor::ContentHeight() const
{
    return std::max(height(), mainLayout_->parentWidget()->minimumHeight());
}

void TableEditor::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FitRowsToHeight();
}

void TableEditor::CellEdited(QTableWidgetItem* item)
{
    if (filling_ || !data_)
        return;
    const int k = item->column();
    const int row = item->row();
    const bool refusedHere = refused_ && refused_->column == k && refused_->row == row;
    // A cell under a list or a button shows no text, and text that reads as the column's value is no edit,
    // so moving through cells without typing never rewrites a value.
    const TColumn& shown = data_->VisibleColumn(k);
    if (shown.HasControl())
        return;
    const std::string typed = item->text().toStdString();
    const int column = data_->IndexOf(&shown);
    if (typed == shown.GetStringValue(row)) {
        if (refusedHere)
            refused_.reset();
        return;
    }
    try {
        data_->CommitCellText(column, row, typed);
        refused_.reset();
        RefreshTextCells();
        ValuesChanged();
    } catch (const EAssignError& e) {
        Refuse(Cell{k, row}, item->text(), e.what(), MessageKind::Information);
    } catch (const EMathError& e) {
        // A number beyond the range of numbers is refused as a text that is no number is, though its
        // message is the general error's: the cell keeps it, and the focus, until it is mended or Escape
        // brings back the stored value.
        Refuse(Cell{k, row}, item->text(), e.what(), MessageKind::Error);
    } catch (const std::exception& e) {
        Services::Messages().Error(UserErrorText(e));
    }
}

void TableEditor::Refuse(Cell cell, const QString& text, std::string message, MessageKind kind)
{
    refused_ = cell;
    refusedText_ = text;
    refusalMessage_ = std::move(message);
    refusalKind_ = kind;
    ++refusalsTold_;
    TellRefusal();
    QTimer::singleShot(0, this, [this] { ReturnToRefusedCell(); });
}

void TableEditor::TellRefusal() const
{
    Services::Messages().Show(refusalKind_, refusalMessage_, MessageButtons::Ok, {});
}

void TableEditor::CurrentCellMoved(int row, int column)
{
    if (filling_)
        return;
    controlCell_.reset();
    if (!refused_)
        return;
    if (refused_->row != row || refused_->column != column)
        QTimer::singleShot(0, this, [this] { ReturnToRefusedCell(); });
}

void TableEditor::ReturnToRefusedCell()
{
    if (!refused_)
        return;
    // Left for another window, a window that is not modal comes back to the front.
    if (!modal_ && !Host()->isActiveWindow())
        BringToFront();
    grid_->setCurrentCell(refused_->row, refused_->column);
    grid_->setFocus(Qt::OtherFocusReason);
    if (QTableWidgetItem* item = grid_->item(refused_->row, refused_->column);
        item && !grid_->IsEditing())
        grid_->editItem(item);
}

bool TableEditor::RestoreRefusedCell()
{
    if (!data_ || !refused_ || grid_->currentRow() != refused_->row || grid_->currentColumn() != refused_->column)
        return false;
    const Cell cell = *refused_;
    refused_.reset();
    ShowCellText(cell.column, cell.row);
    return true;
}

bool TableEditor::CommitCell(bool retellRefusal)
{
    if (!data_)
        return true;
    const int toldBefore = refusalsTold_;
    grid_->CommitOpenEditor();
    if (refused_) {
        // The user was told about this text already; a text edited since is offered again.
        QTableWidgetItem* item = grid_->item(refused_->row, refused_->column);
        if (item && item->text() != refusedText_)
            CellEdited(item);
        if (refused_)
            ReturnToRefusedCell();
        if (refused_ && retellRefusal && refusalsTold_ == toldBefore)
            TellRefusal();
    }
    return !refused_;
}

void TableEditor::EnterPressed()
{
    if (!data_ || refused_)
        return;
    const int columns = data_->VisibleColumnCount();
    const int rows = data_->RowCount();
    if (columns == 0 || rows == 0)
        return;
    const Cell from = FocusCell().value_or(Cell{0, 0});
    EditorCell cell{from.column, from.row};
    // Cells under drop-down lists and buttons take no text: the walk passes over them.
    for (int step = 0; step < columns * rows; ++step) {
        cell = NextEnterCell(cell, columns, rows);
        if (!data_->VisibleColumn(cell.column).HasControl()) {
            GoToCell(Cell{cell.column, cell.row});
            return;
        }
    }
}

std::optional<TableEditor::Cell> TableEditor::FocusCell() const
{
    if (controlCell_)
        return controlCell_;
    if (grid_->currentRow() >= 0 && grid_->currentColumn() >= 0)
        return Cell{grid_->currentColumn(), grid_->currentRow()};
    return std::nullopt;
}

void TableEditor::GoToCell(Cell cell)
{
    if (QWidget* control = CellControl(cell.column, cell.row)) {
        grid_->scrollTo(grid_->model()->index(cell.row, cell.column));
        // One cell looks current: the grid's last text cell gives up its highlight.
        grid_->clearSelection();
        control->setFocus(Qt::TabFocusReason);
        controlCell_ = cell;
        return;
    }
    // From a list or button, the grid's focus names the grid, not its cell: the reader is told the cell after it.
    const bool fromControl = !grid_->hasFocus();
    grid_->setCurrentCell(cell.row, cell.column);
    grid_->setFocus(Qt::TabFocusReason);
    controlCell_.reset();
    if (fromControl)
        AnnounceCell(cell.column, cell.row);
}

bool TableEditor::Navigate(int key)
{
    if (!data_)
        return false;
    const int columns = data_->VisibleColumnCount();
    const int rows = data_->RowCount();
    if (columns == 0 || rows == 0)
        return false;
    const std::optional<Cell> from = FocusCell();
    if (!from) {
        GoToCell(Cell{0, 0});
        return true;
    }
    const EditorCell current{from->column, from->row};
    std::optional<EditorCell> to;
    switch (key) {
    case Qt::Key_Tab:
        to = NextTabCell(current, true, columns, rows);
        break;
    case Qt::Key_Backtab:
        to = NextTabCell(current, false, columns, rows);
        break;
    case Qt::Key_Up:
        to = ArrowCell(current, 0, -1, columns, rows);
        break;
    case Qt::Key_Down:
        to = ArrowCell(current, 0, 1, columns, rows);
        break;
    case Qt::Key_Left:
        to = ArrowCell(current, -1, 0, columns, rows);
        break;
    case Qt::Key_Right:
        to = ArrowCell(current, 1, 0, columns, rows);
        break;
    default:
        return false;
    }
    // Tab past the last cell leaves the grid for the window's next control; a window with none wraps to
    // the first cell (Backtab to the last), so that the key typed next lands in a cell.
    if (!to && (key == Qt::Key_Tab || key == Qt::Key_Backtab) && !HasControlBesideGrid())
        to = key == Qt::Key_Tab ? EditorCell{0, 0} : EditorCell{columns - 1, rows - 1};
    if (!to)
        return false;
    GoToCell(Cell{to->column, to->row});
    return true;
}

bool TableEditor::HasControlBesideGrid() const
{
    // As Tab passes them: a widget that hands its focus to another (a view's viewport) is passed over.
    for (const QWidget* widget : findChildren<QWidget*>())
        if (widget != grid_ && !grid_->isAncestorOf(widget) && !widget->focusProxy() &&
            (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isEnabled() && widget->isVisibleTo(this))
            return true;
    return false;
}

bool TableEditor::ControlKey(QWidget& control, QKeyEvent& event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = ModifiersOf(event);
    auto* list = qobject_cast<QComboBox*>(&control);
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        const bool next = key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
        if (!Navigate(next ? Qt::Key_Tab : Qt::Key_Backtab))
            grid_->FocusBeyond(next);
        return true;
    }
    // The arrows move between cells in every column; a list opens with Alt+Down or F4 and changes only when
    // an entry of the opened list is chosen.
    if (IsArrowKey(key) && modifiers == Qt::NoModifier) {
        Navigate(key);
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(&control))
            button->click();
        else
            EnterPressed();
        return true;
    }
    if (!list)
        return false;
    if (key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        return true;
    // A letter opens the list at the first entry it starts, for the user to choose.
    const QString text = event.text();
    if (!text.isEmpty() && text.at(0).isPrint() && text != " " &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        list->showPopup();
        if (list->view())
            QApplication::sendEvent(list->view(), &event);
        return true;
    }
    return false;
}

int TableEditor::CurrentDataRow() const
{
    return controlCell_ ? controlCell_->row : grid_->currentRow();
}

void TableEditor::AddRowClick()
{
    if (!data_ || !CommitCell())
        return;
    rowsVisible_ = RowsVisibleAfterGrowth(rowsVisible_, data_->RowCount(), data_->RowGroup(), ChartShown());
    const int firstNewRow = data_->RowCount();
    data_->AddRowGroup();
    data_->SetChanged(true);
    Fill();
    grid_->scrollToBottom();
    // What is typed next goes into the new row, not over the row that was current: the first cell of the
    // new row that takes text becomes current.
    for (int k = 0; k < grid_->columnCount() && firstNewRow < grid_->rowCount(); ++k)
        if (!CellControl(k, firstNewRow)) {
            grid_->setCurrentCell(firstNewRow, k);
            grid_->setFocus(Qt::OtherFocusReason);
            break;
        }
}

void TableEditor::RowNumberClicked(int row)
{
    if (row < 0 || row >= grid_->rowCount())
        return;
    int column = grid_->currentColumn();
    for (int k = 0; column < 0 && k < grid_->columnCount(); ++k)
        if (!CellControl(k, row))
            column = k;
    if (column < 0)
        column = 0;
    grid_->setCurrentCell(row, column);
    grid_->setFocus(Qt::MouseFocusReason);
}

void TableEditor::InsertRowClick()
{
    ChangeCurrentRow([this](int row) {
        rowsVisible_ = RowsVisibleAfterGrowth(rowsVisible_, data_->RowCount(), data_->RowGroup(), ChartShown());
        data_->InsertRowGroup(row);
    });
}

void TableEditor::DeleteRowClick()
{
    ChangeCurrentRow([this](int row) { data_->DeleteRowGroup(row); });
}

void TableEditor::ChangeCurrentRow(const std::function<void(int)>& change)
{
    if (!data_ || !CommitCell())
        return;
    const int row = CurrentDataRow();
    // Without a current row there is no row to act on.
    if (row < 0 || row >= data_->RowCount())
        return;
    data_->SetChanged(true);
    change(row);
    Fill();
}

void TableEditor::ShowCell(int column, int row)
{
    if (filling_ || !data_)
        return;
    TColumn& c = data_->GetColumn(column);
    if (!c.Visible())
        return;
    const int k = data_->VisibleIndexOf(c);
    if (k < 0 || row < 0 || row >= grid_->rowCount())
        return;
    if (refused_ && refused_->column == k && refused_->row == row)
        refused_.reset();
    if (c.Kind() == ColumnKind::Enum) {
        if (auto* combo = qobject_cast<QComboBox*>(grid_->cellWidget(row, k))) {
            const QSignalBlocker blocker(combo);
            combo->setCurrentIndex(c.GetIntValue(row) - 1);
        }
    } else if (c.Kind() != ColumnKind::Table) {
        ShowCellText(k, row);
    }
    // A new choice in column 0 gives the row a new nested table: its button shows the new caption, whole.
    bool widened = false;
    for (int v = 0; v < data_->VisibleColumnCount(); ++v) {
        TColumn& other = data_->VisibleColumn(v);
        if (other.Kind() != ColumnKind::Table)
            continue;
        if (auto* button = qobject_cast<QPushButton*>(grid_->cellWidget(row, v))) {
            button->setText(QString::fromStdString(static_cast<TTableColumn&>(other).RowCaption(row)));
            NameControlCell(v, row);
        }
        if (const int width = ColumnWidth(v); width > grid_->columnWidth(v)) {
            grid_->setColumnWidth(v, width);
            widened = true;
        }
    }
    if (widened)
        SizeToWholeCells();
    ValuesChanged();
}

void TableEditor::SetTitle(const std::string& title)
{
    setWindowTitle(QString::fromStdString(title));
}

int TableEditor::RoomWidth() const
{
    // Beside the margins, the room the body keeps for its scroll bar.
    const int margins = 2 * Margin() + body_->verticalScrollBar()->sizeHint().width();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub->mdiArea()) {
        const int frame = 2 * sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
        return std::max(logicalDpiX(), sub->mdiArea()->viewport()->width() - frame - margins);
    }
    const QScreen* shown = screen();
    return std::max(logicalDpiX(), (shown ? shown->availableGeometry().width() : 1024) - margins - 16);
}

QWidget* TableEditor::Host() const
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return const_cast<TableEditor*>(this);
}

void TableEditor::BringToFront()
{
    QWidget* host = Host();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(host); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
    host->show();
    host->raise();
    host->activateWindow();
}

void TableEditor::Close()
{
    data_ = nullptr;
    CloseWithoutCheck();
}

void TableEditor::TableDestroyed()
{
    data_ = nullptr;
    CloseWithoutCheck();
}

void TableEditor::CloseWithoutCheck()
{
    closingWithoutCheck_ = true;
    Host()->close();
}

void TableEditor::reject()
{
    Host()->close();
}

// Escape that reaches the window itself, over refused text, brings back the stored value instead of
// closing the window.
void TableEditor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && refused_) {
        grid_->DiscardOpenEditor();
        grid_->setCurrentCell(refused_->row, refused_->column);
        RestoreRefusedCell();
        grid_->setFocus(Qt::OtherFocusReason);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TableEditor::closeEvent(QCloseEvent* event)
{
    if (!closingWithoutCheck_ && data_ && !CommitCell()) {
        event->ignore();
        return;
    }
    Detach();
    event->accept();
}

void TableEditor::Detach()
{
    if (data_) {
        data_->DetachView(this);
        data_ = nullptr;
    }
}


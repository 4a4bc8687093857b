#include "components/ui/TableEditorManager.h"

#include "components/GridTable.h"
#include "components/ui/TableChartEditor.h"
#include "components/ui/TableEditor.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

TableEditorManager::TableEditorManager(QMdiArea* area) : area_(area)
{
}

TableEditor* TableEditorManager::EditorOf(const TGridTable& table)
{
    return dynamic_cast<TableEditor*>(table.View());
}

void TableEditorManager::Open(TGridTable& table, bool modal)
{
    if (TableEditor* open = EditorOf(table)) {
        open->BringToFront();
        return;
    }
    // A modal editor stands over the modal window that opened it, if any, else over the main window.
    QWidget* parent = nullptr;
    if (modal)
        parent = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : parent_.data();
    TableEditor* editor = table.Family() == GridFamily::Chart ? new TableChartEditor(table, modal, parent)
                                                              : new TableEditor(table, modal, parent);
    if (modal) {
        editor->setWindowModality(Qt::ApplicationModal);
        editor->Open();
        if (runner_)
            runner_(*editor);
        else
            editor->exec();
        return;
    }
    if (area_) {
        QMdiSubWindow* sub = area_->addSubWindow(editor);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        editor->Open();
        sub->show();
        sub->adjustSize();
        // The child area's placement goes on to the right with every window: it opens inside the area.
        const QSize room = area_->viewport()->size();
        sub->move(std::clamp(sub->x(), 0, std::max(0, room.width() - sub->width())),
                  std::clamp(sub->y(), 0, std::max(0, room.height() - sub->height())));
        return;
    }
    editor->Open();
    editor->show();
}

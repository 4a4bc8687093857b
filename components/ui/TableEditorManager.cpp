#include "components/ui/TableEditorManager.h"

#include "components/grid/GridTable.h"
#include "components/ui/ScreenFit.h"
#include "components/ui/TableChartEditor.h"
#include "components/ui/TableEditor.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

TableEditorManager::TableEditorManager(QMdiArea* area) : area_(area)
{
}

TableEditor* TableEditorManager::EditorOf(const TGridTable& table)
{
    return dynamic_cast<TableEditor*>(table.View());
}

TableWindowOpener TableEditorManager::Opener()
{
    return [this](TGridTable& table, bool modal) { Open(table, modal); };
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
        // The child area's placement goes on to the right with every window: it opens inside the area,
        // its body scrolling where the area is smaller than the window. An area not shown yet has no size
        // of its own; the window is fitted as the area shows it.
        if (sub->isVisible())
            FitToWorkspace(*sub);
        return;
    }
    editor->Open();
    editor->show();
}

#include "components/ui/ChildWindowKeys.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMetaObject>
#include <QWidget>

namespace {

const QList<QKeySequence>& CloseKeys()
{
    static const QList<QKeySequence> keys{QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_F4)};
    return keys;
}

// A child window's own menu closes it by a key only while the focus stands in it, and would make the key
// ambiguous beside the workspace's: the workspace's alone answers it.
void LeaveTheKeysToTheWorkspace(QMdiSubWindow& child)
{
    if (QMenu* menu = child.systemMenu())
        for (QAction* item : menu->actions())
            for (const QKeySequence& key : CloseKeys())
                if (item->shortcuts().contains(key)) {
                    item->setShortcuts({});
                    break;
                }
}

QWidget* FirstTabStop(QWidget& window)
{
    for (QWidget* widget = window.nextInFocusChain(); widget && widget != &window; widget = widget->nextInFocusChain())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled() &&
            widget->window() == &window)
            return widget;
    return nullptr;
}

} // namespace

void InstallChildWindowCloseKeys(QMdiArea& area)
{
    auto* close = new QAction(&area);
    close->setObjectName("CloseChildWindow");
    close->setShortcuts(CloseKeys());
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, &area, [&area] {
        if (QMdiSubWindow* active = area.activeSubWindow())
            active->close();
    });
    area.addAction(close);
    QObject::connect(&area, &QMdiArea::subWindowActivated, close, [](QMdiSubWindow* child) {
        if (child)
            LeaveTheKeysToTheWorkspace(*child);
    });
}

void ReturnFocusWhenChildWindowsClose(QMdiArea& area)
{
    QObject::connect(&area, &QMdiArea::subWindowActivated, &area, [&area](QMdiSubWindow* child) {
        if (child)
            return;
        // The closing child gives up the focus only as it is hidden or deleted, after the workspace tells.
        QMetaObject::invokeMethod(
            &area,
            [&area] {
                QWidget* window = area.window();
                const QWidget* focus = window->focusWidget();
                if (!window->isActiveWindow() || area.activeSubWindow() || (focus && focus->isVisible()))
                    return;
                if (QWidget* first = FirstTabStop(*window))
                    first->setFocus(Qt::TabFocusReason);
            },
            Qt::QueuedConnection);
    });
}

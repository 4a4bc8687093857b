#include "components/ui/PageKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

PageKeys::PageKeys(QWidget& window, QTabWidget& pages) : QObject(&window), window_(&window), pages_(&pages)
{
    // Before the workspace, whose filter on the application takes Ctrl+Tab on its way to any control: a
    // filter installed later is asked first, so the keys' filter is installed again as the window is
    // entered.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (window_ && now && window_->isAncestorOf(now)) {
            qApp->removeEventFilter(this);
            qApp->installEventFilter(this);
        }
    });
}

int PageKeys::StepOf(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier) {
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_PageDown)
            return 1;
        if (key.key() == Qt::Key_PageUp)
            return -1;
    }
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && (key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab))
        return -1;
    return 0;
}

bool PageKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const int step = StepOf(*static_cast<QKeyEvent*>(event));
    QWidget* focus = QApplication::focusWidget();
    if (step == 0 || !window_ || !pages_ || !focus || !(focus == window_ || window_->isAncestorOf(focus)) ||
        focus->window() != window_->window())
        return QObject::eventFilter(watched, event);
    event->accept();
    // A shortcut of the same keys elsewhere does not fire; the key itself comes next.
    if (event->type() == QEvent::KeyPress)
        Step(step);
    return true;
}

void PageKeys::Step(int by)
{
    const int count = pages_->count();
    int index = pages_->currentIndex();
    for (int tried = 0; tried < count; ++tried) {
        index = (index + by + count) % count;
        if (pages_->isTabVisible(index) && pages_->isTabEnabled(index))
            break;
    }
    if (index == pages_->currentIndex())
        return;
    const bool onTabs = QApplication::focusWidget() == pages_->tabBar();
    pages_->setCurrentIndex(index);
    if (onTabs)
        return;
    // The keyboard goes on in the page shown, at its first control.
    QWidget* page = pages_->currentWidget();
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (!page->isAncestorOf(w))
            continue;
        if (w->isVisibleTo(page) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    pages_->tabBar()->setFocus(Qt::TabFocusReason);
}

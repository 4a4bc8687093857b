/*
 * Presses buttons from the keyboard through event filters. The three functions at the end each
 * create a filter object that is a child of the window or button it watches, so it needs no other
 * owner and is destroyed with it. One kind presses a fixed button; the other also follows the
 * application's focus to move the default mark, then presses the button that carries it. Both hold
 * their buttons through QPointer, which turns null when a button is destroyed first.
 */
#include "components/ui/ButtonKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include <utility>
#include <vector>

bool IsPlainKey(const QEvent* event, const std::vector<int>& keys)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Qt marks the keypad's Enter with KeypadModifier, which would otherwise count as a modifier.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    for (int k : keys)
        if (key->key() == k)
            return true;
    return false;
}

QPushButton* DefaultButtonIn(const QWidget& holder)
{
    for (QPushButton* button : holder.findChildren<QPushButton*>())
        if (button->isDefault() && button->window() == holder.window())
            return button;
    return nullptr;
}

namespace {

// Watches a window, or a button, and presses the button on its key. A key event that no control takes
// goes on to the parent widgets, so a filter on the window sees the Escape its controls leave.
class KeyPresser : public QObject {
public:
    KeyPresser(QObject& watched, QAbstractButton& button, std::vector<int> keys)
        : QObject(&watched), button_(&button), keys_(std::move(keys))
    {
        watched.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && button_ && button_->isEnabled() &&
            IsPlainKey(event, keys_)) {
            event->accept();
            // The click may run code that destroys the window and this filter with it, so no
            // member is used after it.
            button_->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> button_;
    std::vector<int> keys_;
};

// Keeps the default button of a window on the focused push button, or on OK, and presses it on the Enter
// that no control of the window takes.
class DefaultButtonKeeper : public QObject {
public:
    DefaultButtonKeeper(QWidget& window, QPushButton& ok) : QObject(&window), window_(&window), ok_(&ok)
    {
        window.installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
        ok.setDefault(true);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && IsPlainKey(event, {Qt::Key_Return, Qt::Key_Enter})) {
            // A default button that is disabled or hidden lets the key go on.
            if (QPushButton* button = Default(); button && button->isEnabled() && button->isVisible()) {
                event->accept();
                button->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool Holds(const QWidget* widget) const
    {
        return widget && window_ && window_->isAncestorOf(widget) && widget->window() == window_->window();
    }

    QPushButton* Default() const
    {
        QPushButton* button = DefaultButtonIn(*window_);
        return button ? button : ok_.data();
    }

    void Follow(QWidget* now)
    {
        // Focus that leaves the window, or goes to no widget, keeps the default where it was.
        if (!ok_ || !Holds(now))
            return;
        auto* focused = qobject_cast<QPushButton*>(now);
        QPushButton* wanted = focused ? focused : ok_.data();
        // Outside a QDialog, setting one default does not clear another, so the old ones are
        // cleared first. Moving from OK to another push button marks that button; moving on to a
        // text box marks OK again.
        for (QPushButton* button : window_->findChildren<QPushButton*>())
            if (button != wanted && button->isDefault() && Holds(button))
                button->setDefault(false);
        wanted->setDefault(true);
    }

    QPointer<QWidget> window_;
    QPointer<QPushButton> ok_;
};

} // namespace

void PressOnEscape(QWidget& window, QAbstractButton& button)
{
    new KeyPresser(window, button, {Qt::Key_Escape});
}

void PressOnEnterWhenFocused(QAbstractButton& button)
{
    // Watching the button itself limits this to the time it has the focus, as key events go to the
    // focused widget first.
    new KeyPresser(button, button, {Qt::Key_Return, Qt::Key_Enter});
}

void PressDefaultOnEnter(QWidget& window, QPushButton& ok)
{
    new DefaultButtonKeeper(window, ok);
}

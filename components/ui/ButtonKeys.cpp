#include "components/ui/ButtonKeys.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include <utility>
#include <vector>

namespace {

bool IsPlainKey(const QEvent* event, const std::vector<int>& keys)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    for (int k : keys)
        if (key->key() == k)
            return true;
    return false;
}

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
            button_->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> button_;
    std::vector<int> keys_;
};

} // namespace

void PressOnEscape(QWidget& window, QAbstractButton& button)
{
    new KeyPresser(window, button, {Qt::Key_Escape});
}

void PressOnEnterWhenFocused(QAbstractButton& button)
{
    new KeyPresser(button, button, {Qt::Key_Return, Qt::Key_Enter});
}

/*
 * Sends key presses straight to the widgets of a small window and counts the clicks of its two
 * buttons, to pin down which button a key presses. Each test builds its own Window, installs one
 * of the two key helpers on it and shows it, then reads the counters after its presses. The
 * counters run on through a test, so an expected number is the total since the window was built.
 */
#include "components/ui/ButtonKeys.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

void Press(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&target, &event);
}

struct Window {
    Window()
    {
        auto* layout = new QHBoxLayout(&window);
        box = new QLineEdit(&window);
        other = new QPushButton("Other", &window);
        close = new QPushButton("Close", &window);
        for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(other), static_cast<QWidget*>(close)})
            layout->addWidget(w);
        QObject::connect(close, &QPushButton::clicked, [this] { ++closes; });
        QObject::connect(other, &QPushButton::clicked, [this] { ++others; });
    }
    QWidget window;
    QLineEdit* box;
    QPushButton* other;
    QPushButton* close;
    int closes = 0;
    int others = 0;
};

TEST(ButtonKeys, EscapeThatNoControlTakesPressesTheWindowsCloseButton)
{
    Window w;
    PressOnEscape(w.window, *w.close);
    w.window.show();
    Press(*w.box, Qt::Key_Escape);
    EXPECT_EQ(w.closes, 1);
    Press(w.window, Qt::Key_Escape);
    EXPECT_EQ(w.closes, 2);
    // Another key, or Escape with a modifier, presses nothing.
    Press(*w.box, Qt::Key_Return);
    Press(*w.box, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(w.closes, 2);
    EXPECT_EQ(w.others, 0);
    // A disabled button is not pressed.
    w.close->setEnabled(false);
    Press(*w.box, Qt::Key_Escape);
    EXPECT_EQ(w.closes, 2);
}

TEST(ButtonKeys, EnterPressesOnlyTheButtonThatHasIt)
{
    Window w;
    for (QPushButton* b : {w.other, w.close}) {
        // QPushButton itself answers Enter while auto-default is on, which would hide whether the
        // helper works.
        b->setAutoDefault(false);
        PressOnEnterWhenFocused(*b);
    }
    w.window.show();
    Press(*w.other, Qt::Key_Return);
    Press(*w.other, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.others, 2);
    EXPECT_EQ(w.closes, 0);
    // Enter in the box goes to the window, and presses no button.
    Press(*w.box, Qt::Key_Return);
    EXPECT_EQ(w.others, 2);
    EXPECT_EQ(w.closes, 0);
}

} // namespace

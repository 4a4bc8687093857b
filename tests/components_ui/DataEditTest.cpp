/*
 * Drives the number box TDataEdit as a user would and checks what it shows, what value it holds,
 * where the focus ends and which messages were told. The fixture gives a window with two boxes, a
 * label and a button; tests type text, then leave the box, press Enter or ask CloseQuery, which
 * are the moments the text is checked. Messages are recorded by TestServices instead of being
 * shown, so their number, kind and wording can be compared.
 */
#include "components/ui/DataEdit.h"

#include "platform/DecimalSeparator.h"
#include "platform/TestServices.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A dialog-like window with two boxes and a Cancel button, shown and active on the offscreen screen.
class DataEditWidget : public ::testing::Test {
protected:
    // The decimal separator is set before the boxes exist, so texts such as 2.5 read the same on a
    // machine of another locale. The window is then activated and its events run, because focus
    // changes are what start the box's check.
    void SetUp() override
    {
        SetDecimalSeparator('.');
        auto* layout = new QVBoxLayout(&window);
        label = new QLabel(&window);
        box = new TDataEdit(&window);
        other = new TDataEdit(&window);
        cancel = new QPushButton("Cancel", &window);
        layout->addWidget(label);
        layout->addWidget(box);
        layout->addWidget(other);
        layout->addWidget(cancel);
        box->SetEditLabel(label);
        window.show();
        QApplication::setActiveWindow(&window);
        box->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }

    void Type(QWidget* target, const QString& text)
    {
        for (QChar c : text) {
            // The key code is 0 and the character travels as the event's text, which is what a
            // line edit inserts. The event goes straight to the target, whether or not it has the
            // focus.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
        }
    }
    void PressEnter(QWidget* target)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QApplication::sendEvent(target, &press);
    }
    void LeaveTo(QWidget* next)
    {
        // Moving the focus is what makes the box check its text. The events are run afterwards, so
        // that a box that takes the focus back has done so before the test looks.
        next->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    // Declared before the window, so it is destroyed after it and the boxes can still reach the
    // services while they go.
    TestServices services;
    QWidget window;
    QLabel* label = nullptr;
    TDataEdit* box = nullptr;
    TDataEdit* other = nullptr;
    QPushButton* cancel = nullptr;
};

TEST_F(DataEditWidget, ValueAboveMaximumIsRefusedShowsTheBoundAndKeepsTheFocus)
{
    box->SetMaxVal(20);
    box->selectAll();
    Type(box, "25");
    ASSERT_EQ(box->text(), "25");
    LeaveTo(other);
    ASSERT_EQ(services.messages.Texts().size(), 1U);
    EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Information);
    EXPECT_EQ(services.messages.Texts()[0], "Entry must be less than or equal to 20");
    // The refused 25 gives way to the bound 20, yet OK stays false: the user has still to accept
    // the new text.
    EXPECT_EQ(box->text(), "20");
    EXPECT_TRUE(box->hasFocus());
    EXPECT_FALSE(box->OK());
}

TEST_F(DataEditWidget, ExpressionIsAcceptedAndShownAsItsValue)
{
    box->selectAll();
    Type(box, "2*3");
    int exits = 0;
    QObject::connect(box, &TDataEdit::exited, [&] {
        ++exits;
        // The signal comes before the text is replaced: its receiver still sees 2*3, and the 6
        // appears afterwards.
        EXPECT_EQ(box->text(), "2*3");
    });
    LeaveTo(other);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(services.messages.Texts().empty());
    EXPECT_EQ(box->text(), "6");
    EXPECT_EQ(box->Number(), 6);
    EXPECT_TRUE(box->OK());
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(DataEditWidget, EnterChecksSelectsAndAnOperatorExtendsTheValue)
{
    box->selectAll();
    Type(box, "1.5+1");
    PressEnter(box);
    EXPECT_EQ(box->text(), "2.5");
    // After Enter the whole value is selected, so typing would normally replace it. An operator is
    // the exception: * turns the selected 2.5 into 2.5*, and the 2 then follows it.
    EXPECT_EQ(box->selectedText(), "2.5");
    Type(box, "*2");
    EXPECT_EQ(box->text(), "2.5*2");
    PressEnter(box);
    EXPECT_EQ(box->text(), "5");
    Type(box, "+");
    EXPECT_EQ(box->text(), "5+");
    // A digit over the selected text replaces it as usual.
    box->selectAll();
    Type(box, "7");
    EXPECT_EQ(box->text(), "7");
}

TEST_F(DataEditWidget, RefusedTextStaysAndFloatingErrorsGoToTheErrorBox)
{
    box->SetIntegerOnly(true);
    box->selectAll();
    Type(box, "2.5");
    EXPECT_FALSE(box->CloseQuery());
    EXPECT_EQ(box->text(), "2.5");
    box->selectAll();
    Type(box, "1/0");
    EXPECT_FALSE(box->CloseQuery());
    ASSERT_EQ(services.messages.Messages().size(), 2U);
    EXPECT_EQ(services.messages.Texts()[0], "Entry must be an integer.");
    EXPECT_EQ(services.messages.Messages()[1].kind, MessageKind::Error);
    EXPECT_EQ(services.messages.Texts()[1], "Floating point division by zero");
}

// A number beyond the range of numbers is refused as other texts are: the box keeps it and takes the focus
// back, so that what it shows never stands for the value it holds.
TEST_F(DataEditWidget, AFloatingErrorKeepsTheTextAndTheFocus)
{
    box->SetNumber(3);
    // 1e400 is beyond a double, whose largest value is about 1.8e308. The factors of the second
    // text fit an 80-bit long double, but their product 1e8000 does not, so the overflow comes
    // from the calculation.
    for (const QString typed : {"1e400", "1e4000*1e4000"}) {
        services.messages.Clear();
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        Type(box, typed);
        LeaveTo(other);
        ASSERT_EQ(services.messages.Messages().size(), 1U) << typed.toStdString();
        EXPECT_EQ(services.messages.Messages()[0].kind, MessageKind::Error);
        EXPECT_EQ(services.messages.Texts()[0], "Floating point overflow");
        EXPECT_TRUE(box->hasFocus()) << typed.toStdString();
        EXPECT_EQ(box->text(), typed);
        EXPECT_FALSE(box->OK());
    }
}

TEST_F(DataEditWidget, CancelButtonsTakeTheFocusWithoutTheCheck)
{
    cancel->setProperty(TDataEdit::SkipsEntryCheckProperty, true);
    box->selectAll();
    Type(box, "abc");
    LeaveTo(cancel);
    EXPECT_TRUE(services.messages.Texts().empty());
    EXPECT_TRUE(cancel->hasFocus());
    EXPECT_EQ(box->text(), "abc");

    // The Cancel of a standard button box needs no property to be let through; its Ok does not
    // pass, and the same text abc is refused there.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &window);
    window.layout()->addWidget(buttons);
    box->setFocus(Qt::OtherFocusReason);
    LeaveTo(buttons->button(QDialogButtonBox::Cancel));
    EXPECT_TRUE(services.messages.Texts().empty());
    box->setFocus(Qt::OtherFocusReason);
    LeaveTo(buttons->button(QDialogButtonBox::Ok));
    ASSERT_EQ(services.messages.Texts().size(), 1U);
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(DataEditWidget, LabelShowsCaptionAndUnitAndFollowsTheEnabledState)
{
    box->SetCaption("Unit weight");
    box->SetUnitsString("F/L^2");
    EXPECT_EQ(label->text(), "Unit weight (lbs/in^2)");
    box->SetUnits(2);
    EXPECT_EQ(label->text(), "Unit weight (kN/m^2)");
    EXPECT_EQ(label->buddy(), box);
    box->setEnabled(false);
    EXPECT_FALSE(label->isEnabled());
    box->setEnabled(true);
    EXPECT_TRUE(label->isEnabled());
}

TEST_F(DataEditWidget, AValueLongerThanTheBoxShowsItsStart)
{
    box->setFixedWidth(40);
    box->SetNumber(-1.0L / 7);
    // The text has 17 characters and cannot fit 40 pixels. With the cursor at 0 the box shows the
    // sign and the first digits instead of the tail.
    EXPECT_EQ(box->text(), "-0.14285714285714");
    EXPECT_EQ(box->cursorPosition(), 0);
    LeaveTo(other);
    box->SetNumber(1234.5678L);
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_EQ(box->Number(), 1234.5678L);
}

TEST_F(DataEditWidget, NumberSetByCodeIsClampedSilently)
{
    box->SetMaxVal(20);
    int changes = 0;
    QObject::connect(box, &QLineEdit::textChanged, [&] { ++changes; });
    box->SetNumber(50);
    EXPECT_EQ(box->text(), "20");
    // One change means the text went straight to 20. A box that showed 50 first and then corrected
    // it would count two.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(services.messages.Texts().empty());
}

} // namespace

/*
 * Puts a key pad, a display and a paper tape on top of a CalculatorEngine, which holds all the
 * arithmetic state. Clicks and keystrokes both end in CalculatorWidget::Press, which passes one
 * key to the engine and then has Refresh copy the display and the tape back to the screen. The
 * dialog around it adds the choice of decimals and hands it to the engine by way of the widget.
 */
#include "app/ui/CalculatorDialog.h"

#include "components/ui/NamedWidgets.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using Key = CalculatorEngine::Key;

// One button of the pad: its caption, the key it sends, its grid cell and its text colour. The
// caption also forms the object name, as in "Key_7", so changing it renames the widget.
struct KeyButton {
    const char* text;
    Key key;
    int row, column;
    const char* colour;
};

constexpr const char* NumberColour = "blue";
constexpr const char* OperatorColour = "red";
constexpr const char* EditColour = "maroon";

// Fills a grid of five rows and five columns, both counted from 0: "7" with 1, 0 stands in the
// second row at the left. The constructor places buttons without checking, so a new entry needs a
// cell of its own.
constexpr KeyButton keys[] = {
    {"MC", Key::MemoryClear, 0, 0, OperatorColour}, {"MR", Key::MemoryRecall, 0, 1, OperatorColour},
    {"M+", Key::MemoryAdd, 0, 2, OperatorColour},   {"M-", Key::MemorySubtract, 0, 3, OperatorColour},
    {"CT", Key::ClearTape, 0, 4, EditColour},
    {"7", Key::D7, 1, 0, NumberColour}, {"8", Key::D8, 1, 1, NumberColour}, {"9", Key::D9, 1, 2, NumberColour},
    {"/", Key::Divide, 1, 3, OperatorColour}, {"C", Key::Clear, 1, 4, EditColour},
    {"4", Key::D4, 2, 0, NumberColour}, {"5", Key::D5, 2, 1, NumberColour}, {"6", Key::D6, 2, 2, NumberColour},
    {"*", Key::Multiply, 2, 3, OperatorColour}, {"CE", Key::ClearEntry, 2, 4, EditColour},
    {"1", Key::D1, 3, 0, NumberColour}, {"2", Key::D2, 3, 1, NumberColour}, {"3", Key::D3, 3, 2, NumberColour},
    {"-", Key::Subtract, 3, 3, OperatorColour}, {"<-", Key::Back, 3, 4, EditColour},
    {"0", Key::D0, 4, 0, NumberColour}, {"+/-", Key::Sign, 4, 1, NumberColour}, {".", Key::Point, 4, 2, NumberColour},
    {"+", Key::Add, 4, 3, OperatorColour}, {"=", Key::Equals, 4, 4, OperatorColour},
};

} // namespace

CalculatorWidget::CalculatorWidget(QWidget* parent) : QWidget(parent)
{
    // The widget takes the keyboard focus itself, while the display, the buttons and the tape
    // refuse it. Otherwise a clicked button would hold the focus and receive the next keystrokes
    // in place of keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    display_ = new QLineEdit(this);
    display_->setObjectName("Display");
    display_->setReadOnly(true);
    display_->setAlignment(Qt::AlignRight);
    display_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(display_);
    auto* grid = new QGridLayout;
    for (const KeyButton& k : keys) {
        auto* button = new QPushButton(k.text, this);
        button->setObjectName(QString("Key_") + k.text);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QString("font-family: Arial; font-weight: bold; color: %1;").arg(k.colour));
        const Key key = k.key;
        connect(button, &QPushButton::clicked, this, [this, key] { Press(key); });
        grid->addWidget(button, k.row, k.column);
    }
    layout->addLayout(grid);
    tape_ = new QPlainTextEdit(this);
    tape_->setObjectName("Tape");
    tape_->setReadOnly(true);
    tape_->setFixedHeight(100);
    tape_->setFont(QFont("Courier New"));
    tape_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(tape_);
    Refresh();
}

void CalculatorWidget::Press(CalculatorEngine::Key key)
{
    // An exception must not escape into Qt's event handling, so it ends here as a message. Refresh
    // runs in either case, and the screen shows whatever state the engine is in after the failure.
    try {
        engine_.Press(key);
    } catch (const std::exception& e) {
        Services::Messages().Error(e.what());
    }
    Refresh();
}

void CalculatorWidget::SetDecimals(int decimals)
{
    engine_.SetDecimals(decimals);
    Refresh();
}

// Looks at the typed character first, so digits and signs work from the main keys, the number pad
// and any keyboard layout. Key codes are used only for what is left.
void CalculatorWidget::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() == 1 && text[0].isDigit()) {
        // Relies on D0 to D9 following one another in the enum: "7" gives D0 + 7, which is D7.
        Press(static_cast<Key>(static_cast<int>(Key::D0) + text[0].digitValue()));
        return;
    }
    // The comma counts as a decimal point too, for keyboards whose number pad types one.
    static const std::pair<QChar, Key> signs[] = {{'+', Key::Add}, {'-', Key::Subtract}, {'*', Key::Multiply},
                                                  {'/', Key::Divide}, {'=', Key::Equals}, {'.', Key::Point},
                                                  {',', Key::Point}};
    for (auto [c, key] : signs)
        if (text == c) {
            Press(key);
            return;
        }
    // C is matched by key code, so it clears with or without Shift. Returning without the base
    // class ends the event here; passed on, Enter could press a default button of the dialog.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Press(Key::Equals); return;
    case Qt::Key_Backspace: Press(Key::Back); return;
    case Qt::Key_C: Press(Key::Clear); return;
    case Qt::Key_Delete: Press(Key::ClearEntry); return;
    // Escape goes on to the window, which closes.
    default: QWidget::keyPressEvent(event);
    }
}

void CalculatorWidget::Refresh()
{
    display_->setText(QString::fromStdString(engine_.Display()));
    QStringList lines;
    for (const auto& line : engine_.Tape())
        lines << QString::fromStdString(line);
    // Setting the text again would throw away the scroll position, so an unchanged tape is left
    // alone. After a change the cursor goes to the end, which brings the newest line into view.
    if (tape_->toPlainText() != lines.join('\n')) {
        tape_->setPlainText(lines.join('\n'));
        tape_->moveCursor(QTextCursor::End);
    }
}

CalculatorDialog::CalculatorDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlgCalculator");
    setWindowTitle("Simple Calculator");
    auto* layout = new QVBoxLayout(this);
    // Ties the window to the size its contents ask for; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    calculator_ = new CalculatorWidget(this);
    calculator_->setObjectName("OvcCalculator1");
    layout->addWidget(calculator_);
    auto* row = new QHBoxLayout;
    label1_ = NamedLabel(this, "Label1", "Num. Decimals");
    row->addWidget(label1_);
    upDown1_ = new QSpinBox(this);
    upDown1_->setObjectName("UpDown1");
    upDown1_->setRange(0, 10);
    upDown1_->setValue(3);
    row->addWidget(upDown1_);
    row->addStretch();
    QPushButton* close = NamedButton(this, "Button1", "Close");
    row->addWidget(close);
    layout->addLayout(row);
    connect(upDown1_, &QSpinBox::valueChanged, this, &CalculatorDialog::UpDown1Click);
    connect(close, &QPushButton::clicked, this, &CalculatorDialog::Button1Click);
}

// Takes the number from the engine and not from the spin box, so the label tells which setting is
// in force.
void CalculatorDialog::FormActivate()
{
    label1_->setText("Num. Decimals = " + QString::number(calculator_->Engine().Decimals()));
}

void CalculatorDialog::UpDown1Click(int position)
{
    // The engine must be set first, because the label is then read back from it.
    calculator_->SetDecimals(position);
    FormActivate();
}

void CalculatorDialog::showEvent(QShowEvent* event)
{
    FormActivate();
    // Lets the user type at once. Without it the spin box could hold the focus and take the digits
    // as a number of decimals.
    calculator_->setFocus();
    QDialog::showEvent(event);
}

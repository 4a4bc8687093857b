#include "platform/ui/QtMessages.h"

#include "platform/ui/OwnerWindow.h"

#include <QPushButton>

namespace {

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton escape;
};

// Indexed by MessageKind and by MessageButtons.
const QMessageBox::Icon icons[] = {QMessageBox::Critical, QMessageBox::Warning, QMessageBox::Information,
                                   QMessageBox::Question};
const ButtonSet buttonSets[] = {
    {QMessageBox::Ok, QMessageBox::Ok},
    {QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
    {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel},
    {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel},
    {QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel},
    {QMessageBox::No | QMessageBox::Ok, QMessageBox::No},
};

} // namespace

std::unique_ptr<QMessageBox> QtMessages::BuildBox(MessageKind kind, const std::string& text, MessageButtons buttons,
                                                  const std::string& caption, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setIcon(icons[static_cast<int>(kind)]);
    box->setWindowTitle(QString::fromStdString(caption.empty() ? DefaultMessageCaption(kind) : caption));
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromStdString(MessageDisplayText(text)));
    const ButtonSet& set = buttonSets[static_cast<int>(buttons)];
    box->setStandardButtons(set.buttons);
    box->setEscapeButton(set.escape);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

MessageAnswer QtMessages::AnswerOf(QMessageBox::StandardButton button, MessageButtons buttons)
{
    const std::pair<QMessageBox::StandardButton, MessageAnswer> answers[] = {
        {QMessageBox::Ok, MessageAnswer::Ok},
        {QMessageBox::Cancel, MessageAnswer::Cancel},
        {QMessageBox::Yes, MessageAnswer::Yes},
        {QMessageBox::No, MessageAnswer::No},
    };
    MessageAnswer answer = EscapeAnswer(buttons);
    for (const auto& [standard, mapped] : answers)
        if (standard == button)
            answer = mapped;
    return ButtonsOffer(buttons, answer) ? answer : EscapeAnswer(buttons);
}

MessageAnswer QtMessages::Show(MessageKind kind, const std::string& text, MessageButtons buttons,
                               const std::string& caption)
{
    const OwnerWindow owner(parent_);
    auto box = BuildBox(kind, text, buttons, caption, owner.Window());
    box->exec();
    return AnswerOf(box->standardButton(box->clickedButton()), buttons);
}

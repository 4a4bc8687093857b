#include "platform/ui/QtMessages.h"

#include <QPushButton>

std::unique_ptr<QMessageBox> QtMessages::BuildBox(MessageKind kind, const std::string& text, MessageButtons buttons,
                                                  const std::string& caption, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    switch (kind) {
    case MessageKind::Error:
        box->setIcon(QMessageBox::Critical);
        break;
    case MessageKind::Warning:
        box->setIcon(QMessageBox::Warning);
        break;
    case MessageKind::Information:
        box->setIcon(QMessageBox::Information);
        break;
    case MessageKind::Confirmation:
        box->setIcon(QMessageBox::Question);
        break;
    }
    box->setWindowTitle(QString::fromStdString(caption.empty() ? DefaultMessageCaption(kind) : caption));
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromStdString(MessageDisplayText(text)));
    switch (buttons) {
    case MessageButtons::Ok:
        box->setStandardButtons(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setEscapeButton(QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageButtons::OkCancel:
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box->setEscapeButton(QMessageBox::Cancel);
        break;
    }
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

MessageAnswer QtMessages::AnswerOf(QMessageBox::StandardButton button, MessageButtons buttons)
{
    MessageAnswer answer = EscapeAnswer(buttons);
    switch (button) {
    case QMessageBox::Ok:
        answer = MessageAnswer::Ok;
        break;
    case QMessageBox::Cancel:
        answer = MessageAnswer::Cancel;
        break;
    case QMessageBox::Yes:
        answer = MessageAnswer::Yes;
        break;
    case QMessageBox::No:
        answer = MessageAnswer::No;
        break;
    default:
        break;
    }
    return ButtonsOffer(buttons, answer) ? answer : EscapeAnswer(buttons);
}

MessageAnswer QtMessages::Show(MessageKind kind, const std::string& text, MessageButtons buttons,
                               const std::string& caption)
{
    auto box = BuildBox(kind, text, buttons, caption, parent_);
    box->exec();
    return AnswerOf(box->standardButton(box->clickedButton()), buttons);
}

#pragma once

#include "platform/Messages.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <memory>

// Message boxes shown with QMessageBox, modal to the window in use (the parent window when none is active).
class QtMessages : public MessageService {
public:
    explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    MessageAnswer Show(MessageKind kind, const std::string& text, MessageButtons buttons,
                       const std::string& caption) override;

    // The box Show runs, built but not shown.
    static std::unique_ptr<QMessageBox> BuildBox(MessageKind kind, const std::string& text, MessageButtons buttons,
                                                 const std::string& caption, QWidget* parent);
    // The answer of a button the user pressed; a box closed otherwise gives EscapeAnswer.
    static MessageAnswer AnswerOf(QMessageBox::StandardButton button, MessageButtons buttons);

private:
    QPointer<QWidget> parent_;
};

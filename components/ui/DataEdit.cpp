#include "components/ui/DataEdit.h"

#include "components/AccessKeys.h"
#include "components/ui/ButtonKeys.h"

#include "platform/Messages.h"
#include "platform/Services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// Set while a box answers a refusal: the message box and the return of the focus move the focus
// between widgets, and no other box may start its own check meanwhile.
bool answeringRefusal = false;

} // namespace

TDataEdit::TDataEdit(QWidget* parent) : QLineEdit(parent)
{
    setText(QString::fromStdString(rules_.Text()));
    // textEdited comes before textChanged: a handler of the user's typing reads the typed text too.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { rules_.SetText(text.toStdString()); });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { rules_.SetText(text.toStdString()); });
    rules_.onTextChanged = [this] {
        QString text = QString::fromStdString(rules_.Text());
        if (this->text() != text)
            setText(text);
        // A value written by the rules, too long for the box, shows its first digits.
        setCursorPosition(0);
    };
    rules_.onLabelChanged = [this] { UpdateEditLabel(); };
}

void TDataEdit::SetEditLabel(QLabel* label)
{
    label_ = label;
    if (label_)
        label_->setBuddy(this);
    UpdateEditLabel();
}

void TDataEdit::UpdateEditLabel()
{
    if (!label_)
        return;
    label_->setEnabled(isEnabled());
    // A caption given no key here may carry its own.
    label_->setText(QString::fromStdString(accessKey_ < 0 ? rules_.LabelText() : WithAccessKey(rules_.LabelText(), accessKey_)));
}

void TDataEdit::SetAccessKey(int position)
{
    accessKey_ = position;
    UpdateEditLabel();
}

bool TDataEdit::CloseQuery()
{
    DoExit();
    return rules_.OK();
}

void TDataEdit::DoExit()
{
    emit exited();
    DataEditRules::Validation result;
    MessageKind kind = MessageKind::Information;
    try {
        result = rules_.Validate();
    } catch (const std::exception& e) {
        // Floating-point errors of the evaluator go to the general error box; OK stays false, and the box
        // keeps the focus as it does for any text it refuses.
        result = {false, e.what()};
        kind = MessageKind::Error;
    }
    if (result.ok)
        return;
    answeringRefusal = true;
    Services::Messages().Show(kind, result.message, MessageButtons::Ok, {});
    if (isVisible() && window())
        setFocus(Qt::OtherFocusReason);
    answeringRefusal = false;
}

void TDataEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another window or opening a menu does not leave the box.
    if (answeringRefusal || event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) {
        if (button->property(SkipsEntryCheckProperty).toBool())
            return;
        if (auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget());
            box && box->buttonRole(button) == QDialogButtonBox::RejectRole)
            return;
    }
    DoExit();
}

void TDataEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter checks the box. On a value that stands as typed it then presses the dialog's OK, as Enter
        // does in any box of a dialog; an expression first shows its value, selected, so that it can be
        // worked on further, and a refused entry keeps the focus.
        const QString typed = text();
        DoExit();
        if (QPushButton* ok = rules_.OK() && text() == typed ? DefaultOkButton() : nullptr) {
            event->accept();
            ok->click();
            return;
        }
        selectAll();
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].unicode() < 128 &&
        DataEditRules::ExtendsSelection(static_cast<char>(typed[0].unicode()), static_cast<int>(selectedText().size()),
                                        static_cast<int>(text().size())))
        end(false);
    QLineEdit::keyPressEvent(event);
}

QPushButton* TDataEdit::DefaultOkButton() const
{
    // The dialog the box stands in, or the child window of a workspace, whose OK is a default button too.
    QWidget* holder = qobject_cast<QDialog*>(window());
    for (QWidget* w = parentWidget(); !holder && w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            holder = w;
    if (!holder)
        return nullptr;
    QPushButton* button = DefaultButtonIn(*holder);
    return button && button->isVisible() && button->isEnabled() && button->text().remove('&') == "OK" ? button
                                                                                                      : nullptr;
}

void TDataEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        rules_.SetEnabled(isEnabled());
}

#include "section/ui/ControlStateApplier.h"

#include "components/ui/DataEdit.h"
#include "components/ui/RadioGroup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

QWidget* Find(QWidget& root, const std::string& name)
{
    return root.findChild<QWidget*>(QString::fromStdString(name));
}

int PageIndex(QTabWidget& pages, QWidget* widget)
{
    return widget ? pages.indexOf(widget) : -1;
}

QColor ColourOf(ControlState::Colour colour, const QWidget& widget)
{
    switch (colour) {
    case ControlState::Colour::InfoBackground: return QColor(255, 255, 225);
    case ControlState::Colour::Yellow: return QColor(255, 255, 0);
    case ControlState::Colour::ButtonFace: break;
    }
    return widget.palette().color(QPalette::Button);
}

void SetCaption(QWidget* widget, const QString& text)
{
    if (auto* box = qobject_cast<TDataEdit*>(widget))
        box->SetCaption(text.toStdString());
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        memo->setPlainText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(text);
}

void SetVisible(QWidget* widget, bool visible)
{
    widget->setVisible(visible);
    if (auto* box = qobject_cast<TDataEdit*>(widget); box && box->EditLabel())
        box->EditLabel()->setVisible(visible);
}

} // namespace

void ApplyControlState(QWidget& root, QTabWidget& pages, const ControlState& state, bool applyValues)
{
    for (const auto& [name, visible] : state.VisibleStates()) {
        QWidget* widget = Find(root, name);
        if (const int page = PageIndex(pages, widget); page >= 0) {
            pages.setTabVisible(page, visible);
            // A page the section does not use does not size the editor.
            const QSizePolicy::Policy policy = visible ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            pages.widget(page)->setSizePolicy(policy, policy);
        } else if (widget) {
            SetVisible(widget, visible);
        }
    }
    for (const auto& [name, enabled] : state.EnabledStates())
        if (QWidget* widget = Find(root, name))
            widget->setEnabled(enabled);
    for (const auto& [name, caption] : state.Captions()) {
        QWidget* widget = Find(root, name);
        if (const int page = PageIndex(pages, widget); page >= 0)
            pages.setTabText(page, QString::fromStdString(caption));
        else if (widget)
            SetCaption(widget, QString::fromStdString(caption));
    }
    for (const auto& [name, hint] : state.Hints())
        if (QWidget* widget = Find(root, name)) {
            widget->setProperty("hint", QString::fromStdString(hint));
            widget->setToolTip(QString::fromStdString(hint));
        }
    for (const auto& [name, show] : state.HintDisplay())
        if (QWidget* widget = Find(root, name))
            widget->setToolTip(show ? widget->property("hint").toString() : QString());
    for (const auto& [name, colour] : state.Colours())
        if (QWidget* widget = Find(root, name)) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Base, ColourOf(colour, *widget));
            widget->setPalette(palette);
        }
    for (const auto& [name, item] : state.Items()) {
        QWidget* widget = Find(root, name);
        if (auto* group = qobject_cast<RadioGroup*>(widget))
            group->SetItemIndex(item);
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            combo->setCurrentIndex(item);
    }
    if (!applyValues)
        return;
    for (const auto& [name, value] : state.Values())
        if (auto* box = qobject_cast<TDataEdit*>(Find(root, name)))
            box->SetNumber(value);
}

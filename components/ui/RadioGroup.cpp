#include "components/ui/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSignalBlocker>

RadioGroup::RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this))
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setVerticalSpacing(2);
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_->addButton(button, i);
        layout->addWidget(button, i % rows, i / rows);
        buttons_.push_back(button);
    }
    // A screen reader toggles a button without clicking it: the choice is the button that goes on.
    connect(group_, &QButtonGroup::idToggled, this, [this](int item, bool on) {
        if (on)
            emit itemChosen(item);
    });
}

int RadioGroup::ItemIndex() const
{
    return group_->checkedId();
}

void RadioGroup::SetItemIndex(int item)
{
    const QSignalBlocker quiet(group_);
    if (item >= 0 && item < Count()) {
        buttons_[static_cast<std::size_t>(item)]->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button; lift the rule for the moment.
    group_->setExclusive(false);
    for (QRadioButton* button : buttons_)
        button->setChecked(false);
    group_->setExclusive(true);
}

/*
 * Lets the user choose which curves of a plot are active, through a list with one check box per
 * curve. The check states are the dialog's only record of the choice: the constructor fills them
 * from the flags, the buttons and double clicks change them, and Active reads them back.
 * ChooseActiveLines runs the dialog and hands the flags over only after OK, so Cancel discards
 * every change.
 */
#include "results/ui/ActiveLinesDialog.h"

#include "components/ui/ButtonKeys.h"
#include "components/ui/NamedWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void Toggle(QListWidgetItem* item)
{
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace

TfrmActiveLines::TfrmActiveLines(const std::vector<std::string>& names, const std::vector<bool>& active,
                                 QWidget* parent)
    : QDialog(parent)
{
    setObjectName("frmActiveLines");
    setWindowTitle("Active Curves");
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setMinimumSize(190, 234);

    auto* prompt = new QLabel("Select Curve to Activate/Deactivate", this);
    auto* activeHeading = new QLabel("Active :", this);
    auto* curveHeading = new QLabel("Curve", this);
    lines_ = new QListWidget(this);
    lines_->setObjectName("lbLines");
    // Several rows can be selected with Ctrl or Shift, for the button that toggles the selected
    // entries.
    lines_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Giving the list as parent appends the item and makes the list its owner.
        auto* item = new QListWidgetItem(QString::fromStdString(names[i]), lines_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Flags may be fewer than names: three names with the single flag true give one checked
        // entry and two unchecked.
        item->setCheckState(i < active.size() && active[i] ? Qt::Checked : Qt::Unchecked);
    }
    // Makes the first entry current from the start, so the toggle button has an entry to act on.
    if (lines_->count() > 0)
        lines_->setCurrentRow(0);
    prompt->setBuddy(lines_);

    QPushButton* toggle = NamedButton(this, "ActivateDesactivateButton", "Activate/Deactivate Selected");
    QPushButton* all = NamedButton(this, "ActivateButton", "Activate All");
    QPushButton* none = NamedButton(this, "DesactivateButton", "Deactivate All");
    QPushButton* ok = NamedButton(this, "btnOK", "&OK");
    QPushButton* cancel = NamedButton(this, "btnCancel", "&Cancel");
    // Enter presses the button that has the focus, and no other.
    for (QPushButton* b : {toggle, all, none, ok, cancel}) {
        // Push buttons in a QDialog are autoDefault from the start, which would let Enter in the
        // list press one of them.
        b->setAutoDefault(false);
        PressOnEnterWhenFocused(*b);
    }
    connect(toggle, &QPushButton::clicked, this, &TfrmActiveLines::ActivateDesactivateButtonClick);
    connect(all, &QPushButton::clicked, this, &TfrmActiveLines::ActivateButtonClick);
    connect(none, &QPushButton::clicked, this, &TfrmActiveLines::DesactivateButtonClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lines_, &QListWidget::itemDoubleClicked, this, [](QListWidgetItem* item) { Toggle(item); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    auto* headings = new QHBoxLayout;
    headings->addWidget(activeHeading);
    headings->addWidget(curveHeading);
    headings->addStretch();
    layout->addLayout(headings);
    // The stretch of 1 gives the list the extra height when the dialog grows.
    layout->addWidget(lines_, 1);
    auto* toggleRow = new QHBoxLayout;
    toggleRow->addWidget(toggle);
    toggleRow->addStretch();
    layout->addLayout(toggleRow);
    auto* allRow = new QHBoxLayout;
    allRow->addWidget(all);
    allRow->addStretch();
    allRow->addWidget(none);
    layout->addLayout(allRow);
    auto* okRow = new QHBoxLayout;
    okRow->addWidget(ok);
    okRow->addStretch();
    okRow->addWidget(cancel);
    layout->addLayout(okRow);
    resize(320, 360);
}

// Gives one flag per row in the order of the names, so the result is as long as the name list even
// if fewer flags came in.
std::vector<bool> TfrmActiveLines::Active() const
{
    std::vector<bool> active;
    for (int i = 0; i < lines_->count(); ++i)
        active.push_back(lines_->item(i)->checkState() == Qt::Checked);
    return active;
}

void TfrmActiveLines::ActivateDesactivateButtonClick()
{
    const QList<QListWidgetItem*> selected = lines_->selectedItems();
    // The current entry can differ from the selected one, since Ctrl with the arrow keys moves the
    // focus alone; here the focus decides. With nothing selected the loop below changes nothing.
    if (selected.size() == 1) {
        if (QListWidgetItem* focused = lines_->currentItem())
            Toggle(focused);
        return;
    }
    for (int i = 0; i < lines_->count(); ++i)
        if (lines_->item(i)->isSelected())
            Toggle(lines_->item(i));
}

void TfrmActiveLines::SetAll(bool active)
{
    for (int i = 0; i < lines_->count(); ++i)
        lines_->item(i)->setCheckState(active ? Qt::Checked : Qt::Unchecked);
}

bool ChooseActiveLines(const std::vector<std::string>& names, std::vector<bool>& active, QWidget* parent,
                       const DialogRunner& run)
{
    TfrmActiveLines dialog(names, active, parent);
    if (RunDialog(run, dialog) != QDialog::Accepted)
        return false;
    // Reached only after OK; on any other outcome the caller's flags stay as they were.
    active = dialog.Active();
    return true;
}

/*
 * Lets the user pick one section or all of them, and closes on the pick. FormActivate has to run
 * before each showing, since it refills the list and resets SelectedSection, which the caller
 * reads after an OK.
 */
#include "components/ui/NamedWidgets.h"
#include "results/ui/SectionSelectorDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TShowMCurveDlg::TShowMCurveDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("ShowMCurveDlg");
    setWindowTitle("Select Cross-section to Display");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(QFont("Arial"));
    label_ = NamedLabel(this, "Label1", "Select Section to Display");
    combo_ = NamedComboBox(this, "SelectSectionComboBox");
    combo_->setFixedWidth(225);
    cancel_ = NamedButton(this, "CancelButton", "Cancel");
    cancel_->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(combo_, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    resize(336, 118);

    // activated comes from user choices only; currentIndexChanged would also fire while
    // FormActivate fills the list and would accept the dialog.
    connect(combo_, &QComboBox::activated, this, &TShowMCurveDlg::SelectSectionComboBoxChange);
    connect(cancel_, &QPushButton::clicked, this, &TShowMCurveDlg::CancelButtonClick);
}

void TShowMCurveDlg::FormActivate(int numSections)
{
    combo_->clear();
    combo_->addItem("Select Section to Display");
    combo_->addItem("Show All Sections");
    for (int k = 1; k <= numSections; ++k)
        combo_->addItem(QString("Show Section %1").arg(k));
    combo_->setMaxVisibleItems(std::max(1, numSections + 2));
    combo_->setCurrentIndex(0);
    SelectedSection = 0;
}

void TShowMCurveDlg::SelectSectionComboBoxChange(int index)
{
    // Two entries precede the sections, so section k is at index k + 1: index 4 gives section 3,
    // index 1 gives 0 for all.
    SelectedSection = index - 1;
    accept();
}

void TShowMCurveDlg::CancelButtonClick()
{
    reject();
}

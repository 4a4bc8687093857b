#include "app/ui/UpdateQueryDialog.h"

#include "components/ui/ButtonKeys.h"
#include "components/ui/NamedWidgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UpdateQueryDialog::UpdateQueryDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("UpdateProgramQueryForm");
    setWindowTitle("Check Internet for Program Update?");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    QLabel* label = NamedLabel(this, "QueryLabel");
    label->setWordWrap(true);
    layout->addWidget(label);
    doNotShow_ = NamedCheckBox(this, "DoNotShowQueryDlgAgainCheckBox", "Do not show this message again.");
    layout->addWidget(doNotShow_);
    auto* buttons = new QHBoxLayout;
    QPushButton* yes = NamedButton(this, "YesButton", "&Yes");
    QPushButton* no = NamedButton(this, "NoButton", "&No");
    yes->setDefault(true);
    PressOnEscape(*this, *no);
    buttons->addWidget(yes);
    buttons->addWidget(no);
    layout->addLayout(buttons);
    connect(yes, &QPushButton::clicked, this, &UpdateQueryDialog::YesButtonClick);
    connect(no, &QPushButton::clicked, this, &UpdateQueryDialog::NoButtonClick);
}

void UpdateQueryDialog::FormShow(bool showUpdateQuery)
{
    findChild<QLabel*>("QueryLabel")
        ->setText("Do you want to check the Tolvan website to see if there is an updated version of Kalno?\n\n"
                  "Please note that this check will open an Internet browser window.");
    doNotShow_->setChecked(!showUpdateQuery);
}

void UpdateQueryDialog::YesButtonClick()
{
    updateRequested_ = true;
    accept();
}

void UpdateQueryDialog::NoButtonClick()
{
    updateRequested_ = false;
    done(QDialog::Rejected);
}

bool UpdateQueryDialog::ShowUpdateQuery() const { return !doNotShow_->isChecked(); }

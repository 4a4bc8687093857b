#include "results/ui/LineNamesDialog.h"

#include "components/ui/ButtonKeys.h"
#include "components/ui/NamedWidgets.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "results/PlotColours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TfrmLineNames::TfrmLineNames(const std::vector<std::string>& names, QWidget* parent) : QDialog(parent)
{
    setObjectName("frmLineNames");
    setWindowTitle("Legend");
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setMinimumSize(195, 167);

    auto* selectLabel = new QLabel("Select line to modify:", this);
    lines_ = new QListWidget(this);
    lines_->setObjectName("lbLines");
    lines_->setUniformItemSizes(true);
    for (const std::string& name : names)
        lines_->addItem(QString::fromStdString(name));
    selectLabel->setBuddy(lines_);
    auto* typeLabel = new QLabel("Type new legend below:", this);
    line_ = new QLineEdit(this);
    line_->setObjectName("edLine");
    typeLabel->setBuddy(line_);

    QPushButton* ok = NamedButton(this, "btnOK", "&OK");
    ok->setAutoDefault(false);
    QPushButton* cancel = NamedButton(this, "btnCancel", "&Cancel");
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in the text box takes the new name; on a button it presses that button.
    for (QPushButton* b : {ok, cancel})
        PressOnEnterWhenFocused(*b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectLabel);
    layout->addWidget(lines_, 1);
    layout->addWidget(typeLabel);
    layout->addWidget(line_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addStretch();
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(300, 320);

    connect(lines_, &QListWidget::currentRowChanged, this, [this] { ShowSelected(); });
    connect(lines_, &QListWidget::itemClicked, this, [this] { ShowSelected(); });
    connect(line_, &QLineEdit::returnPressed, this, &TfrmLineNames::edLineExit);
    connect(line_, &QLineEdit::editingFinished, this, [this] {
        if (!line_->hasFocus())
            edLineExit();
    });
    if (lines_->count() > 0)
        lines_->setCurrentRow(0);
}

void TfrmLineNames::ShowSelected()
{
    const int row = lines_->currentRow();
    if (row < 0)
        return;
    const RgbColour c = LineColor(row);
    QPalette palette = line_->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, QColor(c.Red, c.Green, c.Blue));
    line_->setPalette(palette);
    line_->setText(lines_->item(row)->text());
}

void TfrmLineNames::edLineExit()
{
    QListWidgetItem* item = lines_->currentItem();
    if (!item)
        return;
    if (line_->text().isEmpty()) {
        Services::Messages().Information("The line must have a name!");
        line_->setText(item->text());
        return;
    }
    item->setText(line_->text());
}

void TfrmLineNames::done(int result)
{
    // OK takes the name in the text box, as leaving the box does.
    if (result == Accepted && line_->text() != (lines_->currentItem() ? lines_->currentItem()->text() : QString()))
        edLineExit();
    QDialog::done(result);
}

std::vector<std::string> TfrmLineNames::Names() const
{
    std::vector<std::string> names;
    for (int i = 0; i < lines_->count(); ++i)
        names.push_back(lines_->item(i)->text().toStdString());
    return names;
}

bool EditLineNames(std::vector<std::string>& names, QWidget* parent, const DialogRunner& run)
{
    TfrmLineNames dialog(names, parent);
    if (RunDialog(run, dialog) != QDialog::Accepted)
        return false;
    names = dialog.Names();
    return true;
}

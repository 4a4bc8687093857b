/*
 * Shows a small dialog for a plot's own caption and its place, and copies the values between plot
 * and dialog. EditGraphCaption() fills the controls, runs the dialog and writes the controls back;
 * the dialog class itself knows nothing of the plot.
 */
#include "results/ui/GraphCaptionDialog.h"

#include "components/ui/NamedWidgets.h"
#include "results/PlotData.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfrmGraphCaption::TfrmGraphCaption(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmGraphCaption");
    setWindowTitle("Graph Caption");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    auto* label = new QLabel("Enter Graph Caption", this);
    caption_ = new QLineEdit(this);
    caption_->setObjectName("edtCaption");
    caption_->setMinimumWidth(320);
    label->setBuddy(caption_);

    auto* group = new QGroupBox("Caption Location", this);
    // Both radio buttons have this group as parent, which makes them exclusive: checking one
    // clears the other. Neither is checked here; EditGraphCaption() does that.
    top_ = new QRadioButton("Top", group);
    top_->setObjectName("rbTop");
    bottom_ = new QRadioButton("Bottom", group);
    bottom_->setObjectName("rbBottom");
    auto* place = new QHBoxLayout(group);
    place->addWidget(top_);
    place->addWidget(bottom_);
    place->addStretch();

    QPushButton* ok = NamedButton(this, "btnOK", "&OK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(caption_);
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
}

void EditGraphCaption(TGraphPlot& plot, QWidget* parent, const DialogRunner& run)
{
    TfrmGraphCaption dialog(parent);
    dialog.edtCaption()->setText(QString::fromStdString(plot.UserCaption));
    (plot.UserCaptionOnTop ? dialog.rbTop() : dialog.rbBottom())->setChecked(true);
    // The result is ignored on purpose, since closing by the window button keeps the text just as
    // OK does.
    RunDialog(run, dialog);
    plot.UserCaption = dialog.edtCaption()->text().toStdString();
    // Reading one button is enough, because exactly one of the two is checked.
    plot.UserCaptionOnTop = dialog.rbTop()->isChecked();
}

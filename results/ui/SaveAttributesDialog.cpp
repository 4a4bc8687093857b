/*
 * Asks for the size, resolution and colour depth of a saved picture. OK lets each number box check
 * its entry, then turns inches and pixels per inch into the pixel size that Size() returns; the
 * dialog ends accepted, or with Abort when no size can be given. The colour depth is not stored
 * but read from the radio buttons on request.
 */
#include "results/ui/SaveAttributesDialog.h"

#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

TdlgFormat::TdlgFormat(QWidget* parent) : QDialog(parent)
{
    setObjectName("dlgFormat");
    setWindowTitle("Save Attributes");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* boxes = new QGridLayout;
    // rowCount() is the index just past the last row, so each call puts its box below the earlier
    // ones.
    const auto add = [&](const char* name, const char* caption, Real minimum, Real maximum, bool integer,
                         Real initial) {
        TDataEdit* box = GridNumberBox(boxes, boxes->rowCount(), this, name, {});
        box->SetCaption(caption);
        box->Configure(minimum, maximum, integer, initial);
        box->setMaximumWidth(120);
        return box;
    };
    height_ = add("deHeight", "&Height (in)", 2, DataEditRules::DefaultMaxVal, false, 4);
    width_ = add("deWidth", "&Width (in)", 2, DataEditRules::DefaultMaxVal, false, 6);
    ppi_ = add("dePPI", "&Pixels Per Inch", 10, std::numeric_limits<int>::max(), true, 72);

    // The colour depth of a saved bitmap.
    auto* colours = coloursGroup_ = new QGroupBox("Colors", this);
    auto* colourLayout = new QVBoxLayout(colours);
    // The order must follow BitmapColours, because a button's index is cast to that type and back.
    const char* depths[] = {"Black and White", "16 Colors", "256 Colors", "High Color (16 bit)", "True Color (24 bit)"};
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        auto* choice = new QRadioButton(depths[i], colours);
        choice->setChecked(static_cast<BitmapColours>(i) == BitmapColours::Sixteen);
        colourLayout->addWidget(choice);
        colours_[i] = choice;
    }

    QPushButton* ok = NamedButton(this, "btnOK", "OK");
    ok->setDefault(true);
    QPushButton* cancel = NamedButton(this, "btnCancel", "Cancel");
    // Otherwise Cancel would become the default button while it has the focus, and Enter would
    // press it instead of OK.
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TdlgFormat::btnOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addLayout(boxes);
    top->addWidget(colours);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

void TdlgFormat::SetColoursApply(bool apply) { coloursGroup_->setEnabled(apply); }

BitmapColours TdlgFormat::Colours() const
{
    for (std::size_t i = 0; i < colours_.size(); ++i)
        if (colours_[i]->isChecked())
            return static_cast<BitmapColours>(i);
    // The fallback when no button is checked.
    return BitmapColours::TrueColour;
}

void TdlgFormat::btnOKClick()
{
    // The first refusal ends the check, with the dialog still open and size_ unchanged.
    for (TDataEdit* box : {height_, width_, ppi_})
        if (!box->CloseQuery())
            return;
    const std::optional<PictureSize> size = PicturePixels(width_->Number(), height_->Number(), ppi_->Number());
    if (!size) {
        // The result 3 differs from Qt's Accepted (1) and Rejected (0), so a caller can tell an
        // oversized picture from a cancelled dialog.
        done(Abort);
        return;
    }
    size_ = *size;
    accept();
}

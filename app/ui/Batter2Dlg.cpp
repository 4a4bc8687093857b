/*
 * Lets the user edit the ground slope and the pile batter, with a schematic that follows each
 * readable change. FormActivate loads the controls from the data and has to run before every
 * showing, because OK and Cancel both drop the data pointer. In between, the click and change
 * handlers work on view_ alone, a private copy that Redraw hands to the schematic. Only
 * OKButtonClick writes to the data, so leaving in another way has nothing to undo.
 */
#include "app/ui/Batter2Dlg.h"

#include "app/BatterDialogFill.h"
#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "model/ProgramData.h"
#include "components/ui/RadioGroup.h"
#include "components/ui/ButtonKeys.h"
#include "components/ui/ScreenFit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Applied to both signs, so the ground may fall to either side, but a vertical surface at 90
// degrees stays outside the range.
constexpr Real MaxSlope = 89.999L;

const char* const Explanation =
    "The embedment of the pile follows from the depths of the soil layers, which are measured from the pile "
    "head. When the pile head stands above the ground surface, the top of the uppermost soil layer is "
    "positive; when it is below the ground surface, negative.\n\n"
    "In conventional analysis, the axial load acts along the axis of the battered pile and the shear force "
    "perpendicular to it.\n\n"
    "In LRFD analysis, the horizontal and vertical pile-head forces are turned into their axial and "
    "transverse components before the analysis.";

TDataEdit* AngleBox(QWidget* parent, const char* name, const char* caption, QGridLayout* grid, int row)
{
    TDataEdit* box = GridNumberBox(grid, row, parent, name, QString(name) + "Label", Qt::AlignLeft);
    box->setMaximumWidth(140);
    box->SetCaption(caption);
    return box;
}

} // namespace

TBatter2Dlg::TBatter2Dlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("Batter2Dlg");
    setWindowTitle("Ground Slope and Batter");
    // CustomizeWindowHint with the title hint alone leaves the title bar without a close button,
    // so the usual ways out are the two buttons and Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* controls = new QVBoxLayout;
    slopeGroup_ = NamedRadioGroup(this, "SlopeGroup", " Ground Slope", {"Flat", "Inclined"}, 2);
    batterGroup_ = NamedRadioGroup(this, "BatterGroup", " Pile Batter ", {"Vertical", "Battered"}, 2);
    auto* angles = new QGridLayout;
    slopeBox_ = AngleBox(this, "GroundSlopeDataEdit", "Ground Slope Angle, deg.", angles, 0);
    slopeBox_->Configure(-MaxSlope, MaxSlope, false, 0);
    batterBox_ = AngleBox(this, "BatterDataEdit", "Pile Batter Angle, deg.", angles, 1);
    controls->addWidget(slopeGroup_);
    controls->addWidget(batterGroup_);
    controls->addLayout(angles);
    embedmentLabel_ = NamedLabel(this, "EmbedmentLabel");
    controls->addWidget(embedmentLabel_);
    soilMove_ = NamedCheckBox(this, "SoilMoveCheckBox", "For soil movement, soil resistance and");
    soilMoveLabel_ = NamedLabel(this, "SoilMoveLabel", "soil pressure follow opposite p-y curves.");
    // The check box stays hidden but is still loaded and stored, so the flag in the data passes
    // through an OK unchanged.
    soilMove_->hide();
    soilMoveLabel_->hide();
    controls->addWidget(soilMove_);
    controls->addWidget(soilMoveLabel_);
    auto* calculatorHint = new QLabel("A calculator is available under the Tools drop-down menu to compute transverse "
                                      "shear and axial loads from horizontal and vertical loads.",
                                      this);
    calculatorHint->setWordWrap(true);
    controls->addWidget(calculatorHint);
    auto* memo = NamedNote(this, "Memo1", "Notes on embedment and pile-head loads", Explanation);
    memo->setMinimumHeight(150);
    controls->addWidget(memo, 1);

    auto* picture = new QVBoxLayout;
    schematic_ = new BatterSchematicBox(this);
    schematic_->setObjectName("PaintBox1");
    picture->addWidget(schematic_, 1);
    picture->addWidget(new QLabel("Pile dimensions are not to scale", this), 0, Qt::AlignHCenter);

    auto* body = new QHBoxLayout;
    body->addLayout(controls, 1);
    body->addLayout(picture, 1);

    QPushButton* ok = NamedButton(this, "OKButton", "OK");
    QPushButton* cancel = NamedButton(this, "CancelButton", "Cancel");
    cancel->setProperty(TDataEdit::SkipsEntryCheckProperty, true);
    ok->setDefault(true);
    // QDialog's own Escape handling calls reject() directly, which would leave data_ set; going
    // through the Cancel button clears it first.
    PressOnEscape(*this, *cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    // Only the body scrolls. The buttons are added outside it and stay in view on a small screen.
    layout->addWidget(ScrollingBody(body, this), 1);
    layout->addLayout(buttons);
    resize(760, 480);

    connect(slopeGroup_, &RadioGroup::itemChosen, this, &TBatter2Dlg::SlopeGroupClick);
    connect(batterGroup_, &RadioGroup::itemChosen, this, &TBatter2Dlg::BatterGroupClick);
    // textChanged fires for text set by the program as well as for typing, so the change handlers
    // also run while FormActivate fills the boxes.
    connect(slopeBox_, &QLineEdit::textChanged, this, &TBatter2Dlg::GroundSlopeDataEditChange);
    connect(batterBox_, &QLineEdit::textChanged, this, &TBatter2Dlg::BatterDataEditChange);
    connect(ok, &QPushButton::clicked, this, &TBatter2Dlg::OKButtonClick);
    connect(cancel, &QPushButton::clicked, this, &TBatter2Dlg::CancelButtonClick);
}

// Keeps a pointer to the data, not a copy: the data must stay alive until OK, Cancel or Abandon
// ends the pass.
void TBatter2Dlg::FormActivate(TProgramData& data, Real pileHeadElevation, std::function<void()> stored)
{
    data_ = &data;
    stored_ = std::move(stored);
    // While this is set the change handlers still update view_, but Redraw does nothing, so the
    // schematic never shows a half-loaded state and is redrawn once at the end.
    filling_ = true;
    const BatterDialogFill fill = BatterDialogFillFor(data, pileHeadElevation);
    embedmentLabel_->setText(QString::fromStdString(fill.elevationText));
    // The elevation and the LRFD flag enter view_ only here; the handlers change nothing but the
    // two angles.
    view_ = {fill.groundSlope, fill.batter, pileHeadElevation, data.b_UseLRFD};
    slopeBox_->SetNumber(fill.groundSlope);
    batterBox_->SetNumber(fill.batter);
    slopeGroup_->SetItemIndex(fill.groundSlopeItem);
    batterGroup_->SetItemIndex(fill.batterItem);
    slopeBox_->setEnabled(fill.groundSlopeItem == 1);
    batterBox_->setEnabled(fill.batterItem == 1);
    soilMove_->setChecked(data.b_ComputeInterBatterandSoilMovement);
    // Reads both radio groups, so it must come after both have been set.
    EnableSoilMovement();
    filling_ = false;
    Redraw();
}

// Item 0 is "Flat" and item 1 "Inclined". Choosing Flat after an entry of 12 puts 0 in the box,
// and the text change carries that 0 into view_. Going back to Inclined enables the box but does
// not bring the 12 back.
void TBatter2Dlg::SlopeGroupClick(int item)
{
    slopeGroup_->SetItemIndex(item);
    if (item == 0)
        slopeBox_->SetNumber(0);
    slopeBox_->setEnabled(item == 1);
    EnableSoilMovement();
    Redraw();
}

// Follows the same rule as the slope: "Vertical" forces the angle to 0 and locks the box,
// "Battered" opens it.
void TBatter2Dlg::BatterGroupClick(int item)
{
    batterGroup_->SetItemIndex(item);
    if (item == 0)
        batterBox_->SetNumber(0);
    batterBox_->setEnabled(item == 1);
    EnableSoilMovement();
    Redraw();
}

void TBatter2Dlg::GroundSlopeDataEditChange()
{
    // When the text cannot be read as a number, view_ keeps the last angle that could, and the
    // schematic stays as it was.
    try {
        view_.groundSlope = slopeBox_->Number();
    } catch (const std::exception&) {
        return;  // an entry still being typed
    }
    Redraw();
}

void TBatter2Dlg::BatterDataEditChange()
{
    try {
        view_.batter = batterBox_->Number();
    } catch (const std::exception&) {
        return;
    }
    Redraw();
}

void TBatter2Dlg::OKButtonClick()
{
    // A locked box is not checked, since the user cannot correct it. The first refused entry ends
    // the loop with the dialog still open and nothing stored.
    for (TDataEdit* box : {slopeBox_, batterBox_})
        if (box->isEnabled() && !box->CloseQuery())
            return;
    // Reads both boxes again, so that view_ holds their present numbers before it is compared and
    // stored.
    GroundSlopeDataEditChange();
    BatterDataEditChange();
    if (data_) {
        // Must be worked out before the assignments below, which would make both sides equal.
        // Confirming a slope of 5 that was already 5 does not call stored_.
        const bool changed = data_->GroundSlope != view_.groundSlope || data_->Batter != view_.batter ||
                             data_->b_ComputeInterBatterandSoilMovement != soilMove_->isChecked();
        data_->GroundSlope = view_.groundSlope;
        data_->Batter = view_.batter;
        data_->b_ComputeInterBatterandSoilMovement = soilMove_->isChecked();
        if (changed && stored_)
            stored_();
    }
    // Cleared before closing, so a later click cannot write into data that may be gone by then.
    data_ = nullptr;
    accept();
}

void TBatter2Dlg::CancelButtonClick() { Abandon(); }

void TBatter2Dlg::Abandon()
{
    data_ = nullptr;
    reject();
}

void TBatter2Dlg::Redraw()
{
    if (!filling_)
        schematic_->SetView(view_);
}

// One tilted element is enough: flat ground with a battered pile enables the option, flat ground
// with a vertical pile disables it.
void TBatter2Dlg::EnableSoilMovement()
{
    const bool inclined = slopeGroup_->ItemIndex() == 1 || batterGroup_->ItemIndex() == 1;
    soilMove_->setEnabled(inclined);
    soilMoveLabel_->setEnabled(inclined);
}

/*
 * Edits the pile buckling controls of a document in a window that does not block the rest of the
 * program. Each showing loads the boxes from the data and keeps a copy of the loaded values in
 * kept_. OK_ButtonClick moves the boxes into the data, while Cancel_ButtonClick writes kept_ back.
 * The same copy tells changeEvent whether the data was changed elsewhere in the meantime.
 * SetDocument has to come first, since loading and storing do nothing without a document.
 */
#include "app/ui/BucklingAnalysisDialog.h"

#include "app/DataDocument.h"
#include "app/GeneratedValues.h"
#include "app/ui/DialogBoxes.h"
#include "components/numbers/NumberUtils.h"
#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "model/InputCodes.h"
#include "components/ui/RadioGroup.h"

#include <QEvent>
#include <QShowEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The order is shared by position with the boxes in FormActivate, the values in OK_ButtonClick and
// the reals of a Copy. A change here must be made in those places too, or a load would land in the
// wrong field. The pointers lead into the data itself, so they serve for reading and writing.
std::array<Real*, 5> Reals(TProgramData& data)
{
    return {&data.BucklingShearForce, &data.BucklingMoment, &data.BucklingRotationalStiffness,
            &data.BucklingPileheadSlope, &data.BucklingMaxCompressionLoad};
}

} // namespace

TBucklingAnalysisDialog::TBucklingAnalysisDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("BucklingAnalysisDialog");
    setWindowTitle("Controls for Pile Buckling Analysis");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    PileBuckling_BCType_RadioGroup =
        NamedRadioGroup(this, "PileBuckling_BCType_RadioGroup", " Pile-head Condition Type ",
                        {"Shear and Moment", "Shear and Slope", "Shear and Rotational Stiffness"}, 2);
    layout->addWidget(PileBuckling_BCType_RadioGroup);

    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    BucklingNumberSteps_DataEdit = AddNumberBox(grid, 0, "BucklingNumberSteps_DataEdit", "Number of Loading Steps", "",
                                                "Enter the number of pushover steps (2 to 101)");
    BucklingNumberSteps_DataEdit->Configure(2, MaxPushoverSteps, true, 10);
    grid->addWidget(new StepButtons(BucklingNumberSteps_DataEdit, 2, 100, this), 0, 2, Qt::AlignLeft);
    BucklingShearForce_DataEdit = AddNumberBox(grid, 1, "BucklingShearForce_DataEdit", "Shear Force, ", "F");
    BucklingMoment_DataEdit = AddNumberBox(grid, 2, "BucklingMoment_DataEdit", "Bending Moment, ", "F-L");
    BucklingRotationalStiffness_DataEdit =
        AddNumberBox(grid, 3, "BucklingRotationalStiffness_DataEdit", "Rotational Stiffness, ", "F-L/rad");
    BucklingPileheadSlope_DataEdit = AddNumberBox(grid, 4, "BucklingPileheadSlope_DataEdit", "Pile-head Slope, rad.");
    BucklingMaxCompressionLoad_DataEdit =
        AddNumberBox(grid, 5, "BucklingMaxCompressionLoad_DataEdit", "Maximum Compression Load, ", "F");
    // Column 3 is left empty to take up the spare width, which keeps the boxes next to their
    // captions.
    grid->setColumnStretch(3, 1);

    const auto [ok, cancel] = AddOkCancel(this, layout, "OK_Button", "Cancel_Button");

    connect(PileBuckling_BCType_RadioGroup, &RadioGroup::itemChosen, this,
            &TBucklingAnalysisDialog::PileBuckling_BCType_RadioGroupClick);
    connect(ok, &QPushButton::clicked, this, &TBucklingAnalysisDialog::OK_ButtonClick);
    connect(cancel, &QPushButton::clicked, this, &TBucklingAnalysisDialog::Cancel_ButtonClick);
}

// Keeps a pointer, so the document must outlive its use here. The boxes are not loaded until the
// window is shown.
void TBucklingAnalysisDialog::SetDocument(DataDocument& document, std::function<void()> changed)
{
    document_ = &document;
    changed_ = std::move(changed);
}

// Needs a document. The unit system is part of the copy, so a conversion alone already makes it
// differ from an earlier one.
TBucklingAnalysisDialog::Copy TBucklingAnalysisDialog::Take() const
{
    TProgramData& data = document_->Data();
    Copy copy{data.i_PileBuckling_BCType, data.i_BucklingNumberSteps, {}, data.Units()};
    const auto reals = Reals(data);
    for (std::size_t i = 0; i < reals.size(); ++i)
        copy.reals[i] = *reals[i];
    return copy;
}

// Writes everything or nothing: if the units differ, even the condition and the step count, which
// have no unit, stay as they are in the data.
void TBucklingAnalysisDialog::Put(const Copy& copy)
{
    TProgramData& data = document_->Data();
    // Values kept in another unit system than the data's would be wrong after a conversion.
    if (copy.units != data.Units())
        return;
    data.i_PileBuckling_BCType = copy.condition;
    data.i_BucklingNumberSteps = copy.steps;
    const auto reals = Reals(data);
    for (std::size_t i = 0; i < reals.size(); ++i)
        *reals[i] = copy.reals[i];
}

void TBucklingAnalysisDialog::FormActivate()
{
    if (!document_)
        return;
    TProgramData& data = document_->Data();
    PileBuckling_BCType_RadioGroup->SetItemIndex(data.i_PileBuckling_BCType);
    ShowValue(BucklingNumberSteps_DataEdit, data.i_BucklingNumberSteps);
    const std::array<TDataEdit*, 5> boxes{BucklingShearForce_DataEdit, BucklingMoment_DataEdit,
                                          BucklingRotationalStiffness_DataEdit, BucklingPileheadSlope_DataEdit,
                                          BucklingMaxCompressionLoad_DataEdit};
    const auto reals = Reals(data);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        ShowValue(boxes[i], *reals[i]);
        boxes[i]->SetUnits(data.Units());
    }
    // Taken from the data and not from the boxes, so the formatting of the shown numbers cannot
    // alter what Cancel restores. Every reload renews it: after one, Cancel goes back to the
    // reloaded values, not to those of the first showing.
    kept_ = Take();
    PileBuckling_BCType_RadioGroupClick();
}

// Opens the one box that goes with the chosen condition and locks the other two. Shear force,
// compression load and step count apply to all three conditions and are left alone. A locked box
// keeps its number, and OK still stores it.
void TBucklingAnalysisDialog::PileBuckling_BCType_RadioGroupClick()
{
    const int condition = PileBuckling_BCType_RadioGroup->ItemIndex();
    BucklingMoment_DataEdit->setEnabled(condition == HeadConditionFromZero::ShearMoment);
    BucklingPileheadSlope_DataEdit->setEnabled(condition == HeadConditionFromZero::ShearSlope);
    BucklingRotationalStiffness_DataEdit->setEnabled(condition == HeadConditionFromZero::ShearRotationalStiffness);
}

void TBucklingAnalysisDialog::OK_ButtonClick()
{
    // A refused entry leaves the window open and the data untouched.
    if (!document_ || !BoxesAccept({BucklingNumberSteps_DataEdit, BucklingShearForce_DataEdit, BucklingMoment_DataEdit,
                                    BucklingRotationalStiffness_DataEdit, BucklingPileheadSlope_DataEdit,
                                    BucklingMaxCompressionLoad_DataEdit}))
        return;
    RunShowingErrors([this] {
        // All boxes are read before the first write, so an exception from Number() leaves the data
        // whole and the window open.
        const std::array<Real, 5> values{BucklingShearForce_DataEdit->Number(), BucklingMoment_DataEdit->Number(),
                                         BucklingRotationalStiffness_DataEdit->Number(),
                                         BucklingPileheadSlope_DataEdit->Number(),
                                         BucklingMaxCompressionLoad_DataEdit->Number()};
        // Rounded before the cast, which by itself would cut 9.9999 down to 9.
        const int steps = static_cast<int>(FloatRound(BucklingNumberSteps_DataEdit->Number()));
        TProgramData& data = document_->Data();
        // Compared before the lines below overwrite the old values.
        bool changed = data.i_PileBuckling_BCType != PileBuckling_BCType_RadioGroup->ItemIndex() ||
                       data.i_BucklingNumberSteps != steps;
        data.i_PileBuckling_BCType = PileBuckling_BCType_RadioGroup->ItemIndex();
        data.i_BucklingNumberSteps = steps;
        const auto reals = Reals(data);
        for (std::size_t i = 0; i < reals.size(); ++i) {
            // The old value must be tested before it is replaced. Once true, changed stays true: a
            // new moment followed by an unchanged slope still counts.
            changed = changed || *reals[i] != values[i];
            *reals[i] = values[i];
        }
        // Pressing OK without a real difference does not mark the data as changed.
        if (changed && changed_)
            changed_();
        hide();
    });
}

// Escape also arrives here, through the reject override, so it restores the data just as the
// button does.
void TBucklingAnalysisDialog::Cancel_ButtonClick()
{
    if (document_)
        Put(kept_);
    hide();
}

void TBucklingAnalysisDialog::changeEvent(QEvent* event)
{
    // Compares the data with the copy, not with the boxes. Coming back from a message box finds
    // them equal and keeps what was typed; after a change elsewhere the boxes are loaded afresh
    // and typed entries are lost. The document is tested first because Take() uses it without a
    // check.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && document_ && !(Take() == kept_))
        FormActivate();
    QDialog::changeEvent(event);
}

void TBucklingAnalysisDialog::showEvent(QShowEvent* event)
{
    // Loading on each show drops entries left from a cancelled pass. It also renews kept_, so the
    // activation that follows finds no difference and does not load again.
    FormActivate();
    QDialog::showEvent(event);
}

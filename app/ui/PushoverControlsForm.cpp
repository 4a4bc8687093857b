/*
 * Edits the settings of a pushover analysis and fills the table of its deflections. FormShow comes
 * first: it copies the document's data into the controls and keeps the document that the other
 * handlers use. The chosen spacing method decides whether the table is opened for typing or filled
 * with computed values. Those values come from what the boxes hold at that moment, stored or not.
 * OK checks the entries and only then writes them all into the data.
 */
#include "app/ui/PushoverControlsForm.h"

#include "app/DataDocument.h"
#include "app/GeneratedValues.h"
#include "app/ui/DialogBoxes.h"
#include "components/grid/GridTable.h"
#include "components/numbers/NumberUtils.h"
#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "components/ui/TableWindows.h"
#include "model/InputTableRows.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "components/ui/RadioGroup.h"
#include "components/ui/ScreenFit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One table serves both the typed deflections and the computed ones, so each handler that opens it
// sets whether it may be edited, and the computed list may have to ask before overwriting.
constexpr const char* DeflectionsTable = "PushOverDeflectionsGridTable";

} // namespace

TPushover_Controls_Form::TPushover_Controls_Form(QWidget* parent) : QDialog(parent)
{
    setObjectName("Pushover_Controls_Form");
    setWindowTitle("Controls for Pushover Analysis");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setModal(false);
    auto* layout = new QVBoxLayout;
    // The index of the chosen button is stored as i_PushoverAnalysis_BC_Type, so reordering the
    // texts would change the meaning of stored data.
    PIleheadBC_RadioGroup =
        NamedRadioGroup(this, "PIleheadBC_RadioGroup", " Pile-head Fixity Conditions ",
                        {"Pinned Head (deflection and zero moment)", "Fixed Head (deflection and zero rotation)",
                         "Combined Pinned and Fixed Head Conditions"},
                        1);
    layout->addWidget(PIleheadBC_RadioGroup);
    // The order must match DeflectionSpacing, because the item index is cast to that type and
    // compared with its values.
    DeflectionComputationMethodRadioGroup = NamedRadioGroup(
        this, "DeflectionComputationMethodRadioGroup", " Deflection Computation Method ",
        {"Logarithmic (unevenly spaced)", "Arithmetic (evenly spaced)", "User-specified (input required)"}, 1);
    layout->addWidget(DeflectionComputationMethodRadioGroup);

    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    Num_Pushover_Steps_DataEdit = AddNumberBox(grid, 0, "Num_Pushover_Steps_DataEdit", "Number of Loading Steps", "",
                                               "Up to 101 steps may be specified");
    Num_Pushover_Steps_DataEdit->Configure(1, MaxPushoverSteps, true, 10);
    grid->addWidget(new StepButtons(Num_Pushover_Steps_DataEdit, 1, 100, this), 0, 2, Qt::AlignLeft);
    Max_PushOver_Deflection_DataEdit =
        AddNumberBox(grid, 1, "Max_PushOver_Deflection_DataEdit", "Maximum Deflection, ", "L");
    Min_PushOver_Deflection_DataEdit =
        AddNumberBox(grid, 2, "Min_PushOver_Deflection_DataEdit", "Minimum Deflection, ", "L");
    // The bound lies just above zero; OK still tests for zero or less when the logarithmic method
    // is chosen.
    Min_PushOver_Deflection_DataEdit->SetMinVal(1e-6L);
    Pushover_Thrust_DataEdit = AddNumberBox(grid, 3, "Pushover_Thrust_DataEdit", "Axial Thrust Force ", "F");
    grid->setColumnStretch(3, 1);

    auto* tableButtons = new QHBoxLayout;
    EnterDeflectionsButton = NamedButton(this, "EnterDeflectionValuesButton", "Enter Deflections");
    ShowValuesButton = NamedButton(this, "ShowDeflectionValuesButton", "Show Values");
    tableButtons->addWidget(EnterDeflectionsButton);
    tableButtons->addWidget(ShowValuesButton);
    layout->addLayout(tableButtons);
    // The OK and Cancel buttons go into this outer layout, outside the scrolling body, so they
    // stay in view when the controls need more height than the screen gives.
    auto* window = new QVBoxLayout(this);
    window->addWidget(ScrollingBody(layout, this), 1);
    const auto [ok, cancel] = AddOkCancel(this, window, "OK_Button", "Cancel_Button");

    connect(DeflectionComputationMethodRadioGroup, &RadioGroup::itemChosen, this,
            &TPushover_Controls_Form::DeflectionComputationMethodRadioGroupClick);
    connect(EnterDeflectionsButton, &QPushButton::clicked, this,
            &TPushover_Controls_Form::EnterDeflectionValuesButtonClick);
    connect(ShowValuesButton, &QPushButton::clicked, this, &TPushover_Controls_Form::ShowDeflectionValuesButtonClick);
    connect(ok, &QPushButton::clicked, this, &TPushover_Controls_Form::OK_ButtonClick);
    connect(cancel, &QPushButton::clicked, this, &TPushover_Controls_Form::Cancel_ButtonClick);
}

void TPushover_Controls_Form::FormShow(DataDocument& document, std::function<void()> changed)
{
    document_ = &document;
    changed_ = std::move(changed);
    const TProgramData& data = document.Data();
    PIleheadBC_RadioGroup->SetItemIndex(data.i_PushoverAnalysis_BC_Type);
    DeflectionComputationMethodRadioGroup->SetItemIndex(data.i_PushoverAnalysis_Distribution_Method);
    ShowValue(Num_Pushover_Steps_DataEdit, data.i_PushoverNumberSteps);
    ShowValue(Max_PushOver_Deflection_DataEdit, data.Pushover_Max_Deflection);
    ShowValue(Min_PushOver_Deflection_DataEdit, data.Pushover_Min_Deflection);
    ShowValue(Pushover_Thrust_DataEdit, data.Pushover_Axial_Thrust);
    // The number of steps is a plain count, so it gets no units.
    for (TDataEdit* box : {Max_PushOver_Deflection_DataEdit, Min_PushOver_Deflection_DataEdit, Pushover_Thrust_DataEdit})
        box->SetUnits(data.Units());
    // Brings the two table buttons in line with the loaded method, without waiting for the user to
    // choose one.
    DeflectionComputationMethodRadioGroupClick();
}

void TPushover_Controls_Form::DeflectionComputationMethodRadioGroupClick()
{
    // Exactly one of the two buttons is enabled: typing for the user-specified method, showing for
    // the others.
    const bool user = DeflectionComputationMethodRadioGroup->ItemIndex() ==
                      static_cast<int>(DeflectionSpacing::UserSpecified);
    EnterDeflectionsButton->setEnabled(user);
    ShowValuesButton->setEnabled(!user);
}

void TPushover_Controls_Form::EnterDeflectionValuesButtonClick()
{
    if (TGridTable* table = document_ ? document_->InputTable(DeflectionsTable) : nullptr) {
        // ShowDeflectionValuesButtonClick leaves this same table read-only, so it has to be opened
        // for editing again here.
        SetTableReadOnly(*table, false);
        ShowTableWindow(*table);
    }
}

namespace {

// Whether the table holds a deflection, other than zero, that the computed list would not keep.
bool HoldsOtherValues(const TGridTable& table, const std::vector<Real>& values)
{
    // Rows are compared by position and exactly. Against computed values {0.5, 1}, a table of 0.5,
    // 1, 0 holds nothing else, as zeros are passed over; a 2 in the third row, or 0.6 in the
    // first, would be lost and gives true.
    for (int r = 0; r < table.RowCount(); ++r) {
        const Real value = table.GetFloatValue(ValueColumn, r);
        if (value != 0 && (r >= static_cast<int>(values.size()) || value != values[static_cast<std::size_t>(r)]))
            return true;
    }
    return false;
}

} // namespace

void TPushover_Controls_Form::ShowDeflectionValuesButtonClick()
{
    // Number() can throw when a box's text does not evaluate, so the reading happens inside
    // RunShowingErrors. Every check that returns early does so before the table is touched.
    RunShowingErrors([this] {
        const auto spacing = static_cast<DeflectionSpacing>(DeflectionComputationMethodRadioGroup->ItemIndex());
        const GeneratedDeflections out =
            PushoverDeflections(spacing, Num_Pushover_Steps_DataEdit->Number(),
                                Min_PushOver_Deflection_DataEdit->Number(), Max_PushOver_Deflection_DataEdit->Number());
        if (!out.error.empty()) {
            Services::Messages().Error(out.error);
            return;
        }
        TGridTable* table = document_ ? document_->InputTable(DeflectionsTable) : nullptr;
        if (out.values.empty() || !table)
            return;
        // The list entered for the user-specified method is replaced only when the user agrees.
        const bool entered = document_->Data().i_PushoverAnalysis_Distribution_Method ==
                             static_cast<int>(DeflectionSpacing::UserSpecified);
        // The test uses the stored method, not the button chosen now: a user who has just switched
        // from user-specified to logarithmic still has the typed list in the table. If the table
        // already matches the computed values, no question is asked.
        if (entered && HoldsOtherValues(*table, out.values) &&
            Services::Messages().Confirm("Showing the computed deflections replaces the deflections entered for "
                                         "the user-specified method.",
                                         MessageButtons::OkCancel) != MessageAnswer::Ok)
            return;
        // The engine computes these deflections itself: they are shown for reading.
        SetTableReadOnly(*table, true);
        // The row count is set to the length of the list before filling, so no rows of a longer,
        // older list remain: 10 values leave rows 0 to 9.
        table->SetRowCount(static_cast<int>(out.values.size()));
        for (std::size_t k = 0; k < out.values.size(); ++k)
            table->SetFloatValue(ValueColumn, static_cast<int>(k), out.values[k]);
        ReopenTableWindow(*table);
        // The table belongs to the document, so the data is marked changed at once. A later Cancel
        // drops the entries in the boxes but does not bring the former table back.
        if (changed_)
            changed_();
        ShowTableWindow(*table);
    });
}

void TPushover_Controls_Form::OK_ButtonClick()
{
    // When a box does not accept its entry, nothing is stored and the dialog stays open.
    if (!BoxesAccept({Num_Pushover_Steps_DataEdit, Max_PushOver_Deflection_DataEdit, Min_PushOver_Deflection_DataEdit,
                      Pushover_Thrust_DataEdit}))
        return;
    RunShowingErrors([this] {
        // All boxes are read into local values before the first assignment to the data, so an
        // entry that throws cannot leave the settings half stored.
        const int steps = static_cast<int>(FloatRound(Num_Pushover_Steps_DataEdit->Number()));
        const Real maximum = Max_PushOver_Deflection_DataEdit->Number();
        const Real minimum = Min_PushOver_Deflection_DataEdit->Number();
        const Real thrust = Pushover_Thrust_DataEdit->Number();
        const int method = DeflectionComputationMethodRadioGroup->ItemIndex();
        // The range set for the box starts at 1, so a count of 1 gets this far and is refused
        // here.
        if (steps < 2) {
            Services::Messages().Error("Number of loading steps must be between 2 and 101.");
            return;
        }
        if (maximum == 0) {
            Services::Messages().Error("Maximum deflection cannot be zero.");
            return;
        }
        // A logarithm has no value at zero or below, so this applies to the logarithmic spacing
        // alone.
        if (method == static_cast<int>(DeflectionSpacing::Logarithmic) && minimum <= 0) {
            Services::Messages().Error(
                "The minimum deflection must be greater than zero for the logarithmic distribution.");
            return;
        }
        TProgramData& data = document_->Data();
        // The comparison must come before the assignments, after which nothing would differ.
        // Changing only the thrust from 100 to 120 marks the data changed; pressing OK on
        // untouched controls does not.
        const bool changed = data.i_PushoverAnalysis_BC_Type != PIleheadBC_RadioGroup->ItemIndex() ||
                             data.i_PushoverAnalysis_Distribution_Method != method ||
                             data.i_PushoverNumberSteps != steps || data.Pushover_Max_Deflection != maximum ||
                             data.Pushover_Min_Deflection != minimum || data.Pushover_Axial_Thrust != thrust;
        data.i_PushoverAnalysis_BC_Type = PIleheadBC_RadioGroup->ItemIndex();
        data.i_PushoverAnalysis_Distribution_Method = method;
        data.i_PushoverNumberSteps = steps;
        data.Pushover_Max_Deflection = maximum;
        data.Pushover_Min_Deflection = minimum;
        data.Pushover_Axial_Thrust = thrust;
        if (changed && changed_)
            changed_();
        // Reached only when every check has passed, so a refused entry leaves the dialog open for
        // correction.
        hide();
    });
}

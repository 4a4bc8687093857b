/*
 * Keeps a dialog's option boxes and the problem data in agreement when options exclude each other.
 * Load fills the boxes from the data, Click changes one, and SetChecked runs the rule of that box,
 * which may set further boxes through SetChecked again. The rules write the data at once through
 * Assign, but the loading type and the typed numbers reach it only in Store. Assign marks
 * changed_, depth_ counts the nested calls, and Finish reports one OptionsChanged when the
 * outermost call ends. While loading_ is set, the rules show no messages.
 */
#include "app/OptionsRules.h"

#include "app/UserSettings.h"
#include "components/numbers/NumberUtils.h"
#include "model/InputCodes.h"
#include "platform/Messages.h"
#include "platform/Services.h"

namespace {

constexpr Real MetresPerInch = 0.0254L;

const char* const ElasticSectionsWarning =
    "Piles with elastic sections cannot be analyzed using LRFD analysis because the moment capacity of the pile "
    "is not specified or computed.";
// Ask turns OK into true, and the rules take true as the choice of the stiffness computation. In
// all three questions OK must therefore stay with the stiffness wording and Cancel with the other
// option.
const char* const LRFDKmatrixQuestion =
    "Computation of pile-head stiffness matrix cannot be combined with LRFD Loading. \r\r"
    "Press OK to compute pile-head stiffness components only.\r\r"
    "Press Cancel to use LRFD factors only.";
const char* const KmatrixLRFDQuestion =
    "Computation of pile-head stiffness matrix cannot be combined with the LRFD loading option. \r\r"
    "Press OK to compute pile-head stiffness components.\r\r"
    "Press Cancel to use LRFD loading option only.";
const char* const KmatrixDistributedQuestion =
    "Computation of pile-head stiffness matrix cannot be combined with the distributed lateral loading options. \r\r"
    "Press OK to compute pile-head stiffness components.\r\r"
    "Press Cancel to use the distributed loading option only.";
const char* const KmatrixInformation =
    "Pile-head stiffness matrix values will be computed based on the controls entered for stiffness computations";
const char* const LRFDDistributedInformation =
    "LRFD analysis and distributed lateral loadings for conventional analysis cannot be combined.\r\r"
    "It is possible to enter distributed lateral loads as part of the unfactored loadings.";
const char* const LRFDSoilMovementInformation =
    "It is not possible to combine LRFD analysis and loadings by soil movements. Analysis of loading by soil "
    "movements is only possible using conventional analysis.";
const char* const EIOnlyWarning =
    "Warning\r\r"
    "If any data other than pile property data has been entered, the data will be lost by checking the Compute "
    "Nonlinear EI Only checkbox. \r\r"
    "More than one axial thrust load must be entered to display an interaction diagram.\r\r"
    "You may wish to save the previously defined data in a new file before performing the computation of "
    "nonlinear EI for an interaction diagram.\r\r"
    "Press OK to check the Compute Nonlinear EI Only checkbox or press Cancel to leave the checkbox unchecked.";

// The options that LRFD mode switches off, and those that EI-only mode switches off.
constexpr OptionBox LRFDExcluded[] = {OptionBox::SingleDistributedLoad, OptionBox::MultipleDistributedLoads,
                                      OptionBox::SingleSoilMovement,    OptionBox::MultipleSoilMovements,
                                      OptionBox::Kmatrix,               OptionBox::Pushover,
                                      OptionBox::Buckling};
// Adds PYModFactors and TipShear to what LRFD mode switches off. Clearing these two also closes
// their table editors, through their rules.
constexpr OptionBox EIOnlyExcluded[] = {OptionBox::PYModFactors,         OptionBox::SingleDistributedLoad,
                                        OptionBox::MultipleDistributedLoads, OptionBox::SingleSoilMovement,
                                        OptionBox::MultipleSoilMovements, OptionBox::TipShear,
                                        OptionBox::Kmatrix,              OptionBox::Pushover,
                                        OptionBox::Buckling};

// The three analysis modes are not listed although one of them is always chosen: Click toggles
// them, and ModeRule puts back a mode that was cleared by its own click.
bool IsRadio(OptionBox box)
{
    return box == OptionBox::StaticLoading || box == OptionBox::CyclicLoading || box == OptionBox::InternalViewer ||
           box == OptionBox::ExternalViewer;
}

} // namespace

OptionsRules::OptionsRules(TProgramData& data, OptionsEffects& effects) : data_(data), effects_(effects) {}

// Writes a field only when the value differs, so that setting an option to what it already was
// does not count as a change. Fields written past this function must set changed_ themselves, as
// SwitchUnits does.
template <class T> void OptionsRules::Assign(T& field, T value)
{
    if (field != value) {
        field = value;
        changed_ = true;
    }
}

void OptionsRules::Load(const UserSettings& settings)
{
    loading_ = true;
    // Holds back Finish for the whole load, since each SetChecked below would otherwise report its
    // own change.
    ++depth_;
    // Must come before the loading boxes are set, because their rule shows the status text with
    // this number.
    cycles_ = data_.i_NumCyclesOfLoading;
    // The wanted mode is checked before the others are cleared; clearing the last checked mode
    // first would make ModeRule put it back.
    auto mode = [this](OptionBox on) {
        SetChecked(on, true);
        for (OptionBox box : {OptionBox::Conventional, OptionBox::LRFD, OptionBox::EIOnly})
            if (box != on)
                SetChecked(box, false);
    };
    // The LRFD flag outranks the analysis type: when it is set, the LRFD box is chosen whatever
    // i_AnalysisType holds.
    if (data_.i_AnalysisType == AnalysisType::Lateral && !data_.b_UseLRFD)
        mode(OptionBox::Conventional);
    else if (data_.b_UseLRFD)
        mode(OptionBox::LRFD);
    else if (data_.i_AnalysisType == AnalysisType::SectionEIOnly)
        mode(OptionBox::EIOnly);

    // The order counts for data that have both kinds of distributed load set. Checking the single
    // load runs ProfileRule, which clears the field of the multiple loads, so the next line reads
    // false and the single load wins. The soil movements below work the same way.
    SetChecked(OptionBox::SingleDistributedLoad, data_.b_ComputeUsingOneDistributedLoad);
    SetChecked(OptionBox::MultipleDistributedLoads, data_.b_ComputeUsingMultipleDistributedLoads);
    SetChecked(OptionBox::SingleSoilMovement, data_.b_ComputeUsingOneSoilMovement);
    SetChecked(OptionBox::MultipleSoilMovements, data_.b_ComputeUsingMultipleSoilMovements);
    // Comes after the mode and the distributed loads. If the data combine stiffness with either
    // LRFD or distributed loads, KmatrixRule gets "no" from Ask while loading and clears the
    // stiffness option.
    SetChecked(OptionBox::Kmatrix, data_.b_ComputeFoundationStiffness);
    SetChecked(OptionBox::Pushover, data_.b_ComputePushoverAnalysis);
    SetChecked(OptionBox::Buckling, data_.b_ComputePileBucklingAnalysis);
    SetChecked(OptionBox::PYModFactors, data_.b_UsePYMod);
    SetChecked(OptionBox::TipShear, data_.b_UseTipShearResistance);
    SetChecked(OptionBox::LayeringCorrection, data_.b_UseLayeringCorrection);
    // This box shows the opposite of its field: a field of false gives a checked box. RunRule
    // inverts it again when it writes the field.
    SetChecked(OptionBox::SameType, !data_.b_UseinSoilsofSameType);
    SetChecked(OptionBox::UpdateQuery, settings.showUpdateQuery);
    // Only the chosen radio box is set; its rule clears the partner.
    SetChecked(data_.b_UseCyclicLoading ? OptionBox::CyclicLoading : OptionBox::StaticLoading, true);
    SetChecked(OptionBox::PrintPYCurves, data_.b_PrintPYCurvesForVerification);
    SetChecked(OptionBox::SummaryOnly, data_.b_PrintSummaryOnly);
    SetChecked(OptionBox::NarrowReport, data_.b_PrintNarrowReport);
    SetChecked(OptionBox::LoadTestData, data_.b_InputLoadTestData);
    SetChecked(data_.b_UseInternalBrowser ? OptionBox::InternalViewer : OptionBox::ExternalViewer, true);
    // Shown here as well, because no rule runs when the loading box already had the right state,
    // although the number of cycles may be new.
    effects_.ShowLoadingStatus(LoadingStatus());
    loading_ = false;
    --depth_;
    // Reports a change only if a rule had to alter the loaded data, for instance to resolve two
    // options that exclude each other.
    Finish();
}

bool OptionsRules::Enabled(OptionBox box) const
{
    const bool eiOnly = Checked(OptionBox::EIOnly);
    switch (box) {
    case OptionBox::SingleDistributedLoad:
    case OptionBox::MultipleDistributedLoads:
    case OptionBox::SingleSoilMovement:
    case OptionBox::MultipleSoilMovements:
    case OptionBox::Kmatrix:
    case OptionBox::Pushover:
    // The LRFD and EI-only modes both disable these boxes, while the group below is disabled by
    // EI-only mode alone.
    case OptionBox::Buckling: return !eiOnly && !Checked(OptionBox::LRFD);
    case OptionBox::PYModFactors:
    case OptionBox::TipShear:
    case OptionBox::LayeringCorrection:
    case OptionBox::PrintPYCurves:
    case OptionBox::StaticLoading:
    case OptionBox::CyclicLoading: return !eiOnly;
    // Depends on a second box too: with LayeringCorrection unchecked this one is disabled in every
    // mode, but its check mark is kept.
    case OptionBox::SameType: return !eiOnly && Checked(OptionBox::LayeringCorrection);
    default: return true;
    }
}

bool OptionsRules::Enabled(OptionControl control) const
{
    switch (control) {
    case OptionControl::AnalysisControlBoxes: return !Checked(OptionBox::EIOnly);
    case OptionControl::CyclesBox: return !Checked(OptionBox::EIOnly) && Checked(OptionBox::CyclicLoading);
    case OptionControl::PrintingIncrement: return !Checked(OptionBox::SummaryOnly);
    case OptionControl::Viewer: return Checked(OptionBox::ExternalViewer);
    case OptionControl::OpenLRFDButton: return Checked(OptionBox::LRFD);
    case OptionControl::Label8: return Checked(OptionBox::Conventional);
    case OptionControl::Label9: return Checked(OptionBox::Conventional) || Checked(OptionBox::LRFD);
    }
    return true;
}

bool OptionsRules::Bold(OptionBox box) const
{
    // These three are never bold, even when checked; the others are bold exactly while checked.
    if (box == OptionBox::LayeringCorrection || box == OptionBox::SameType || box == OptionBox::LoadTestData)
        return false;
    return Checked(box);
}

// A click on a radio box can only check it, so clicking the chosen one changes nothing. Any other
// box is toggled.
void OptionsRules::Click(OptionBox box) { SetChecked(box, IsRadio(box) || !Checked(box)); }

void OptionsRules::SetChecked(OptionBox box, bool checked)
{
    // This test also ends the recursion between boxes that clear each other: the second visit
    // finds the box already in the wanted state and returns.
    if (Checked(box) == checked)
        return;
    // The new state is in place before the rule runs, so rules and AnyMode see the box as it will
    // be. A rule that refuses the change has to set the box back.
    Put(box, checked);
    ++depth_;
    RunRule(box, checked);
    --depth_;
    Finish();
}

void OptionsRules::Finish()
{
    // Nested calls leave changed_ set for the outermost one. Choosing EI only may clear a dozen
    // boxes at depth 2 and deeper, yet OptionsChanged is called once, at depth 0.
    if (depth_ > 0 || !changed_)
        return;
    changed_ = false;
    effects_.OptionsChanged();
}

bool OptionsRules::AnyMode() const
{
    return Checked(OptionBox::Conventional) || Checked(OptionBox::LRFD) || Checked(OptionBox::EIOnly);
}

// While the dialog loads, nothing is asked: the answer is the one that keeps the data's mode.
bool OptionsRules::Ask(const std::string& text)
{
    if (loading_)
        return false;
    return Services::Messages().Confirm(text, MessageButtons::OkCancel) == MessageAnswer::Ok;
}

void OptionsRules::Inform(const std::string& text)
{
    if (!loading_)
        Services::Messages().Information(text);
}

void OptionsRules::RunRule(OptionBox box, bool checked)
{
    switch (box) {
    case OptionBox::Conventional:
    case OptionBox::LRFD:
    case OptionBox::EIOnly: ModeRule(box, checked); break;
    case OptionBox::SingleDistributedLoad:
        ProfileRule(OptionBox::MultipleDistributedLoads, data_.b_ComputeUsingOneDistributedLoad,
                    data_.b_ComputeUsingMultipleDistributedLoads, checked);
        break;
    case OptionBox::MultipleDistributedLoads:
        ProfileRule(OptionBox::SingleDistributedLoad, data_.b_ComputeUsingMultipleDistributedLoads,
                    data_.b_ComputeUsingOneDistributedLoad, checked);
        break;
    case OptionBox::SingleSoilMovement:
        ProfileRule(OptionBox::MultipleSoilMovements, data_.b_ComputeUsingOneSoilMovement,
                    data_.b_ComputeUsingMultipleSoilMovements, checked);
        break;
    case OptionBox::MultipleSoilMovements:
        ProfileRule(OptionBox::SingleSoilMovement, data_.b_ComputeUsingMultipleSoilMovements,
                    data_.b_ComputeUsingOneSoilMovement, checked);
        break;
    case OptionBox::Kmatrix: KmatrixRule(checked); break;
    case OptionBox::Pushover: Assign(data_.b_ComputePushoverAnalysis, checked); break;
    case OptionBox::Buckling: Assign(data_.b_ComputePileBucklingAnalysis, checked); break;
    case OptionBox::PYModFactors:
        Assign(data_.b_UsePYMod, checked);
        if (!checked)
            effects_.CloseTableEditor("PYMultipliers");
        break;
    case OptionBox::TipShear:
        Assign(data_.b_UseTipShearResistance, checked);
        if (!checked)
            effects_.CloseTableEditor("TipShearResistanceGridTable");
        break;
    case OptionBox::LayeringCorrection: Assign(data_.b_UseLayeringCorrection, checked); break;
    case OptionBox::SameType: Assign(data_.b_UseinSoilsofSameType, !checked); break;
    case OptionBox::PrintPYCurves:
        Assign(data_.b_PrintPYCurvesForVerification, checked);
        if (!checked)
            effects_.CloseTableEditor("py_Output_Depths");
        break;
    case OptionBox::SummaryOnly: Assign(data_.b_PrintSummaryOnly, checked); break;
    case OptionBox::NarrowReport: Assign(data_.b_PrintNarrowReport, checked); break;
    case OptionBox::LoadTestData: Assign(data_.b_InputLoadTestData, checked); break;
    // The update question is a user setting and not part of the problem data, so it waits for
    // Store.
    case OptionBox::UpdateQuery: break;
    case OptionBox::StaticLoading:
    case OptionBox::CyclicLoading:
        if (checked) {
            // The partner is cleared before the status is built, because LoadingStatus looks at
            // the cyclic box. Clearing a radio box runs its rule with false, which does nothing,
            // so the two do not call each other endlessly.
            SetChecked(box == OptionBox::StaticLoading ? OptionBox::CyclicLoading : OptionBox::StaticLoading, false);
            effects_.ShowLoadingStatus(LoadingStatus());
        }
        break;
    case OptionBox::InternalViewer:
    case OptionBox::ExternalViewer:
        if (checked) {
            const bool internal = box == OptionBox::InternalViewer;
            SetChecked(internal ? OptionBox::ExternalViewer : OptionBox::InternalViewer, false);
            Assign(data_.b_UseInternalBrowser, internal);
        }
        break;
    case OptionBox::Count: break;
    }
}

void OptionsRules::ModeRule(OptionBox box, bool checked)
{
    // Exactly one mode is always chosen: unchecking the chosen one puts it back and does nothing else.
    if (!checked && !AnyMode()) {
        // Put sets the box without running its rule. Going on to LRFDRule(false) instead would
        // clear b_UseLRFD while the box is shown checked.
        Put(box, true);
        return;
    }
    switch (box) {
    case OptionBox::Conventional: ConventionalRule(checked); break;
    case OptionBox::LRFD: LRFDRule(checked); break;
    default: EIOnlyRule(checked); break;
    }
}

void OptionsRules::ConventionalRule(bool checked)
{
    if (!checked)
        return;
    Assign(data_.b_UseLRFD, false);
    Assign(data_.i_AnalysisType, AnalysisType::Lateral);
    // Clearing these boxes runs their rules with false, which write the same two values as above,
    // so data and boxes agree in either order.
    SetChecked(OptionBox::LRFD, false);
    SetChecked(OptionBox::EIOnly, false);
}

void OptionsRules::LRFDRule(bool checked)
{
    Assign(data_.b_UseLRFD, checked);
    if (!checked)
        return;
    // Clearing EI only also sets the analysis type back to lateral, which LRFD needs. ModeRule
    // lets both modes go because the LRFD box is already checked.
    SetChecked(OptionBox::EIOnly, false);
    SetChecked(OptionBox::Conventional, false);
    // Only a warning: LRFD mode is chosen all the same.
    if (data_.ElasticSectionsOnly && !loading_)
        Services::Messages().Warning(ElasticSectionsWarning);
    if (Checked(OptionBox::Kmatrix)) {
        if (Ask(LRFDKmatrixQuestion)) {
            Inform(KmatrixInformation);
            // Gives up LRFD for the stiffness computation. Conventional was cleared a few lines
            // above, so this is a real change and its rule runs, clearing the LRFD box and
            // b_UseLRFD. The stiffness box stays checked.
            SetChecked(OptionBox::Conventional, true);
            return;
        }
        SetChecked(OptionBox::Kmatrix, false);
    }
    // Both messages depend on boxes that the loop below clears, so they have to come before it.
    if (Checked(OptionBox::SingleDistributedLoad) || Checked(OptionBox::MultipleDistributedLoads))
        Inform(LRFDDistributedInformation);
    if (Checked(OptionBox::SingleSoilMovement) || Checked(OptionBox::MultipleSoilMovements))
        Inform(LRFDSoilMovementInformation);
    for (OptionBox excluded : LRFDExcluded)
        SetChecked(excluded, false);
}

void OptionsRules::EIOnlyRule(bool checked)
{
    if (!checked) {
        Assign(data_.i_AnalysisType, AnalysisType::Lateral);
        return;
    }
    // Asks only when the user enters this mode; data that are already of this type, or are being
    // loaded, pass without the warning. At this point the earlier mode's box is still checked.
    if (!loading_ && data_.i_AnalysisType != AnalysisType::SectionEIOnly &&
        Services::Messages().Show(MessageKind::Warning, EIOnlyWarning, MessageButtons::OkCancel, {}) !=
            MessageAnswer::Ok) {
        // The previous mode stays as it was.
        Put(OptionBox::EIOnly, false);
        return;
    }
    Assign(data_.i_AnalysisType, AnalysisType::SectionEIOnly);
    SetChecked(OptionBox::Conventional, false);
    SetChecked(OptionBox::LRFD, false);
    for (OptionBox excluded : EIOnlyExcluded)
        SetChecked(excluded, false);
}

// Shared by the two pairs of single and multiple profiles, of which at most one in each pair may
// be on. The fields are passed by reference, so the caller must name the field of the clicked box
// first and that of its partner second.
void OptionsRules::ProfileRule(OptionBox other, bool& field, bool& otherField, bool checked)
{
    Assign(field, checked);
    if (checked) {
        SetChecked(other, false);
        // Needed when the partner's box was already unchecked but its field was true: SetChecked
        // then returns early and its rule never clears the field.
        Assign(otherField, false);
    }
}

void OptionsRules::KmatrixRule(bool checked)
{
    Assign(data_.b_ComputeFoundationStiffness, checked);
    if (!checked)
        return;
    if (Checked(OptionBox::LRFD)) {
        if (!Ask(KmatrixLRFDQuestion)) {
            // Runs this method again with false, which clears the field assigned above, so nothing
            // is left to undo before returning.
            SetChecked(OptionBox::Kmatrix, false);
            return;
        }
        Inform(KmatrixInformation);
        // Clears the LRFD box through ConventionalRule and leaves the stiffness box checked, so
        // the check for distributed loads below still applies.
        SetChecked(OptionBox::Conventional, true);
    }
    // Looks at the data fields and not at the boxes, so a distributed load is noticed even when
    // its box does not show it.
    if (Checked(OptionBox::Kmatrix) &&
        (data_.b_ComputeUsingOneDistributedLoad || data_.b_ComputeUsingMultipleDistributedLoads)) {
        if (!Ask(KmatrixDistributedQuestion)) {
            SetChecked(OptionBox::Kmatrix, false);
            return;
        }
        Inform(KmatrixInformation);
        // The boxes follow the data at once, so that what the dialog shows is what is analysed.
        SetChecked(OptionBox::SingleDistributedLoad, false);
        SetChecked(OptionBox::MultipleDistributedLoads, false);
        // Catches fields that were true while their box was already unchecked, where SetChecked
        // does nothing.
        Assign(data_.b_ComputeUsingOneDistributedLoad, false);
        Assign(data_.b_ComputeUsingMultipleDistributedLoads, false);
    }
    Assign(data_.b_ComputeFoundationStiffness, Checked(OptionBox::Kmatrix));
}

// The limit is in inches or metres. The metric value lies slightly below one inch, so a limit of
// 1.0 inch, converted to 0.0254 m, still passes.
Real OptionsRules::MinimumDeflectionLimit(int units) { return units == SIUnits ? 0.025L : 1.0L; }

// Converts the two numbers the dialog holds and leaves everything else to ConvertUnits. Units
// equal to the data's return early, since a second conversion would scale the numbers twice. For
// example, a limit of 1.0 inch becomes 0.0254 m, and dividing by the same factor brings it back.
// Any code other than USCSUnits is taken as SI.
void OptionsRules::SwitchUnits(int units, Real& tolerance, Real& deflectionLimit)
{
    if (units == data_.Units())
        return;
    if (units == USCSUnits) {
        tolerance /= MetresPerInch;
        deflectionLimit /= MetresPerInch;
    } else {
        tolerance *= MetresPerInch;
        deflectionLimit *= MetresPerInch;
    }
    effects_.ConvertUnits(units);
    // The conversion does not go through Assign, so the change is marked by hand.
    changed_ = true;
    Finish();
}

// Reads the box and cycles_ instead of the data, which get both only in Store. With 10 cycles the
// text is "Cyclic Loading (Number of Cycles = 10)".
std::string OptionsRules::LoadingStatus() const
{
    if (!Checked(OptionBox::CyclicLoading))
        return "Static Loading";
    return "Cyclic Loading (Number of Cycles = " + std::to_string(cycles_) + ")";
}

void OptionsRules::CyclesEdited(Real cycles)
{
    // Only the copy for the status text changes here; Store takes the number for the data from its
    // own argument.
    cycles_ = static_cast<int>(FloatRound(cycles));
    effects_.ShowLoadingStatus(LoadingStatus());
}

void OptionsRules::Store(const OptionsNumbers& numbers, const std::string& viewer, UserSettings& settings)
{
    // The dialog gives its numbers as Real; counts are rounded before the cast, which alone would
    // cut off the fraction.
    auto whole = [](Real value) { return static_cast<int>(FloatRound(value)); };
    Assign(data_.MaximumDeflectionLimit, numbers.maximumDeflectionLimit);
    Assign(data_.i_IterationsLimit, whole(numbers.iterationsLimit));
    Assign(data_.ConvergenceTolerance, numbers.convergenceTolerance);
    Assign(data_.i_NumPileIncrements, whole(numbers.numPileIncrements));
    Assign(data_.b_UseCyclicLoading, Checked(OptionBox::CyclicLoading));
    Assign(data_.i_NumCyclesOfLoading, whole(numbers.numCyclesOfLoading));
    // With SummaryOnly checked the increment box is disabled, and 1 is stored whatever the box
    // still shows.
    Assign(data_.i_LinePrintingIncrement,
           Enabled(OptionControl::PrintingIncrement) ? whole(numbers.linePrintingIncrement) : 1);
    // User settings are written without Assign, so a change in them alone does not report
    // OptionsChanged.
    settings.showUpdateQuery = Checked(OptionBox::UpdateQuery);
    settings.wordProcessor = viewer;
    Finish();
}

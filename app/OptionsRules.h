#pragma once

#include "model/ProgramData.h"
#include "platform/Real.h"

#include <array>
#include <string>

struct UserSettings;

// The check boxes and radio buttons of the program options dialog.
enum class OptionBox {
    Conventional,
    LRFD,
    EIOnly,
    SingleDistributedLoad,
    MultipleDistributedLoads,
    SingleSoilMovement,
    MultipleSoilMovements,
    Kmatrix,
    Pushover,
    Buckling,
    PYModFactors,
    TipShear,
    LayeringCorrection,
    SameType,
    PrintPYCurves,
    SummaryOnly,
    NarrowReport,
    LoadTestData,
    UpdateQuery,
    StaticLoading,
    CyclicLoading,
    InternalViewer,
    ExternalViewer,
    Count
};

// Controls of the dialog other than the boxes whose enabled state the options decide.
enum class OptionControl { AnalysisControlBoxes, CyclesBox, PrintingIncrement, Viewer, OpenLRFDButton, Label8, Label9 };

// What the options change outside the data: the main window and its table editors.
class OptionsEffects {
public:
    virtual ~OptionsEffects() = default;
    // Closes the editor window of an input table, when one is open.
    virtual void CloseTableEditor(const std::string& table) = 0;
    // Converts the data and its tables to the unit system.
    virtual void ConvertUnits(int units) = 0;
    // The data was changed by an option: mark it changed and bring the main window's states up to date.
    virtual void OptionsChanged() = 0;
    // Text of the status panel that names the loading type.
    virtual void ShowLoadingStatus(const std::string& text) = 0;
};

// The numeric boxes of the dialog, as its OK button reads them.
struct OptionsNumbers {
    Real numPileIncrements = 0;
    Real iterationsLimit = 0;
    Real convergenceTolerance = 0;
    Real maximumDeflectionLimit = 0;
    Real linePrintingIncrement = 0;
    Real numCyclesOfLoading = 0;
};

// The rules of the program options: the states of the dialog's boxes, what each change of a box does to
// the data and to the other boxes, and what OK stores. A box's rule runs when its state changes, whether
// the user or another rule changes it, and only then; questions go to the installed message service.
class OptionsRules {
public:
    OptionsRules(TProgramData& data, OptionsEffects& effects);

    // Takes the boxes from the data and the user's settings; asks nothing while it runs.
    void Load(const UserSettings& settings);

    bool Checked(OptionBox box) const { return checked_[Index(box)]; }
    bool Enabled(OptionBox box) const;
    bool Enabled(OptionControl control) const;
    // A checked option's caption is bold, except for the boxes that keep the normal font.
    bool Bold(OptionBox box) const;

    // The user clicks the box (a radio button is chosen, a check box toggles).
    void Click(OptionBox box);
    // Sets the box as code does; the box's rule runs when its state changes.
    void SetChecked(OptionBox box, bool checked);

    // The unit system chosen in the dialog. A change converts the shown tolerance and limit and the data
    // at once.
    void SwitchUnits(int units, Real& tolerance, Real& deflectionLimit);
    // Smallest deflection iteration limit in the unit system.
    static Real MinimumDeflectionLimit(int units);

    // Status text of the loading type, with the cycles last shown in the dialog.
    std::string LoadingStatus() const;
    // The cycles box was edited: the status panel follows it.
    void CyclesEdited(Real cycles);

    // OK: stores the numbers, the loading type, the update question and the viewer program.
    void Store(const OptionsNumbers& numbers, const std::string& viewer, UserSettings& settings);

private:
    static std::size_t Index(OptionBox box) { return static_cast<std::size_t>(box); }
    void Put(OptionBox box, bool checked) { checked_[Index(box)] = checked; }
    void RunRule(OptionBox box, bool checked);
    void ModeRule(OptionBox box, bool checked);
    void ConventionalRule(bool checked);
    void LRFDRule(bool checked);
    void EIOnlyRule(bool checked);
    void ProfileRule(OptionBox other, bool& field, bool& otherField, bool checked);
    void KmatrixRule(bool checked);
    // Ends every public entry: tells the window when a rule changed the data.
    void Finish();
    template <class T> void Assign(T& field, T value);
    bool AnyMode() const;
    bool Ask(const std::string& text);
    void Inform(const std::string& text);

    TProgramData& data_;
    OptionsEffects& effects_;
    std::array<bool, static_cast<std::size_t>(OptionBox::Count)> checked_{};
    bool loading_ = false;
    bool changed_ = false;
    int cycles_ = 0;
    int depth_ = 0;
};

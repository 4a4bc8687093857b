#pragma once

#include "model/BarLayouts.h"
#include "model/SectionRec.h"
#include "section/ui/SectionEditorPage.h"

#include <vector>

class TGridTable;
class TRebarCalculatorDlg;
struct SectionView;

// The section editor's page of the longitudinal bars: their pattern, size, count and cover, the bar
// table and the calculator of sizes and numbers.
class RebarPage : public SectionEditorPage {
public:
    explicit RebarPage(SectionPageTools& tools);

    // customBars is the user's custom bar table: while the rebar catalogue holds custom bars, the bar
    // size list names them after the standard sizes.
    void FillBarSizeLists(const TGridTable* customBars);

    void BarSizeComboChange(int item);
    void BarBundleGroupClick(int item);
    void RebarPatternGroupClick(int item);
    void AutoPositionBarsInCircleCheckBoxClick(bool checked);
    void ContinueRebarCheckBoxClick(bool checked);
    void XsectNumBarXDataEditChange();
    void EditBarsPositionsButtonClick();
    // Hands the shaft's diameter, cover and aggregate size to the calculator and shows it; each value that
    // is not positive is reported instead.
    void RebarSizeNumberButtonClick();
    // Null until the calculator is first shown; it is a window of the editor's.
    TRebarCalculatorDlg* RebarCalculator() const { return rebarCalculator_; }

    // The enabled states that follow from the shown section; continuable when the section above's
    // pattern may be continued.
    void ApplyRules(const SectionRec& s, bool continuable);
    // Takes the bar layout of the drawing: into the bar table of a cased shaft, as what a manual layout
    // starts from, and into the message on the cage.
    void TakeDrawnLayout(SectionRec& drawn, const SectionView& view);

private:
    // The question whether the automatic bar layout goes to the table for editing; false on Cancel.
    bool AskManualLayout();
    void ShowCageMessage(const SectionRec& drawn, const SectionView& view);

    TRebarCalculatorDlg* rebarCalculator_ = nullptr;
    // The generated bar layout last drawn: what the manual layout starts from when the user asks for it.
    std::vector<SectionPoint> lastAutoBars_;
    // The clear spacing of the last bar layout that had neighbouring bars.
    Real lastClearSpacing_ = 0;
};

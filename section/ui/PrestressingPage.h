#pragma once

#include "model/SectionRec.h"
#include "section/PrestressComputation.h"
#include "section/ui/SectionEditorPage.h"

#include <optional>

struct SectionView;

// The section editor's page of the prestressing strands: their type, pattern, size and count, the strand
// tables and the prestress they give.
class PrestressingPage : public SectionEditorPage {
public:
    explicit PrestressingPage(SectionPageTools& tools);

    void EditPrestressingButtonClick();
    void ComputePrestressBitBtnClick();
    void UpdatePSForceButtonClick();

    // The enabled states that follow from the shown section.
    void ApplyRules(const SectionRec& s);
    // Puts the prestress labels back to their texts before any computation when the section shown is no
    // longer the one they were computed for.
    void ClearStalePrestress();
    // The strand layout of the drawing goes to its family's table, where strands placed by hand start from.
    void TakeDrawnLayout(const SectionRec& drawn, const SectionView& view);

private:
    // The prestress of the strands shown; reportUnreadable shows the message of a box holding no number.
    void RunPrestress(bool useInputForce, bool reportUnreadable);

    // The total 70 % force of the strands, from the last computation or force choice that took it.
    Real totalForce70_ = 0;
    // The input of the prestress result on the page; a change of any of it clears the result.
    std::optional<PrestressInput> prestressShownFor_;
};

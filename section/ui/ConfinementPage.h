#pragma once

#include "model/SectionRec.h"
#include "section/ui/SectionEditorPage.h"

// The section editor's page of the transverse reinforcement that confines the concrete.
class ConfinementPage : public SectionEditorPage {
public:
    explicit ConfinementPage(SectionPageTools& tools);

    void BarSizeConfinedComboBoxChange(int item);
    void ConfinedCheckBoxClick(bool checked);

    // The enabled states that follow from the shown section.
    void ApplyConfinementEnables(const SectionRec& s);
};

#pragma once

#include "model/SectionRec.h"
#include "section/ui/SectionEditorPage.h"

// The section editor's page of a micropile: its bars, casing and grout.
class MicropilePage : public SectionEditorPage {
public:
    explicit MicropilePage(SectionPageTools& tools);

    void EditMPBarPositionsButtonClick();
    void EnterGroutCurveButtonClick();

    // The enabled states that follow from the shown section.
    void ApplyRules(const SectionRec& s);
};

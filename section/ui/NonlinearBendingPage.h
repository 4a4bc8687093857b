#pragma once

#include "section/ui/SectionEditorPage.h"

// The section editor's page of the user's nonlinear bending curves: moment against EI or against
// curvature, for each axial thrust.
class NonlinearBendingPage : public SectionEditorPage {
public:
    explicit NonlinearBendingPage(SectionPageTools& tools);

    void UserInputNonlinearEIRadioGroupClick(int item);
    void EditNonlinearEIButtonClick();
    void EditMomentCurvatureButtonClick();

    // The edit button of the kind of input chosen is the one enabled.
    void ApplyRules();

private:
    void OpenNonlinearTable(bool momentCurvature);
};

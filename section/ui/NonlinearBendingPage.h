#pragma once

#include <QWidget>

class SectionPageHost;

// The section editor's page of the user's nonlinear bending curves: moment against EI or against
// curvature, for each axial thrust.
class NonlinearBendingPage : public QWidget {
public:
    explicit NonlinearBendingPage(SectionPageHost& host);

    void UserInputNonlinearEIRadioGroupClick(int item);
    void EditNonlinearEIButtonClick();
    void EditMomentCurvatureButtonClick();

    // The edit button of the kind of input chosen is the one enabled.
    void ApplyRules();

private:
    void OpenNonlinearTable(bool momentCurvature);

    SectionPageHost& host_;
};

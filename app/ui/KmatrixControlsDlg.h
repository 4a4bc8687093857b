#pragma once

#include <QDialog>

#include <functional>

class DataDocument;
class RadioGroup;
class TDataEdit;

// "Controls for Computation of Pile-head Stiffness Matrix": the method, the spacing of the deflections,
// the number of steps and, for the specified method, the largest deflection and rotation. Shown without
// blocking the main window; OK checks and stores, Cancel (or a close by the window manager) stores nothing.
class TKmatrixComputationControlsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int SpecifiedMaximaMethod = 2;

    explicit TKmatrixComputationControlsDlg(QWidget* parent = nullptr);

    // Loads the controls from the document's data, once per showing; `changed` marks the data changed.
    void FormShow(DataDocument& document, std::function<void()> changed);
    void KmatrixComputationMethodRadioGroupClick();
    void OK_ButtonClick();
    void Cancel_ButtonClick() { hide(); }

    RadioGroup* KmatrixComputationMethodRadioGroup;
    RadioGroup* DeflectionDistributionRadioGroup;
    TDataEdit* Num_Kmatrix_Steps_DataEdit;
    TDataEdit* MaxDeflectionDataEdit;
    TDataEdit* MaxRotationDataEdit;

protected:
    void reject() override { Cancel_ButtonClick(); }

private:
    DataDocument* document_ = nullptr;
    std::function<void()> changed_;
};

#pragma once

#include <QDialog>

#include <functional>

class DataDocument;
class QPushButton;
class RadioGroup;
class TDataEdit;

// "Controls for Pushover Analysis": pile-head fixity, the spacing of the deflections, the number of
// steps, the deflection range and the axial thrust. Shown without blocking the main window and on top of
// it; OK checks and stores, Cancel (or a close by the window manager) stores nothing.
class TPushover_Controls_Form : public QDialog {
    Q_OBJECT
public:
    explicit TPushover_Controls_Form(QWidget* parent = nullptr);

    // Loads the controls from the document's data, once per showing; `changed` marks the data changed.
    void FormShow(DataDocument& document, std::function<void()> changed);
    void DeflectionComputationMethodRadioGroupClick();
    void ShowDeflectionValuesButtonClick();
    void EnterDeflectionValuesButtonClick();
    void OK_ButtonClick();
    void Cancel_ButtonClick() { hide(); }

    RadioGroup* PIleheadBC_RadioGroup;
    RadioGroup* DeflectionComputationMethodRadioGroup;
    TDataEdit* Num_Pushover_Steps_DataEdit;
    TDataEdit* Max_PushOver_Deflection_DataEdit;
    TDataEdit* Min_PushOver_Deflection_DataEdit;
    TDataEdit* Pushover_Thrust_DataEdit;
    QPushButton* EnterDeflectionsButton;
    QPushButton* ShowValuesButton;

protected:
    void reject() override { Cancel_ButtonClick(); }

private:
    DataDocument* document_ = nullptr;
    std::function<void()> changed_;
};

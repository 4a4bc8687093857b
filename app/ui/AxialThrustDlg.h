#pragma once

#include "platform/Real.h"

#include <QDialog>

#include <array>
#include <vector>

class DataDocument;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;
class RadioGroup;
class TDataEdit;
class TGridTable;

// "Axial Thrust Loads for Interaction Diagram": factors of the capacity or thrust forces, generated from a
// range and a count or entered in their table. The two tables follow every change at once; OK stores the
// settings, Cancel puts the settings and both tables back as they were.
class TAxialThrustDlg : public QDialog {
    Q_OBJECT
public:
    enum ValueType { Factors = 0, Forces = 1 };
    enum Setting { Generated = 0, Manual = 1 };

    explicit TAxialThrustDlg(QWidget* parent = nullptr);

    // Keeps the copy for Cancel and loads the controls from the document.
    void FormActivate(DataDocument& document);
    void OKButtonClick();
    void CancelButtonClick();
    void TypeRadioGroupClick();
    void SettingsRadioGroupClick() { TypeRadioGroupClick(); }
    void EditValuesButtonClick();
    void NumberValuesDataEditChange();
    // The bounds and the zero option.
    void ValuesChange() { AdjustValues(); }

    void ShowWindows();
    void AdjustValues();
    // Whether OK or Cancel changed the data or its tables from what the dialog found.
    bool DataChanged() const { return dataChanged_; }

    RadioGroup* TypeRadioGroup;
    RadioGroup* SettingsRadioGroup;
    TDataEdit* NumberValuesDataEdit;
    TDataEdit* MaximumValDataEdit;
    TDataEdit* MinimumValDataEdit;
    TDataEdit* MaximumDataEdit;
    TDataEdit* MinimumDataEdit;
    QCheckBox* CheckBox1;
    QPushButton* EditValuesButton;
    QTableWidget* StringGrid1;
    std::vector<Real> ThrustFactorValues;
    std::vector<Real> ThrustLoadValues;

protected:
    void reject() override { CancelButtonClick(); }

private:
    struct Kept {
        int axialThrustLoads = 0;
        int count = 0;
        Real maximumPercent = 0, minimumPercent = 0, maximum = 0, minimum = 0;
        bool includeZero = false;
        std::vector<Real> factors, forces;
        bool operator==(const Kept&) const = default;
    };
    Kept Take() const;
    TGridTable& Table(int type) const;
    void SetHeading();
    void SetListRows(int count);
    void ShowList();
    // The count in the box, within the tables' capacity; nothing while its text does not evaluate.
    bool Count(int& count) const;

    DataDocument* document_ = nullptr;
    Kept kept_;
    bool dataChanged_ = false;
};

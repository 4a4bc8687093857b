#include "app/ui/KmatrixControlsDlg.h"

#include "app/DataDocument.h"
#include "app/GeneratedValues.h"
#include "app/ui/DialogBoxes.h"
#include "components/numbers/NumberUtils.h"
#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "components/ui/RadioGroup.h"
#include "components/ui/ScreenFit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TKmatrixComputationControlsDlg::TKmatrixComputationControlsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("KmatrixComputationControlsDlg");
    setWindowTitle("Controls for Computation of Pile-head Stiffness Matrix");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    KmatrixComputationMethodRadioGroup =
        NamedRadioGroup(this, "KmatrixComputationMethodRadioGroup", " Computation Method for Stiffness Matrix ",
                        {"Use Shear and Moment from Case 1", "Use Maximum Deflection and Rotation from Case 1",
                         "Specify Maximum Deflection and Rotation (input required)"},
                        1);
    layout->addWidget(KmatrixComputationMethodRadioGroup);
    DeflectionDistributionRadioGroup =
        NamedRadioGroup(this, "DeflectionDistributionRadioGroup", " Computation Method for Displacements ",
                        {"Logarithmically distributed deflections (unevenly spaced)",
                         "Arithmetically distributed deflections (evenly spaced)"},
                        1);
    layout->addWidget(DeflectionDistributionRadioGroup);

    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    Num_Kmatrix_Steps_DataEdit = AddNumberBox(grid, 0, "Num_Kmatrix_Steps_DataEdit", "Number of Loading Steps", "",
                                              "Number of steps is 2 to 101");
    Num_Kmatrix_Steps_DataEdit->Configure(2, MaxPushoverSteps, true, 10);
    grid->addWidget(new StepButtons(Num_Kmatrix_Steps_DataEdit, 2, 50, this), 0, 2, Qt::AlignLeft);
    MaxDeflectionDataEdit = AddNumberBox(grid, 1, "MaxDeflectionDataEdit", "Maximum Deflection, ", "L");
    MaxRotationDataEdit = AddNumberBox(grid, 2, "MaxRotationDataEdit", "Maximum Rotation, rad.");
    grid->setColumnStretch(3, 1);

    const auto [ok, cancel] = AddOkCancel(this, layout, "OK_Button", "Cancel_Button");

    connect(KmatrixComputationMethodRadioGroup, &RadioGroup::itemChosen, this,
            &TKmatrixComputationControlsDlg::KmatrixComputationMethodRadioGroupClick);
    connect(ok, &QPushButton::clicked, this, &TKmatrixComputationControlsDlg::OK_ButtonClick);
    connect(cancel, &QPushButton::clicked, this, &TKmatrixComputationControlsDlg::Cancel_ButtonClick);
    KeepTitleWhole(*this);
}

void TKmatrixComputationControlsDlg::FormShow(DataDocument& document, std::function<void()> changed)
{
    document_ = &document;
    changed_ = std::move(changed);
    const TProgramData& data = document.Data();
    ShowValue(MaxDeflectionDataEdit, data.Kmatrix_Max_Deflection);
    ShowValue(MaxRotationDataEdit, data.Kmatrix_Max_Rotation);
    MaxDeflectionDataEdit->SetUnits(data.Units());
    KmatrixComputationMethodRadioGroup->SetItemIndex(data.i_Kmatrix_Computation_Method);
    DeflectionDistributionRadioGroup->SetItemIndex(data.i_Kmatrix_Distribution_Method);
    ShowValue(Num_Kmatrix_Steps_DataEdit, data.i_Num_K_points);
    KmatrixComputationMethodRadioGroupClick();
}

void TKmatrixComputationControlsDlg::KmatrixComputationMethodRadioGroupClick()
{
    const bool specified = KmatrixComputationMethodRadioGroup->ItemIndex() == SpecifiedMaximaMethod;
    MaxDeflectionDataEdit->setEnabled(specified);
    MaxRotationDataEdit->setEnabled(specified);
}

void TKmatrixComputationControlsDlg::OK_ButtonClick()
{
    if (!BoxesAccept({Num_Kmatrix_Steps_DataEdit, MaxDeflectionDataEdit, MaxRotationDataEdit}))
        return;
    RunShowingErrors([this] {
        const int method = KmatrixComputationMethodRadioGroup->ItemIndex();
        const bool specified = method == SpecifiedMaximaMethod;
        const Real deflection = specified ? MaxDeflectionDataEdit->Number() : 0;
        const Real rotation = specified ? MaxRotationDataEdit->Number() : 0;
        if (specified && deflection == 0) {
            Services::Messages().Error("Deflection cannot be zero for this computation method.");
            return;
        }
        if (specified && rotation == 0) {
            Services::Messages().Error("Rotation cannot be zero for this computation method.");
            return;
        }
        const int steps = static_cast<int>(FloatRound(Num_Kmatrix_Steps_DataEdit->Number()));
        if (steps < 2) {
            Services::Messages().Error("Number of loading steps must be between 2 and 101.");
            return;
        }
        TProgramData& data = document_->Data();
        bool changed = data.i_Kmatrix_Computation_Method != method ||
                       data.i_Kmatrix_Distribution_Method != DeflectionDistributionRadioGroup->ItemIndex() ||
                       data.i_Num_K_points != steps;
        data.i_Kmatrix_Computation_Method = method;
        data.i_Kmatrix_Distribution_Method = DeflectionDistributionRadioGroup->ItemIndex();
        data.i_Num_K_points = steps;
        if (specified) {
            changed = changed || data.Kmatrix_Max_Deflection != deflection || data.Kmatrix_Max_Rotation != rotation;
            data.Kmatrix_Max_Deflection = deflection;
            data.Kmatrix_Max_Rotation = rotation;
        }
        if (changed && changed_)
            changed_();
        hide();
    });
}

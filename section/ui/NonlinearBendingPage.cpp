#include "section/ui/NonlinearBendingPage.h"

#include "components/grid/GridTable.h"
#include "components/ui/NamedWidgets.h"
#include "components/ui/TableWindows.h"
#include "model/InputTables.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "section/SectionEditSession.h"
#include "section/SectionTables.h"
#include "section/ui/PageBuilder.h"
#include "components/ui/RadioGroup.h"
#include "section/ui/SectionPageTools.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The texts of the two nonlinear bending tables, each in its own words.
struct NonlinearTableTexts {
    const char* copiedThrustsWarning;
    const char* topSectionComments;
    const char* lowerSectionComments;
};

const NonlinearTableTexts MomentEITexts = {
    "The input axial thrust force values must be identical for every section.\r"
    "The axial thrust values for Section 1 have been copied to all other sections.\r\r"
    "The user should not change the input thrust values in the following table, but must enter the nonlinear "
    "bending data for each thrust value using the input mode for all thrust values (i.e. M vs. EI or M vs. "
    "Curvature. All values entered must be positive in sign.",
    "Enter the axial thrust loads for Section 1 for each nonlinear bending curve.\r"
    "The axial thrust loads for Section 1 will be copied to all other sections.\r\r"
    "Kalno interpolates between the input sets of nonlinear bending when \r"
    "determining the nonlinear bending stiffness of the pile.\r"
    "All values entered must be positive in sign.\r\r"
    "Data may be entered by entering moment and EI values. ",
    "DO NOT EDIT THE VALUES OF AXIAL THRUST ENTERED IN THIS TABLE. \r"
    "THEY ARE SHOWN FOR REFERENCE PURPOSES ONLY.\r\r"
    "Kalno interpolates between the input sets of nonlinear bending \r"
    "when determining the nonlinear bending stiffness of the pile.\r"
    "All values entered must be positive in sign.\r\r"
    "Data may be entered by entering moment and EI values. ",
};

const NonlinearTableTexts MomentCurvatureTexts = {
    "The input axial thrust force values must be identical for every section. \r"
    "The axial thrust values for Section 1 have been copied to all other sections.\r\r"
    "The user should not change the input thrust values in the following table,but must enter the nonlinear "
    "bending data for each thrust value using the input mode for all thrust values (i.e. Moment vs. Curvature). "
    "All values entered must be positive in sign.",
    "Enter the axial thrust loads for Section 1 for each nonlinear bending curve.\r"
    "The axial thrust loads for Section 1 will be copied to all other sections.\r\r"
    "Kalno interpolates between the input sets of nonlinear bending \r"
    "when determining the nonlinear bending stiffness of the pile.\r"
    "All values entered must be positive in sign.\r\r"
    "Data may be entered by entering moment and curvature values. ",
    "DO NOT EDIT THE VALUES OF AXIAL THRUST ENTERED IN THIS TABLE. \r"
    "THEY ARE SHOWN FOR REFERENCE PURPOSES ONLY.\r\r"
    "Kalno interpolates between the input sets of nonlinear bending \r"
    "when determining the nonlinear bending stiffness of the pile.\r"
    "All values entered must be positive in sign.\r\r"
    "Data may be entered by entering moment and curvature values. ",
};

} // namespace

NonlinearBendingPage::NonlinearBendingPage(SectionPageTools& tools) : SectionEditorPage(tools)
{
    setObjectName("Nonlinear_EI_TabSheet");
    QVBoxLayout* column = PageColumn(this);
    auto* kind = NamedRadioGroup(this, "UserInput_NonlinearEI_RadioGroup", "Type of Nonlinear Bending Input Data ",
                                 {"Nonlinear EI vs. Moment", "Nonlinear Moment vs. Curvature"});
    column->addWidget(kind);
    auto* byEI =
        NamedButton(this, "EditNonlinear_EI_Moment_Curvature_DataButton", "Edit Nonlinear EI, Moment, and Thrust Data");
    auto* byCurvature =
        NamedButton(this, "Edit_Nonlinear_M_Curvature_Button", "Edit Nonlinear Moment, Curvature, and Thrust Data");
    for (QPushButton* button : {byEI, byCurvature}) {
        auto* row = new QHBoxLayout;
        row->addWidget(button);
        row->addStretch(1);
        column->addLayout(row);
    }
    column->addStretch(1);
    connect(kind, &RadioGroup::itemChosen, this, &NonlinearBendingPage::UserInputNonlinearEIRadioGroupClick);
    connect(byEI, &QPushButton::clicked, this, &NonlinearBendingPage::EditNonlinearEIButtonClick);
    connect(byCurvature, &QPushButton::clicked, this, &NonlinearBendingPage::EditMomentCurvatureButtonClick);
}

void NonlinearBendingPage::UserInputNonlinearEIRadioGroupClick(int item)
{
    findChild<RadioGroup*>("UserInput_NonlinearEI_RadioGroup")->SetItemIndex(item);
    ApplyRules();
}

void NonlinearBendingPage::EditNonlinearEIButtonClick()
{
    OpenNonlinearTable(false);
}

void NonlinearBendingPage::EditMomentCurvatureButtonClick()
{
    OpenNonlinearTable(true);
}

void NonlinearBendingPage::OpenNonlinearTable(bool momentCurvature)
{
    if (!tools_.Tables() || !tools_.StoreControls())
        return;
    SectionRec& s = tools_.Session().Buffer();
    const int n = tools_.Session().ShownSection();
    // The thrusts are the top section's: the warning below tells the user they were copied.
    if (n != 1 && tools_.Session().Working(1).i_InpNLEI_Num_AxialThrusts > 0)
        TakeAxialThrusts(tools_.Session().Working(1), s);
    TGridTable& table =
        momentCurvature ? tools_.Tables()->UserInput_Mom_Curv_Thrust_GridTableChart : tools_.Tables()->UserInput_M_EI_Thrust_GridTableChart;
    (momentCurvature ? ShowMomentCurvatureInTable : ShowNonlinearEIInTable)(s, n, table);
    table.SetCaption((momentCurvature ? "User-Input Moment vs. Curvature Data for Section " : "User-Input Moment-EI Data for Section ") +
                     std::to_string(n));
    const NonlinearTableTexts& texts = momentCurvature ? MomentCurvatureTexts : MomentEITexts;
    if (n != 1) {
        Services::Messages().Warning(texts.copiedThrustsWarning);
        table.SetComments(texts.lowerSectionComments);
    } else {
        table.SetComments(texts.topSectionComments);
    }
    ShowTableWindow(table, true);
    const bool takesThisInput = momentCurvature ? s.b_InpNLEI_InputMvsCurv : s.b_InpNLEI_InputMvsEI;
    if (takesThisInput)
        if (const std::optional<std::string> refused =
                (momentCurvature ? StoreMomentCurvatureFromTable : StoreNonlinearEIFromTable)(table, s))
            Services::Messages().Error(*refused);
    emit tableEdited();
}

void NonlinearBendingPage::ApplyRules()
{
    const int kind = findChild<RadioGroup*>("UserInput_NonlinearEI_RadioGroup")->ItemIndex();
    findChild<QWidget*>("EditNonlinear_EI_Moment_Curvature_DataButton")->setEnabled(kind == 0);
    findChild<QWidget*>("Edit_Nonlinear_M_Curvature_Button")->setEnabled(kind == 1);
}

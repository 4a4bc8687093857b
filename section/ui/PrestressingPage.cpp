#include "section/ui/PrestressingPage.h"

#include "components/grid/GridTable.h"
#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "components/ui/StepButtons.h"
#include "components/ui/TableWindows.h"
#include "model/InputCodes.h"
#include "model/InputTables.h"
#include "model/SectionTypes.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "section/SectionEditSession.h"
#include "section/SectionScene.h"
#include "section/SectionTables.h"
#include "section/ui/PageBuilder.h"
#include "components/ui/RadioGroup.h"
#include "section/ui/SectionPageTools.h"

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The prestress labels and their texts before any computation.
const std::pair<const char*, const char*> PrestressResultLabels[] = {
    {"TotalPrestressForceLabel", "70% Prestress Force = ?"}, {"Force70Label", "70% Breaking Force/strand = "},
    {"ForceLabel", "Force Used in Computations =  "},        {"PrestressLabel", "Prestress After Losses ="},
    {"PrestressWarningLabel", "?"}};

} // namespace

PrestressingPage::PrestressingPage(SectionPageTools& tools) : SectionEditorPage(tools)
{
    setObjectName("PrestressingPage");
    QVBoxLayout* column = PageColumn(this);
    auto* automatic = NamedCheckBox(this, "AutoPositionStrandsCheckBox", "&Automatically position strands");
    column->addWidget(automatic);
    auto* groups = new QHBoxLayout;
    auto* family = NamedRadioGroup(this, "StrandFamilyTypeGroup", " Prestressing Strand Type ",
                                   {"Grade 250 ksi Lo-Lax", "Grade 270 ksi Lo-Lax", "Grade 300 ksi Lo-Lax",
                                    "Smooth Bars (145 ksi)", "Smooth Bars (160 ksi)", "Deformed Bars (150-160 ksi)"},
                                   2);
    groups->addWidget(family);
    groups->addWidget(
        NamedRadioGroup(this, "StrandPatternRadioGroup", "Strand Pattern", {"Circle", "Square", "Weak Sq."}));
    groups->addStretch(1);
    column->addLayout(groups);
    PageGrid g(this);
    QComboBox* sizes = g.Combo("PS_Strand_Size_ComboBox", "Strand Size", "Label16");
    sizes->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    sizes->setPlaceholderText("Select size");
    g.SteppedBox("StrandNumberDataEdit", nullptr, "UpDown2", 4, 150)->stepped = [this] { RunPrestress(false, false); };
    g.Box("StrandCoverDataEdit");
    g.Box("PrestressForceDataEdit", "Label19");
    g.Box("SectPrestressLossDataEdit");
    column->addLayout(g.Layout());
    auto* buttons = new QHBoxLayout;
    auto* editStrands = NamedButton(this, "EditPrestressingButton", "Edit Strand Sizes and Positions");
    connect(editStrands, &QPushButton::clicked, this, &PrestressingPage::EditPrestressingButtonClick);
    buttons->addWidget(editStrands);
    auto* advice = NamedButton(this, "ViewPrestressingAdviceButton", "View Advice on Prestressing");
    connect(advice, &QPushButton::clicked, this, [] { Services::Messages().Information(PrestressingAdvice); });
    buttons->addWidget(advice);
    buttons->addStretch(1);
    column->addLayout(buttons);
    auto* results = new QGroupBox("Prestress", this);
    auto* lines = new QGridLayout(results);
    int line = 0;
    for (const auto& [name, caption] : PrestressResultLabels) {
        QLabel* label = NamedLabel(results, name, caption);
        lines->addWidget(label, line++, 0, 1, 2);
    }
    QFont bold = results->findChild<QLabel*>("PrestressWarningLabel")->font();
    bold.setBold(true);
    results->findChild<QLabel*>("PrestressWarningLabel")->setFont(bold);
    auto* compute = NamedButton(results, "Compute_Prestress_BitBtn", "Compute 70% Prestress Force and Stress");
    auto* update = NamedButton(results, "UpdatePSForceButton", "Update Prestress Force and Stress");
    lines->addWidget(compute, line, 0);
    lines->addWidget(update, line, 1);
    lines->setColumnStretch(2, 1);
    column->addWidget(results);
    column->addStretch(1);
    connect(compute, &QPushButton::clicked, this, &PrestressingPage::ComputePrestressBitBtnClick);
    connect(update, &QPushButton::clicked, this, &PrestressingPage::UpdatePSForceButtonClick);
    connect(findChild<QComboBox*>("PS_Strand_Size_ComboBox"), &QComboBox::activated, this,
            [this] { RunPrestress(false, false); });
    connect(findChild<TDataEdit*>("StrandNumberDataEdit"), &QLineEdit::textEdited, this,
            [this] { RunPrestress(false, false); });
    connect(family, &RadioGroup::itemChosen, this, [this] { emit controlsChanged(false); });
    connect(automatic, &QCheckBox::toggled, this, [this] { emit controlsChanged(false); });
}

void PrestressingPage::EditPrestressingButtonClick()
{
    if (!tools_.Tables() || !tools_.StoreControls())
        return;
    SectionRec& s = tools_.Session().Buffer();
    TGridTable& table = FamilyStrandTable(*tools_.Tables(), s.i_StrandFamilyType);
    ShowStrandLayoutInTable(s, table);
    ShowTableWindow(table, true);
    StoreStrandLayout(table, s);
    emit tableEdited();
}

void PrestressingPage::ComputePrestressBitBtnClick()
{
    RunPrestress(false, true);
}

void PrestressingPage::RunPrestress(bool useInputForce, bool reportUnreadable)
{
    std::unique_ptr<SectionRec> shown;
    if (reportUnreadable) {
        if (!tools_.StoreControls())
            return;
        shown = std::make_unique<SectionRec>(tools_.Session().Buffer());
    } else {
        // While the size or the count is being changed, a box holding no number is not reported.
        shown = tools_.DrawnSection();
    }
    const PrestressInput basis = PrestressInputOf(*shown, tools_.Data().Units());
    PrestressInput input = basis;
    input.useInputForce = input.useInputForce || useInputForce;
    const PrestressResult r = ComputePrestress(input);
    if (r.status == PrestressStatus::Skipped)
        return;
    if (r.status == PrestressStatus::Refused) {
        Services::Messages().Error(r.error);
        return;
    }
    if (!input.useInputForce)
        totalForce70_ = r.totalForce70;
    findChild<QLabel*>("TotalPrestressForceLabel")->setText(Q(r.totalForceLabel));
    findChild<QLabel*>("Force70Label")->setText(Q(r.force70Label));
    findChild<QLabel*>("ForceLabel")->setText(Q(r.forceUsedLabel));
    findChild<QLabel*>("PrestressLabel")->setText(Q(r.prestressLabel));
    auto* verdict = findChild<QLabel*>("PrestressWarningLabel");
    verdict->setText(Q(r.verdictLabel));
    verdict->setStyleSheet(r.verdict == PrestressVerdict::Ok ? "color: rgb(0, 128, 0)" : "color: red");
    prestressShownFor_ = basis;
    if (r.lossWarning)
        Services::Messages().Warning(*r.lossWarning);
}

void PrestressingPage::UpdatePSForceButtonClick()
{
    if (!tools_.StoreControls())
        return;
    SectionRec& s = tools_.Session().Buffer();
    s.b_UsingInputPrestressingForce = false;
    // The choice offers the 70 % force of the strands shown, whether or not it was computed before.
    const std::optional<Real> total = TotalForce70(tools_.Data().Units(), s.i_StrandFamilyType, s.i_StrandSizeNdxInFamily, s.i_SectNumStrands);
    if (!total) {
        RunPrestress(false, true);
        return;
    }
    totalForce70_ = *total;
    if (s.SectPrestressForce == totalForce70_)
        return;
    const MessageAnswer answer = Services::Messages().Confirm(ForceChoiceQuestion(s.SectPrestressForce, totalForce70_));
    if (answer == MessageAnswer::Yes) {
        findChild<TDataEdit*>("PrestressForceDataEdit")->SetNumber(totalForce70_);
        s.SectPrestressForce = totalForce70_;
        RunPrestress(false, true);
    } else if (answer == MessageAnswer::No) {
        RunPrestress(true, true);
        tools_.Session().Buffer().b_UsingInputPrestressingForce = true;
    }
}

void PrestressingPage::ClearStalePrestress()
{
    if (!prestressShownFor_ || PrestressInputOf(*tools_.DrawnSection(), tools_.Data().Units()) == *prestressShownFor_)
        return;
    prestressShownFor_.reset();
    for (const auto& [name, caption] : PrestressResultLabels)
        findChild<QLabel*>(name)->setText(caption);
    findChild<QLabel*>("PrestressWarningLabel")->setStyleSheet({});
}

void PrestressingPage::ApplyRules(const SectionRec& s)
{
    // Strands placed by hand are edited in their table.
    if (IsOfForm(s.i_SectionType, SectionForm::Prestressed)) {
        findChild<QWidget*>("EditPrestressingButton")->setEnabled(!s.b_AutoPositionStrands);
        // The table then decides the number, the sizes and the positions.
        for (const char* name : {"StrandNumberDataEdit", "PS_Strand_Size_ComboBox"})
            findChild<QWidget*>(name)->setEnabled(s.b_AutoPositionStrands);
    }
}

void PrestressingPage::TakeDrawnLayout(const SectionRec& drawn, const SectionView& view)
{
    if (InputTables* tables = tools_.Tables(); tables && view.strandLayout && view.strandLayout->Placed())
        CopyAutoStrandLayoutToTable(view.strandLayout->positions, drawn.i_StrandSizeNdxInFamily,
                                    FamilyStrandTable(*tables, drawn.i_StrandFamilyType));
}

#include "app/ui/OptionsDlg.h"

#include "app/DataDocument.h"
#include "app/UserSettings.h"
#include "app/ui/DialogBoxes.h"
#include "components/grid/GridTable.h"
#include "components/numbers/NumberText.h"
#include "components/ui/ButtonKeys.h"
#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "components/ui/WindowAccessKeys.h"
#include "components/ui/QtString.h"
#include "components/ui/RadioGroup.h"
#include "components/ui/ScreenFit.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <span>
#include <vector>

namespace {

void SetBold(QWidget* widget, bool bold)
{
    QFont font = widget->font();
    if (font.bold() != bold) {
        font.setBold(bold);
        widget->setFont(font);
    }
}

using BoxTable = std::span<const OptionBoxInfo>;

constexpr OptionBoxInfo ModeBoxes[] = {
    {OptionBox::Conventional, "UseConventionalAnalysisCheckBox", "Conventional Analysis Mode"},
    {OptionBox::LRFD, "LRFDCheckBox", "LRFD Analysis Mode"},
    {OptionBox::EIOnly, "EIOnlyCheckBox", "Nonlinear EI Only Mode (Interaction diagram, input required)"},
};
constexpr OptionBoxInfo ConventionalBoxes[] = {
    {OptionBox::SingleDistributedLoad, "UseSingleDistibutedLoadCheckBox",
     "Use Loading by Single Distributed Load Profile (input required)"},
    {OptionBox::MultipleDistributedLoads, "UseMultipleDistributedLoadsCheckBox",
     "Use Separate Distributed Load Profiles for Each Load Case"},
    {OptionBox::SingleSoilMovement, "UseSoilMovementCheckBox",
     "Use Loading by Single Soil Movement Profile (input required)"},
    {OptionBox::MultipleSoilMovements, "UseMultipleSoilMovementsCheckBox",
     "Use Separate Soil Movement Profiles for Each Load Case"},
    {OptionBox::Kmatrix, "ComputeKmatrixCheckBox", "Compute Pile-Head Stiffness Matrix Values (input required)"},
    {OptionBox::Pushover, "ComputePushOverAnalysisCheckBox", "Compute Push-over Analysis (input required)"},
    {OptionBox::Buckling, "ComputePileBucklingAnalysisCheckBox", "Compute Pile Buckling Analysis (input required)"},
};
constexpr OptionBoxInfo SharedBoxes[] = {
    {OptionBox::PYModFactors, "UsePYModFactorsCheckBox", "Use Modification Factors for p-y Curves (input required)"},
    {OptionBox::TipShear, "UseTipShearCheckBox", "Include Shearing Resistance at Pile Tip (input required)"},
};
constexpr OptionBoxInfo LayeringBoxes[] = {
    {OptionBox::LayeringCorrection, "UseLayeringCorrectionCheckBox", "Use Layering Correction (Method of Georgiadis)"},
    {OptionBox::SameType, "UseinSoilsofSameTypeCheckBox",
     "Do not Compute Layering Correction if Layer Above is of Same Type"},
};
constexpr OptionBoxInfo OutputBoxes[] = {
    {OptionBox::PrintPYCurves, "PrintPYCurvesCheckBox", "Generate p-y Curves at User-Specified Depths (input required)"},
    {OptionBox::SummaryOnly, "PrintSummaryOnlyCheckBox", "Output Summary Tables Only"},
    {OptionBox::NarrowReport, "NarrowReportCheckBox", "Use Narrow Output Report Format"},
};

} // namespace

TOptionsDlg::TOptionsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("OptionsDlg");
    setWindowTitle("Program Options and Settings");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* columns = new QHBoxLayout;
    columns->addWidget(ComputationalGroup());
    auto* right = new QVBoxLayout;
    right->addWidget(AnalysisControlGroup());
    right->addWidget(LoadingGroup());
    right->addWidget(OutputGroup());
    EngrUnitsRadioGroup = NamedRadioGroup(
        this, "EngrUnitsRadioGroup", " Engineering Units of Input Data and Computations ",
        {"US Customary Units (inches, feet, and pounds)", "SI Units (millimeters, meters and kilonewtons)"}, 1);
    right->addWidget(EngrUnitsRadioGroup);
    right->addWidget(ViewerGroup());
    right->addWidget(OneBoxGroup("Internet Update Notice Query",
                                 {OptionBox::UpdateQuery, "UpdateQueryCheckBox",
                                  "Check Internet for Program Update on Program Startup"}));
    right->addWidget(OneBoxGroup("Data from Load Test",
                                 {OptionBox::LoadTestData, "InputLoadTestDataCheckBox",
                                  "Input Data from Load Test for Comparison to Computed Values"}));
    right->addStretch(1);
    columns->addLayout(right);

    QPushButton* ok = NamedButton(this, "OKButton", "OK");
    ok->setToolTip("Click to close this dialog");
    ok->setDefault(true);
    // The options take effect as they are chosen, so Escape closes the dialog as OK does.
    PressOnEscape(*this, *ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ScrollingBody(columns, this), 1);
    layout->addWidget(ok, 0, Qt::AlignCenter);

    GiveKeys(ok);
    KeepRoomForBoldCaptions();
    FollowControls(ok);
}

QGroupBox* TOptionsDlg::ComputationalGroup()
{
    auto* computational = new QGroupBox(" Computational Options ", this);
    auto* comp = new QVBoxLayout(computational);
    AddBoxes(comp, ModeBoxes);
    OpenLRFDButton = NamedButton(this, "OpenLRFDButton", "Open LRFD Load Case File");
    comp->addWidget(OpenLRFDButton, 0, Qt::AlignLeft);
    Label8 = NamedLabel(this, "Label8", "The options below are available only for conventional analysis mode");
    comp->addSpacing(6);
    comp->addWidget(Label8);
    AddBoxes(comp, ConventionalBoxes);
    Label9 = NamedLabel(this, "Label9", "The options below are available for conventional and LRFD modes      ");
    comp->addSpacing(6);
    comp->addWidget(Label9);
    AddBoxes(comp, SharedBoxes);
    auto* layered = new QLabel("Options for Response of Layered Soils", this);
    comp->addSpacing(6);
    comp->addWidget(layered);
    AddBoxes(comp, LayeringBoxes);
    comp->addStretch(1);
    return computational;
}

QGroupBox* TOptionsDlg::AnalysisControlGroup()
{
    auto* control = new QGroupBox(" Analysis Control Options ", this);
    auto* controlGrid = new QGridLayout(control);
    NumPileIncrDataEdit = AddNumberBox(controlGrid, 0, "NumPileIncrDataEdit", "Number of Pile Increments", "",
                                    "Valid range = 40 to 500 increments");
    IterationsLimitDataEdit = AddNumberBox(controlGrid, 1, "IterationsLimitDataEdit", "Maximum Number of Iterations", "",
                                        "Enter from 30 to 1,000 iterations");
    ConvTolDataEdit = AddNumberBox(controlGrid, 2, "ConvTolDataEdit", "Convergence Tolerance on Deflections", "L",
                                "Changing convergence tolerance is not recommended");
    ExcessDeflDataEdit = AddNumberBox(controlGrid, 3, "ExcessDeflDataEdit", "Deflection Iteration Limit at Pile Head", "L",
                                   "Recommended value = 10 * pile diameter");
    NumPileIncrDataEdit->Configure(40, 500, true, 100);
    IterationsLimitDataEdit->Configure(30, 1000, true, 500);
    ConvTolDataEdit->Configure(1e-10L, 0.01L, false, 1e-5L);
    ExcessDeflDataEdit->Configure(1, 300, false, 100);
    return control;
}

QGroupBox* TOptionsDlg::LoadingGroup()
{
    auto* loading = new QGroupBox(" Loading Type and Number of Cycles of Loading ", this);
    auto* loadingGrid = new QGridLayout(loading);
    auto* loadingButtons = new QHBoxLayout;
    AddRadio(loadingButtons, {OptionBox::StaticLoading, "StaticRadioButton", "Static Loading"});
    AddRadio(loadingButtons, {OptionBox::CyclicLoading, "CyclicRadioButton", "Cyclic Loading"});
    loadingGrid->addLayout(loadingButtons, 0, 0, 1, 2);
    NumberCyclesDataEdit = AddNumberBox(loadingGrid, 1, "NumberCyclesDataEdit", "Number of Cycles of Loading");
    NumberCyclesDataEdit->Configure(2, 5000, true, 2);
    return loading;
}

QGroupBox* TOptionsDlg::OutputGroup()
{
    auto* output = new QGroupBox(" Output Options ", this);
    auto* outputLayout = new QVBoxLayout(output);
    AddBoxes(outputLayout, OutputBoxes);
    auto* printRow = new QGridLayout;
    outputLayout->addLayout(printRow);
    PrintingIncrementDataEdit = AddNumberBox(printRow, 0, "PrintingIncrementDataEdit", "Print Pile Response Every", "",
                                             "Printing increment between 1 and 20");
    PrintingIncrementDataEdit->Configure(1, 20, true, 1);
    nodesLabel_ = new QLabel("nodes", this);
    printRow->addWidget(nodesLabel_, 0, 2);
    printRow->setColumnStretch(3, 1);
    return output;
}

RadioGroup* TOptionsDlg::ViewerGroup()
{
    ViewerRadioGroup = NamedRadioGroup(this, "ViewerRadioGroup", " Text Viewer Options ",
                                       {"Use Internal Text Viewer (faster)", "Use External Viewing Program"}, 1);
    boxes_[OptionBox::InternalViewer] = ViewerRadioGroup->Button(0);
    boxes_[OptionBox::ExternalViewer] = ViewerRadioGroup->Button(1);
    auto* viewerRow = new QHBoxLayout;
    ViewerEdit = new QLineEdit(this);
    ViewerEdit->setObjectName("ViewerEdit");
    BrowseButton = NamedButton(this, "BrowseButton", "Browse");
    viewerRow->addWidget(ViewerEdit, 1);
    viewerRow->addWidget(BrowseButton);
    auto* viewerGrid = static_cast<QGridLayout*>(ViewerRadioGroup->layout());
    viewerGrid->addLayout(viewerRow, viewerGrid->rowCount(), 0);
    return ViewerRadioGroup;
}

QGroupBox* TOptionsDlg::OneBoxGroup(const char* title, const OptionBoxInfo& info)
{
    auto* group = new QGroupBox(title, this);
    auto* groupLayout = new QVBoxLayout(group);
    AddBox(groupLayout, info);
    return group;
}

void TOptionsDlg::AddBox(QLayout* layout, const OptionBoxInfo& info)
{
    auto* box = new QCheckBox(info.caption, this);
    box->setObjectName(info.name);
    layout->addWidget(box);
    boxes_[info.box] = box;
}

void TOptionsDlg::AddBoxes(QLayout* layout, BoxTable table)
{
    for (const OptionBoxInfo& info : table)
        AddBox(layout, info);
}

void TOptionsDlg::AddRadio(QLayout* layout, const OptionBoxInfo& info)
{
    auto* radio = new QRadioButton(info.caption, this);
    radio->setObjectName(info.name);
    radio->setAutoExclusive(false);  // the rules keep the pair exclusive
    layout->addWidget(radio);
    boxes_[info.box] = radio;
}

void TOptionsDlg::GiveKeys(QWidget* ok)
{
    // Alt with a letter reaches every control that can have a letter of its own, the unit systems, the
    // viewers, the number boxes and OK before the many options.
    std::vector<QWidget*> keyed{EngrUnitsRadioGroup->Button(0), EngrUnitsRadioGroup->Button(1),
                                ViewerRadioGroup->Button(0),    ViewerRadioGroup->Button(1),
                                ok,                             boxes_[OptionBox::StaticLoading],
                                boxes_[OptionBox::CyclicLoading], NumPileIncrDataEdit,
                                IterationsLimitDataEdit,        ConvTolDataEdit,
                                ExcessDeflDataEdit,             NumberCyclesDataEdit,
                                PrintingIncrementDataEdit};
    for (BoxTable table : {BoxTable(ModeBoxes), BoxTable(ConventionalBoxes)})
        for (const OptionBoxInfo& info : table)
            keyed.push_back(boxes_[info.box]);
    keyed.push_back(OpenLRFDButton);
    for (BoxTable table : {BoxTable(SharedBoxes), BoxTable(LayeringBoxes), BoxTable(OutputBoxes)})
        for (const OptionBoxInfo& info : table)
            keyed.push_back(boxes_[info.box]);
    for (QWidget* control : std::initializer_list<QWidget*>{BrowseButton, boxes_[OptionBox::UpdateQuery], boxes_[OptionBox::LoadTestData]})
        keyed.push_back(control);
    GiveAccessKeys(keyed);
}

void TOptionsDlg::KeepRoomForBoldCaptions()
{
    // Captions turn bold as options are chosen: each control keeps room for its bold caption, so the
    // layout does not shift.
    std::vector<QWidget*> captions{Label8, Label9};
    for (auto& [option, button] : boxes_)
        captions.push_back(button);
    for (QWidget* widget : captions) {
        SetBold(widget, true);
        widget->setMinimumWidth(widget->sizeHint().width());
        SetBold(widget, false);
    }
}

void TOptionsDlg::FollowControls(QPushButton* ok)
{
    // A screen reader toggles a box without clicking it: the rules follow every change of state. A radio
    // button that goes off answers to the one that goes on, or, unchecked alone, is shown checked again.
    for (auto& [option, button] : boxes_) {
        const OptionBox box = option;
        QAbstractButton* control = button;
        connect(button, &QAbstractButton::toggled, this, [this, box, control](bool on) {
            if (on || !qobject_cast<QRadioButton*>(control))
                BoxToggled(box, on);
            else if (!control->autoExclusive())
                Mirror();
        });
    }
    connect(EngrUnitsRadioGroup, &RadioGroup::itemChosen, this, &TOptionsDlg::EngrUnitsRadioGroupClick);
    connect(OpenLRFDButton, &QPushButton::clicked, this, &TOptionsDlg::OpenLRFDButtonClick);
    connect(BrowseButton, &QPushButton::clicked, this, &TOptionsDlg::BrowseButtonClick);
    connect(NumberCyclesDataEdit, &QLineEdit::textEdited, this, &TOptionsDlg::NumberCyclesDataEditChange);
    connect(ok, &QPushButton::clicked, this, &TOptionsDlg::OKButtonClick);
}

TOptionsDlg::~TOptionsDlg() = default;

void TOptionsDlg::Guarded(const std::function<void()>& action)
{
    RunShowingErrors(action);
    Mirror();
}

void TOptionsDlg::FormActivate(DataDocument& document, UserSettings& settings, OptionsEffects& effects)
{
    document_ = &document;
    settings_ = &settings;
    effects_ = &effects;
    TProgramData& data = document.Data();
    const int units = data.Units();
    EngrUnitsRadioGroup->SetItemIndex(units - 1);
    ExcessDeflDataEdit->SetMinVal(OptionsRules::MinimumDeflectionLimit(units));
    rules_ = std::make_unique<OptionsRules>(data, effects);
    rules_->Load(settings);
    // The values are shown as the data holds them; a box refuses one outside its range when it is checked.
    ShowValue(NumberCyclesDataEdit, data.i_NumCyclesOfLoading);
    ShowValue(ExcessDeflDataEdit, data.MaximumDeflectionLimit);
    ShowValue(ConvTolDataEdit, data.ConvergenceTolerance);
    ShowValue(IterationsLimitDataEdit, data.i_IterationsLimit);
    ShowValue(NumPileIncrDataEdit, data.i_NumPileIncrements);
    ExcessDeflDataEdit->SetUnits(units);
    ConvTolDataEdit->SetUnits(units);
    ShowValue(PrintingIncrementDataEdit, data.i_LinePrintingIncrement);
    ViewerEdit->setText(Q(settings.wordProcessor));
    Mirror();
}

// The controls show the rules' state; nothing a control sends while it is set runs a rule again.
void TOptionsDlg::Mirror()
{
    if (!rules_)
        return;
    const OptionsRules& rules = *rules_;
    for (auto& [box, button] : boxes_) {
        const QSignalBlocker block(button);
        if (rules.Checked(box) || !button->autoExclusive())
            button->setChecked(rules.Checked(box));
        button->setEnabled(rules.Enabled(box));
        SetBold(button, rules.Bold(box));
    }
    for (QLabel* label : {Label8, Label9}) {
        const bool on = rules.Enabled(label == Label8 ? OptionControl::Label8 : OptionControl::Label9);
        label->setEnabled(on);
        SetBold(label, on);
    }
    OpenLRFDButton->setEnabled(rules.Enabled(OptionControl::OpenLRFDButton));
    for (TDataEdit* box : {NumPileIncrDataEdit, IterationsLimitDataEdit, ConvTolDataEdit, ExcessDeflDataEdit})
        box->setEnabled(rules.Enabled(OptionControl::AnalysisControlBoxes));
    NumberCyclesDataEdit->setEnabled(rules.Enabled(OptionControl::CyclesBox));
    PrintingIncrementDataEdit->setEnabled(rules.Enabled(OptionControl::PrintingIncrement));
    nodesLabel_->setEnabled(rules.Enabled(OptionControl::PrintingIncrement));
    ViewerEdit->setEnabled(rules.Enabled(OptionControl::Viewer));
    BrowseButton->setEnabled(rules.Enabled(OptionControl::Viewer));
    for (int item = 0; item < EngrUnitsRadioGroup->Count(); ++item)
        SetBold(EngrUnitsRadioGroup->Button(item), item == EngrUnitsRadioGroup->ItemIndex());
}

void TOptionsDlg::BoxToggled(OptionBox box, bool on)
{
    Guarded([&] { rules_->SetChecked(box, on); });
}

void TOptionsDlg::EngrUnitsRadioGroupClick(int item)
{
    const int units = item + 1;
    Guarded([&] {
        TProgramData& data = document_->Data();
        if (units == data.Units())
            return;
        Real tolerance = 0, limit = 0;
        try {
            tolerance = ConvTolDataEdit->Number();
            limit = ExcessDeflDataEdit->Number();
        } catch (...) {
            EngrUnitsRadioGroup->SetItemIndex(data.Units() - 1);
            throw;
        }
        ExcessDeflDataEdit->SetMinVal(OptionsRules::MinimumDeflectionLimit(units));
        rules_->SwitchUnits(units, tolerance, limit);
        ShowValue(ConvTolDataEdit, tolerance);
        ShowValue(ExcessDeflDataEdit, limit);
        ExcessDeflDataEdit->SetUnits(data.Units());
        ConvTolDataEdit->SetUnits(data.Units());
    });
}

// Text that cannot be evaluated shows the evaluator's message and leaves the status as it was.
void TOptionsDlg::NumberCyclesDataEditChange()
{
    if (!rules_)
        return;
    Guarded([&] { rules_->CyclesEdited(NumberCyclesDataEdit->Number()); });
}

void TOptionsDlg::OpenLRFDButtonClick()
{
    Guarded([this] {
        FileDialogOptions options;
        options.caption = "Open LRFD Load Case File";
        options.fileName = "*.LRFD";
        options.filters = {{"LRFD file (*.LRFD)", "*.LRFD"}};
        options.defaultExtension = "LRFD";
        const auto choice = Services::FileDialogs().OpenFile(options);
        if (!choice)
            return;
        const std::string title = document_->ReadLRFDCombinations(choice->fileName.string());
        if (TGridTable* combos = document_->InputTable("LoadCombosGridTable"))
            combos->SetCaption("Load Factor Combinations for LRFD Analysis - " + title);
        effects_->OptionsChanged();
        Services::Messages().Information("Read LRFD Load Combination file for \r\r" + title);
    });
}

void TOptionsDlg::BrowseButtonClick()
{
    Guarded([this] {
        FileDialogOptions options;
        options.fileName = ViewerEdit->text().toStdString();
        if (const auto choice = Services::FileDialogs().OpenFile(options))
            ViewerEdit->setText(Q(choice->fileName.string()));
    });
}

void TOptionsDlg::OKButtonClick()
{
    // Shown before it was filled from a data model, the dialog has nothing to store.
    if (!rules_) {
        accept();
        return;
    }
    if (!BoxesAccept({NumPileIncrDataEdit, IterationsLimitDataEdit, ConvTolDataEdit, ExcessDeflDataEdit,
                      PrintingIncrementDataEdit, NumberCyclesDataEdit}))
        return;
    bool stored = false;
    Guarded([&] {
        OptionsNumbers numbers;
        numbers.numPileIncrements = NumPileIncrDataEdit->Number();
        numbers.iterationsLimit = IterationsLimitDataEdit->Number();
        numbers.convergenceTolerance = ConvTolDataEdit->Number();
        numbers.maximumDeflectionLimit = ExcessDeflDataEdit->Number();
        if (PrintingIncrementDataEdit->isEnabled())
            numbers.linePrintingIncrement = PrintingIncrementDataEdit->Number();
        numbers.numCyclesOfLoading = NumberCyclesDataEdit->Number();
        rules_->Store(numbers, ViewerEdit->text().toStdString(), *settings_);
        stored = true;
    });
    if (stored)
        accept();
}

// OK, or Escape, which presses it, is the only way out.
void TOptionsDlg::closeEvent(QCloseEvent* event) { event->ignore(); }
void TOptionsDlg::reject() {}

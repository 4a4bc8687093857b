#include "section/ui/RebarPage.h"

#include "components/grid/GridTable.h"
#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "components/ui/ScreenFit.h"
#include "components/ui/StepButtons.h"
#include "components/ui/TableWindows.h"
#include "model/InputCodes.h"
#include "model/InputTables.h"
#include "model/RebarTables.h"
#include "model/SectionTypes.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "section/BarSizeLists.h"
#include "section/CageMessage.h"
#include "section/RebarRules.h"
#include "section/SectionEditSession.h"
#include "section/SectionTypePages.h"
#include "section/SectionScene.h"
#include "section/SectionTables.h"
#include "section/ui/PageBuilder.h"
#include "components/ui/RadioGroup.h"
#include "section/ui/RebarCalculatorDlg.h"
#include "section/ui/SectionBinding.h"
#include "section/ui/SectionPageTools.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

RebarPage::RebarPage(SectionPageTools& tools) : SectionEditorPage(tools)
{
    setObjectName("ReinforcementPage");
    QVBoxLayout* column = PageColumn(this);
    column->addWidget(
        NamedCheckBox(this, "ContinueRebarCheckBox", "Continue Rebar Pattern and Size from Section Above"));
    auto* options = new QHBoxLayout;
    auto* pattern = NamedRadioGroup(this, "RebarPatternGroup", "Rebar Pattern", {"Circle", "Rectangle", "Manual"}, 3);
    auto* bundles = NamedRadioGroup(this, "BarBundleGroup", " Bar/Bundle Options ",
                                    {"Single Bars", "2-Bar Bundles", "3-Bar Bundles"}, 3);
    options->addWidget(pattern);
    options->addWidget(bundles);
    options->addStretch(1);
    column->addLayout(options);
    auto* automatic = NamedCheckBox(this, "AutoPositionBarsInCircleCheckBox", "Automatically position bars in circle");
    column->addWidget(automatic);

    PageGrid g(this);
    QComboBox* sizes = g.Combo("BarSizeCombo", "Bar Size", "Bar_Size_Label");
    g.SteppedBox("XsectNumBarDataEdit", "Label9", "OvcSpinner1", 0, MaxBundles(1));
    for (StepButtons* rows : {g.SteppedBox("XsectNumBarXDataEdit", "Label70", "OvcSpinner5", 0, MaxBundles(1)),
                              g.SteppedBox("XsectNumBarYDataEdit", "Label71", "OvcSpinner6", 0, MaxBundles(1))})
        rows->stepped = [this] { XsectNumBarXDataEditChange(); };
    g.Box("XSectBarAreaDataEdit");
    g.Box("XsectRebarCoverDataEdit", "Concrete_Cover_Label");
    g.Box("XSectFyBarDataEdit", "Label30");
    g.Box("RebarModulusDataEdit");
    auto* offset = NamedCheckBox(this, "OffsetCheckBox", "Offset Reinforcement Pattern from Centroid of Section");
    g.Span(offset);
    g.Box("CageOffsetDataEdit");
    column->addLayout(g.Layout());

    auto* buttons = new QHBoxLayout;
    auto* editBars = NamedButton(this, "EditBarsPositionsButton", "Edit Bar Positions");
    connect(editBars, &QPushButton::clicked, this, &RebarPage::EditBarsPositionsButtonClick);
    buttons->addWidget(editBars);
    auto* calculator = NamedButton(this, "RebarSizeNumberButton", "Rebar Size/Number Options");
    connect(calculator, &QPushButton::clicked, this, &RebarPage::RebarSizeNumberButtonClick);
    buttons->addWidget(calculator);
    buttons->addStretch(1);
    column->addLayout(buttons);
    auto* cage = Memo(this, "CageMemo", "Bar spacing and percentage of steel");
    cage->setMaximumHeight(70);
    column->addWidget(cage);
    column->addStretch(1);

    connect(pattern, &RadioGroup::itemChosen, this, &RebarPage::RebarPatternGroupClick);
    connect(bundles, &RadioGroup::itemChosen, this, &RebarPage::BarBundleGroupClick);
    connect(automatic, &QCheckBox::toggled, this, &RebarPage::AutoPositionBarsInCircleCheckBoxClick);
    connect(findChild<QCheckBox*>("ContinueRebarCheckBox"), &QCheckBox::toggled, this,
            &RebarPage::ContinueRebarCheckBoxClick);
    for (const char* name : {"XsectNumBarXDataEdit", "XsectNumBarYDataEdit"})
        connect(findChild<TDataEdit*>(name), &QLineEdit::textEdited, this, &RebarPage::XsectNumBarXDataEditChange);
    connect(offset, &QCheckBox::toggled, this, [this] { emit controlsChanged(false); });
    connect(sizes, &QComboBox::activated, this, &RebarPage::BarSizeComboChange);
}

void RebarPage::FillBarSizeLists(const TGridTable* customBars)
{
    const std::vector<CustomBarListRow> rows = customBars ? CustomBarListRowsOf(*customBars) : std::vector<CustomBarListRow>{};
    const BarSizeList list = BuildBarSizeList(ApplicationRebars().CustomBarsInMemory(), rows);
    if (!list.customBarsInMemory)
        ApplicationRebars().ClearCustomBarsInMemory();
    auto* sizes = findChild<QComboBox*>("BarSizeCombo");
    sizes->clear();
    for (const std::string& name : list.names)
        sizes->addItem(Q(name));
}

void RebarPage::BarSizeComboChange(int item)
{
    findChild<QComboBox*>("BarSizeCombo")->setCurrentIndex(item);
    if (!tools_.StoreControls())
        return;
    SectionRec& s = tools_.Session().Buffer();
    if (item > 0) {
        Real innerDiameter = 0;
        ApplicationRebars().GetRebarProperties(tools_.Data().Units(), item, s.SectBarDiam, s.SectBarArea, s.SectBarWt, innerDiameter);
    }
    emit sectionChanged(false);
    if (item <= 0 && s.i_SectNumBarsInBundle > 1) {
        findChild<RadioGroup*>("BarBundleGroup")->SetItemIndex(0);
        BarBundleGroupClick(0);
    }
    if (s.i_SectNumBarsInBundle == 3 && BarredFromThreeBarBundles(item)) {
        Services::Messages().Error(ThreeBarBundleRefusal);
        findChild<RadioGroup*>("BarBundleGroup")->SetItemIndex(1);
        BarBundleGroupClick(1);
    }
}

void RebarPage::BarBundleGroupClick(int item)
{
    const int barsPerBundle = item + 1;
    auto* number = findChild<TDataEdit*>("XsectNumBarDataEdit");
    if (item > 0) {
        try {
            if (std::lround(static_cast<double>(number->Number())) > MaxBundles(barsPerBundle)) {
                number->SetNumber(MaxBundles(barsPerBundle));
                Services::Messages().Information(BundlesReducedMessage(barsPerBundle));
            }
        } catch (const std::exception&) {
            // A count that is no number is reported when it is stored.
        }
    }
    number->SetMaxVal(MaxBundles(barsPerBundle));
    number->setToolTip(item > 0 ? "Recommended minimum = 8 bundles" : "Recommended minimum = 8 bars");
    if (item == 2 && BarredFromThreeBarBundles(findChild<QComboBox*>("BarSizeCombo")->currentIndex())) {
        Services::Messages().Error(ThreeBarBundleRefusal);
        findChild<RadioGroup*>("BarBundleGroup")->SetItemIndex(1);
        BarBundleGroupClick(1);
        return;
    }
    emit controlsChanged(false);
}

void RebarPage::XsectNumBarXDataEditChange()
{
    if (findChild<RadioGroup*>("RebarPatternGroup")->ItemIndex() != RectangleBarPattern)
        return;
    auto count = [this](const char* name) {
        try {
            return static_cast<int>(std::lround(static_cast<double>(findChild<TDataEdit*>(name)->Number())));
        } catch (const std::exception&) {
            return 0;
        }
    };
    findChild<TDataEdit*>("XsectNumBarDataEdit")
        ->SetNumber(RectangleBarCount(count("XsectNumBarXDataEdit"), count("XsectNumBarYDataEdit")));
}

bool RebarPage::AskManualLayout()
{
    const int type = tools_.Session().Buffer().i_SectionType;
    if (!HasRebar(type))
        return true;
    const MessageAnswer answer = Services::Messages().Confirm(ManualLayoutQuestion, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel)
        return false;
    if (answer == MessageAnswer::Yes) {
        SectionRec& s = tools_.Session().Buffer();
        TakeAutoBarLayoutAsManual(lastAutoBars_, s.i_SectBarSize, s.SectBarArea, ApplicationRebars(), tools_.Data().Units(), s);
        if (tools_.Tables())
            ShowManualBarsInTable(s, tools_.Tables()->RebarLayout);
        tools_.Binding().Show(s);
    }
    auto* memo = findChild<QPlainTextEdit*>("CageMemo");
    memo->setPlainText(UnsymmetricCageWarning);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 0));
    memo->setPalette(palette);
    return true;
}

void RebarPage::RebarPatternGroupClick(int item)
{
    ShowChecked(*findChild<QCheckBox*>("AutoPositionBarsInCircleCheckBox"), item != ManualBarPattern);
    if (!tools_.StoreControls())
        return;
    if (item == RectangleBarPattern) {
        tools_.Control<RadioGroup>("RebarTypeRadioGroup")->SetItemIndex(1);
        XsectNumBarXDataEditChange();
    }
    tools_.Binding().Show(tools_.Session().Buffer());
    emit sectionShown();
    if (item == ManualBarPattern && !AskManualLayout())
        return;
    emit redrawRequested();
}

void RebarPage::AutoPositionBarsInCircleCheckBoxClick(bool checked)
{
    emit controlsChanged(false);
    if (!checked && !AskManualLayout())
        return;
    emit redrawRequested();
}

void RebarPage::ContinueRebarCheckBoxClick(bool checked)
{
    const int shown = tools_.Session().ShownSection();
    if (!checked || shown < 2) {
        emit controlsChanged(false);
        return;
    }
    if (!tools_.StoreControls())
        return;
    const SectionRec& above = tools_.Session().Working(shown - 1);
    SectionRec& s = tools_.Session().Buffer();
    s.i_SectBarSize = above.i_SectBarSize;
    s.i_SectNumBars = above.i_SectNumBars;
    s.i_SectNumBarsInBundle = above.i_SectNumBarsInBundle;
    s.SectRebarCover = above.SectRebarCover;
    s.SectMaxAggSize = above.SectMaxAggSize;
    s.SectRebarOffset = above.SectRebarOffset;
    s.SectFyBar = above.SectFyBar;
    s.SectRebarModulus = above.SectRebarModulus;
    s.SectBarArea = above.SectBarArea;
    s.SectBarDiam = above.SectBarDiam;
    s.b_SectRebarOffset = above.b_SectRebarOffset;
    s.b_SectRebarInCircle = above.b_SectRebarInCircle;
    s.i_SectRebarPattern = above.i_SectRebarPattern;
    s.i_SectRebarNumberX = above.i_SectRebarNumberX;
    s.i_SectRebarNumberY = above.i_SectRebarNumberY;
    if (s.SectWidthDiameter != above.SectWidthDiameter &&
        Services::Messages().Confirm("Do you want to adjust the concrete cover thickness to adjust for the differences in "
                                     "shaft diameters betwee the two sections?") == MessageAnswer::Yes)
        s.SectRebarCover = ContinuedCover(above.SectRebarCover, s.SectWidthDiameter, above.SectWidthDiameter);
    emit sectionChanged(false);
    emit redrawRequested();
}

void RebarPage::EditBarsPositionsButtonClick()
{
    if (!tools_.Tables() || !tools_.StoreControls())
        return;
    SectionRec& s = tools_.Session().Buffer();
    ShowManualBarsInTable(s, tools_.Tables()->RebarLayout);
    ShowTableWindow(tools_.Tables()->RebarLayout, true);
    ReadBarLayoutFromTable(tools_.Tables()->RebarLayout, s, ApplicationRebars(), tools_.Data().Units());
    emit tableEdited();
}

void RebarPage::RebarSizeNumberButtonClick()
{
    if (!tools_.StoreControls())
        return;
    const SectionRec& s = tools_.Session().Buffer();
    RebarCalculatorInputs inputs{tools_.Data().Units(), s.SectWidthDiameter, s.SectRebarCover, s.SectMaxAggSize};
    bool usable = true;
    const std::pair<Real, const char*> checks[] = {
        {inputs.maxAggregate, "The size of coarse aggregate cannot be less than or equal to zero"},
        {inputs.shaftDiameter, "Shaft diameter cannot be less than or equal to zero"},
        {inputs.cover, "Concrete cover thickness cannot be less than or equal to zero"}};
    for (const auto& [value, message] : checks)
        if (!(value > 0)) {
            Services::Messages().Error(message);
            usable = false;
        }
    if (!usable)
        return;
    const bool first = !rebarCalculator_;
    if (first)
        rebarCalculator_ = new TRebarCalculatorDlg(&tools_.Window());
    rebarCalculator_->SetInputs(inputs);
    rebarCalculator_->FormActivate();
    if (first)
        CentreOverParent(*rebarCalculator_);
    rebarCalculator_->show();
    rebarCalculator_->raise();
    rebarCalculator_->activateWindow();
}

void RebarPage::ShowCageMessage(const SectionRec& drawn, const SectionView& view)
{
    const int type = drawn.i_SectionType;
    if (!HasRoundCage(type) || !drawn.b_SectRebarInCircle || !view.barLayout)
        return;
    CageInputs in;
    in.sectionType = type;
    in.count = drawn.i_SectNumBars;
    in.bundle = drawn.i_SectNumBarsInBundle;
    in.barArea = HasCore(type) && drawn.i_SectBarSize < 0
                     ? 0
                     : ChosenBarSize(ApplicationRebars(), tools_.Data().Units(), drawn.i_SectBarSize, drawn.SectBarArea).area;
    in.clearSpacing = view.barLayout->Placed() ? std::optional(lastClearSpacing_) : std::nullopt;
    in.diameter = IsOfForm(type, SectionForm::DrilledShaft) ? drawn.SectWidthDiameter : drawn.SectWidthDiameter - 2 * drawn.SectCasingWallThick;
    in.aggregateSize = drawn.SectMaxAggSize;
    in.units = tools_.Data().Units();
    const std::optional<CageMessage> message = BuildCageMessage(in, DecimalSeparator());
    if (!message)
        return;
    auto* memo = findChild<QPlainTextEdit*>("CageMemo");
    memo->setPlainText(Q(message->text));
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, message->highlighted ? QColor(255, 255, 0) : palette.color(QPalette::Button));
    memo->setPalette(palette);
    QFont font = memo->font();
    font.setBold(message->bold);
    memo->setFont(font);
}

void RebarPage::ApplyRules(const SectionRec& s, bool continuable)
{
    findChild<QWidget*>("ContinueRebarCheckBox")->setEnabled(continuable);
    // The offset is typed only for a pattern offset from the centroid.
    findChild<QWidget*>("CageOffsetDataEdit")->setEnabled(findChild<QWidget*>("OffsetCheckBox")->isEnabled() && s.b_SectRebarOffset);
    // The count of bundles keeps the section within its 300 bars; a count beyond is left for the check on OK.
    auto* count = findChild<TDataEdit*>("XsectNumBarDataEdit");
    const int bundles = MaxBundles(std::max(1, s.i_SectNumBarsInBundle));
    if (count->MaxVal() != bundles)
        try {
            if (count->Number() <= bundles)
                count->SetMaxVal(bundles);
        } catch (const std::exception&) {
            // A count that is no number is reported when it is stored.
        }
    // A user-defined bar is given by its area and forms no bundles; a standard size brings its own area.
    if (findChild<QWidget*>("BarSizeCombo")->isEnabled()) {
        const bool userSize = s.i_SectBarSize <= 0;
        findChild<QWidget*>("XSectBarAreaDataEdit")->setEnabled(userSize);
        if (userSize)
            findChild<QWidget*>("BarBundleGroup")->setEnabled(false);
    }
}

void RebarPage::TakeDrawnLayout(SectionRec& drawn, const SectionView& view)
{
    if (InputTables* tables = tools_.Tables()) {
        const int type = drawn.i_SectionType;
        if ((IsOfForm(type, SectionForm::CasedShaft) || HasCore(type)) && view.barLayout && view.barLayout->Placed())
            CopyAutoBarLayoutToTable(view.barLayout->positions, drawn.i_SectBarSize, drawn.SectBarArea, ApplicationRebars(),
                                     tools_.Data().Units(), tables->RebarLayout, drawn);
    }
    if (drawn.b_SectRebarInCircle && view.barLayout && view.barLayout->Placed())
        lastAutoBars_ = view.barLayout->positions;
    if (view.barLayout && view.barLayout->clearSpacing)
        lastClearSpacing_ = *view.barLayout->clearSpacing;
    ShowCageMessage(drawn, view);
}

#include "section/ui/XsectionDlg.h"

#include "components/ui/NamedWidgets.h"
#include "components/Exceptions.h"
#include "components/GridTable.h"
#include "components/PrivateTemporaryFile.h"
#include "components/TextFile.h"
#include "components/ui/ButtonKeys.h"
#include "components/ui/DataEdit.h"
#include "components/ui/StepButtons.h"
#include "model/BarLayouts.h"
#include "model/InputCodes.h"
#include "model/InputTables.h"
#include "model/RebarTables.h"
#include "platform/DecimalSeparator.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "section/BarSizeLists.h"
#include "section/CageMessage.h"
#include "section/ElasticShapes.h"
#include "section/ConcreteCurve.h"
#include "section/PrestressComputation.h"
#include "section/RebarRules.h"
#include "section/SectionProfile.h"
#include "section/SectionPropertyReport.h"
#include "section/SectionTables.h"
#include "section/SectionTypePages.h"
#include "section/SectionValidation.h"
#include "section/SteelShapeSelection.h"
#include "section/UnitCaptions.h"
#include "section/ui/ConcreteSSChartDlg.h"
#include "components/ui/ScreenFit.h"
#include "section/ui/ControlStateApplier.h"
#include "section/ui/RadioGroup.h"
#include "section/ui/RebarCalculatorDlg.h"
#include "section/ui/SectionPaintBox.h"
#include "section/ui/SectionPainter.h"

#include <algorithm>
#include <filesystem>
#include <cmath>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The prestress labels and their texts before any computation.
const std::pair<const char*, const char*> PrestressResultLabels[] = {
    {"TotalPrestressForceLabel", "70% Prestress Force = ?"}, {"Force70Label", "70% Breaking Force/strand = "},
    {"ForceLabel", "Force Used in Computations =  "},        {"PrestressLabel", "Prestress After Losses ="},
    {"PrestressWarningLabel", "?"}};


QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The number of sizes each micropile bar and casing list offers.
constexpr int NumMicropileSizes = 20;

const char* const MicropileBarLists[] = {"MPBarComboBox", "MPGr75ComboBox", "MPGr150ComboBox"};

// Builds the controls of one page: boxes with their labels in two columns of a grid, and the other
// controls spanning the row.
class PageGrid {
public:
    explicit PageGrid(QWidget* page) : page_(page), grid_(new QGridLayout)
    {
        grid_->setHorizontalSpacing(8);
        grid_->setVerticalSpacing(5);
        grid_->setColumnStretch(1, 1);
    }

    QGridLayout* Layout() const { return grid_; }
    int Row() const { return row_; }

    TDataEdit* Box(const char* name, const char* labelName = nullptr)
    {
        auto* label = new QLabel(page_);
        label->setObjectName(labelName ? labelName : QString(name) + "Label");
        auto* box = new TDataEdit(page_);
        box->setObjectName(name);
        // Wide enough for a value of 15 significant digits with its sign and separator.
        box->setMinimumWidth(std::max(110, box->fontMetrics().horizontalAdvance(QString(17, '0')) + 12));
        box->setMaximumWidth(box->minimumWidth() + 40);
        box->SetEditLabel(label);
        grid_->addWidget(label, row_, 0);
        grid_->addWidget(box, row_++, 1, Qt::AlignLeft);
        return box;
    }

    // A whole-number box with up and down arrows beside it that step it within [minimum, maximum].
    StepButtons* SteppedBox(const char* name, const char* labelName, const char* spinnerName, int minimum, int maximum)
    {
        TDataEdit* box = Box(name, labelName);
        auto* arrows = new StepButtons(box, minimum, maximum, page_);
        arrows->setObjectName(spinnerName);
        grid_->removeWidget(box);
        auto* cell = new QHBoxLayout;
        cell->setSpacing(2);
        cell->addWidget(box);
        cell->addWidget(arrows);
        cell->addStretch(1);
        grid_->addLayout(cell, row_ - 1, 1);
        return arrows;
    }

    void Span(QWidget* widget)
    {
        grid_->addWidget(widget, row_++, 0, 1, 2, Qt::AlignLeft);
    }

    QComboBox* Combo(const char* name, const char* caption, const char* labelName = nullptr)
    {
        auto* label = new QLabel(caption, page_);
        if (labelName)
            label->setObjectName(labelName);
        auto* combo = new QComboBox(page_);
        combo->setObjectName(name);
        combo->setMinimumWidth(180);
        label->setBuddy(combo);
        grid_->addWidget(label, row_, 0);
        grid_->addWidget(combo, row_++, 1, Qt::AlignLeft);
        return combo;
    }

private:
    QWidget* page_;
    QGridLayout* grid_;
    int row_ = 0;
};

RadioGroup* Radio(QWidget* parent, const char* name, const char* title, const QStringList& items, int columns = 1)
{
    auto* group = new RadioGroup(title, items, columns, parent);
    group->setObjectName(name);
    return group;
}

// A memo with a minimum height asks for no more: the editor's tallest page then fits a laptop's
// workspace, and the memo grows into the room the page has to spare.
class NoteMemo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    QSize sizeHint() const override
    {
        const QSize hint = QPlainTextEdit::sizeHint();
        return minimumHeight() > 0 ? QSize(hint.width(), minimumHeight()) : hint;
    }
};

QPlainTextEdit* Memo(QWidget* parent, const char* name)
{
    auto* memo = new NoteMemo(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    return memo;
}

// A page whose controls stand in one column from the top.
QWidget* NewPage(const char* name, QVBoxLayout*& column)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    column = new QVBoxLayout(page);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(6);
    return page;
}

void EnableItem(QComboBox* combo, int item, bool enabled)
{
    if (auto* model = qobject_cast<QStandardItemModel*>(combo->model()))
        if (QStandardItem* entry = model->item(item))
            entry->setEnabled(enabled);
}

} // namespace

TXsectionDlg::TXsectionDlg(TProgramData& data, const std::string& shapesDatabasePath, QWidget* parent,
                           const TGridTable* customBars, InputTables* tables)
    : QWidget(parent), data_(data), binding_(*this), tables_(tables)
{
    setObjectName("XsectionDlg");
    setWindowTitle(TXsectionDlg::Title);
    BuildWindow();
    binding_.ConfigureBoxes(data_.Units());
    SetUnitCaptions();
    LoadShapesDatabase(shapesDatabasePath);
    FillBarSizeLists(customBars);
    session_ = std::make_unique<SectionEditSession>(data_);
    FillSelector();
    ShowSectionInControls();
    RedrawSection();
}

TXsectionDlg::~TXsectionDlg() = default;

void TXsectionDlg::BuildWindow()
{
    auto* top = new QHBoxLayout;
    auto* sectionLabel = new QLabel("Section:", this);
    selector_ = new QComboBox(this);
    selector_->setObjectName("SectionNumberComboBox");
    selector_->setMinimumWidth(140);
    sectionLabel->setBuddy(selector_);
    numberLabel_ = new QLabel(this);
    numberLabel_->setObjectName("LabelNumberSections");
    addButton_ = NamedButton(this, "AddSectionButton", "Add Section");
    insertButton_ = NamedButton(this, "InsertSectionButton", "Insert Section");
    deleteButton_ = NamedButton(this, "DeleteSectionButton", "Delete Section");
    copyCheck_ = NamedCheckBox(this, "CopyCheckBox", "Copy Shown Section");
    copyCheck_->setChecked(true);
    top->addWidget(sectionLabel);
    top->addWidget(selector_);
    top->addSpacing(12);
    top->addWidget(numberLabel_);
    top->addStretch(1);
    top->addWidget(addButton_);
    top->addWidget(insertButton_);
    top->addWidget(deleteButton_);
    top->addWidget(copyCheck_);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    pages_->addTab(BuildSectionTypePage(), "Section Type");
    pages_->addTab(BuildDimensionsPage(), "Dimensions");
    pages_->addTab(BuildConcretePage(), "Concrete");
    pages_->addTab(BuildRebarPage(), "Rebars");
    pages_->addTab(BuildConfinedPage(), "Trans. Reinf.");
    pages_->addTab(BuildPrestressingPage(), "Prestressing");
    pages_->addTab(BuildCasingPage(), "Steel Properties");
    pages_->addTab(BuildMicropilePage(), "Micropile");
    pages_->addTab(BuildNonlinearPage(), "Nonlinear EI");

    // The drawing of the section and of the pile's profile, in the same place.
    auto* view = new QVBoxLayout;
    auto* show = Radio(this, "ShowRadioGroup", " Show ", {"Section", "Profile"}, 2);
    show->SetItemIndex(0);
    sectionBox_ = new SectionPaintBox(this);
    sectionBox_->setObjectName("SectionPaintBox1");
    profileBox_ = new SectionPaintBox(this);
    profileBox_->setObjectName("ProfilePaintBox1");
    for (SectionPaintBox* box : {sectionBox_, profileBox_}) {
        box->setMinimumSize(280, 280);
        view->addWidget(box, 1);
    }
    profileBox_->hide();
    view->insertWidget(0, show);
    auto* print = NamedButton(this, "PrintSectionButton", "Print Section");
    auto* properties = NamedButton(this, "View_Properties_Button", "View Section Properties");
    connect(properties, &QPushButton::clicked, this, &TXsectionDlg::ViewPropertiesButtonClick);
    auto* printRow = new QHBoxLayout;
    printRow->addStretch(1);
    printRow->addWidget(properties);
    printRow->addWidget(print);
    view->addLayout(printRow);
    connect(show, &RadioGroup::itemClicked, this, &TXsectionDlg::ShowRadioGroupClick);
    connect(print, &QPushButton::clicked, this, &TXsectionDlg::PrintSectionButtonClick);

    auto* middle = new QHBoxLayout;
    middle->addWidget(pages_, 3);
    middle->addLayout(view, 2);

    auto* bottom = new QHBoxLayout;
    auto* ok = NamedButton(this, "OKButton", "OK");
    auto* cancel = NamedButton(this, "XSectionDlg_Cancel_Button", "Cancel");
    cancel->setProperty(TDataEdit::SkipsEntryCheckProperty, true);
    ok->setDefault(true);
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);

    auto* content = new QVBoxLayout;
    content->addLayout(top);
    content->addLayout(middle, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ScrollingBody(content, this), 1);
    layout->addLayout(bottom);

    connect(ok, &QPushButton::clicked, this, &TXsectionDlg::OKButtonClick);
    connect(cancel, &QPushButton::clicked, this, &TXsectionDlg::CancelButtonClick);
    PressOnEscape(*this, *cancel);
    connect(addButton_, &QPushButton::clicked, this, &TXsectionDlg::AddSectionButtonClick);
    connect(insertButton_, &QPushButton::clicked, this, &TXsectionDlg::InsertSectionButtonClick);
    connect(deleteButton_, &QPushButton::clicked, this, &TXsectionDlg::DeleteSectionButtonClick);
    connect(selector_, &QComboBox::activated, this, &TXsectionDlg::SectionNumberComboBoxChange);

    // The drawing follows every change of a control.
    for (auto* box : findChildren<TDataEdit*>())
        connect(box, &QLineEdit::textChanged, this, &TXsectionDlg::RequestRedraw);
    for (auto* list : findChildren<QComboBox*>())
        connect(list, &QComboBox::currentIndexChanged, this, &TXsectionDlg::RequestRedraw);
    for (auto* group : findChildren<RadioGroup*>())
        connect(group, &RadioGroup::itemClicked, this, &TXsectionDlg::RequestRedraw);
    for (auto* check : findChildren<QCheckBox*>())
        connect(check, &QCheckBox::toggled, this, &TXsectionDlg::RequestRedraw);
}

QWidget* TXsectionDlg::BuildSectionTypePage()
{
    QVBoxLayout* column;
    QWidget* page = NewPage("SectionTypePage", column);
    QStringList items;
    for (const char* item : SectionGroupItems)
        items << QString(item).trimmed();
    auto* group = Radio(page, "SectionGroup", "Section Type and Shape", items, 2);
    column->addWidget(group);
    column->addStretch(1);
    connect(group, &RadioGroup::itemClicked, this, &TXsectionDlg::SectionGroupClick);
    return page;
}

QWidget* TXsectionDlg::BuildDimensionsPage()
{
    QVBoxLayout* column;
    QWidget* page = NewPage("DimensionsPage", column);
    auto* typeLabel = new QLabel(page);
    typeLabel->setObjectName("SectionTypeLabel");
    QFont bold = typeLabel->font();
    bold.setBold(true);
    typeLabel->setFont(bold);
    column->addWidget(typeLabel);

    auto* rows = new QHBoxLayout;
    auto* dimensions = new QGroupBox("Section Dimensions:", page);
    dimensions->setObjectName("DimensionsGroup");
    PageGrid d(dimensions);
    for (const char* name : {"SectionLengthDataEdit", "XsectDiamDataEdit", "XsectWidthDataEdit", "XsectDepthDataEdit",
                             "XsectChamferDataEdit", "XsectCasingWallThickDataEdit", "XsectCoreVoidDiamDataEdit",
                             "XsectCoreWallThickDataEdit", "FlangeThicknessDataEdit", "WebThicknessDataEdit"})
        d.Box(name, std::string_view(name) == "XsectDiamDataEdit" ? "Label57" : nullptr);
    for (const char* name : {"LabelTotalLength", "LabelDepth"}) {
        auto* label = new QLabel(dimensions);
        label->setObjectName(name);
        d.Span(label);
    }
    d.Layout()->setRowStretch(d.Row(), 1);
    connect(dimensions->findChild<TDataEdit*>("SectionLengthDataEdit"), &QLineEdit::textChanged, this, &TXsectionDlg::ShowPileLength);
    dimensions->setLayout(d.Layout());
    rows->addWidget(dimensions);

    auto* elastic = new QGroupBox("Elastic Section Properties:", page);
    elastic->setObjectName("ElasticPropertiesGroup");
    auto* grid = new QGridLayout(elastic);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    auto* shapeLabel = new QLabel("Structural Shape", elastic);
    shapeLabel->setObjectName("StructuralShapeLabel");
    auto* shapes = new QComboBox(elastic);
    shapes->setObjectName("ShapeComboBox");
    for (const char* item : ShapeComboItems)
        shapes->addItem(item);
    shapeLabel->setBuddy(shapes);
    grid->addWidget(shapeLabel, 0, 0);
    grid->addWidget(shapes, 0, 1, 1, 2);
    auto* atTop = new QLabel("At Top", elastic);
    atTop->setObjectName("Label23");
    auto* atBottom = new QLabel("At Bottom", elastic);
    atBottom->setObjectName("AtBottomLabel");
    grid->addWidget(atTop, 1, 1);
    grid->addWidget(atBottom, 1, 2);
    const std::pair<const char*, const char*> pairs[] = {
        {"SectionTopWidthDataEdit", "SectionBottomWidthDataEdit"}, {"TopDimDataEdit", "BotDimDataEdit"},
        {"SectionTopAreaDataEdit", "SectionBottomAreaDataEdit"}, {"SectionTopInertiaDataEdit", "SectionBottomInertiaDataEdit"},
        {"SectionTopCapacityDataEdit", "SectionBottomCapacityDataEdit"},
        {"SectionTopShearCapDataEdit", "SectionBotShearCapDataEdit"}};
    int row = 2;
    for (const auto& [topName, bottomName] : pairs) {
        auto* label = new QLabel(elastic);
        auto* topBox = new TDataEdit(elastic);
        topBox->setObjectName(topName);
        // The inertia row carries a heading of its own that names the unit system, not the box's caption.
        if (std::string_view(topName) == "SectionTopInertiaDataEdit") {
            label->setObjectName("Label22");
            label->setText("Moment of Inertia");
            label->setBuddy(topBox);
        } else {
            label->setObjectName(QString(topName) + "Label");
            topBox->SetEditLabel(label);
        }
        auto* bottomBox = new TDataEdit(elastic);
        bottomBox->setObjectName(bottomName);
        for (TDataEdit* box : {topBox, bottomBox})
            box->setMinimumWidth(100);
        grid->addWidget(label, row, 0);
        grid->addWidget(topBox, row, 1);
        grid->addWidget(bottomBox, row++, 2);
    }
    auto* modulusLabel = new QLabel(elastic);
    auto* modulus = new TDataEdit(elastic);
    modulus->setObjectName("ElasticEModulusDataEdit");
    modulus->SetEditLabel(modulusLabel);
    grid->addWidget(modulusLabel, row, 0);
    grid->addWidget(modulus, row++, 1);
    auto* compute = NamedButton(elastic, "ComputeInertiaButton", "Compute Area and Inertia");
    auto* copy = NamedButton(elastic, "CopyTopToBottomButton", "Copy Top Properties to Bottom");
    grid->addWidget(compute, row, 1);
    grid->addWidget(copy, row++, 2);
    grid->setRowStretch(row, 1);
    rows->addWidget(elastic, 1);
    column->addLayout(rows);

    auto* aisc = new QGroupBox("Select AISC Section", page);
    aisc->setObjectName("AISCGroupBox");
    auto* aiscLayout = new QHBoxLayout(aisc);
    auto* families = new QComboBox(aisc);
    families->setObjectName("AISCTypeComboBox");
    for (int family : OfferedFamilies)
        families->addItem(ShapeFamilyNames[static_cast<std::size_t>(family)]);
    auto* names = new QComboBox(aisc);
    names->setObjectName("AISCNameComboBox");
    names->setMinimumWidth(160);
    aiscLayout->addWidget(new QLabel("Family", aisc));
    aiscLayout->addWidget(families);
    aiscLayout->addSpacing(12);
    aiscLayout->addWidget(new QLabel("Shape", aisc));
    aiscLayout->addWidget(names);
    aiscLayout->addStretch(1);
    column->addWidget(aisc);

    auto* memo = Memo(page, "ShapeMemo");
    memo->setMinimumHeight(90);
    memo->setMaximumHeight(150);
    column->addWidget(memo, 1);

    connect(shapes, &QComboBox::activated, this, &TXsectionDlg::ShapeComboBoxChange);
    connect(families, &QComboBox::activated, this, &TXsectionDlg::AISCTypeComboBoxChange);
    connect(names, &QComboBox::activated, this, &TXsectionDlg::AISCNameComboBoxChange);
    connect(compute, &QPushButton::clicked, this, &TXsectionDlg::ComputeInertiaButtonClick);
    connect(copy, &QPushButton::clicked, this, &TXsectionDlg::CopyTopToBottomButtonClick);
    return page;
}

QWidget* TXsectionDlg::BuildConcretePage()
{
    QVBoxLayout* column;
    QWidget* page = NewPage("ConcretePage", column);
    auto* title = new QLabel("Concrete Properties", page);
    title->setObjectName("Label32");
    column->addWidget(title);
    PageGrid g(page);
    g.Box("XsectFPrimeCDataEdit", "Label11");
    g.Box("XsectAggregateSizeDataEdit", "Label10");
    g.Box("ConcreteTensileStrengthDataEdit");
    g.Span(NamedCheckBox(page, "OverrideConcreteTensionCheckBox", "Over-ride default tensile strength"));
    g.Span(NamedCheckBox(page, "ConcreteCurveCheckBox", "Input stress-strain curve for concrete"));
    column->addLayout(g.Layout());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(NamedButton(page, "ConcreteCurveButton", "Enter stress-strain curve for concrete"));
    auto* openCurve = NamedButton(page, "OpenConcreteSSButton", "Open Data File for Stress-Strain Curve");
    connect(openCurve, &QPushButton::clicked, this, &TXsectionDlg::OpenConcreteSSButtonClick);
    buttons->addWidget(openCurve);
    auto* copy = NamedButton(page, "CopyConcretePropertiesButton", "Copy Concrete Properties from Section Above");
    buttons->addWidget(copy);
    buttons->addStretch(1);
    column->addLayout(buttons);
    auto* views = new QHBoxLayout;
    auto* curve = NamedButton(page, "ViewConcreteSSButton", "View Stress-Strain Curve");
    auto* slump = NamedButton(page, "ViewConcreteAdviceButton", "View Advice for Concrete Slump");
    views->addWidget(curve);
    views->addWidget(slump);
    views->addStretch(1);
    column->addLayout(views);
    connect(copy, &QPushButton::clicked, this, &TXsectionDlg::CopyConcretePropertiesButtonClick);
    connect(curve, &QPushButton::clicked, this, &TXsectionDlg::ViewConcreteSSButtonClick);
    connect(slump, &QPushButton::clicked, this, [] { Services::Messages().Information(ConcreteSlumpAdvice); });
    column->addStretch(1);
    // The tensile strength always follows from the compressive strength, and the curve from the strength.
    for (const char* hidden : {"ConcreteTensileStrengthDataEdit", "OverrideConcreteTensionCheckBox", "ConcreteCurveCheckBox",
                               "ConcreteCurveButton", "OpenConcreteSSButton"})
        page->findChild<QWidget*>(hidden)->hide();
    page->findChild<QWidget*>("ConcreteTensileStrengthDataEditLabel")->hide();
    return page;
}

QWidget* TXsectionDlg::BuildRebarPage()
{
    QVBoxLayout* column;
    QWidget* page = NewPage("ReinforcementPage", column);
    column->addWidget(
        NamedCheckBox(page, "ContinueRebarCheckBox", "Continue Rebar Pattern and Size from Section Above"));
    auto* options = new QHBoxLayout;
    auto* pattern = Radio(page, "RebarPatternGroup", "Rebar Pattern", {"Circle", "Rectangle", "Manual"}, 3);
    auto* bundles = Radio(page, "BarBundleGroup", " Bar/Bundle Options ", {"Single Bars", "2-Bar Bundles", "3-Bar Bundles"}, 3);
    options->addWidget(pattern);
    options->addWidget(bundles);
    options->addStretch(1);
    column->addLayout(options);
    auto* automatic = NamedCheckBox(page, "AutoPositionBarsInCircleCheckBox", "Automatically position bars in circle");
    column->addWidget(automatic);

    PageGrid g(page);
    QComboBox* sizes = g.Combo("BarSizeCombo", "Bar Size", "Bar_Size_Label");
    g.SteppedBox("XsectNumBarDataEdit", "Label9", "OvcSpinner1", 0, MaxBundles(1));
    for (StepButtons* rows : {g.SteppedBox("XsectNumBarXDataEdit", "Label70", "OvcSpinner5", 0, MaxBundles(1)),
                              g.SteppedBox("XsectNumBarYDataEdit", "Label71", "OvcSpinner6", 0, MaxBundles(1))})
        rows->stepped = [this] { XsectNumBarXDataEditChange(); };
    g.Box("XSectBarAreaDataEdit");
    g.Box("XsectRebarCoverDataEdit", "Concrete_Cover_Label");
    g.Box("XSectFyBarDataEdit", "Label30");
    g.Box("RebarModulusDataEdit");
    auto* offset = NamedCheckBox(page, "OffsetCheckBox", "Offset Reinforcement Pattern from Centroid of Section");
    g.Span(offset);
    g.Box("CageOffsetDataEdit");
    column->addLayout(g.Layout());

    auto* buttons = new QHBoxLayout;
    auto* editBars = NamedButton(page, "EditBarsPositionsButton", "Edit Bar Positions");
    connect(editBars, &QPushButton::clicked, this, &TXsectionDlg::EditBarsPositionsButtonClick);
    buttons->addWidget(editBars);
    auto* calculator = NamedButton(page, "RebarSizeNumberButton", "Rebar Size/Number Options");
    connect(calculator, &QPushButton::clicked, this, &TXsectionDlg::RebarSizeNumberButtonClick);
    buttons->addWidget(calculator);
    buttons->addStretch(1);
    column->addLayout(buttons);
    auto* cage = Memo(page, "CageMemo");
    cage->setMaximumHeight(70);
    column->addWidget(cage);
    column->addStretch(1);

    connect(pattern, &RadioGroup::itemClicked, this, &TXsectionDlg::RebarPatternGroupClick);
    connect(bundles, &RadioGroup::itemClicked, this, &TXsectionDlg::BarBundleGroupClick);
    connect(automatic, &QCheckBox::clicked, this, &TXsectionDlg::AutoPositionBarsInCircleCheckBoxClick);
    connect(page->findChild<QCheckBox*>("ContinueRebarCheckBox"), &QCheckBox::clicked, this,
            &TXsectionDlg::ContinueRebarCheckBoxClick);
    for (const char* name : {"XsectNumBarXDataEdit", "XsectNumBarYDataEdit"})
        connect(page->findChild<TDataEdit*>(name), &QLineEdit::textEdited, this, &TXsectionDlg::XsectNumBarXDataEditChange);
    connect(offset, &QCheckBox::clicked, this, [this] { ControlsChanged(false); });
    connect(sizes, &QComboBox::activated, this, &TXsectionDlg::BarSizeComboChange);
    return page;
}

QWidget* TXsectionDlg::BuildConfinedPage()
{
    QVBoxLayout* column;
    QWidget* page = NewPage("ConfinedPage", column);
    column->addWidget(NamedCheckBox(page, "ConfinedCheckBox", "Consider Confined Concrete"));
    column->addWidget(NamedCheckBox(page, "StrainHardeningCheckBox", "Use Strain Hardening"));
    auto* types = new QHBoxLayout;
    types->addWidget(Radio(page, "RebarTypeRadioGroup", "Rebar Type", {"Spiral", "Hoop"}, 2));
    types->addStretch(1);
    column->addLayout(types);
    PageGrid g(page);
    QComboBox* sizes = g.Combo("BarSizeConfinedComboBox", "Bar Size");
    for (const std::string& name : BuildBarSizeList(false, {}).names)
        sizes->addItem(Q(name));
    g.SteppedBox("NumberTransReinfDataEdit", nullptr, "OvcSpinner2", 0, MaxBundles(1));
    g.SteppedBox("NumberLegsXDataEdit", "Label63", "OvcSpinner4", 2, MaxBundles(1));
    g.SteppedBox("NumberLegsYDataEdit", "Label62", "OvcSpinner3", 2, MaxBundles(1));
    g.Box("BarAreaConfinedDataEdit");
    g.Box("YieldStressDataEdit");
    g.Box("fufyDataEdit");
    g.Box("EshDataEdit");
    g.Box("EsuDataEdit");
    g.Box("SpacingDataEdit");
    column->addLayout(g.Layout());
    column->addStretch(1);
    connect(page->findChild<QCheckBox*>("ConfinedCheckBox"), &QCheckBox::clicked, this, &TXsectionDlg::ConfinedCheckBoxClick);
    connect(page->findChild<QCheckBox*>("StrainHardeningCheckBox"), &QCheckBox::clicked, this, [this] { ControlsChanged(false); });
    connect(sizes, &QComboBox::activated, this, &TXsectionDlg::BarSizeConfinedComboBoxChange);
    return page;
}

void TXsectionDlg::BarSizeConfinedComboBoxChange(int item)
{
    if (!StoreControlsInSection())
        return;
    SectionRec& s = session_->Buffer();
    s.i_SectConfBarSize = item;
    if (item > 0) {
        Real weight = 0, innerDiameter = 0;
        ApplicationRebars().GetRebarProperties(data_.Units(), item, s.SectConfBarDiam, s.SectConfBarArea, weight, innerDiameter);
    } else {
        s.SectConfBarDiam = BarDiameterFromArea(s.SectConfBarArea);
    }
    binding_.Show(s);
    ShowSteelShape(false);
    ApplyPageRules(false);
}

void TXsectionDlg::ConfinedCheckBoxClick(bool checked)
{
    // A rectangular section with bars on a rectangle or placed by hand is confined by hoops.
    if (checked && session_->Buffer().i_SectionType == SectionType::Rectangular &&
        findChild<RadioGroup*>("RebarPatternGroup")->ItemIndex() != CircleBarPattern)
        findChild<RadioGroup*>("RebarTypeRadioGroup")->SetItemIndex(1);
    ControlsChanged(false);
}

void TXsectionDlg::ApplyConfinementEnables(const SectionRec& s)
{
    const bool confined = s.b_SectConfined;
    for (const char* name : {"BarSizeConfinedComboBox", "YieldStressDataEdit", "SpacingDataEdit", "NumberTransReinfDataEdit",
                             "NumberLegsXDataEdit", "NumberLegsYDataEdit", "StrainHardeningCheckBox"})
        findChild<QWidget*>(name)->setEnabled(confined);
    findChild<QWidget*>("BarAreaConfinedDataEdit")->setEnabled(confined && s.i_SectConfBarSize <= 0);
    // A rectangular section with bars on a rectangle or placed by hand has hoops only.
    const bool hoopsOnly = s.i_SectionType == SectionType::Rectangular && s.i_SectRebarPattern != CircleBarPattern;
    findChild<QWidget*>("RebarTypeRadioGroup")->setEnabled(confined && !hoopsOnly);
    for (const char* name : {"fufyDataEdit", "EshDataEdit", "EsuDataEdit"})
        findChild<QWidget*>(name)->setEnabled(StrainHardeningValuesEnabled(confined, s.b_SectUseHardening));
}

QWidget* TXsectionDlg::BuildPrestressingPage()
{
    QVBoxLayout* column;
    QWidget* page = NewPage("PrestressingPage", column);
    auto* automatic = NamedCheckBox(page, "AutoPositionStrandsCheckBox", "&Automatically position strands");
    column->addWidget(automatic);
    auto* groups = new QHBoxLayout;
    auto* family = Radio(page, "StrandFamilyTypeGroup", " Prestressing Strand Type ",
                         {"Grade 250 ksi Lo-Lax", "Grade 270 ksi Lo-Lax", "Grade 300 ksi Lo-Lax", "Smooth Bars (145 ksi)",
                          "Smooth Bars (160 ksi)", "Deformed Bars (150-160 ksi)"},
                         2);
    groups->addWidget(family);
    groups->addWidget(Radio(page, "StrandPatternRadioGroup", "Strand Pattern", {"Circle", "Square", "Weak Sq."}));
    groups->addStretch(1);
    column->addLayout(groups);
    PageGrid g(page);
    QComboBox* sizes = g.Combo("PS_Strand_Size_ComboBox", "Strand Size", "Label16");
    sizes->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    sizes->setPlaceholderText("Select size");
    g.SteppedBox("StrandNumberDataEdit", nullptr, "UpDown2", 4, 150)->stepped = [this] { RunPrestress(false, false); };
    g.Box("StrandCoverDataEdit");
    g.Box("PrestressForceDataEdit", "Label19");
    g.Box("SectPrestressLossDataEdit");
    column->addLayout(g.Layout());
    auto* buttons = new QHBoxLayout;
    auto* editStrands = NamedButton(page, "EditPrestressingButton", "Edit Strand Sizes and Positions");
    connect(editStrands, &QPushButton::clicked, this, &TXsectionDlg::EditPrestressingButtonClick);
    buttons->addWidget(editStrands);
    auto* advice = NamedButton(page, "ViewPrestressingAdviceButton", "View Advice on Prestressing");
    connect(advice, &QPushButton::clicked, this, [] { Services::Messages().Information(PrestressingAdvice); });
    buttons->addWidget(advice);
    buttons->addStretch(1);
    column->addLayout(buttons);
    auto* results = new QGroupBox("Prestress", page);
    auto* lines = new QGridLayout(results);
    int line = 0;
    for (const auto& [name, caption] : PrestressResultLabels) {
        auto* label = new QLabel(caption, results);
        label->setObjectName(name);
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
    connect(compute, &QPushButton::clicked, this, &TXsectionDlg::ComputePrestressBitBtnClick);
    connect(update, &QPushButton::clicked, this, &TXsectionDlg::UpdatePSForceButtonClick);
    connect(page->findChild<QComboBox*>("PS_Strand_Size_ComboBox"), &QComboBox::activated, this,
            [this] { RunPrestress(false, false); });
    connect(page->findChild<TDataEdit*>("StrandNumberDataEdit"), &QLineEdit::textEdited, this,
            [this] { RunPrestress(false, false); });
    connect(family, &RadioGroup::itemClicked, this, [this] { ControlsChanged(false); });
    connect(automatic, &QCheckBox::clicked, this, [this] { ControlsChanged(false); });
    return page;
}

QWidget* TXsectionDlg::BuildCasingPage()
{
    QVBoxLayout* column;
    QWidget* page = NewPage("CasingPage", column);
    PageGrid g(page);
    g.Box("XsectFyCasingDataEdit", "CasingYieldStressLabel1");
    g.Box("XsectPileCasingModulusDataEdit", "Label15");
    auto* core = Radio(page, "CoreGroup", "Core/Insert Type",
                       {"Pipe", "H Section Strong Axis", "H Section Weak Axis", "AISC Section Strong Axis",
                        "AISC Section Weak Axis"});
    g.Span(core);
    g.Box("XsectFyCoreDataEdit", "Label14");
    g.Box("CoreModulusDataEdit");
    g.Span(NamedCheckBox(page, "FillCoreWithConcreteCheckBox", "Fill Core with Concrete (if core is a pipe)"));
    column->addLayout(g.Layout());
    column->addStretch(1);
    connect(core, &RadioGroup::itemClicked, this, [this] { ControlsChanged(true); });
    return page;
}

QWidget* TXsectionDlg::BuildMicropilePage()
{
    QVBoxLayout* column;
    QWidget* page = NewPage("MicropilePage", column);
    auto* barType = Radio(page, "AllThreadTypeRadioGroup", " Bar Type ", {"Conventional", "Grade 75", "Grade 150"}, 3);
    column->addWidget(barType);
    PageGrid g(page);
    for (const char* name : MicropileBarLists) {
        QComboBox* list = g.Combo(name, "Bar Size");
        for (int size = 1; size <= NumMicropileSizes; ++size)
            list->addItem(QString("Bar Size %1").arg(size));
    }
    g.Box("MPBarNumDataEdit");
    g.Box("AllThreadFyDataEdit");
    g.Box("MPAllThreadEmodDataEdit");
    QComboBox* casing = g.Combo("MicropileCasingComboBox", "Micro Pile Casing Size", "MicroPileSizeLabel");
    casing->addItem("Standard Casing Size");
    casing->addItem("User Entered Casing Size");
    g.Box("MPCasingDiamDataEdit");
    g.Box("MPWallThickDataEdit");
    g.Box("MPCasingFyDataEdit");
    g.Box("MPCasingModulusDataEdit");
    g.Box("SectMPFpcDataEdit", "Label33");
    g.Span(NamedCheckBox(page, "MPGroutInputCheckBox", "Input stress-strain curve for grout"));
    column->addLayout(g.Layout());
    auto* buttons = new QHBoxLayout;
    auto* bars = NamedButton(page, "EditMPBarPositionsButton", "Edit Bar Positions");
    auto* grout = NamedButton(page, "EnterGroutCurveButton", "Enter Stress-Strain Curve for Grout");
    buttons->addWidget(bars);
    buttons->addWidget(grout);
    buttons->addStretch(1);
    column->addLayout(buttons);
    connect(bars, &QPushButton::clicked, this, &TXsectionDlg::EditMPBarPositionsButtonClick);
    connect(grout, &QPushButton::clicked, this, &TXsectionDlg::EnterGroutCurveButtonClick);
    column->addStretch(1);
    connect(barType, &RadioGroup::itemClicked, this, [this] { ControlsChanged(false); });
    connect(casing, &QComboBox::activated, this, [this] { ControlsChanged(false); });
    return page;
}

QWidget* TXsectionDlg::BuildNonlinearPage()
{
    QVBoxLayout* column;
    QWidget* page = NewPage("Nonlinear_EI_TabSheet", column);
    auto* kind = Radio(page, "UserInput_NonlinearEI_RadioGroup", "Type of Nonlinear Bending Input Data ",
                       {"Nonlinear EI vs. Moment", "Nonlinear Moment vs. Curvature"});
    column->addWidget(kind);
    auto* byEI =
        NamedButton(page, "EditNonlinear_EI_Moment_Curvature_DataButton", "Edit Nonlinear EI, Moment, and Thrust Data");
    auto* byCurvature =
        NamedButton(page, "Edit_Nonlinear_M_Curvature_Button", "Edit Nonlinear Moment, Curvature, and Thrust Data");
    for (QPushButton* button : {byEI, byCurvature}) {
        auto* row = new QHBoxLayout;
        row->addWidget(button);
        row->addStretch(1);
        column->addLayout(row);
    }
    column->addStretch(1);
    connect(kind, &RadioGroup::itemClicked, this, &TXsectionDlg::UserInputNonlinearEIRadioGroupClick);
    connect(byEI, &QPushButton::clicked, this, &TXsectionDlg::EditNonlinearEIButtonClick);
    connect(byCurvature, &QPushButton::clicked, this, &TXsectionDlg::EditMomentCurvatureButtonClick);
    return page;
}

void TXsectionDlg::LoadShapesDatabase(const std::string& path)
{
    try {
        database_ = ShapesDatabase::Load(path);
    } catch (const std::exception& e) {
        database_.reset();
        Services::Messages().Error("The steel shapes database \"" + path + "\" cannot be read (" + e.what() +
                                   "). Rolled steel sections cannot be chosen.");
        auto* types = findChild<RadioGroup*>("SectionGroup");
        for (int type : {17, 18})
            types->Button(SectionTypeToRadioIndex(type))->setEnabled(false);
        auto* core = findChild<RadioGroup*>("CoreGroup");
        core->Button(3)->setEnabled(false);
        core->Button(4)->setEnabled(false);
        auto* shapes = findChild<QComboBox*>("ShapeComboBox");
        for (int code : {AiscStrongShapeCode, AiscWeakShapeCode})
            EnableItem(shapes, ShapeCodeToComboIndex(code), false);
    }
}

void TXsectionDlg::FillBarSizeLists(const TGridTable* customBars)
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

void TXsectionDlg::FillSelector()
{
    selector_->clear();
    for (const std::string& item : session_->SelectorItems())
        selector_->addItem(Q(item));
    selector_->setCurrentIndex(session_->ShownSection() - 1);
    numberLabel_->setText(Q(session_->NumberLabel()));
    deleteButton_->setEnabled(session_->CanDelete());
    addButton_->setEnabled(session_->CanAdd());
    insertButton_->setEnabled(session_->CanAdd());
}

void TXsectionDlg::ShowSectionInControls()
{
    binding_.Show(session_->Buffer());
    ShowSteelShape(true);
    ApplyPageRules(false);
    ShowPileLength();
}

void TXsectionDlg::SetUnitCaptions()
{
    if (const std::optional<std::string> heading = InertiaHeading(data_.Units()))
        findChild<QLabel*>("Label22")->setText(Q(*heading));
}

void TXsectionDlg::ShowPileLength()
{
    if (!session_)
        return;
    std::vector<Real> lengths;
    for (int section = 1; section <= session_->NumSections(); ++section)
        lengths.push_back(session_->Working(section).SectLength);
    auto* lengthBox = findChild<TDataEdit*>("SectionLengthDataEdit");
    try {
        lengths.at(static_cast<std::size_t>(session_->ShownSection() - 1)) = lengthBox->Number();
    } catch (const std::exception&) {
        // While the box holds no number the labels keep the last length it had.
        return;
    }
    const PileLengthTexts texts = PileLengthLabels(lengths, session_->ShownSection(), data_.Units(), DecimalSeparator());
    // The shift dialog and the distributed-load plots take the pile's length from here.
    data_.TotalPileLength = texts.total;
    findChild<QLabel*>("LabelTotalLength")->setText(Q(texts.totalLabel));
    findChild<QLabel*>("LabelDepth")->setText(Q(texts.depthLabel));
}

bool TXsectionDlg::StoreControlsInSection()
{
    try {
        session_->Buffer() = binding_.Store(session_->Buffer());
        return true;
    } catch (const EBoxEntryError& e) {
        Services::Messages().Error(e.what());
        if (auto* box = findChild<QWidget*>(Q(e.Box())))
            box->setFocus(Qt::OtherFocusReason);
        return false;
    }
}

void TXsectionDlg::ControlsChanged(bool chosenByUser)
{
    if (!StoreControlsInSection())
        return;
    binding_.Show(session_->Buffer());
    ShowSteelShape(false);
    ApplyPageRules(chosenByUser);
}

void TXsectionDlg::ApplyPageRules(bool chosenByUser)
{
    SectionRec& s = session_->Buffer();
    SectionPageContext context;
    context.sectionType = s.i_SectionType;
    context.sectionNumber = session_->ShownSection();
    context.autoPositionBarsInCircle = s.b_SectRebarInCircle;
    context.rebarPattern = s.i_SectRebarPattern;
    context.coreItem = s.i_CoreType;
    context.elasticShapeCode = s.i_Geometric_Shape;
    context.useLrfd = data_.b_UseLRFD;
    context.chosenByUser = chosenByUser;
    const SectionPageRules rules = SectionTypePageRules(context);
    drawingEnabled_ = rules.drawingEnabled;
    binding_.ResetCaptions();
    if (rules.warning)
        Services::Messages().Warning(*rules.warning);
    // Shown sections keep their stored values; only a choice of the user clears or sets boxes.
    ApplyControlState(*this, *pages_, rules.controls, chosenByUser);

    // Below the top section, the continued pattern and the copied concrete serve the concrete sections.
    const bool top = session_->ShownSection() == 1;
    const bool concrete = s.i_SectionType >= SectionType::Rectangular && s.i_SectionType <= SectionType::CasedShaftWithCore;
    findChild<QWidget*>("ContinueRebarCheckBox")->setEnabled(!top && concrete);
    findChild<QWidget*>("CopyConcretePropertiesButton")->setVisible(!top && concrete);

    const int barType = std::max(0, s.MPBarTypeIndex);
    for (int type = 0; type < 3; ++type)
        findChild<QWidget*>(MicropileBarLists[type])->setEnabled(type == barType);

    if (rules.clearElasticSectionsOnly && chosenByUser)
        elasticOnlyCleared_ = true;
    if (rules.takeSteelShape && chosenByUser && database_)
        TakeSteelShape(findChild<QComboBox*>("AISCNameComboBox")->currentIndex(), false);

    // Strands placed by hand are edited in their table.
    if (s.i_SectionType >= SectionType::RoundPrestressed && s.i_SectionType <= SectionType::HollowOctagonalPrestressed) {
        findChild<QWidget*>("EditPrestressingButton")->setEnabled(!s.b_AutoPositionStrands);
        // The table then decides the number, the sizes and the positions.
        for (const char* name : {"StrandNumberDataEdit", "PS_Strand_Size_ComboBox"})
            findChild<QWidget*>(name)->setEnabled(s.b_AutoPositionStrands);
    }
    // The offset is typed only for a pattern offset from the centroid.
    findChild<QWidget*>("CageOffsetDataEdit")->setEnabled(findChild<QWidget*>("OffsetCheckBox")->isEnabled() && s.b_SectRebarOffset);
    const int kind = findChild<RadioGroup*>("UserInput_NonlinearEI_RadioGroup")->ItemIndex();
    findChild<QWidget*>("EditNonlinear_EI_Moment_Curvature_DataButton")->setEnabled(kind == 0);
    findChild<QWidget*>("Edit_Nonlinear_M_Curvature_Button")->setEnabled(kind == 1);
    ApplyConfinementEnables(s);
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
    RequestRedraw();
}

void TXsectionDlg::FillShapeNames(int family)
{
    auto* names = findChild<QComboBox*>("AISCNameComboBox");
    names->clear();
    if (!database_)
        return;
    for (const std::string& name : database_->ShapeNames(family))
        names->addItem(Q(name));
}

void TXsectionDlg::ShowSteelShape(bool reportMissing)
{
    auto* families = findChild<QComboBox*>("AISCTypeComboBox");
    auto* names = findChild<QComboBox*>("AISCNameComboBox");
    if (!database_) {
        families->setEnabled(false);
        names->setEnabled(false);
        return;
    }
    SectionRec& s = session_->Buffer();
    if (!s.AISCshape) {
        if (families->currentIndex() < 0) {
            families->setCurrentIndex(0);
            FillShapeNames(OfferedFamilies[0]);
        }
        return;
    }
    const int item = OfferedFamilyItem(s.AISCitype);
    families->setCurrentIndex(item);
    FillShapeNames(item < 0 ? -1 : s.AISCitype);
    const std::optional<std::string> missing = RestoreSteelShape(s, *database_);
    if (missing && reportMissing)
        Services::Messages().Information(*missing);
    names->setCurrentIndex(missing ? -1 : s.AISCiname);
}

void TXsectionDlg::TakeSteelShape(int nameIndex, bool familyChanged)
{
    auto* families = findChild<QComboBox*>("AISCTypeComboBox");
    if (!database_ || families->currentIndex() < 0)
        return;
    const int family = OfferedFamilies[static_cast<std::size_t>(families->currentIndex())];
    if (database_->ShapeNames(family).empty())
        return;
    try {
        ChooseSteelShape(session_->Buffer(), *database_, family, std::max(0, nameIndex), data_.Units(), familyChanged);
    } catch (const std::exception& e) {
        Services::Messages().Error(e.what());
        return;
    }
    binding_.Show(session_->Buffer());
    ShowSteelShape(false);
    ApplyPageRules(false);
}

void TXsectionDlg::SectionGroupClick(int item)
{
    findChild<RadioGroup*>("SectionGroup")->SetItemIndex(item);
    const int previous = session_->Buffer().i_SectionType;
    if (!StoreControlsInSection()) {
        findChild<RadioGroup*>("SectionGroup")->SetItemIndex(SectionTypeToRadioIndex(previous));
        return;
    }
    binding_.Show(session_->Buffer());
    ShowSteelShape(false);
    ApplyPageRules(true);
}

void TXsectionDlg::ShapeComboBoxChange(int item)
{
    findChild<QComboBox*>("ShapeComboBox")->setCurrentIndex(item);
    if (const std::optional<std::string> warning = ShapeChangeWarning(item))
        Services::Messages().Warning(*warning);
    ControlsChanged(true);
}

void TXsectionDlg::AISCTypeComboBoxChange(int item)
{
    if (!database_ || item < 0 || item >= static_cast<int>(OfferedFamilies.size()))
        return;
    findChild<QComboBox*>("AISCTypeComboBox")->setCurrentIndex(item);
    if (!StoreControlsInSection())
        return;
    FillShapeNames(OfferedFamilies[static_cast<std::size_t>(item)]);
    TakeSteelShape(0, true);
}

void TXsectionDlg::AISCNameComboBoxChange(int item)
{
    if (!database_ || item < 0 || !StoreControlsInSection())
        return;
    findChild<QComboBox*>("AISCNameComboBox")->setCurrentIndex(item);
    TakeSteelShape(item, false);
}

void TXsectionDlg::BarSizeComboChange(int item)
{
    findChild<QComboBox*>("BarSizeCombo")->setCurrentIndex(item);
    if (!StoreControlsInSection())
        return;
    SectionRec& s = session_->Buffer();
    if (item > 0) {
        Real innerDiameter = 0;
        ApplicationRebars().GetRebarProperties(data_.Units(), item, s.SectBarDiam, s.SectBarArea, s.SectBarWt, innerDiameter);
    }
    binding_.Show(s);
    ShowSteelShape(false);
    ApplyPageRules(false);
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

void TXsectionDlg::BarBundleGroupClick(int item)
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
    ControlsChanged(false);
}

void TXsectionDlg::XsectNumBarXDataEditChange()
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

bool TXsectionDlg::AskManualLayout()
{
    const int type = session_->Buffer().i_SectionType;
    if (type > SectionType::CasedShaftWithCore)
        return true;
    const MessageAnswer answer = Services::Messages().Confirm(ManualLayoutQuestion, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel)
        return false;
    if (answer == MessageAnswer::Yes) {
        SectionRec& s = session_->Buffer();
        TakeAutoBarLayoutAsManual(lastAutoBars_, s.i_SectBarSize, s.SectBarArea, ApplicationRebars(), data_.Units(), s);
        if (tables_)
            ShowManualBarsInTable(s, tables_->RebarLayout);
        binding_.Show(s);
    }
    auto* memo = findChild<QPlainTextEdit*>("CageMemo");
    memo->setPlainText(UnsymmetricCageWarning);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 0));
    memo->setPalette(palette);
    return true;
}

void TXsectionDlg::RebarPatternGroupClick(int item)
{
    findChild<QCheckBox*>("AutoPositionBarsInCircleCheckBox")->setChecked(item != ManualBarPattern);
    if (!StoreControlsInSection())
        return;
    if (item == RectangleBarPattern) {
        findChild<RadioGroup*>("RebarTypeRadioGroup")->SetItemIndex(1);
        XsectNumBarXDataEditChange();
    }
    binding_.Show(session_->Buffer());
    ApplyPageRules(false);
    if (item == ManualBarPattern && !AskManualLayout())
        return;
    RequestRedraw();
}

void TXsectionDlg::AutoPositionBarsInCircleCheckBoxClick(bool checked)
{
    ControlsChanged(false);
    if (!checked && !AskManualLayout())
        return;
    RequestRedraw();
}

void TXsectionDlg::ContinueRebarCheckBoxClick(bool checked)
{
    const int shown = session_->ShownSection();
    if (!checked || shown < 2) {
        ControlsChanged(false);
        return;
    }
    if (!StoreControlsInSection())
        return;
    const SectionRec& above = session_->Working(shown - 1);
    SectionRec& s = session_->Buffer();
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
    binding_.Show(s);
    ShowSteelShape(false);
    ApplyPageRules(false);
    RequestRedraw();
}

void TXsectionDlg::ComputeInertiaButtonClick()
{
    if (!StoreControlsInSection())
        return;
    SectionRec& s = session_->Buffer();
    try {
        const ElasticComputation result =
            ComputeElasticProperties(s.i_Geometric_Shape, {s.SectEWidthTop, s.SectTopDim}, {s.SectEWidthBot, s.SectBotDim},
                                     s.FlangeThickness, s.WebThickness);
        s.SectEAreaTop = result.topArea;
        s.SectEAreaBot = result.bottomArea;
        s.SectEInertiaTop = result.topInertia;
        s.SectEInertiaBot = result.bottomInertia;
        if (result.bottomDimensions) {
            s.SectEWidthBot = result.bottomDimensions->width;
            s.SectBotDim = result.bottomDimensions->second;
        }
    } catch (const EElasticShapeError& e) {
        Services::Messages().Error(e.what());
        return;
    }
    binding_.Show(s);
    ApplyPageRules(false);
}

void TXsectionDlg::CopyTopToBottomButtonClick()
{
    for (const auto& [from, to] : CopyTopToBottomBoxes)
        findChild<TDataEdit*>(to)->setText(findChild<TDataEdit*>(from)->text());
}

void TXsectionDlg::SectionNumberComboBoxChange(int item)
{
    if (item + 1 == session_->ShownSection())
        return;
    if (item < 0 || item >= session_->NumSections() || !StoreControlsInSection()) {
        selector_->setCurrentIndex(session_->ShownSection() - 1);
        return;
    }
    session_->SwitchTo(item + 1);
    FillSelector();
    ShowSectionInControls();
}

void TXsectionDlg::AddSectionButtonClick()
{
    if (!StoreControlsInSection())
        return;
    if (const std::optional<std::string> limit = session_->Add(copyCheck_->isChecked())) {
        Services::Messages().Error(*limit);
        return;
    }
    pages_->setCurrentIndex(0);
    FillSelector();
    ShowSectionInControls();
}

void TXsectionDlg::InsertSectionButtonClick()
{
    if (!StoreControlsInSection())
        return;
    if (const std::optional<std::string> limit = session_->Insert()) {
        Services::Messages().Error(*limit);
        return;
    }
    FillSelector();
    ShowSectionInControls();
}

void TXsectionDlg::DeleteSectionButtonClick()
{
    if (!session_->CanDelete() || !StoreControlsInSection())
        return;
    session_->Delete(session_->ShownSection());
    FillSelector();
    ShowSectionInControls();
}

void TXsectionDlg::OKButtonClick()
{
    if (!StoreControlsInSection() || !ValidateSections(true))
        return;
    Commit();
    Finish(true);
}

void TXsectionDlg::CancelButtonClick()
{
    if (Discard())
        Finish(false);
}

bool TXsectionDlg::Discard()
{
    bool changed = true;
    try {
        session_->Buffer() = binding_.Store(session_->Buffer());
        changed = session_->HasChanges();
    } catch (const EBoxEntryError&) {
        // A box that holds no number is an edit of its own.
    }
    return !changed ||
           Services::Messages().Confirm("Discard the changes made to the pile sections?") == MessageAnswer::Yes;
}

void TXsectionDlg::CloseForDataChange()
{
    bool keep = false;
    try {
        session_->Buffer() = binding_.Store(session_->Buffer());
        keep = session_->HasChanges() &&
               Services::Messages().Confirm("Keep the changes made to the pile sections?") == MessageAnswer::Yes &&
               ValidateSections(false);
    } catch (const EBoxEntryError&) {
        // A box without a number cannot be committed.
    }
    if (keep) {
        Commit();
        Finish(true);
    } else {
        Finish(false);
    }
}

void TXsectionDlg::CopyConcretePropertiesButtonClick()
{
    const int shown = session_->ShownSection();
    if (shown < 2)
        return;
    const SectionRec& above = session_->Working(shown - 1);
    findChild<TDataEdit*>("XsectFPrimeCDataEdit")->SetNumber(above.SectFpc);
    findChild<TDataEdit*>("XsectAggregateSizeDataEdit")->SetNumber(above.SectMaxAggSize);
    StoreControlsInSection();
}

void TXsectionDlg::OpenConcreteSSButtonClick()
{
    FileDialogOptions options;
    options.caption = "Open Data File for Stress-Strain Curve";
    for (const char* filter : ConcreteCurveFilters)
        options.filters.push_back({filter, "*.*"});
    const std::optional<FileDialogChoice> choice = Services::FileDialogs().OpenFile(options);
    if (!choice || !StoreControlsInSection())
        return;
    std::string text;
    try {
        text = ReadWholeFile(choice->fileName);
    } catch (const EInOutError& e) {
        Services::Messages().Error("The stress-strain curve file " + choice->fileName.string() + " cannot be read.\r\r" +
                                   e.what());
        return;
    }
    // The curve is taken whole or not at all: a faulty file leaves the section's curve as it was.
    const ConcreteCurveFile curve = ParseConcreteCurveFile(text, choice->filterIndex);
    if (curve.error) {
        Services::Messages().Error(*curve.error);
        return;
    }
    TakeConcreteCurve(session_->Buffer(), curve.points);
}

void TXsectionDlg::ViewConcreteSSButtonClick()
{
    if (!StoreControlsInSection())
        return;
    if (!concreteChart_) {
        concreteChart_ = std::make_unique<TConcreteSSChartDlg>(this);
        CentreOverParent(*concreteChart_);
    }
    concreteChart_->Fill(session_->Buffer(), data_.Units());
    concreteChart_->show();
    concreteChart_->raise();
}

void TXsectionDlg::RebarSizeNumberButtonClick()
{
    if (!StoreControlsInSection())
        return;
    const SectionRec& s = session_->Buffer();
    RebarCalculatorInputs inputs{data_.Units(), s.SectWidthDiameter, s.SectRebarCover, s.SectMaxAggSize};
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
        rebarCalculator_ = std::make_unique<TRebarCalculatorDlg>(this);
    rebarCalculator_->SetInputs(inputs);
    rebarCalculator_->FormActivate();
    if (first)
        CentreOverParent(*rebarCalculator_);
    rebarCalculator_->show();
    rebarCalculator_->raise();
    rebarCalculator_->activateWindow();
}

std::string TXsectionDlg::PropertyReport() const
{
    const std::unique_ptr<SectionRec> drawn = DrawnSection();
    const SectionView view = BuildSectionView(*drawn, {data_.Units(), &ApplicationRebars(), PipeFamilyChosen()});
    std::vector<SectionPoint> positions;
    if (view.strandLayout && view.strandLayout->Placed())
        positions = view.strandLayout->positions;
    else if (view.barLayout && view.barLayout->Placed())
        positions = view.barLayout->positions;
    else if (BarsPlacedByHand(*drawn) && drawn->i_SectionType <= SectionType::CasedShaftWithCore)
        for (int i = 1; i <= std::min(drawn->i_ManualNumBars, MaxSectionBars); ++i)
            positions.push_back({drawn->are_SectBarXc[i], drawn->are_SectBarYc[i]});
    return SectionPropertyReport(*drawn, session_->ShownSection(), data_.Units(), positions);
}

void TXsectionDlg::ViewPropertiesButtonClick()
{
    if (!reportViewer_)
        return;
    std::optional<PrivateTemporaryFile> file;
    try {
        file.emplace("CurrentSection.rpt");
        file->Write(PropertyReport());
    } catch (const EInOutError& e) {
        Services::Messages().Error(std::string("The section property report could not be written: ") + e.what());
        return;
    }
    // The viewer shows the report modally: when it returns the report is no longer shown, and the file goes.
    reportViewer_(file->Path().string());
}

void TXsectionDlg::ComputePrestressBitBtnClick()
{
    RunPrestress(false, true);
}

void TXsectionDlg::RunPrestress(bool useInputForce, bool reportUnreadable)
{
    std::unique_ptr<SectionRec> shown;
    if (reportUnreadable) {
        if (!StoreControlsInSection())
            return;
        shown = std::make_unique<SectionRec>(session_->Buffer());
    } else {
        // While the size or the count is being changed, a box holding no number is not reported.
        shown = DrawnSection();
    }
    const PrestressInput basis = PrestressInputOf(*shown, data_.Units());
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

void TXsectionDlg::UpdatePSForceButtonClick()
{
    if (!StoreControlsInSection())
        return;
    SectionRec& s = session_->Buffer();
    s.b_UsingInputPrestressingForce = false;
    // The choice offers the 70 % force of the strands shown, whether or not it was computed before.
    const std::optional<Real> total = TotalForce70(data_.Units(), s.i_StrandFamilyType, s.i_StrandSizeNdxInFamily, s.i_SectNumStrands);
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
        session_->Buffer().b_UsingInputPrestressingForce = true;
    }
}

bool TXsectionDlg::ValidateSections(bool interactive)
{
    // The sections are checked and analysed with the bar table's properties of their standard bar sizes.
    TakeStandardBarProperties(session_->Buffer(), ApplicationRebars(), data_.Units());
    session_->StoreBuffer();
    for (int k = 1; k <= session_->NumSections(); ++k)
        TakeStandardBarProperties(data_.EditSection[k], ApplicationRebars(), data_.Units());
    bool ok = true;
    for (int k = 1; k <= session_->NumSections(); ++k)
        for (const SectionIssue& issue : ValidateSection(data_, session_->Working(k), k, interactive))
            switch (issue.kind) {
            case SectionIssueKind::Error: Services::Messages().Error(issue.text); ok = false; break;
            case SectionIssueKind::Warning: Services::Messages().Warning(issue.text); ok = false; break;
            case SectionIssueKind::Confirm:
                if (Services::Messages().Show(MessageKind::Warning, issue.text, MessageButtons::NoOk, {}) != MessageAnswer::Ok)
                    ok = false;
                break;
            }
    return ok;
}

void TXsectionDlg::Commit()
{
    session_->Commit();
    if (elasticOnlyCleared_)
        data_.ElasticSectionsOnly = false;
}

void TXsectionDlg::KeepCommittedPileLength()
{
    Real total = 0;
    for (int section = 1; section <= data_.i_NumSections && section <= MaxSections; ++section)
        total += data_.SectionData[section].SectLength;
    data_.TotalPileLength = total;
}

void TXsectionDlg::Finish(bool committed)
{
    // Edits that were not kept leave the pile as long as its committed sections.
    KeepCommittedPileLength();
    finished_ = true;
    emit finished(committed);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

void TXsectionDlg::closeEvent(QCloseEvent* event)
{
    if (finished_) {
        event->accept();
        return;
    }
    if (!Discard()) {
        event->ignore();
        return;
    }
    KeepCommittedPileLength();
    finished_ = true;
    emit finished(false);
    event->accept();
}

void TXsectionDlg::RequestRedraw()
{
    if (redrawPending_)
        return;
    redrawPending_ = true;
    QTimer::singleShot(0, this, &TXsectionDlg::RedrawSection);
}

std::unique_ptr<SectionRec> TXsectionDlg::DrawnSection() const
{
    // A box that holds no number keeps the value last stored; an unreadable cover takes the usual one.
    std::vector<std::string> unreadable;
    auto drawn = std::make_unique<SectionRec>(session_->Buffer());
    *drawn = binding_.Store(*drawn, &unreadable);
    if (std::find(unreadable.begin(), unreadable.end(), "XsectRebarCoverDataEdit") != unreadable.end())
        if (const std::optional<Real> cover = FallbackRebarCover(drawn->i_SectionType, data_.Units()))
            drawn->SectRebarCover = *cover;
    return drawn;
}

bool TXsectionDlg::PipeFamilyChosen() const
{
    const int item = findChild<QComboBox*>("AISCTypeComboBox")->currentIndex();
    return item >= 0 && item < static_cast<int>(OfferedFamilies.size()) &&
           OfferedFamilies[static_cast<std::size_t>(item)] == PipeFamily;
}

void TXsectionDlg::ClearStalePrestress()
{
    if (!prestressShownFor_ || !session_ || PrestressInputOf(*DrawnSection(), data_.Units()) == *prestressShownFor_)
        return;
    prestressShownFor_.reset();
    for (const auto& [name, caption] : PrestressResultLabels)
        findChild<QLabel*>(name)->setText(caption);
    findChild<QLabel*>("PrestressWarningLabel")->setStyleSheet({});
}

void TXsectionDlg::RedrawSection()
{
    redrawPending_ = false;
    if (!session_)
        return;
    ClearStalePrestress();
    // A section whose rules leave nothing to draw (an elastic section without a shape) shows an empty view.
    if (!drawingEnabled_) {
        sectionBox_->SetScene({});
        profileBox_->SetScene({});
        return;
    }
    const std::unique_ptr<SectionRec> drawn = DrawnSection();
    const bool pipe = PipeFamilyChosen();
    const SectionView view = BuildSectionView(*drawn, {data_.Units(), &ApplicationRebars(), pipe});

    // The generated layouts are what the tables offer when the bars or strands are placed by hand.
    if (tables_) {
        const int type = drawn->i_SectionType;
        if ((type == SectionType::CasedShaft || type == SectionType::CasedShaftWithCore) && view.barLayout && view.barLayout->Placed())
            CopyAutoBarLayoutToTable(view.barLayout->positions, drawn->i_SectBarSize, drawn->SectBarArea, ApplicationRebars(),
                                     data_.Units(), tables_->RebarLayout, *drawn);
        if (view.strandLayout && view.strandLayout->Placed())
            CopyAutoStrandLayoutToTable(view.strandLayout->positions, drawn->i_StrandSizeNdxInFamily,
                                        FamilyStrandTable(*tables_, drawn->i_StrandFamilyType));
    }
    if (drawn->b_SectRebarInCircle && view.barLayout && view.barLayout->Placed())
        lastAutoBars_ = view.barLayout->positions;
    if (view.barLayout && view.barLayout->clearSpacing)
        lastClearSpacing_ = *view.barLayout->clearSpacing;
    ShowCageMessage(*drawn, view);

    std::vector<const SectionRec*> sections;
    for (int k = 1; k <= session_->NumSections(); ++k)
        sections.push_back(k == session_->ShownSection() ? drawn.get() : &session_->Working(k));
    sectionBox_->SetScene(view.scene);
    profileBox_->SetScene(BuildProfileScene(sections, session_->ShownSection(), data_.Units(), pipe));

    // A strand the tables cannot size is told once, not at every change.
    if (view.problem && view.problem != lastProblem_)
        Services::Messages().Error(*view.problem);
    lastProblem_ = view.problem;
}

void TXsectionDlg::ShowCageMessage(const SectionRec& drawn, const SectionView& view)
{
    const int type = drawn.i_SectionType;
    if (type < SectionType::DrilledShaft || type > SectionType::CasedShaftWithCore || !drawn.b_SectRebarInCircle || !view.barLayout)
        return;
    CageInputs in;
    in.sectionType = type;
    in.count = drawn.i_SectNumBars;
    in.bundle = drawn.i_SectNumBarsInBundle;
    in.barArea = type == SectionType::CasedShaftWithCore && drawn.i_SectBarSize < 0
                     ? 0
                     : ChosenBarSize(ApplicationRebars(), data_.Units(), drawn.i_SectBarSize, drawn.SectBarArea).area;
    in.clearSpacing = view.barLayout->Placed() ? std::optional(lastClearSpacing_) : std::nullopt;
    in.diameter = type == SectionType::DrilledShaft ? drawn.SectWidthDiameter : drawn.SectWidthDiameter - 2 * drawn.SectCasingWallThick;
    in.aggregateSize = drawn.SectMaxAggSize;
    in.units = data_.Units();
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

void TXsectionDlg::ShowRadioGroupClick(int item)
{
    findChild<RadioGroup*>("ShowRadioGroup")->SetItemIndex(item);
    sectionBox_->setVisible(item != 1);
    profileBox_->setVisible(item == 1);
    RedrawSection();
}

bool TXsectionDlg::PrintSection(PageSetup& page)
{
    RedrawSection();
    QPrinter& printer = page.Printer();
    const QPoint border = page.UsePrintableArea();
    const int res = printer.resolution();
    const QRect printable = printer.pageLayout().paintRectPixels(res);
    const PageMargins& m = page.Margins();
    const auto inset = [res](int thousandths, int unprintable) { return std::max(0, thousandths * res / 1000 - unprintable); };
    const QRect area(QPoint(inset(m.Margin(PageMargins::Left), border.x()), inset(m.Margin(PageMargins::Top), border.y())),
                     QPoint(printable.width() - 1 - inset(m.Margin(PageMargins::Right), border.x()),
                            printable.height() - 1 - inset(m.Margin(PageMargins::Bottom), border.y())));
    const bool profile = !profileBox_->isHidden();
    // The section keeps its square at the top of the page; the profile takes the page's height.
    const int side = std::min(area.width(), area.height());
    const QRect drawing = profile ? area : QRect(area.left() + (area.width() - side) / 2, area.top(), side, side);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    try {
        PaintScene(painter, (profile ? profileBox_ : sectionBox_)->Scene(), drawing, Qt::white, QColor());
    } catch (const std::exception& e) {
        // The page ends all the same; the message says why it is incomplete.
        painter.end();
        Services::Messages().Error(std::string("The section could not be printed completely: ") + e.what());
        return false;
    }
    return painter.end();
}

void TXsectionDlg::PrintSectionButtonClick()
{
    QPrintDialog dialog(&page_.Printer(), this);
    if (RunDialog(run_, dialog) != QDialog::Accepted)
        return;
    if (!PrintSection(page_))
        Services::Messages().Error("The section could not be printed.");
}

void TXsectionDlg::ShowEditedSection()
{
    binding_.Show(session_->Buffer());
    ShowSteelShape(false);
    ApplyPageRules(false);
    RedrawSection();
}

void TXsectionDlg::EditBarsPositionsButtonClick()
{
    if (!tables_ || !StoreControlsInSection())
        return;
    SectionRec& s = session_->Buffer();
    ShowManualBarsInTable(s, tables_->RebarLayout);
    tables_->RebarLayout.ShowModal();
    ReadBarLayoutFromTable(tables_->RebarLayout, s, ApplicationRebars(), data_.Units());
    ShowEditedSection();
}

void TXsectionDlg::EditPrestressingButtonClick()
{
    if (!tables_ || !StoreControlsInSection())
        return;
    SectionRec& s = session_->Buffer();
    TGridTable& table = FamilyStrandTable(*tables_, s.i_StrandFamilyType);
    ShowStrandLayoutInTable(s, table);
    table.ShowModal();
    StoreStrandLayout(table, s);
    ShowEditedSection();
}

void TXsectionDlg::EditMPBarPositionsButtonClick()
{
    if (!tables_ || !StoreControlsInSection())
        return;
    SectionRec& s = session_->Buffer();
    ShowMicropileBarsInTable(s, tables_->MPBarLayoutGridTable);
    tables_->MPBarLayoutGridTable.ShowModal();
    StoreMicropileBars(tables_->MPBarLayoutGridTable, s);
    ShowEditedSection();
}

void TXsectionDlg::EnterGroutCurveButtonClick()
{
    if (!tables_ || !StoreControlsInSection())
        return;
    SectionRec& s = session_->Buffer();
    ShowGroutCurveInTable(s, tables_->GroutGridTable);
    tables_->GroutGridTable.ShowModal();
    if (const std::optional<std::string> refused = StoreGroutCurve(tables_->GroutGridTable, s))
        Services::Messages().Error(*refused);
    ShowEditedSection();
}

void TXsectionDlg::UserInputNonlinearEIRadioGroupClick(int item)
{
    findChild<RadioGroup*>("UserInput_NonlinearEI_RadioGroup")->SetItemIndex(item);
    findChild<QWidget*>("EditNonlinear_EI_Moment_Curvature_DataButton")->setEnabled(item == 0);
    findChild<QWidget*>("Edit_Nonlinear_M_Curvature_Button")->setEnabled(item == 1);
}

void TXsectionDlg::EditNonlinearEIButtonClick()
{
    OpenNonlinearTable(false);
}

void TXsectionDlg::EditMomentCurvatureButtonClick()
{
    OpenNonlinearTable(true);
}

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

void TXsectionDlg::OpenNonlinearTable(bool momentCurvature)
{
    if (!tables_ || !StoreControlsInSection())
        return;
    SectionRec& s = session_->Buffer();
    const int n = session_->ShownSection();
    // The thrusts are the top section's: the warning below tells the user they were copied.
    if (n != 1 && session_->Working(1).i_InpNLEI_Num_AxialThrusts > 0)
        TakeAxialThrusts(session_->Working(1), s);
    TGridTable& table =
        momentCurvature ? tables_->UserInput_Mom_Curv_Thrust_GridTableChart : tables_->UserInput_M_EI_Thrust_GridTableChart;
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
    table.ShowModal();
    const bool takesThisInput = momentCurvature ? s.b_InpNLEI_InputMvsCurv : s.b_InpNLEI_InputMvsEI;
    if (takesThisInput)
        if (const std::optional<std::string> refused =
                (momentCurvature ? StoreMomentCurvatureFromTable : StoreNonlinearEIFromTable)(table, s))
            Services::Messages().Error(*refused);
    ShowEditedSection();
}

#include "section/ui/DimensionsPage.h"

#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "section/ElasticShapes.h"
#include "section/SectionEditSession.h"
#include "section/ShapesDatabase.h"
#include "section/SteelShapeSelection.h"
#include "section/UnitCaptions.h"
#include "section/ui/PageBuilder.h"
#include "section/ui/SectionBinding.h"
#include "section/ui/SectionPageTools.h"

#include <algorithm>
#include <string_view>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

DimensionsPage::DimensionsPage(SectionPageTools& tools) : SectionEditorPage(tools)
{
    setObjectName("DimensionsPage");
    QVBoxLayout* column = PageColumn(this);
    QLabel* typeLabel = NamedLabel(this, "SectionTypeLabel");
    QFont bold = typeLabel->font();
    bold.setBold(true);
    typeLabel->setFont(bold);
    column->addWidget(typeLabel);

    auto* rows = new QHBoxLayout;
    auto* dimensions = new QGroupBox("Section Dimensions:", this);
    dimensions->setObjectName("DimensionsGroup");
    PageGrid d(dimensions);
    for (const char* name : {"SectionLengthDataEdit", "XsectDiamDataEdit", "XsectWidthDataEdit", "XsectDepthDataEdit",
                             "XsectChamferDataEdit", "XsectCasingWallThickDataEdit", "XsectCoreVoidDiamDataEdit",
                             "XsectCoreWallThickDataEdit", "FlangeThicknessDataEdit", "WebThicknessDataEdit"})
        d.Box(name, std::string_view(name) == "XsectDiamDataEdit" ? "Label57" : nullptr);
    for (const char* name : {"LabelTotalLength", "LabelDepth"}) {
        QLabel* label = NamedLabel(dimensions, name);
        d.Span(label);
    }
    d.Layout()->setRowStretch(d.Row(), 1);
    connect(dimensions->findChild<TDataEdit*>("SectionLengthDataEdit"), &QLineEdit::textChanged, this, [this] { emit lengthChanged(); });
    dimensions->setLayout(d.Layout());
    rows->addWidget(dimensions);

    auto* elastic = new QGroupBox("Elastic Section Properties:", this);
    elastic->setObjectName("ElasticPropertiesGroup");
    auto* grid = new QGridLayout(elastic);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    QLabel* shapeLabel = NamedLabel(elastic, "StructuralShapeLabel", "Structural Shape");
    QComboBox* shapes = NamedComboBox(elastic, "ShapeComboBox");
    for (const char* item : ShapeComboItems)
        shapes->addItem(item);
    shapeLabel->setBuddy(shapes);
    grid->addWidget(shapeLabel, 0, 0);
    grid->addWidget(shapes, 0, 1, 1, 2);
    QLabel* atTop = NamedLabel(elastic, "Label23", "At Top");
    QLabel* atBottom = NamedLabel(elastic, "AtBottomLabel", "At Bottom");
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
    GridNumberBox(grid, row++, elastic, "ElasticEModulusDataEdit", {});
    auto* compute = NamedButton(elastic, "ComputeInertiaButton", "Compute Area and Inertia");
    auto* copy = NamedButton(elastic, "CopyTopToBottomButton", "Copy Top Properties to Bottom");
    grid->addWidget(compute, row, 1);
    grid->addWidget(copy, row++, 2);
    grid->setRowStretch(row, 1);
    rows->addWidget(elastic, 1);
    column->addLayout(rows);

    auto* aisc = new QGroupBox("Select AISC Section", this);
    aisc->setObjectName("AISCGroupBox");
    auto* aiscLayout = new QHBoxLayout(aisc);
    QComboBox* families = NamedComboBox(aisc, "AISCTypeComboBox");
    for (int family : OfferedFamilies)
        families->addItem(ShapeFamilyNames[static_cast<std::size_t>(family)]);
    QComboBox* names = NamedComboBox(aisc, "AISCNameComboBox");
    names->setMinimumWidth(160);
    aiscLayout->addWidget(new QLabel("Family", aisc));
    aiscLayout->addWidget(families);
    aiscLayout->addSpacing(12);
    aiscLayout->addWidget(new QLabel("Shape", aisc));
    aiscLayout->addWidget(names);
    aiscLayout->addStretch(1);
    column->addWidget(aisc);

    auto* memo = Memo(this, "ShapeMemo", "Description of the shape");
    memo->setMinimumHeight(90);
    memo->setMaximumHeight(150);
    column->addWidget(memo, 1);

    connect(shapes, &QComboBox::activated, this, &DimensionsPage::ShapeComboBoxChange);
    connect(families, &QComboBox::activated, this, &DimensionsPage::AISCTypeComboBoxChange);
    connect(names, &QComboBox::activated, this, &DimensionsPage::AISCNameComboBoxChange);
    connect(compute, &QPushButton::clicked, this, &DimensionsPage::ComputeInertiaButtonClick);
    connect(copy, &QPushButton::clicked, this, &DimensionsPage::CopyTopToBottomButtonClick);
}

void DimensionsPage::ShowSteelShape(bool reportMissing)
{
    auto* families = findChild<QComboBox*>("AISCTypeComboBox");
    auto* names = findChild<QComboBox*>("AISCNameComboBox");
    if (!tools_.Database()) {
        families->setEnabled(false);
        names->setEnabled(false);
        return;
    }
    SectionRec& s = tools_.Session().Buffer();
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
    const std::optional<std::string> missing = RestoreSteelShape(s, *tools_.Database());
    if (missing && reportMissing)
        Services::Messages().Information(*missing);
    names->setCurrentIndex(missing ? -1 : s.AISCiname);
}

void DimensionsPage::FillShapeNames(int family)
{
    auto* names = findChild<QComboBox*>("AISCNameComboBox");
    names->clear();
    if (!tools_.Database())
        return;
    for (const std::string& name : tools_.Database()->ShapeNames(family))
        names->addItem(Q(name));
}

void DimensionsPage::TakeSteelShape(int nameIndex, bool familyChanged)
{
    auto* families = findChild<QComboBox*>("AISCTypeComboBox");
    if (!tools_.Database() || families->currentIndex() < 0)
        return;
    const int family = OfferedFamilies[static_cast<std::size_t>(families->currentIndex())];
    if (tools_.Database()->ShapeNames(family).empty())
        return;
    try {
        ChooseSteelShape(tools_.Session().Buffer(), *tools_.Database(), family, std::max(0, nameIndex), tools_.Data().Units(), familyChanged);
    } catch (const std::exception& e) {
        Services::Messages().Error(e.what());
        return;
    }
    emit sectionChanged(false);
}

void DimensionsPage::ShapeComboBoxChange(int item)
{
    findChild<QComboBox*>("ShapeComboBox")->setCurrentIndex(item);
    if (const std::optional<std::string> warning = ShapeChangeWarning(item))
        Services::Messages().Warning(*warning);
    emit controlsChanged(true);
}

void DimensionsPage::AISCTypeComboBoxChange(int item)
{
    if (!tools_.Database() || item < 0 || item >= static_cast<int>(OfferedFamilies.size()))
        return;
    findChild<QComboBox*>("AISCTypeComboBox")->setCurrentIndex(item);
    if (!tools_.StoreControls())
        return;
    FillShapeNames(OfferedFamilies[static_cast<std::size_t>(item)]);
    TakeSteelShape(0, true);
}

void DimensionsPage::AISCNameComboBoxChange(int item)
{
    if (!tools_.Database() || item < 0 || !tools_.StoreControls())
        return;
    findChild<QComboBox*>("AISCNameComboBox")->setCurrentIndex(item);
    TakeSteelShape(item, false);
}

void DimensionsPage::ComputeInertiaButtonClick()
{
    if (!tools_.StoreControls())
        return;
    SectionRec& s = tools_.Session().Buffer();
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
    tools_.Binding().Show(s);
    emit sectionShown();
}

void DimensionsPage::CopyTopToBottomButtonClick()
{
    for (const auto& [from, to] : CopyTopToBottomBoxes)
        findChild<TDataEdit*>(to)->setText(findChild<TDataEdit*>(from)->text());
}

bool DimensionsPage::PipeFamilyChosen() const
{
    const int item = findChild<QComboBox*>("AISCTypeComboBox")->currentIndex();
    return item >= 0 && item < static_cast<int>(OfferedFamilies.size()) &&
           OfferedFamilies[static_cast<std::size_t>(item)] == PipeFamily;
}

void DimensionsPage::TakeChosenSteelShape()
{
    TakeSteelShape(findChild<QComboBox*>("AISCNameComboBox")->currentIndex(), false);
}

void DimensionsPage::SetUnitCaptions()
{
    if (const std::optional<std::string> heading = InertiaHeading(tools_.Data().Units()))
        findChild<QLabel*>("Label22")->setText(Q(*heading));
}

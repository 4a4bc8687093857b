#include "section/ui/MicropilePage.h"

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

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The number of sizes each micropile bar and casing list offers.
constexpr int NumMicropileSizes = 20;

const char* const MicropileBarLists[] = {"MPBarComboBox", "MPGr75ComboBox", "MPGr150ComboBox"};

} // namespace

MicropilePage::MicropilePage(SectionPageTools& tools) : SectionEditorPage(tools)
{
    setObjectName("MicropilePage");
    QVBoxLayout* column = PageColumn(this);
    auto* barType =
        NamedRadioGroup(this, "AllThreadTypeRadioGroup", " Bar Type ", {"Conventional", "Grade 75", "Grade 150"}, 3);
    column->addWidget(barType);
    PageGrid g(this);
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
    g.Span(NamedCheckBox(this, "MPGroutInputCheckBox", "Input stress-strain curve for grout"));
    column->addLayout(g.Layout());
    auto* buttons = new QHBoxLayout;
    auto* bars = NamedButton(this, "EditMPBarPositionsButton", "Edit Bar Positions");
    auto* grout = NamedButton(this, "EnterGroutCurveButton", "Enter Stress-Strain Curve for Grout");
    buttons->addWidget(bars);
    buttons->addWidget(grout);
    buttons->addStretch(1);
    column->addLayout(buttons);
    connect(bars, &QPushButton::clicked, this, &MicropilePage::EditMPBarPositionsButtonClick);
    connect(grout, &QPushButton::clicked, this, &MicropilePage::EnterGroutCurveButtonClick);
    column->addStretch(1);
    connect(barType, &RadioGroup::itemChosen, this, [this] { emit controlsChanged(false); });
    connect(casing, &QComboBox::activated, this, [this] { emit controlsChanged(false); });
}

void MicropilePage::EditMPBarPositionsButtonClick()
{
    if (!tools_.Tables() || !tools_.StoreControls())
        return;
    SectionRec& s = tools_.Session().Buffer();
    ShowMicropileBarsInTable(s, tools_.Tables()->MPBarLayoutGridTable);
    ShowTableWindow(tools_.Tables()->MPBarLayoutGridTable, true);
    StoreMicropileBars(tools_.Tables()->MPBarLayoutGridTable, s);
    emit tableEdited();
}

void MicropilePage::EnterGroutCurveButtonClick()
{
    if (!tools_.Tables() || !tools_.StoreControls())
        return;
    SectionRec& s = tools_.Session().Buffer();
    ShowGroutCurveInTable(s, tools_.Tables()->GroutGridTable);
    ShowTableWindow(tools_.Tables()->GroutGridTable, true);
    if (const std::optional<std::string> refused = StoreGroutCurve(tools_.Tables()->GroutGridTable, s))
        Services::Messages().Error(*refused);
    emit tableEdited();
}

void MicropilePage::ApplyRules(const SectionRec& s)
{
    const int barType = std::max(0, s.MPBarTypeIndex);
    for (int type = 0; type < 3; ++type)
        findChild<QWidget*>(MicropileBarLists[type])->setEnabled(type == barType);
}

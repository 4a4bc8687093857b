#include "section/ui/ConfinementPage.h"

#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "components/ui/StepButtons.h"
#include "model/BarLayouts.h"
#include "model/InputCodes.h"
#include "model/RebarTables.h"
#include "section/BarSizeLists.h"
#include "section/RebarRules.h"
#include "section/SectionEditSession.h"
#include "section/SectionTypePages.h"
#include "section/ui/PageBuilder.h"
#include "components/ui/RadioGroup.h"
#include "section/ui/SectionPageTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

ConfinementPage::ConfinementPage(SectionPageTools& tools) : SectionEditorPage(tools)
{
    setObjectName("ConfinedPage");
    QVBoxLayout* column = PageColumn(this);
    column->addWidget(NamedCheckBox(this, "ConfinedCheckBox", "Consider Confined Concrete"));
    column->addWidget(NamedCheckBox(this, "StrainHardeningCheckBox", "Use Strain Hardening"));
    auto* types = new QHBoxLayout;
    types->addWidget(NamedRadioGroup(this, "RebarTypeRadioGroup", "Rebar Type", {"Spiral", "Hoop"}, 2));
    types->addStretch(1);
    column->addLayout(types);
    PageGrid g(this);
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
    connect(findChild<QCheckBox*>("ConfinedCheckBox"), &QCheckBox::toggled, this, &ConfinementPage::ConfinedCheckBoxClick);
    connect(findChild<QCheckBox*>("StrainHardeningCheckBox"), &QCheckBox::toggled, this, [this] { emit controlsChanged(false); });
    connect(sizes, &QComboBox::activated, this, &ConfinementPage::BarSizeConfinedComboBoxChange);
}

void ConfinementPage::BarSizeConfinedComboBoxChange(int item)
{
    if (!tools_.StoreControls())
        return;
    SectionRec& s = tools_.Session().Buffer();
    s.i_SectConfBarSize = item;
    if (item > 0) {
        Real weight = 0, innerDiameter = 0;
        ApplicationRebars().GetRebarProperties(tools_.Data().Units(), item, s.SectConfBarDiam, s.SectConfBarArea, weight, innerDiameter);
    } else {
        s.SectConfBarDiam = BarDiameterFromArea(s.SectConfBarArea);
    }
    emit sectionChanged(false);
}

void ConfinementPage::ConfinedCheckBoxClick(bool checked)
{
    if (checked &&
        HoopsOnly(tools_.Session().Buffer().i_SectionType, tools_.Control<RadioGroup>("RebarPatternGroup")->ItemIndex()))
        findChild<RadioGroup*>("RebarTypeRadioGroup")->SetItemIndex(1);
    emit controlsChanged(false);
}

void ConfinementPage::ApplyConfinementEnables(const SectionRec& s)
{
    const bool confined = s.b_SectConfined;
    for (const char* name : {"BarSizeConfinedComboBox", "YieldStressDataEdit", "SpacingDataEdit", "NumberTransReinfDataEdit",
                             "NumberLegsXDataEdit", "NumberLegsYDataEdit", "StrainHardeningCheckBox"})
        findChild<QWidget*>(name)->setEnabled(confined);
    findChild<QWidget*>("BarAreaConfinedDataEdit")->setEnabled(confined && s.i_SectConfBarSize <= 0);
    const bool hoopsOnly = HoopsOnly(s.i_SectionType, s.i_SectRebarPattern);
    findChild<QWidget*>("RebarTypeRadioGroup")->setEnabled(confined && !hoopsOnly);
    for (const char* name : {"fufyDataEdit", "EshDataEdit", "EsuDataEdit"})
        findChild<QWidget*>(name)->setEnabled(StrainHardeningValuesEnabled(confined, s.b_SectUseHardening));
}

#include "section/ui/CasingPage.h"

#include "components/ui/NamedWidgets.h"
#include "section/ui/PageBuilder.h"
#include "components/ui/RadioGroup.h"
#include "section/ui/SectionPageTools.h"

#include <QVBoxLayout>

CasingPage::CasingPage(SectionPageTools& tools) : SectionEditorPage(tools)
{
    setObjectName("CasingPage");
    QVBoxLayout* column = PageColumn(this);
    PageGrid g(this);
    g.Box("XsectFyCasingDataEdit", "CasingYieldStressLabel1");
    g.Box("XsectPileCasingModulusDataEdit", "Label15");
    auto* core = NamedRadioGroup(
        this, "CoreGroup", "Core/Insert Type",
        {"Pipe", "H Section Strong Axis", "H Section Weak Axis", "AISC Section Strong Axis", "AISC Section Weak Axis"});
    g.Span(core);
    g.Box("XsectFyCoreDataEdit", "Label14");
    g.Box("CoreModulusDataEdit");
    g.Span(NamedCheckBox(this, "FillCoreWithConcreteCheckBox", "Fill Core with Concrete (if core is a pipe)"));
    column->addLayout(g.Layout());
    column->addStretch(1);
    connect(core, &RadioGroup::itemChosen, this, [this] { emit controlsChanged(true); });
}

#include "section/ui/SectionTypePage.h"

#include "components/ui/NamedWidgets.h"
#include "section/SectionEditSession.h"
#include "section/SectionTypePages.h"
#include "section/ui/PageBuilder.h"
#include "components/ui/RadioGroup.h"
#include "section/ui/SectionPageHost.h"

#include <QVBoxLayout>

SectionTypePage::SectionTypePage(SectionPageHost& host) : host_(host)
{
    setObjectName("SectionTypePage");
    QVBoxLayout* column = PageColumn(this);
    QStringList items;
    for (const char* item : SectionGroupItems)
        items << QString(item).trimmed();
    auto* group = NamedRadioGroup(this, "SectionGroup", "Section Type and Shape", items, 2);
    column->addWidget(group);
    column->addStretch(1);
    connect(group, &RadioGroup::itemClicked, this, &SectionTypePage::SectionGroupClick);
}

void SectionTypePage::SectionGroupClick(int item)
{
    findChild<RadioGroup*>("SectionGroup")->SetItemIndex(item);
    const int previous = host_.Session().Buffer().i_SectionType;
    if (!host_.StoreControlsInSection()) {
        findChild<RadioGroup*>("SectionGroup")->SetItemIndex(SectionTypeToRadioIndex(previous));
        return;
    }
    host_.ShowStoredSection(true);
}

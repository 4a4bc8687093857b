/*
 * Offers the section types as a radio group and carries a change of type through to the section.
 * The choice is stored first, the editor then applies the new type's rules through sectionChanged,
 * and only after that is the user asked about values that would be lost. A refusal puts back a
 * copy taken before the rules ran.
 */
#include "section/ui/SectionTypePage.h"

#include "components/numbers/TextFormat.h"
#include "components/ui/NamedWidgets.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "section/SectionEditSession.h"
#include "section/SectionTypePages.h"
#include "section/ui/PageBuilder.h"
#include "components/ui/RadioGroup.h"
#include "section/ui/SectionPageTools.h"

#include <QVBoxLayout>

#include <memory>

SectionTypePage::SectionTypePage(SectionPageTools& tools) : SectionEditorPage(tools)
{
    setObjectName("SectionTypePage");
    QVBoxLayout* column = PageColumn(this);
    QStringList items;
    for (const char* item : SectionGroupItems)
        items << QString(item).trimmed();
    auto* group = NamedRadioGroup(this, "SectionGroup", "Section Type and Shape", items, 2);
    column->addWidget(group);
    column->addStretch(1);
    connect(group, &RadioGroup::itemChosen, this, &SectionTypePage::SectionGroupClick);
}

void SectionTypePage::SectionGroupClick(int item)
{
    // The item is set here as well, so that StoreControls reads the new type when the handler is
    // called directly.
    findChild<RadioGroup*>("SectionGroup")->SetItemIndex(item);
    const int previous = tools_.Session().Buffer().i_SectionType;
    if (!tools_.StoreControls()) {
        findChild<RadioGroup*>("SectionGroup")->SetItemIndex(SectionTypeToRadioIndex(previous));
        return;
    }
    SectionEditSession& session = tools_.Session();
    // The copy is taken after the store, so it holds the latest box entries; only the type is put
    // back to the old one.
    const auto before = std::make_unique<SectionRec>(session.Buffer());
    before->i_SectionType = previous;
    emit sectionChanged(true);
    // The new type's rules may have set boxes; what they would lose is asked about before it is kept.
    if (!tools_.StoreControls() || !session.TypeChangeDiscards(*before, session.Buffer()))
        return;
    if (Services::Messages().Confirm(FormatText("Changing the type of section %d discards its entered values.",
                                                {session.ShownSection()}),
                                     MessageButtons::OkCancel) == MessageAnswer::Ok)
        return;
    // Passing false shows the restored values without letting the rules clear them again.
    session.Buffer() = *before;
    emit sectionChanged(false);
}

#include "section/ui/XsectionDlg.h"

#include "model/InputCodes.h"
#include "model/ProgramData.h"
#include "platform/DecimalSeparator.h"
#include "platform/TestServices.h"
#include "section/ElasticShapes.h"
#include "section/SectionTypePages.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

template <typename Map> void AddNames(std::set<std::string>& names, const Map& map)
{
    for (const auto& entry : map)
        names.insert(entry.first);
}

void AddNames(std::set<std::string>& names, const ControlState& state)
{
    AddNames(names, state.EnabledStates());
    AddNames(names, state.VisibleStates());
    AddNames(names, state.Captions());
    AddNames(names, state.Hints());
    AddNames(names, state.HintDisplay());
    AddNames(names, state.Colours());
    AddNames(names, state.Items());
    AddNames(names, state.Values());
}

// Every control that the rules of any section type, in any of the states they depend on, set.
std::set<std::string> NamesTheRulesSet()
{
    std::set<std::string> names;
    for (int type = SectionType::First; type <= SectionType::Last; ++type)
        for (int section : {1, 2})
            for (bool autoPosition : {false, true})
                for (int pattern : {CircleBarPattern, RectangleBarPattern, ManualBarPattern})
                    for (int core = 0; core < 5; ++core)
                        for (int shape = SelectShapeCode; shape <= GeneralShapeCode; ++shape)
                            for (bool lrfd : {false, true})
                                for (bool chosen : {false, true}) {
                                    SectionPageContext context;
                                    context.sectionType = type;
                                    context.sectionNumber = section;
                                    context.autoPositionBarsInCircle = autoPosition;
                                    context.rebarPattern = pattern;
                                    context.coreItem = core;
                                    context.elasticShapeCode = shape;
                                    context.useLrfd = lrfd;
                                    context.chosenByUser = chosen;
                                    AddNames(names, SectionTypePageRules(context).controls);
                                }
    for (int shape = SelectShapeCode; shape <= GeneralShapeCode; ++shape)
        for (int type : {SectionType::Elastic, SectionType::ElasticPlastic})
            AddNames(names, ElasticShapeLabels(shape, type).controls);
    return names;
}

// Controls of the rules that this window folds into another control: the dimension and elastic-property
// labels are the boxes' own captions, which follow their box's enabled state. The rules may only enable,
// disable, show or hide these.
const std::set<std::string> Folded = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label18", "Label20", "Label21"};

// A rule that names a control the window does not have is silently lost: the window applies only the
// states of the controls it finds.
TEST(SectionEditorRules, EveryControlTheRulesSetIsInTheEditor)
{
    SetDecimalSeparator('.');
    TestServices services;
    TProgramData data;
    TXsectionDlg editor(data, KALNO_BIN_DIR "/steel_shapes.csb");
    const std::set<std::string> names = NamesTheRulesSet();
    ASSERT_GT(names.size(), 100u);
    for (const std::string& name : names)
        if (!Folded.count(name)) {
            EXPECT_NE(editor.findChild<QWidget*>(QString::fromStdString(name)), nullptr) << name;
        }
    for (const std::string& name : Folded)
        EXPECT_EQ(editor.findChild<QWidget*>(QString::fromStdString(name)), nullptr)
            << name << " is in the window now: take it off the folded list";
}

TEST(SectionEditorRules, FoldedControlsAreOnlyEnabledOrShown)
{
    for (int type = SectionType::First; type <= SectionType::Last; ++type)
        for (bool chosen : {false, true}) {
            SectionPageContext context;
            context.sectionType = type;
            context.chosenByUser = chosen;
            const ControlState state = SectionTypePageRules(context).controls;
            std::set<std::string> set;
            AddNames(set, state.Captions());
            AddNames(set, state.Hints());
            AddNames(set, state.Items());
            AddNames(set, state.Values());
            AddNames(set, state.Colours());
            for (const std::string& name : Folded)
                EXPECT_EQ(set.count(name), 0u) << name << " in type " << type;
        }
}

} // namespace

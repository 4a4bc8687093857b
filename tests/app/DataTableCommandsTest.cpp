/*
 * Runs each data table command on a fake document and checks which table editor opens. A case sets
 * the options a command depends on; the command either shows one editor and returns true, or shows
 * none and returns false. For the tables with a row for each load case, the row count is checked
 * against the pile-head loads.
 */
#include "app/DataTableCommands.h"

#include "AppFakes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(DataTableCommands, EachItemOpensItsTable)
{
    struct Case {
        const char* command;
        std::function<void(TProgramData&)> options;
        // Empty when the command must do nothing because its option is off.
        std::vector<std::string> shown;
        int multipleRows = 0;  // rows the multi-case table takes from the pile-head loads
    };
    const std::vector<Case> cases = {
        {"DataSoilLayer", [](auto&) {}, {"SoilLayer"}},
        {"DataPYMod", [](auto& d) { d.b_UsePYMod = true; }, {"PYMultipliers"}},
        {"DataPYMod", [](auto&) {}, {}},
        {"DataTipRes", [](auto& d) { d.b_UseTipShearResistance = true; }, {"TipShearResistanceGridTable"}},
        {"DataTipRes", [](auto&) {}, {}},
        {"DataBoundCond", [](auto&) {}, {"PileHeadLoadsGridTable"}},
        {"DataDistributedLoading", [](auto& d) { d.b_ComputeUsingOneDistributedLoad = true; },
         {"DistributedLateralLoadGridTable"}},
        {"DataDistributedLoading", [](auto& d) { d.b_ComputeUsingMultipleDistributedLoads = true; },
         {"MultipleDistributedLoadsGridTableChart"}, 4},
        {"DataDistributedLoading", [](auto&) {}, {}},
        {"DataSoilMoveLayers", [](auto& d) { d.b_ComputeUsingOneSoilMovement = true; }, {"SoilMovementGridChartTable"}},
        {"DataSoilMoveLayers", [](auto& d) { d.b_ComputeUsingMultipleSoilMovements = true; },
         {"MultipleSoilMovementProfilesGridTableChart"}, 4},
        {"UnfactoredLoadsforLRFD1", [](auto&) {}, {"LoadTypesGridTable"}},
        {"LoadandResistanceCases1", [](auto&) {}, {"LoadCombosGridTable"}},
        {"OptionskPYOp", [](auto&) {}, {"py_Output_Depths"}},
    };
    for (const auto& c : cases) {
        // A new document for each case, so that the list of shown editors starts empty.
        FakeDocument doc("p.kn10d");
        // Both tables for multiple cases must end up with these four rows, although nothing else
        // here gives them a size.
        doc.rows["PileHeadLoadsGridTable"] = 4;
        c.options(doc.data);
        EXPECT_EQ(RunDataTableCommand(c.command, doc), !c.shown.empty()) << c.command;
        EXPECT_EQ(doc.editorsShown, c.shown) << c.command;
        // Zero marks a case whose table does not take its size from the loads.
        if (c.multipleRows) {
            EXPECT_EQ(doc.TableRowCount(c.shown.at(0)), c.multipleRows) << c.command;
        }
    }
    // The fourteen cases above use nine different commands, so a command added to the list fails
    // here until it has a case.
    EXPECT_EQ(DataTableCommands().size(), 9u);
}

} // namespace

#include "app/DataTableCommands.h"

#include "app/DataDocument.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 9> commands{
    "DataSoilLayer",        "DataPYMod",      "DataTipRes", "DataBoundCond", "DataDistributedLoading",
    "DataSoilMoveLayers",   "UnfactoredLoadsforLRFD1", "LoadandResistanceCases1", "OptionskPYOp",
};

} // namespace

std::span<const std::string_view> DataTableCommands() { return commands; }

std::optional<TableEditRequest> TableEditorFor(std::string_view command, const TProgramData& data)
{
    auto plain = [](const char* table) { return std::make_optional(TableEditRequest{table, ""}); };
    if (command == "DataSoilLayer")
        return plain("SoilLayer");
    if (command == "DataPYMod")
        return data.b_UsePYMod ? plain("PYMultipliers") : std::nullopt;
    if (command == "DataTipRes")
        return data.b_UseTipShearResistance ? plain("TipShearResistanceGridTable") : std::nullopt;
    if (command == "DataBoundCond")
        return plain("PileHeadLoadsGridTable");
    if (command == "DataDistributedLoading") {
        if (data.b_ComputeUsingOneDistributedLoad)
            return plain("DistributedLateralLoadGridTable");
        if (data.b_ComputeUsingMultipleDistributedLoads)
            return TableEditRequest{"MultipleDistributedLoadsGridTableChart", "PileHeadLoadsGridTable"};
        return std::nullopt;
    }
    if (command == "DataSoilMoveLayers") {
        if (data.b_ComputeUsingOneSoilMovement)
            return plain("SoilMovementGridChartTable");
        if (data.b_ComputeUsingMultipleSoilMovements)
            return TableEditRequest{"MultipleSoilMovementProfilesGridTableChart", "PileHeadLoadsGridTable"};
        return std::nullopt;
    }
    if (command == "UnfactoredLoadsforLRFD1")
        return plain("LoadTypesGridTable");
    if (command == "LoadandResistanceCases1")
        return plain("LoadCombosGridTable");
    if (command == "OptionskPYOp")
        return plain("py_Output_Depths");
    return std::nullopt;
}

bool RunDataTableCommand(std::string_view command, DataDocument& document)
{
    const auto request = TableEditorFor(command, document.Data());
    if (!request)
        return false;
    if (!request->rowCountFrom.empty())
        document.SetTableRowCount(request->table, document.TableRowCount(request->rowCountFrom));
    document.ShowTableEditor(request->table);
    return true;
}

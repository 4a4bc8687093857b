#pragma once

#include "components/grid/GridTable.h"
#include "components/grid/GridTableContext.h"

#include <memory>
#include <string_view>
#include <vector>

// The input tables after the soil layer table and the p-y models' property tables, in definition order.
#define KALNO_INPUT_TABLES(X) \
    X(PYCurveGraphTable) \
    X(UserInput_PY_Curves_TableChart) \
    X(PYMultipliers) \
    X(TipShearResistanceGridTable) \
    X(py_Output_Depths) \
    X(PileHeadLoadsGridTable) \
    X(DistributedLateralLoadGridTable) \
    X(MultipleDistributedLoadsGridTableChart) \
    X(LoadTypesGridTable) \
    X(LRFD_Dist_Load_GridTable) \
    X(LoadCombosGridTable) \
    X(SoilMovementGridChartTable) \
    X(MultipleSoilMovementProfilesGridTableChart) \
    X(Interaction_Diagram_AxialThrustLoadsGridTable) \
    X(Interaction_Diagram_AxialThrustLoadsPercentageGridTable) \
    X(Interaction_Diagram_AxialThrustLoads_BackupGridTable) \
    X(PushOverDeflectionsGridTable) \
    X(RebarLayout) \
    X(PSLayout250ksi) \
    X(PSLayout270ksi) \
    X(PSLayout300ksi) \
    X(PSLayout145smooth) \
    X(PSLayout160smooth) \
    X(PSLayoutDeformedBar) \
    X(PSWireGridTable) \
    X(GroutGridTable) \
    X(MPBarLayoutGridTable) \
    X(Rows) \
    X(UserInput_M_EI_Thrust_GridTableChart) \
    X(UserInput_EI_vs_Moment_GridTableChart) \
    X(UserInput_Mom_Curv_Thrust_GridTableChart) \
    X(UserInput_Moment_vs_Curvature_GridTableChart) \
    X(LoadTestPileheadShearVsDeflectionGridTableChart) \
    X(LoadTestBendingMomentVsDepthDataGridTableChart1) \
    X(LoadTestDeflectionVsDepthGridTableChart) \
    X(Custom_Rebar_GridTableChart)

// The input tables of one problem, built from their definitions and reached under their own names. The
// tables are members, so a `const InputTables&` gives read-only tables: code that only reads cannot change
// them. The custom bar table belongs to the application: a new problem, a reset and an assignment leave
// it alone, while a change of unit system converts it like every other table.
class InputTables {
public:
    // Every table with its minimum rows of default values, in USCS.
    InputTables();
    ~InputTables();
    InputTables(const InputTables&) = delete;
    InputTables& operator=(const InputTables&) = delete;

    // Takes the values and the unit system of another set's problem tables; the tables themselves stay,
    // so that open editors stay bound.
    void AssignValues(const InputTables& source);
    // Empties every problem table and refills it with its minimum rows of defaults.
    void Reset();
    // Gives every table with fewer rows than its minimum its minimum.
    void RaiseToMinRows();
    // Returns every table, the custom bar table too, to the state of a new set, so that a set can serve one
    // problem after another without being built again.
    void Renew();

    int Units() const;
    // Converts every table, nested tables through their owners, to a unit system.
    void SetUnits(int units);

    // Whether an editor changed a problem table, and the clearing of that state.
    bool Changed() const;
    void ResetChanged();

    // All 54 tables in definition order, and one by name (EListError when there is none).
    const std::vector<TGridTable*>& All() { return all_; }
    const std::vector<const TGridTable*>& All() const { return allConst_; }
    TGridTable& Table(std::string_view name);
    const TGridTable& Table(std::string_view name) const;
    // The tables that belong to the problem: all but the custom bar table.
    bool IsProblemTable(const TGridTable& table) const { return &table != &Custom_Rebar_GridTableChart; }

private:
    // Declared before the tables, so that it outlives them.
    std::unique_ptr<GridTableContext> context_;

public:
    TGridTable SoilLayer;

private:
    // The property tables of the p-y models that the layer table offers (model/PyModels.h), in code
    // order, reached by name: a new model needs no member here.
    std::vector<std::unique_ptr<TGridTable>> pyModelTables_;

public:
#define KALNO_DECLARE_TABLE(name) TGridTable name;
    KALNO_INPUT_TABLES(KALNO_DECLARE_TABLE)
#undef KALNO_DECLARE_TABLE

private:
    std::vector<TGridTable*> all_;
    std::vector<const TGridTable*> allConst_;
};

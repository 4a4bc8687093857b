/*
 * Turns input tables into plain vectors, one element per row and in row order, so that a reader
 * deals with named fields instead of cell positions. Each row reader sizes its vector from the row
 * count, then reads cells through the column constants. Numbers and names are copied out, while
 * nested tables come back as pointers that the grid still owns. Such a pointer may be nullptr and
 * must not be used once its row is gone.
 */
#include "model/InputTableRows.h"

#include "components/grid/GridTable.h"
#include "model/PyModels.h"

#include <algorithm>

namespace {

// The bound is tested before the column is fetched, so a column past the last answers false. A
// negative column is not tested for.
bool HasColumn(const TGridTable& table, int column, ColumnKind kind)
{
    return column < table.ColCount() && table.GetColumn(column).Kind() == kind;
}

// A stored 2 gives true; 1 and every other number, 0 included, give false.
bool IsYes(const TGridTable& table, int column, int row)
{
    return table.GetIntValue(column, row) == static_cast<int>(NoYesChoice::Yes);
}

const TGridTable* Nested(const TGridTable& table, int column, int row) { return NestedTableOf(&table, column, row); }

} // namespace

const TGridTable* NestedTableOf(const TGridTable* table, int column, int row)
{
    // The order matters: the table must exist before its rows are counted, and the column must
    // hold tables before a nested one is asked for. In a table of two rows, row 2 gives nullptr.
    // Callers keep row and column at 0 or above.
    if (table == nullptr || row >= table->RowCount() || !HasColumn(*table, column, ColumnKind::Table))
        return nullptr;
    return table->GetDataValue(column, row);
}

std::vector<SoilLayerRow> SoilLayerRows(const TGridTable& soilLayers)
{
    std::vector<SoilLayerRow> rows;
    rows.reserve(static_cast<std::size_t>(soilLayers.RowCount()));
    // The model cell stores the number of a choice, which is turned into the model's code here.
    // The braces fill the struct by position, so the values must stay in its member order.
    for (int r = 0; r < soilLayers.RowCount(); ++r)
        rows.push_back({PyModelCodeOfChoice(soilLayers.GetIntValue(SoilLayerColumn::Model, r)),
                        soilLayers.GetFloatValue(SoilLayerColumn::Top, r),
                        soilLayers.GetFloatValue(SoilLayerColumn::Bottom, r),
                        Nested(soilLayers, SoilLayerColumn::Properties, r)});
    return rows;
}

std::vector<PileHeadLoadRow> PileHeadLoadRows(const TGridTable& pileHeadLoads)
{
    namespace C = PileHeadLoadColumn;
    std::vector<PileHeadLoadRow> rows;
    rows.reserve(static_cast<std::size_t>(pileHeadLoads.RowCount()));
    // The flag is passed on as stored, even for a condition that gives a deflection, where
    // WriteLoadingPiece writes 1 instead.
    for (int r = 0; r < pileHeadLoads.RowCount(); ++r)
        rows.push_back({pileHeadLoads.GetIntValue(C::Condition, r), pileHeadLoads.GetFloatValue(C::Load1, r),
                        pileHeadLoads.GetFloatValue(C::Load2, r), pileHeadLoads.GetFloatValue(C::AxialLoad, r),
                        IsYes(pileHeadLoads, C::TopDeflectionVsLength, r)});
    return rows;
}

std::vector<LrfdLoadRow> LrfdLoadRows(const TGridTable& loadTypes)
{
    namespace C = LrfdLoadColumn;
    std::vector<LrfdLoadRow> rows;
    rows.reserve(static_cast<std::size_t>(loadTypes.RowCount()));
    // The profile is handed over whatever the flag says, so a caller has to look at
    // useDistributedLoad as well as at the pointer.
    for (int r = 0; r < loadTypes.RowCount(); ++r)
        rows.push_back({loadTypes.GetIntValue(C::Type, r), loadTypes.GetFloatValue(C::Horizontal, r),
                        loadTypes.GetFloatValue(C::Vertical, r), loadTypes.GetFloatValue(C::Moment, r),
                        IsYes(loadTypes, C::UseDistributedLoad, r), Nested(loadTypes, C::DistributedLoad, r)});
    return rows;
}

std::vector<LrfdComboRow> LrfdComboRows(const TGridTable& loadCombos)
{
    namespace C = LrfdComboColumn;
    std::vector<LrfdComboRow> rows;
    rows.reserve(static_cast<std::size_t>(loadCombos.RowCount()));
    for (int r = 0; r < loadCombos.RowCount(); ++r) {
        // The reference holds only until the next emplace_back, so each combination is filled
        // completely within its own pass.
        LrfdComboRow& combo = rows.emplace_back();
        // The factor columns come first, so t serves both as column and as array index: columns 0
        // to 12 fill factors[0] to factors[12], and the resistance factors and the name follow in
        // 13, 14 and 15.
        for (int t = 0; t < LrfdLoadTypeCount; ++t)
            combo.factors[static_cast<std::size_t>(t)] = loadCombos.GetFloatValue(t, r);
        combo.momentResistanceFactor = loadCombos.GetFloatValue(C::MomentResistanceFactor, r);
        combo.shearResistanceFactor = loadCombos.GetFloatValue(C::ShearResistanceFactor, r);
        combo.name = loadCombos.GetStringValue(C::Name, r);
    }
    return rows;
}

std::vector<PyModifierRow> PyModifierRows(const TGridTable& modifiers)
{
    namespace C = PyModifierColumn;
    std::vector<PyModifierRow> rows;
    rows.reserve(static_cast<std::size_t>(modifiers.RowCount()));
    for (int r = 0; r < modifiers.RowCount(); ++r)
        rows.push_back({modifiers.GetFloatValue(C::Depth, r), modifiers.GetFloatValue(C::PMultiplier, r),
                        modifiers.GetFloatValue(C::YMultiplier, r)});
    return rows;
}

std::vector<LoadTestRow> LoadTestRows(const TGridTable& loadTests)
{
    namespace C = LoadTestColumn;
    std::vector<LoadTestRow> rows;
    rows.reserve(static_cast<std::size_t>(loadTests.RowCount()));
    // Either profile may be nullptr without the other, and the row is kept all the same.
    for (int r = 0; r < loadTests.RowCount(); ++r)
        rows.push_back({loadTests.GetFloatValue(C::Deflection, r), loadTests.GetFloatValue(C::Shear, r),
                        Nested(loadTests, C::MomentVsDepth, r), Nested(loadTests, C::DeflectionVsDepth, r)});
    return rows;
}

std::vector<const TGridTable*> ProfileTables(const TGridTable& profiles)
{
    std::vector<const TGridTable*> tables;
    tables.reserve(static_cast<std::size_t>(profiles.RowCount()));
    // Rows without a table still add an entry, so that index k goes on meaning row k.
    for (int r = 0; r < profiles.RowCount(); ++r)
        tables.push_back(Nested(profiles, ProfileColumn, r));
    return tables;
}

TablePoints PointsOf(const TGridTable* table)
{
    TablePoints points;
    // Both columns must be of kind Float; a whole-number column gives no points either. Further
    // columns are ignored.
    if (table == nullptr || !HasColumn(*table, PointXColumn, ColumnKind::Float) ||
        !HasColumn(*table, PointYColumn, ColumnKind::Float))
        return points;
    points.reserve(static_cast<std::size_t>(table->RowCount()));
    for (int r = 0; r < table->RowCount(); ++r)
        points.push_back({table->GetFloatValue(PointXColumn, r), table->GetFloatValue(PointYColumn, r)});
    return points;
}

std::vector<Real> ValuesOf(const TGridTable& table) { return ValuesOf(table, table.RowCount()); }

std::vector<Real> ValuesOf(const TGridTable& table, int count)
{
    // Clamping comes before the cast to an unsigned size, which would turn a negative count into a
    // huge one. With three rows, a count of 5 gives 3 and a count of -1 gives 0.
    const int rows = std::clamp(count, 0, table.RowCount());
    std::vector<Real> values;
    values.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        values.push_back(table.GetFloatValue(ValueColumn, r));
    return values;
}

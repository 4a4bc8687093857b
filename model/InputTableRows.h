#pragma once

#include "model/LrfdLoadTypes.h"
#include "platform/Real.h"

#include <array>
#include <string>
#include <vector>

class InputTables;
class TGridTable;

// The rows of the input tables as the layers above the model read them: each column by its name, each
// choice by its value, read once here. The columns stand in the order of the tables' definitions
// (model/InputTableDefinitions.cpp), which the tests check against the headings.

// The values a "No"/"Yes" choice column stores: the number of the choice, counted from 1.
enum class NoYesChoice : int { No = 1, Yes = 2 };

// The columns of the tables, by name.
namespace SoilLayerColumn {
inline constexpr int Model = 0;      // the p-y model, as the number of its choice
inline constexpr int Top = 1;        // depth of the layer's top below the pile head
inline constexpr int Bottom = 2;     // depth of its bottom
inline constexpr int Properties = 3; // the property table of the layer's model: row 0 top, row 1 bottom
} // namespace SoilLayerColumn

namespace PileHeadLoadColumn {
inline constexpr int Condition = 0; // the pile-head loading condition 1 to 5
inline constexpr int Load1 = 1;     // shear or deflection
inline constexpr int Load2 = 2;     // moment, slope or rotational stiffness
inline constexpr int AxialLoad = 3;
inline constexpr int TopDeflectionVsLength = 4; // a NoYesChoice
} // namespace PileHeadLoadColumn

namespace LrfdLoadColumn {
inline constexpr int Type = 0; // the load type 1 to 13
inline constexpr int Horizontal = 1;
inline constexpr int Vertical = 2;
inline constexpr int Moment = 3;
inline constexpr int UseDistributedLoad = 4; // a NoYesChoice
inline constexpr int DistributedLoad = 5;    // the load's profile of depth and intensity
} // namespace LrfdLoadColumn

namespace LrfdComboColumn {
// Columns 0 to 12 are the factors of the load types, in the order of their codes.
inline constexpr int MomentResistanceFactor = LrfdLoadTypeCount;
inline constexpr int ShearResistanceFactor = LrfdLoadTypeCount + 1;
inline constexpr int Name = LrfdLoadTypeCount + 2;
} // namespace LrfdComboColumn

namespace PyModifierColumn {
inline constexpr int Depth = 0;
inline constexpr int PMultiplier = 1;
inline constexpr int YMultiplier = 2;
} // namespace PyModifierColumn

namespace LoadTestColumn {
inline constexpr int Deflection = 0;
inline constexpr int Shear = 1;
inline constexpr int MomentVsDepth = 2;     // rows of depth and moment
inline constexpr int DeflectionVsDepth = 3; // rows of depth and deflection
} // namespace LoadTestColumn

// The bar and strand layout tables: the size as the number of its choice, the centre's coordinates, the
// area, and the diameter and unit weight the table keeps hidden.
namespace BarLayoutColumn {
inline constexpr int Size = 0;
inline constexpr int X = 1;
inline constexpr int Y = 2;
inline constexpr int Area = 3;
inline constexpr int Diameter = 4;
inline constexpr int Weight = 5;
} // namespace BarLayoutColumn

// A table of profiles (the distributed loads and soil movements of each load case) holds each in column 0.
inline constexpr int ProfileColumn = 0;
// A two-column table of points (depth and value, deflection and resistance, a curve's x and y).
inline constexpr int PointXColumn = 0;
inline constexpr int PointYColumn = 1;
// A one-column table of values (thrusts, pushover deflections, output depths).
inline constexpr int ValueColumn = 0;

struct TablePoint {
    Real x = 0;
    Real y = 0;
};
using TablePoints = std::vector<TablePoint>;

struct SoilLayerRow {
    int model = 1; // the p-y model's code
    Real top = 0;
    Real bottom = 0;
    const TGridTable* properties = nullptr; // the layer's property table; nullptr when the cell holds none
};

struct PileHeadLoadRow {
    int condition = 1; // 1 shear and moment, 2 shear and slope, 3 shear and rotational stiffness, ...
    Real load1 = 0;
    Real load2 = 0;
    Real axialLoad = 0;
    bool topDeflectionVsLength = false;
};

struct LrfdLoadRow {
    int loadType = 1; // 1 to 13, the order of LrfdLoadTypeCount
    Real horizontal = 0;
    Real vertical = 0;
    Real moment = 0;
    bool useDistributedLoad = false;
    const TGridTable* distributedLoad = nullptr; // the load's profile; nullptr when the cell holds none
};

struct LrfdComboRow {
    std::array<Real, LrfdLoadTypeCount> factors{};
    Real momentResistanceFactor = 0;
    Real shearResistanceFactor = 0;
    std::string name;
};

struct PyModifierRow {
    Real depth = 0;
    Real pMultiplier = 0;
    Real yMultiplier = 0;
};

struct LoadTestRow {
    Real deflection = 0;
    Real shear = 0;
    const TGridTable* momentVsDepth = nullptr;
    const TGridTable* deflectionVsDepth = nullptr;
};

std::vector<SoilLayerRow> SoilLayerRows(const TGridTable& soilLayers);
std::vector<PileHeadLoadRow> PileHeadLoadRows(const TGridTable& pileHeadLoads);
std::vector<LrfdLoadRow> LrfdLoadRows(const TGridTable& loadTypes);
std::vector<LrfdComboRow> LrfdComboRows(const TGridTable& loadCombos);
std::vector<PyModifierRow> PyModifierRows(const TGridTable& modifiers);
std::vector<LoadTestRow> LoadTestRows(const TGridTable& loadTests);

// The nested table of a cell; nullptr for a missing table, a row it does not have, a column that holds no
// tables, or a cell that holds none.
const TGridTable* NestedTableOf(const TGridTable* table, int column, int row);
// The profile of each row of a table of profiles; nullptr where a row's cell holds none.
std::vector<const TGridTable*> ProfileTables(const TGridTable& profiles);
// The points of a two-column table; none for a table that is missing or not of two real columns.
TablePoints PointsOf(const TGridTable* table);
// The values of a one-column table, and those of its first `count` rows (all rows at most, none for a count
// below one).
std::vector<Real> ValuesOf(const TGridTable& table);
std::vector<Real> ValuesOf(const TGridTable& table, int count);

#pragma once

#include "components/charts/RgbColour.h"
#include "components/grid/TableDefinition.h"

#include <span>
#include <string>
#include <vector>

// The p-y models of the soil layer table, described once. Every layer reads this table: the input
// tables (the layer table's choices and property tables), the SOIL LAYERS block, the engine's reading
// of the tables, its validation and report, the result plots' legends, the soil profile chart and the side view. A new model
// is a row here, its law in the engine and a row in the tests.

// The model codes the layer table and the input file carry (column 0 of `SoilLayer`).
namespace PyModelCode {
inline constexpr int SoftClay = 1;
inline constexpr int ApiSoftClay = 2;
inline constexpr int StiffClayWithWater = 3;
inline constexpr int StiffClayWithoutWater = 4;
inline constexpr int ModStiffClayWithoutWater = 5;
inline constexpr int ReeseSand = 6;
inline constexpr int ApiSand = 7;
inline constexpr int LiquefiedSand = 8;
inline constexpr int LiquefiedSandHybrid = 9;
inline constexpr int WeakRock = 10;
inline constexpr int StrongRock = 11;
inline constexpr int Piedmont = 12;
inline constexpr int MassiveRock = 13;
inline constexpr int Loess = 14;
inline constexpr int CementedSilt = 15;
inline constexpr int ElasticSubgrade = 16;
inline constexpr int UserCurves = 17;
// Named by result files only; the layer table offers no such model.
inline constexpr int FrozenSoil = 18;
} // namespace PyModelCode

enum class SoilFamily { Clay, Sand, Rock, Other };

// What a column of a model's property table holds.
enum class PyProperty {
    UnitWeight,
    Cohesion,
    Eps50,
    JFactor,
    FrictionAngle,
    SubgradeK,
    UniaxialStrength,
    RockMassModulus,
    Rqd,
    StrainFactorKrm,
    SoilTest,
    SptBlowCount,
    ConeTipResistance,
    DilatometerModulus,
    PressuremeterModulus,
    ResidualStrength,
    MaterialIndex,
    PoissonsRatio,
    GeologicStrengthIndex,
    IntactRockModulus,
    UserCurve,
};

// A property the model's law cannot do without: a value of zero or less at the top or the bottom of a
// layer is an input error with this code.
struct PyRequirement {
    PyProperty property;
    int errorCode;
    const char* what; // "the cohesion", as the error message names it
};

// The charts of the soil property window against depth that a layer's model may call for, beside the soil profile
// and the unit weight with the effective stress; each shows two properties.
enum class SoilPropertyChart {
    StrengthAndFriction,          // undrained strength, friction angle
    ModulusAndStrain,             // k, ε50
    RockStrengthAndModulus,       // uniaxial compressive strength, rock mass modulus
    StrainFactorAndRqd,           // krm, RQD
    BlowCountAndCone,             // SPT blow count, cone tip resistance
    PressuremeterAndDilatometer,  // pressuremeter modulus, dilatometer modulus
};

// The hatch of a layer's band in the side view and in the soil column beside a depth graph.
enum class LayerHatch { BDiagonal, FDiagonal, Vertical, Cross, DiagCross, Horizontal, Solid };

struct LayerFill {
    LayerHatch Hatch = LayerHatch::Solid;
    RgbColour Colour;
};

struct PyModelInfo {
    int code;
    const char* name;          // the layer table's choice and the engine report's name
    const char* shortName;     // the legend of the soil layer bands in the result plots
    const char* sideViewName;  // the layer labels of the side view
    const char* tableName;     // the property table; empty when the layer table does not offer the model
    // The property table's definition: caption, identifier, column headings with their unit codes, help.
    TableDef (*propertyTable)();
    SoilFamily family;
    std::vector<PyProperty> columns = {}; // what each column of the property table holds, in order
    std::vector<PyRequirement> requirements = {};
    // Comments of the SOIL LAYERS block: the layer line (USCS; the SI text has "(m)" for "(ft)") and the
    // top property line in USCS and SI (the bottom line reads "bot" for "top").
    const char* layerComment;
    const char* topCommentUscs;
    const char* topCommentSi;
    // The layer's bar in the soil profile chart: "Layer " + its number + " " + this label, in this colour.
    const char* profileLabel;
    RgbColour profileColour;
    // The layer's band in the side view and in the soil column beside a depth graph.
    LayerFill layerFill;
    // The soil property charts its layers call for, in any order; a layer gives its values to these charts alone.
    std::vector<SoilPropertyChart> propertyCharts = {};
    // How the SOIL LAYERS block writes the property lines where they depart from the plain form: the choice
    // columns numbered from 0 (the rock types of massive rock) and a tab before the comment (loess).
    bool choicesFromZero = false;
    bool tabBeforeComment = false;
};

// Every model, by code from 1.
std::span<const PyModelInfo> PyModels();
// The model of a code; nullptr for a code that names none.
const PyModelInfo* FindPyModel(int code);
// The models the layer table offers (those with a property table), in code order. A layer's code is the
// number of its choice, so the offered models run from code 1 without a gap.
const std::vector<const PyModelInfo*>& OfferedPyModels();
// The code of the model that a layer table's choice names (choices count from 1 in the order of
// `OfferedPyModels`), and the choice that names a code's model; 0 where there is none. The layer table
// stores the choice, the files and every reader the code.
int PyModelCodeOfChoice(int choice);
int PyModelChoiceOfCode(int code);
// The column of a property in the model's property table; -1 when the model has none.
int PropertyColumn(const PyModelInfo& model, PyProperty property);
// The column of the layer's own p-y curves in the property table of a code's model; -1 for a model that computes
// its curves (or a code that names none). Such a layer's curves are shown as given and take no p-y multipliers.
int UserCurveColumn(int code);

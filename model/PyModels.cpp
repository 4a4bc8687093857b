#include "model/PyModels.h"

#include "model/EngineInterface.h"
#include "model/TableDefBuilder.h"

#include <algorithm>

namespace {

using namespace table_def;
using P = PyProperty;

constexpr PyProperty UnitWeight = P::UnitWeight;
constexpr PyProperty Cohesion = P::Cohesion;
constexpr PyProperty Eps50 = P::Eps50;
constexpr PyProperty SubgradeK = P::SubgradeK;
constexpr PyProperty FrictionAngle = P::FrictionAngle;
constexpr PyProperty UniaxialStrength = P::UniaxialStrength;

Lines SandComment()
{
    return Concat(InterpolatesTopAndBottom, {"", "Kalno will substitute a default value for k if the input value equals zero."});
}

Lines MassiveRockChoices()
{
    Lines choices = {
        "Select type of rock or value of mi",
        "(sedimentary) anhydrite, mi = 12",
        "(sedimentary) breccias, mi = 20",
        "(sedimentary) chalk, mi = 7",
        "(sedimentary) claystones, mi = 4",
        "(sedimentary) conglomerates, mi = 21",
        "(sedimentary) dolomites, mi = 9",
        "(sedimentary) greywackes, mi = 18",
        "(sedimentary) gypsum, mi = 10",
        "(sedimentary) marls, mi = 7",
        "(sedimentary) sandstones, mi = 17",
        "(sedimentary) siltstones, mi = 7",
        "(sedimentary) shales, mi = 6",
        "(sedimentary) crystalline limestones, mi = 12",
        "(sedimentary) micritic limestones, mi = 8",
        "(sedimentary) sparitic limestones, mi = 10",
        "(metamorphic) amphibolites, mi = 26",
        "(metamorphic) gneiss, mi = 28",
        "(metamorphic) hornfels, mi = 19",
        "(metamorphic) marble, mi = 9",
        "(metamorphic) metasandstone, mi = 19",
        "(metamorphic) migmatite, mi = 29",
        "(metamorphic) phyllites, mi = 7",
        "(metamorphic) quartzites, mi = 20",
        "(metamorphic) schists, mi = 10",
        "(metamorphic) slates, mi = 7",
        "(igneous) agglomerate, mi = 19",
        "(igneous) andesite, mi = 25",
        "(igneous) basalt, mi = 25",
        "(igneous) breccia, mi = 19",
        "(igneous) dacite, mi = 25",
        "(igneous) diabase, mi = 15",
        "(igneous) diorite, mi = 25",
        "(igneous) dolerite, mi = 16",
        "(igneous) gabbro, mi = 27",
        "(igneous) granite, mi = 32",
        "(igneous) granodiorite, mi = 29",
        "(igneous) norite, mi = 20",
        "(igneous) obsidian, mi = 19",
        "(igneous) perioditite, mi = 25",
        "(igneous) porphyries, mi = 20",
        "(igneous) rhyolite, mi = 25",
        "(igneous) tuff, mi = 13 ",
    };
    for (int mi = 4; mi <= 32; ++mi)
        choices.push_back("(unclassified) user-defined mi = " + std::to_string(mi));
    choices.emplace_back();
    return choices;
}

// The property table of each model: what the layer table's button opens for a layer of the model.
TableDef SoftClayTable()
{
    return Chart("SoftClay", 2, "Soft Clay", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Undrained", "Cohesion, c. "}, "F/L2^2"),
                              Real0({"Non-default ", Pad("Strain Factor E50", 22)})})
                    .Comments(Concat(InterpolatesTopAndBottom,
                                     {"", "Kalno will substitute a default value for E50 if the input value equals zero."}))
                    .Take();
}

TableDef Soft_Clay_with_JTable()
{
    return Chart("Soft_Clay_with_J", 16, "API Soft Clay with User-Defined J", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Undrained", "Cohesion, c, "}, "F/L2^2"),
                              Real0({"Non-default", Pad("Strain Factor E50", 22)}), Real0({"J Factor"})})
                    .Comments(Concat(InterpolatesTopAndBottom,
                                     {"Recommended values of J are between 0.25 and 0.50",
                                      "Kalno will substitute a default value for E50 if the input value equals zero."}))
                    .Take();
}

TableDef StiffClayWaterTable()
{
    return Chart("StiffClayWater", 3, "Stiff Clay with Free Water", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit ", "Weight, "}, "F/L2^3"),
                              Real0({"Undrained", "Cohesion, c, "}, "F/L2^2"),
                              Real0({"Non-default", Pad("Strain Factor E50", 22)}),
                              Real0({"Non-default", "k, "}, "F/L^3")})
                    .Comments(Concat(InterpolatesTopAndBottom,
                                     {"", "Kalno will substitute default values for E50 and k if input values equal zero."}))
                    .Take();
}

TableDef StiffClayTable()
{
    return Chart("StiffClay", 4, "Stiff Clay without Free Water", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Undrained", "Cohesion, c, "}, "F/L2^2"),
                              Real0({"Non-default", Pad("Strain Factor E50", 22)})})
                    .Comments(Concat(InterpolatesTopAndBottom,
                                     {"", "Kalno will substitute default values for E50 if input values equal zero."}))
                    .Take();
}

TableDef BrownClayAWTTable()
{
    return Chart("BrownClayAWT", 5, "Mod. Stiff Clay without Free Water", 2, 2, TopBottom)
            .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"), Real0({"Undrained", "Cohesion, c, "}, "F/L2^2"),
                      Real0({"Non-default", Pad("Strain Factor E50", 22)}), Real0({"Non-default", "k, "}, "F/L^3")})
            .Comments({"This p-y model is the same as the model for Stiff Clay without Free Water, except that ",
                       "the k value is used to determine the initial slope of the p-y curve.",
                       "Use of this model requires determination of k values by a field lateral load test.", "",
                       "Kalno linearly interpolates over vertical depth to compute values between the top and ",
                       "bottom of the layer.", "",
                       "Kalno will substitute default values for E50 and k if input values equal zero."})
            .Take();
}

TableDef ReeseSandTable()
{
    return Chart("ReeseSand", 6, "Sand (Reese, et al.)", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"), Real0({"Friction Angle,   ", ""}, "DEG."),
                              Real0({"Non-default", "k, "}, "F/L^3")})
                    .Comments(SandComment())
                    .Take();
}

TableDef APISandTable()
{
    return Chart("APISand", 7, "API Sand", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"), Real0({"Friction Angle,   ", ""}, "DEG."),
                              Real0({"Non-default", "k, "}, "F/L^3")})
                    .Comments(SandComment())
                    .Take();
}

TableDef RollinsTable()
{
    return Chart("Rollins", 8, "Liquefied Sand", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit Weight,"}, "F/L2^3")})
                    .Comments({"Note that this p-y model is recommended for sands ",
                               "with relative densities between 45 and 55 percent ",
                               "and depths of 6 meters (19.7 ft) or less. "})
                    .Take();
}

TableDef RollinsHybridGridTableChartTable()
{
    return Chart("RollinsHybridGridTableChart", 32, "Hybrid Model for Liquefied Sand", 2, 2)
            .NoHardwiredButton()
            .HelpPicture()
            .Columns({Real0({"Effective Unit Weight "}, "F/L2^3"), Real0({Pad("OPTION 1 - SPT Blowcount", 29)}),
                      Real0({"OPTION 2 - Residual Strength, "}, "F/L2^2"), Real0({"OPTION 2 - Epsilon 50"})})
            .Comments({"This p-y curve model is recommended for sands with relative densities between 45 and 55 "
                       "percent and depths of 6 meters ",
                       "(19.7 ft) or less. Two options for using this p-y curve model are available: ", "",
                       "OPTION 1 is to have Kalno compute the liquefied sand's residual strength and Epsilon_50 from "
                       "the input SPT blowcount value. ",
                       "To use OPTION 1, enter effective unit weight and SPT blowcount and enter 0 for the residual "
                       "strength value. ",
                       "",
                       "OPTION 2 is to have Kalno use a user-defined values for residual strength and Epsilon_50. To "
                       "use OPTION 2, enter non-zero ",
                       "values for effective unit weight, residual strength, and Epsilon_50. ", "",
                       "Recommended values for residual strength as a function of SPT blowcount are shown in the "
                       "figure below, and recommended ",
                       "values for Epsilon_50 range from 0.0005 for stronger soils to 0.05 for weaker soils. "})
            .Take();
}

TableDef WeakRockTable()
{
    return Chart("WeakRock", 9, "Weak Rock", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Uniaxial Compressive", "Strength, qu, "}, "F/L^2"),
                              Real0({"Initial Modulus of", "Rock Mass, "}, "F/L^2"), Real0({"RQD, "}, "%"),
                              Real0({"Strain Factor, ", "k rm, "})})
                    .Comments({"Initial modulus of the rock mass may be determined from as the initial slope of a "
                               "pressuremeter curve or ",
                               "as the product of the measured modulus of a rock core specimen times the modulus "
                               "reduction ratio.",
                               "",
                               "Strain factor k rm may be set equal to the compression strain at 50 percent of qu "
                               "measured by ",
                               "a uniaxial compression test."})
                    .Take();
}

TableDef StrongRockTable()
{
    return Chart("StrongRock", 10, "Vuggy Limestone", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Uniaxial Compressive", "Strength, qu, "}, "F/L^2")})
                    .Comments({"Kalno linearly interpolates over vertical depth to compute values ",
                               "between the top and bottom of the layer."})
                    .Take();
}

TableDef PiedmontTable()
{
    return Chart("Piedmont", 11, "Piedmont Residual Soil", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              ColumnDef::Enum({"Type of Soil Test"},
                                              {"SPT Blow Count, Blows/ft", "Cone Penetration Tip Resistance",
                                               "Dilatometer Modulus", "Menard Pressuremeter Modulus"}),
                              Real0({Pad("SPT Blow Count", 19), "N60 blows/ft"}),
                              Real0({"Cone Tip ", "Resistance,  "}, "F/L^2"),
                              Real0({"Dilatometer   ", "Modulus, "}, "F/L^2"),
                              Real0({"Pressuremeter   ", "Modulus, "}, "F/L^2")})
                    .Comments({"Type of soil test value should be identical for Rows 1 and 2. If different, the value "
                               "entered for Row 1 will be used.",
                               "Computations will be performed using test value for soil test type selected and all "
                               "other values will be ignored."})
                    .Take();
}

TableDef MassiveRockPropertiesTable()
{
    return Chart("MassiveRockProperties", 26, "Massive Rock Properties", 2, 2)
            .Columns({Real0({"Effective Unit", "Weight"}, "F/L2^3"), Real0({"Uniaxial Comp.", "Strength, "}, "F/L^2"),
                      ColumnDef::Enum({"Select rock type, ", Pad("Hoek-Brown Material Index, mi", 55)},
                                      MassiveRockChoices()),
                      Real0({"Poisson's   ", "Ratio"}), Real0({"Geologic Strength ", "Index, GSI"}),
                      Real0({"(OPTION 1) Intact ", "Rock Modulus, "}, "F/L^2"),
                      Real0({"(OPTION 2) Rock ", "Mass Modulus, "}, "F/L^2")})
            .Comments({"Enter values for Material Index and Geologic Strength Index (GSI) for the top of layer (Row 1) "
                       "only. Any values entered for bottom of layer (Row 2) will be ignored.",
                       "",
                       "Input is always required for both input options of values of Effective Unit Weight, Uniaxial "
                       "Compressive Strength, Material Index, Poisson's ratio, and Geologic Strength Index.",
                       "",
                       "OPTION 1 is to input a non-zero value of INTACT ROCK MODULUS and to enter ZERO for ROCK MASS "
                       "MODULUS. In Option 1, values of Rock Mass Modulus will be computed by Kalno. ",
                       "",
                       "OPTION 2 is to input a non-zero value for ROCK MASS MODULUS. In Option 2, if the input value "
                       "Rock Mass Modulus is non-zero, any value entered for Intact Rock Modulus ",
                       "will be ignored. ", "",
                       "Kalno uses interpolation to compute values of parameters at all intermediate depths between "
                       "the top and bottom of the rock layer, except for Material Index and GSI."})
            .Take();
}

TableDef LoessTable()
{
    return Chart("Loess", 13, "Loess", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Cone Tip", "Resistance,  "}, "F/L^2")})
                    .Take();
}

TableDef SiltsTable()
{
    return Chart("Silts", 12, "Cemented c-phi Soil ", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Undrained", "Cohesion, c, "}, "F/L2^2"),
                              Real0({"Friction Angle,   ", ""}, "DEG."),
                              Real0({"Non-default ", Pad("Strain Factor, E50", 24)}),
                              Real0({"Non-default  ", "k, "}, "F/L^3")})
                    .Comments({"Kalno linearly interpolates over vertical depth to compute values between the top and "
                               "bottom of the layer.",
                               "", "Kalno will substitute default values for E50 and k if input values equal zero."})
                    .Take();
}

TableDef ElasticSubgradeTable()
{
    return Chart("ElasticSubgrade", 15, "Elastic Subgrade", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Elastic Subgrade ", "Reaction, "}, "F/L^3")})
                    .Comments({"Kalno linearly interpolates over the vertical depth to ",
                               "compute values of Elastic Subgrade between the top ", "and bottom of the layer."})
                    .Take();
}

TableDef UserInputPYCurves2Table()
{
    return Chart("UserInputPYCurves2", 14, "User Input p-y Curves", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              ColumnDef::Table({"User-Input p-y Curves"}, {"PYCurveGraphTable"})})
                    .Comments({"Kalno linearly interpolates over the vertical depth to compute load-transfer values ",
                               "between the upper and lower curves", "",
                               "Values of Effective Unit Weight are used to compute vertical effective stress ",
                               "in layers below this layer."})
                    .Take();
}

PyRequirement PositiveCohesion(int errorCode) { return {P::Cohesion, errorCode, "the cohesion"}; }

const std::vector<PyModelInfo>& Table()
{
    using H = LayerHatch;
    static const std::vector<PyModelInfo> models = {
        {PyModelCode::SoftClay, "Soft Clay (Matlock)", "Soft Clay", "Soft Clay", "SoftClay", SoftClayTable, SoilFamily::Clay,
         {UnitWeight, Cohesion, Eps50}, {PositiveCohesion(EngineCode::SoftClayCohesionNotPositive)},
         " = soil type number for soft clay, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), c (psf), epsilon_50 for soft clay",
         " = top gamma (kN/m3), c (kPa), epsilon_50 for soft clay", "Soft Clay", {128, 128, 0},
         {H::BDiagonal, {128, 128, 0}}},
        {PyModelCode::ApiSoftClay, "API Soft Clay with User-def. J", "API Soft Cl", "API Soft Clay with J",
         "Soft_Clay_with_J", Soft_Clay_with_JTable, SoilFamily::Clay, {UnitWeight, Cohesion, Eps50, P::JFactor},
         {PositiveCohesion(EngineCode::ApiSoftClayCohesionNotPositive)}, " = soil type number for API soft clay w/J, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), c (psf), epsilon_50 for soft clay, J factor",
         " = top gamma (kN/m3), c (kPa), epsilon_50 for soft clay, J factor", "API Soft Clay with J", {255, 255, 255},
         {H::BDiagonal, {0, 128, 0}}},
        {PyModelCode::StiffClayWithWater, "Stiff Clay with Free Water (Reese)", "Stf. Cl. W",
         "Stiff Clay with Free Water", "StiffClayWater", StiffClayWaterTable, SoilFamily::Clay, {UnitWeight, Cohesion, Eps50, SubgradeK},
         {PositiveCohesion(EngineCode::StiffClayWithWaterCohesionZero)}, " = soil type number for stiff clay w/free water, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), c (psf), epsilon_50, k (pci) for stiff clay w/ free water",
         " = top gamma (kN/m3), c (kPa), epsilon_50, k (kN/m3) for stiff clay w/ free water", "Stiff Clay with free water", {0, 128, 0},
         {H::FDiagonal, {192, 192, 192}}},
        {PyModelCode::StiffClayWithoutWater, "Stiff Clay w/o Free Water (Reese)", "Stf. Cl. NW",
         "Stiff Clay w/o Free Water", "StiffClay", StiffClayTable, SoilFamily::Clay, {UnitWeight, Cohesion, Eps50},
         {PositiveCohesion(EngineCode::StiffClayWithoutWaterCohesionZero)}, " = soil type number for stiff clay no water, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), c (psf), epsilon_50 for stiff clay w/o free water",
         " = top gamma (kN/m3), c (kPa), epsilon_50 for stiff clay w/o free water", "Stiff Clay w/o water", {0, 255, 0},
         {H::FDiagonal, {0, 255, 0}}},
        {PyModelCode::ModStiffClayWithoutWater, "Mod. Stiff Clay w/o Free Water", "Mod Stf Cl",
         "Mod. Stf. Clay w/o Fr. Wat.", "BrownClayAWT", BrownClayAWTTable, SoilFamily::Clay, {UnitWeight, Cohesion, Eps50, SubgradeK},
         {PositiveCohesion(EngineCode::StiffClayWithoutWaterCohesionZero)}, " = soil type number for stiff clay no water w/k, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), c (psf), epsilon_50, k (pci) for stiff clay w/o free water w/ k",
         " = top gamma (kN/m3), c (kPa), epsilon_50, k (kN/m3) for stiff clay w/o free water w/ k", "Mod. Stiff Clay w/o wat.", {0, 0, 255},
         {H::FDiagonal, {128, 128, 128}}},
        {PyModelCode::ReeseSand, "Sand (Reese)", "Sand", "Sand (Reese)", "ReeseSand", ReeseSandTable, SoilFamily::Sand,
         {UnitWeight, FrictionAngle, SubgradeK}, {{P::FrictionAngle, EngineCode::SandFrictionZero, "the friction angle of the sand"}},
         " = soil type number for Reese sand, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), phi (deg), k (pci) for sand", " = top gamma (kN/m3), phi (deg), k (kN/m3) for sand", "Sand", {192, 192, 192},
         {H::Vertical, {192, 192, 192}}},
        {PyModelCode::ApiSand, "API Sand (O'Neill)", "API Sand", "API Sand", "APISand", APISandTable, SoilFamily::Sand,
         {UnitWeight, FrictionAngle, SubgradeK}, {{P::FrictionAngle, EngineCode::ApiSandFrictionZero, "the friction angle of the sand"}},
         " = soil type number for API sand, Xtop (ft), Xbot(ft)", " = top gamma (pcf), phi (deg), k (pci) for API sand",
         " = top gamma (kN/m3), phi (deg), k (kN/m3) for API sand", "API Sand", {128, 128, 128},
         {H::Vertical, {0, 0, 128}}},
        {PyModelCode::LiquefiedSand, "Liquefied Sand (Rollins)", "Liq. Sand", "Liquefied Sand", "Rollins", RollinsTable,
         SoilFamily::Sand, {UnitWeight}, {}, " = soil type number for liquefied sand, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf) for liquefied sand", " = top gamma (kN/m3) for liquefied sand", "Liquefied Sand", {0, 255, 255},
         {H::Vertical, {0, 0, 255}}},
        {PyModelCode::LiquefiedSandHybrid, "Liquefied Sand Hybrid Model", "Hyb Liq Sand", "Liq. Sand (Hyb. Mod.)",
         "RollinsHybridGridTableChart", RollinsHybridGridTableChartTable, SoilFamily::Sand,
         {UnitWeight, P::SptBlowCount, P::ResidualStrength, Eps50}, {},
         " = soil type number for hybrid liquefied sand, Xtop (ft), Xbot (ft)",
         " = top gamma (psf),   SPT Blowcount, Residual Su (psf), epsilon_50",
         " = top gamma (kN/m3), SPT Blowcount, Residual Su (kPa), epsilon_50", "Hyb. Liq. Sand", {0, 0, 128},
         {H::Vertical, {0, 128, 0}}},
        {PyModelCode::WeakRock, "Weak Rock (Reese)", "Weak Rock", "Weak Rock", "WeakRock", WeakRockTable, SoilFamily::Rock,
         {UnitWeight, UniaxialStrength, P::RockMassModulus, P::Rqd, P::StrainFactorKrm},
         {{P::UniaxialStrength, EngineCode::WeakRockStrengthNotPositive, "the compressive strength of the rock"}},
         " = soil type number for weak rock, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), qu (psi), EMass (psi), RQD, k_rm for weak rock",
         " = top gamma (kN/m3), qu (kPa), EMass (kPa), RQD, k_rm for weak rock", "Weak Rock", {128, 0, 0},
         {H::Cross, {0, 255, 255}}},
        {PyModelCode::StrongRock, "Strong Rock (Vuggy Limestone)", "Vug. Limest", "Vuggy Limestone", "StrongRock", StrongRockTable,
         SoilFamily::Rock, {UnitWeight, UniaxialStrength}, {{P::UniaxialStrength, EngineCode::UniaxialStrengthNotPositive, "the compressive strength of the rock"}},
         " = soil type number for vuggy limestone rock, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), qu (psi) for vuggy limestone", " = top gamma (kN/m3), qu (kPa) for vuggy limestone", "Vuggy Limestone", {128, 128, 128},
         {H::Cross, {166, 202, 240}}},
        {PyModelCode::Piedmont, "Piedmont Residual", "Piedmont", "Piedmont Residual", "Piedmont", PiedmontTable, SoilFamily::Other,
         {UnitWeight, P::SoilTest, P::SptBlowCount, P::ConeTipResistance,
          P::DilatometerModulus, P::PressuremeterModulus},
         {}, " = soil type number for Piedmont residual, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), itest, SPT, qc (psi), dm (psi), pm (psi) for Piedmont",
         " = top gamma (kN/m3), itest, SPT, qc (kPa), dm (kPa), pm (kPa) for Piedmont", "Piedmont Residual", {0, 128, 128},
         {H::Cross, {128, 0, 128}}},
        {PyModelCode::MassiveRock, "Massive Rock", "Mass. Rock", "Massive Rock", "MassiveRockProperties", MassiveRockPropertiesTable,
         SoilFamily::Rock,
         {UnitWeight, UniaxialStrength, P::MaterialIndex, P::PoissonsRatio,
          P::GeologicStrengthIndex, P::IntactRockModulus, P::RockMassModulus},
         {}, " = soil type number for massive rock, Xtop (ft), Xbot (ft)",
         " = top gamma (psf),   qu (psi), mi index#, Poisson's ratio, Geological Strength Index, Intact rock modulus "
         "(psi), rock mass modulus (psi)",
         " = top gamma (kN/m3), qu (kPa), mi index#, Poisson's ratio, Geological Strength Index, Intact rock modulus "
         "(kPa), rock mass modulus (kPa)", "Massive Rock", {0, 0, 128},
         {H::Cross, {128, 0, 0}}, true},
        {PyModelCode::Loess, "Loess", "Loess", "Loess", "Loess", LoessTable, SoilFamily::Other,
         {UnitWeight, P::ConeTipResistance}, {}, " = soil type number for loess, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), q_c (psi) for loess", " = top gamma (kN/m3), q_c (kPa) for loess", "Loess (silt)", {255, 0, 0},
         {H::DiagCross, {255, 0, 255}}, false, true},
        {PyModelCode::CementedSilt, "Silt (cemented c-phi)", "Cem. Silt", "Cemented c-phi", "Silts", SiltsTable,
         SoilFamily::Other, {UnitWeight, Cohesion, FrictionAngle, Eps50, SubgradeK},
         {{P::FrictionAngle, EngineCode::SiltFrictionNotPositive, "the friction angle of the silt"}, PositiveCohesion(EngineCode::SiltCohesionNotPositive)},
         " = soil type number for cemented c-phi silt, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), c (psf) , phi (deg), epsilon_50, k (pci) for cemented silt",
         " = top gamma (kN/m3), c (kPa) , phi (deg), epsilon_50, k (kN/m3) for cemented silt", "Cem. c-phi (silt)", {255, 255, 0},
         {H::DiagCross, {128, 0, 128}}},
        {PyModelCode::ElasticSubgrade, "Elastic Subgrade", "Elastic SG", "Elastic Subgrade", "ElasticSubgrade", ElasticSubgradeTable,
         SoilFamily::Other, {UnitWeight, SubgradeK}, {},
         " = soil type number for elastic subgrade, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), Es (pci) for elastic subgrade", " = top gamma (kN/m3), Es (kN/m3) for elastic subgrade", "Elastic Subgrade", {0, 0, 0},
         {H::Horizontal, {0, 0, 0}}},
        {PyModelCode::UserCurves, "User Input p-y Curves", "User p-y", "User-input p-y Curves", "UserInputPYCurves2", UserInputPYCurves2Table,
         SoilFamily::Other, {UnitWeight, P::UserCurve}, {},
         " = soil type number for user-input p-y curves, Xtop (ft), Xbot(ft)", " = top gamma (pcf), # input p-y points",
         " = top gamma (kN/m3), # input p-y points", "User-input p-y", {255, 0, 255},
         {H::Horizontal, {255, 0, 0}}},
        {PyModelCode::FrozenSoil, "Frozen Soil", "Frozen", "Frozen Soil", "", nullptr, SoilFamily::Other, {}, {}, "", "", "", "Frozen Soil", {0, 0, 255},
         {H::Horizontal, {0, 0, 255}}},
    };
    return models;
}

} // namespace

std::span<const PyModelInfo> PyModels() { return Table(); }

const PyModelInfo* FindPyModel(int code)
{
    const auto& models = Table();
    const auto it = std::find_if(models.begin(), models.end(), [code](const PyModelInfo& m) { return m.code == code; });
    return it == models.end() ? nullptr : &*it;
}

const std::vector<const PyModelInfo*>& OfferedPyModels()
{
    static const std::vector<const PyModelInfo*> offered = [] {
        std::vector<const PyModelInfo*> models;
        for (const PyModelInfo& m : Table())
            if (*m.tableName)
                models.push_back(&m);
        return models;
    }();
    return offered;
}

int PyModelCodeOfChoice(int choice)
{
    const auto& offered = OfferedPyModels();
    return choice >= 1 && choice <= static_cast<int>(offered.size()) ? offered[static_cast<std::size_t>(choice - 1)]->code
                                                                      : 0;
}

int PyModelChoiceOfCode(int code)
{
    const auto& offered = OfferedPyModels();
    const auto it = std::find_if(offered.begin(), offered.end(), [code](const PyModelInfo* m) { return m->code == code; });
    return it == offered.end() ? 0 : static_cast<int>(it - offered.begin()) + 1;
}

int PropertyColumn(const PyModelInfo& model, PyProperty property)
{
    for (std::size_t c = 0; c < model.columns.size(); ++c)
        if (model.columns[c] == property)
            return static_cast<int>(c);
    return -1;
}

std::string PyModelNameOf(int code)
{
    const PyModelInfo* model = FindPyModel(code);
    return model ? model->name : "";
}

#include "model/PyModels.h"

#include <algorithm>

namespace {

using P = PyProperty;

constexpr const char* Weight = "F/L2^3";
constexpr const char* Stress = "F/L2^2";
constexpr const char* Pressure = "F/L^2";
constexpr const char* Modulus = "F/L^3";
constexpr const char* Degrees = "DEG.";

const PyPropertyColumn UnitWeight{P::UnitWeight, Weight};
const PyPropertyColumn Cohesion{P::Cohesion, Stress};
const PyPropertyColumn Eps50{P::Eps50, ""};
const PyPropertyColumn SubgradeK{P::SubgradeK, Modulus};
const PyPropertyColumn FrictionAngle{P::FrictionAngle, Degrees};
const PyPropertyColumn UniaxialStrength{P::UniaxialStrength, Pressure};

const PyRequirement PositiveCohesion(int errorCode) { return {P::Cohesion, errorCode, "the cohesion"}; }

const std::vector<PyModelInfo>& Table()
{
    static const std::vector<PyModelInfo> models = {
        {PyModelCode::SoftClay, "Soft Clay (Matlock)", "Soft Clay", "Soft Clay", "SoftClay", SoilFamily::Clay,
         {UnitWeight, Cohesion, Eps50}, {PositiveCohesion(112)},
         " = soil type number for soft clay, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), c (psf), epsilon_50 for soft clay",
         " = top gamma (kN/m3), c (kPa), epsilon_50 for soft clay"},
        {PyModelCode::ApiSoftClay, "API Soft Clay with User-def. J", "API Soft Cl", "API Soft Clay with J",
         "Soft_Clay_with_J", SoilFamily::Clay, {UnitWeight, Cohesion, Eps50, {P::JFactor, ""}},
         {PositiveCohesion(171)}, " = soil type number for API soft clay w/J, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), c (psf), epsilon_50 for soft clay, J factor",
         " = top gamma (kN/m3), c (kPa), epsilon_50 for soft clay, J factor"},
        {PyModelCode::StiffClayWithWater, "Stiff Clay with Free Water (Reese)", "Stf. Cl. W",
         "Stiff Clay with Free Water", "StiffClayWater", SoilFamily::Clay, {UnitWeight, Cohesion, Eps50, SubgradeK},
         {PositiveCohesion(114)}, " = soil type number for stiff clay w/free water, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), c (psf), epsilon_50, k (pci) for stiff clay w/ free water",
         " = top gamma (kN/m3), c (kPa), epsilon_50, k (kN/m3) for stiff clay w/ free water"},
        {PyModelCode::StiffClayWithoutWater, "Stiff Clay w/o Free Water (Reese)", "Stf. Cl. NW",
         "Stiff Clay w/o Free Water", "StiffClay", SoilFamily::Clay, {UnitWeight, Cohesion, Eps50},
         {PositiveCohesion(113)}, " = soil type number for stiff clay no water, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), c (psf), epsilon_50 for stiff clay w/o free water",
         " = top gamma (kN/m3), c (kPa), epsilon_50 for stiff clay w/o free water"},
        {PyModelCode::ModStiffClayWithoutWater, "Mod. Stiff Clay w/o Free Water", "Mod Stf Cl",
         "Mod. Stf. Clay w/o Fr. Wat.", "BrownClayAWT", SoilFamily::Clay, {UnitWeight, Cohesion, Eps50, SubgradeK},
         {PositiveCohesion(113)}, " = soil type number for stiff clay no water w/k, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), c (psf), epsilon_50, k (pci) for stiff clay w/o free water w/ k",
         " = top gamma (kN/m3), c (kPa), epsilon_50, k (kN/m3) for stiff clay w/o free water w/ k"},
        {PyModelCode::ReeseSand, "Sand (Reese)", "Sand", "Sand (Reese)", "ReeseSand", SoilFamily::Sand,
         {UnitWeight, FrictionAngle, SubgradeK}, {{P::FrictionAngle, 108, "the friction angle of the sand"}},
         " = soil type number for Reese sand, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), phi (deg), k (pci) for sand", " = top gamma (kN/m3), phi (deg), k (kN/m3) for sand"},
        {PyModelCode::ApiSand, "API Sand (O'Neill)", "API Sand", "API Sand", "APISand", SoilFamily::Sand,
         {UnitWeight, FrictionAngle, SubgradeK}, {{P::FrictionAngle, 101, "the friction angle of the sand"}},
         " = soil type number for API sand, Xtop (ft), Xbot(ft)", " = top gamma (pcf), phi (deg), k (pci) for API sand",
         " = top gamma (kN/m3), phi (deg), k (kN/m3) for API sand"},
        {PyModelCode::LiquefiedSand, "Liquefied Sand (Rollins)", "Liq. Sand", "Liquefied Sand", "Rollins",
         SoilFamily::Sand, {UnitWeight}, {}, " = soil type number for liquefied sand, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf) for liquefied sand", " = top gamma (kN/m3) for liquefied sand"},
        {PyModelCode::LiquefiedSandHybrid, "Liquefied Sand Hybrid Model", "Hyb Liq Sand", "Liq. Sand (Hyb. Mod.)",
         "RollinsHybridGridTableChart", SoilFamily::Sand,
         {UnitWeight, {P::SptBlowCount, ""}, {P::ResidualStrength, Stress}, Eps50}, {},
         " = soil type number for hybrid liquefied sand, Xtop (ft), Xbot (ft)",
         " = top gamma (psf),   SPT Blowcount, Residual Su (psf), epsilon_50",
         " = top gamma (kN/m3), SPT Blowcount, Residual Su (kPa), epsilon_50"},
        {PyModelCode::WeakRock, "Weak Rock (Reese)", "Weak Rock", "Weak Rock", "WeakRock", SoilFamily::Rock,
         {UnitWeight, UniaxialStrength, {P::RockMassModulus, Pressure}, {P::Rqd, "%"}, {P::StrainFactorKrm, ""}}, {},
         " = soil type number for weak rock, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), qu (psi), EMass (psi), RQD, k_rm for weak rock",
         " = top gamma (kN/m3), qu (kPa), EMass (kPa), RQD, k_rm for weak rock"},
        {PyModelCode::StrongRock, "Strong Rock (Vuggy Limestone)", "Vug. Limest", "Vuggy Limestone", "StrongRock",
         SoilFamily::Rock, {UnitWeight, UniaxialStrength}, {},
         " = soil type number for vuggy limestone rock, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), qu (psi) for vuggy limestone", " = top gamma (kN/m3), qu (kPa) for vuggy limestone"},
        {PyModelCode::Piedmont, "Piedmont Residual", "Piedmont", "Piedmont Residual", "Piedmont", SoilFamily::Other,
         {UnitWeight, {P::SoilTest, ""}, {P::SptBlowCount, ""}, {P::ConeTipResistance, Pressure},
          {P::DilatometerModulus, Pressure}, {P::PressuremeterModulus, Pressure}},
         {}, " = soil type number for Piedmont residual, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), itest, SPT, qc (psi), dm (psi), pm (psi) for Piedmont",
         " = top gamma (kN/m3), itest, SPT, qc (kPa), dm (kPa), pm (kPa) for Piedmont"},
        {PyModelCode::MassiveRock, "Massive Rock", "Mass. Rock", "Massive Rock", "MassiveRockProperties",
         SoilFamily::Rock,
         {UnitWeight, UniaxialStrength, {P::MaterialIndex, ""}, {P::PoissonsRatio, ""},
          {P::GeologicStrengthIndex, ""}, {P::IntactRockModulus, Pressure}, {P::RockMassModulus, Pressure}},
         {}, " = soil type number for massive rock, Xtop (ft), Xbot (ft)",
         " = top gamma (psf),   qu (psi), mi index#, Poisson's ratio, Geological Strength Index, Intact rock modulus "
         "(psi), rock mass modulus (psi)",
         " = top gamma (kN/m3), qu (kPa), mi index#, Poisson's ratio, Geological Strength Index, Intact rock modulus "
         "(kPa), rock mass modulus (kPa)"},
        {PyModelCode::Loess, "Loess", "Loess", "Loess", "Loess", SoilFamily::Other,
         {UnitWeight, {P::ConeTipResistance, Pressure}}, {}, " = soil type number for loess, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), q_c (psi) for loess", " = top gamma (kN/m3), q_c (kPa) for loess"},
        {PyModelCode::CementedSilt, "Silt (cemented c-phi)", "Cem. Silt", "Cemented c-phi", "Silts",
         SoilFamily::Other, {UnitWeight, Cohesion, FrictionAngle, Eps50, SubgradeK}, {},
         " = soil type number for cemented c-phi silt, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), c (psf) , phi (deg), epsilon_50, k (pci) for cemented silt",
         " = top gamma (kN/m3), c (kPa) , phi (deg), epsilon_50, k (kN/m3) for cemented silt"},
        {PyModelCode::ElasticSubgrade, "Elastic Subgrade", "Elastic SG", "Elastic Subgrade", "ElasticSubgrade",
         SoilFamily::Other, {UnitWeight, SubgradeK}, {},
         " = soil type number for elastic subgrade, Xtop (ft), Xbot(ft)",
         " = top gamma (pcf), Es (pci) for elastic subgrade", " = top gamma (kN/m3), Es (kN/m3) for elastic subgrade"},
        {PyModelCode::UserCurves, "User Input p-y Curves", "User p-y", "User-input p-y Curves", "UserInputPYCurves2",
         SoilFamily::Other, {UnitWeight, {P::UserCurve, ""}}, {},
         " = soil type number for user-input p-y curves, Xtop (ft), Xbot(ft)", " = top gamma (pcf), # input p-y points",
         " = top gamma (kN/m3), # input p-y points"},
        {PyModelCode::FrozenSoil, "Frozen Soil", "Frozen", "Frozen Soil", "", SoilFamily::Other, {}, {}, "", "", ""},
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

std::vector<const PyModelInfo*> OfferedPyModels()
{
    std::vector<const PyModelInfo*> offered;
    for (const PyModelInfo& m : Table())
        if (*m.tableName)
            offered.push_back(&m);
    return offered;
}

int PropertyColumn(const PyModelInfo& model, PyProperty property)
{
    for (std::size_t c = 0; c < model.columns.size(); ++c)
        if (model.columns[c].property == property)
            return static_cast<int>(c);
    return -1;
}

std::string PyModelNameOf(int code)
{
    const PyModelInfo* model = FindPyModel(code);
    return model ? model->name : "";
}

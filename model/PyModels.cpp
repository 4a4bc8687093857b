/*
 * Builds one static catalogue of p-y soil and rock models and answers lookups on it by model code,
 * by choice number and by property. Each entry ties a model's labels, colours, column order and
 * required values to the function that builds its property table. Table() creates the catalogue on
 * first use, and OfferedPyModels() derives from it a list of pointers to the entries with a table
 * name; a position in that list, counted from 1, is the choice number. Choice numbers follow entry
 * order while codes do not, so go through the conversion functions near the end.
 */
#include "model/PyModels.h"

#include "model/EngineInterface.h"
#include "model/TableDefBuilder.h"

#include <algorithm>

namespace {

using namespace table_def;
using P = PyProperty;
using Ch = SoilPropertyChart;

// These six properties each appear in the columns of three or more models, so they get a short
// name; the less frequent ones are written with P:: in the catalogue. An alias and its P:: form
// are the same value, so PropertyColumn matches either.
constexpr PyProperty UnitWeight = P::UnitWeight;
constexpr PyProperty Cohesion = P::Cohesion;
constexpr PyProperty Eps50 = P::Eps50;
constexpr PyProperty SubgradeK = P::SubgradeK;
constexpr PyProperty FrictionAngle = P::FrictionAngle;
constexpr PyProperty UniaxialStrength = P::UniaxialStrength;

// Shared by the Reese sand and API sand tables, so a change of wording here shows in both. The
// note makes zero a meaningful input for k, and accordingly the two sand entries in Table()
// require only the friction angle.
Lines SandComment()
{
    return Concat(InterpolatesTopAndBottom, {"", "Kalno will substitute a default value for k if the input value equals zero."});
}

// Fills the drop-down of the Material Index column in the massive rock table. The result is one
// flat list in four parts: a prompt, the named rocks, the plain mi values and a final empty entry.
// Position is all that separates the parts, so their order matters to any code that handles a
// choice by its index.
Lines MassiveRockChoices()
{
    // Index 0 is the prompt, not a rock, and the 42 named rocks take indices 1 to 42. The value of
    // mi exists only inside the text, and several rocks share one (chalk, marls and siltstones all
    // have 7), so mi does not identify an entry. Inserting or removing a rock moves every later
    // index, including those of the user-defined values below.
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
    // Both ends are included, which gives 29 entries for mi 4 to 32, the same span the named rocks
    // cover, from claystones at 4 to granite at 32. They follow index 42, so an entry sits at
    // index mi + 39: mi = 4 at 43, mi = 10 at 49 and mi = 32 at 71.
    for (int mi = 4; mi <= 32; ++mi)
        choices.push_back("(unclassified) user-defined mi = " + std::to_string(mi));
    // Appends a default-constructed, empty entry at index 72, which brings the list to 73. Being
    // added after the loop, it leaves the indices of the real choices unchanged.
    choices.emplace_back();
    return choices;
}

// The property table of each model: what the layer table's button opens for a layer of the model.
TableDef SoftClayTable()
{
    // The first argument has to equal the tableName of the model's entry in Table(), and the
    // columns have to stand in the order of that entry's columns, here unit weight, cohesion, E50.
    // Both rules hold for each table function below. The two kinds of length in the units matter
    // too: the entry's export comments give pcf and psf for the F/L2 columns, while columns with
    // plain F/L, such as k, go with pci or psi.
    return Chart("SoftClay", 2, "Soft Clay", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Undrained", "Cohesion, c. "}, "F/L2^2"),
                              Real0({"Non-default ", Pad("Strain Factor E50", 22)})})
                    .Comments(Concat(InterpolatesTopAndBottom,
                                     {"", "Kalno will substitute a default value for E50 if the input value equals zero."}))
                    .Take();
}

// Soft clay plus a fourth column for J, which is JFactor at index 3 in the model's entry. The
// first three columns match the plain soft clay table, so unit weight, cohesion and E50 keep the
// same indices in both models.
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

// Adds k to the clay columns, at index 3. Its unit is F/L^3, unlike the F/L2^3 of the unit weight:
// in the entry's US comment k is in pci and gamma in pcf, though both are kN/m3 in the SI comment.
// Swapping the two unit strings would therefore go unnoticed in SI and show only in US units.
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

// Has no k column, so PropertyColumn returns -1 for SubgradeK on this model, whereas the
// free-water and modified variants give 3. Code that handles the stiff clays together has to allow
// for that.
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

// Differs from the plain table for stiff clay without free water by the k column at index 3, which
// sets the initial slope of the curve according to the notes. The notes write out the
// interpolation text themselves instead of using InterpolatesTopAndBottom, so a change to the
// shared lines does not reach this table.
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

// The friction angle takes index 1, where the clay tables have cohesion, and k comes at index 2
// because there is no E50 column. A fixed column number taken from a clay model would read the
// wrong value here; ask PropertyColumn instead.
TableDef ReeseSandTable()
{
    return Chart("ReeseSand", 6, "Sand (Reese, et al.)", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"), Real0({"Friction Angle,   ", ""}, "DEG."),
                              Real0({"Non-default", "k, "}, "F/L^3")})
                    .Comments(SandComment())
                    .Take();
}

// Same columns and notes as the Reese sand table, but under its own table name and number. The two
// models have separate entries with different error codes for a missing friction angle, so the
// tables cannot simply be merged.
TableDef APISandTable()
{
    return Chart("APISand", 7, "API Sand", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"), Real0({"Friction Angle,   ", ""}, "DEG."),
                              Real0({"Non-default", "k, "}, "F/L^3")})
                    .Comments(SandComment())
                    .Take();
}

// Unit weight is the only input, so PropertyColumn gives 0 for it and -1 for any other property of
// this model. The entry in Table() likewise lists no requirements and no property charts, and
// those members keep their defaults.
TableDef RollinsTable()
{
    return Chart("Rollins", 8, "Liquefied Sand", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit Weight,"}, "F/L2^3")})
                    .Comments({"Note that this p-y model is recommended for sands ",
                               "with relative densities between 45 and 55 percent ",
                               "and depths of 6 meters (19.7 ft) or less. "})
                    .Take();
}

// One table serves two ways of input, and the residual strength decides between them. By the
// notes, a blowcount of 10 with a residual strength of 0 is Option 1, where strength and
// Epsilon_50 are computed; a non-zero residual strength with its own Epsilon_50 is Option 2. Zero
// is thus a valid entry at index 2, and the model's entry in Table() does not require the residual
// strength.
TableDef RollinsHybridGridTableChartTable()
{
    // Unlike most tables here, this one passes no TopBottom. In the notes, neighbouring literals
    // without a comma between them are joined by the compiler into a single line, and a comma
    // starts the next line; adding or dropping a comma changes the layout of the text without any
    // compile error.
    return Chart("RollinsHybridGridTableChart", 32, "Hybrid Model for Liquefied Sand", 2, 2)
            .NoHardwiredButton()
            .HelpPicture("Residual strength ratio of liquefied sand against SPT blowcount")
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

// Strength and modulus use F/L^2, which the entry's US comment gives as psi, not the psf of the
// clay cohesion. Of the five columns, the entry requires only the uniaxial strength at index 1.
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

// The table name says StrongRock while the title shown to the user says Vuggy Limestone. The name
// is the one that must agree with the entry's tableName, so the title can be reworded without
// touching the link between the two.
TableDef StrongRockTable()
{
    return Chart("StrongRock", 10, "Vuggy Limestone", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Uniaxial Compressive", "Strength, qu, "}, "F/L^2")})
                    .Comments({"Kalno linearly interpolates over vertical depth to compute values ",
                               "between the top and bottom of the layer."})
                    .Take();
}

// All four test results have their own column, but only the one picked in the Type of Soil Test
// column is used, and the choice in Row 1 wins if the rows differ. With the cone test selected in
// Row 1, for instance, only the cone tip resistance counts and the blow count, dilatometer and
// pressuremeter columns are ignored.
TableDef PiedmontTable()
{
    // The four choices are in the same order as the four value columns after them, at indices 2 to
    // 5: SPT, cone, dilatometer, pressuremeter. Keep the two orders in step, and the P:: list of
    // the model's entry with them, when a test is added or moved.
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

// The rock mass modulus in the last column selects the option. With an intact modulus of 5000 and
// a mass modulus of 0 the mass modulus is computed; with a mass modulus of 800 the 5000 is
// ignored. Material index and GSI count for Row 1 only, and these two are not interpolated over
// depth.
TableDef MassiveRockPropertiesTable()
{
    // The third column is a list, not a number, and corresponds to MaterialIndex at index 2 of the
    // entry. That entry is the only one to set choicesFromZero; Piedmont, the other model with a
    // list column, leaves the flag at its default, so the two lists should not be assumed to be
    // numbered alike.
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

// Cone tip resistance is at index 1 here but at index 3 in the Piedmont table, where the test type
// and blow count come before it. This is also the only table function that adds no notes.
TableDef LoessTable()
{
    return Chart("Loess", 13, "Loess", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Cone Tip", "Resistance,  "}, "F/L^2")})
                    .Take();
}

// Cohesion and friction angle stand side by side, which pushes E50 to index 3 and k to index 4,
// one further than in the stiff clay with free water. The entry in Table() requires both strength
// values, while the notes allow zero for E50 and k as a request for the defaults.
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

// The subgrade reaction is stored under the same property as k, so PropertyColumn finds it through
// SubgradeK at index 1. The notes mention no default for zero here, in contrast to the k columns
// of the sands and stiff clays.
TableDef ElasticSubgradeTable()
{
    return Chart("ElasticSubgrade", 15, "Elastic Subgrade", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Elastic Subgrade ", "Reaction, "}, "F/L^3")})
                    .Comments({"Kalno linearly interpolates over the vertical depth to ",
                               "compute values of Elastic Subgrade between the top ", "and bottom of the layer."})
                    .Take();
}

// The second column holds a nested table, PYCurveGraphTable, instead of a number, so code that
// reads every cell as a real value must skip it. UserCurveColumn returns its index, 1, for this
// model. The unit weight is still needed, as it adds to the vertical effective stress of the
// layers below.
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

// Makes the cohesion requirement shared by the five clay entries and the cemented silt. Property
// and wording are fixed; only the error code varies, so each caller passes the one that belongs to
// its model.
PyRequirement PositiveCohesion(int errorCode) { return {P::Cohesion, errorCode, "the cohesion"}; }

// Returns the one catalogue on which every lookup in the rest of the code relies. The vector is a
// function-local static: it is built on the first call, even if that comes from another static
// initializer, and initialization is thread-safe under the language rules. It is const and never
// resized afterwards, which is why the functions below can hand out pointers to its elements.
const std::vector<PyModelInfo>& Table()
{
    using H = LayerHatch;
    // Entry order is significant: OfferedPyModels() keeps it, so inserting a model in the middle
    // renumbers the choices after it. New models need a distinct code, since FindPyModel stops at
    // the first match. Designated initializers must follow the declaration order of PyModelInfo,
    // and a member left out takes its default. propertyTable names the function without calling
    // it, so a table is only built when someone asks for it; it is nullptr for Frozen Soil and
    // must be tested before the call.
    static const std::vector<PyModelInfo> models = {
        {
            .code = PyModelCode::SoftClay,
            .name = "Soft Clay (Matlock)",
            .shortName = "Soft Clay",
            .sideViewName = "Soft Clay",
            .tableName = "SoftClay",
            .propertyTable = SoftClayTable,
            .family = SoilFamily::Clay,
            .columns = {UnitWeight, Cohesion, Eps50},
            .requirements = {PositiveCohesion(EngineCode::SoftClayCohesionNotPositive)},
            .layerComment = " = soil type number for soft clay, Xtop (ft), Xbot(ft)",
            .topCommentUscs = " = top gamma (pcf), c (psf), epsilon_50 for soft clay",
            .topCommentSi = " = top gamma (kN/m3), c (kPa), epsilon_50 for soft clay",
            .profileLabel = "Soft Clay",
            .profileColour = {128, 128, 0},
            .layerFill = {H::BDiagonal, {128, 128, 0}},
            .propertyCharts = {Ch::StrengthAndFriction, Ch::ModulusAndStrain},
        },
        {
            .code = PyModelCode::ApiSoftClay,
            .name = "API Soft Clay with User-def. J",
            .shortName = "API Soft Cl",
            .sideViewName = "API Soft Clay with J",
            .tableName = "Soft_Clay_with_J",
            .propertyTable = Soft_Clay_with_JTable,
            .family = SoilFamily::Clay,
            .columns = {UnitWeight, Cohesion, Eps50, P::JFactor},
            .requirements = {PositiveCohesion(EngineCode::ApiSoftClayCohesionNotPositive)},
            .layerComment = " = soil type number for API soft clay w/J, Xtop (ft), Xbot(ft)",
            .topCommentUscs = " = top gamma (pcf), c (psf), epsilon_50 for soft clay, J factor",
            .topCommentSi = " = top gamma (kN/m3), c (kPa), epsilon_50 for soft clay, J factor",
            .profileLabel = "API Soft Clay with J",
            .profileColour = {255, 255, 255},
            .layerFill = {H::BDiagonal, {0, 128, 0}},
            .propertyCharts = {Ch::StrengthAndFriction, Ch::ModulusAndStrain},
        },
        {
            .code = PyModelCode::StiffClayWithWater,
            .name = "Stiff Clay with Free Water (Reese)",
            .shortName = "Stf. Cl. W",
            .sideViewName = "Stiff Clay with Free Water",
            .tableName = "StiffClayWater",
            .propertyTable = StiffClayWaterTable,
            .family = SoilFamily::Clay,
            .columns = {UnitWeight, Cohesion, Eps50, SubgradeK},
            .requirements = {PositiveCohesion(EngineCode::StiffClayWithWaterCohesionZero)},
            .layerComment = " = soil type number for stiff clay w/free water, Xtop (ft), Xbot(ft)",
            .topCommentUscs = " = top gamma (pcf), c (psf), epsilon_50, k (pci) for stiff clay w/ free water",
            .topCommentSi = " = top gamma (kN/m3), c (kPa), epsilon_50, k (kN/m3) for stiff clay w/ free water",
            .profileLabel = "Stiff Clay with free water",
            .profileColour = {0, 128, 0},
            .layerFill = {H::FDiagonal, {192, 192, 192}},
            .propertyCharts = {Ch::StrengthAndFriction, Ch::ModulusAndStrain},
        },
        {
            .code = PyModelCode::StiffClayWithoutWater,
            .name = "Stiff Clay w/o Free Water (Reese)",
            .shortName = "Stf. Cl. NW",
            .sideViewName = "Stiff Clay w/o Free Water",
            .tableName = "StiffClay",
            .propertyTable = StiffClayTable,
            .family = SoilFamily::Clay,
            .columns = {UnitWeight, Cohesion, Eps50},
            .requirements = {PositiveCohesion(EngineCode::StiffClayWithoutWaterCohesionZero)},
            .layerComment = " = soil type number for stiff clay no water, Xtop (ft), Xbot(ft)",
            .topCommentUscs = " = top gamma (pcf), c (psf), epsilon_50 for stiff clay w/o free water",
            .topCommentSi = " = top gamma (kN/m3), c (kPa), epsilon_50 for stiff clay w/o free water",
            .profileLabel = "Stiff Clay w/o water",
            .profileColour = {0, 255, 0},
            .layerFill = {H::FDiagonal, {0, 255, 0}},
            .propertyCharts = {Ch::StrengthAndFriction, Ch::ModulusAndStrain},
        },
        {
            .code = PyModelCode::ModStiffClayWithoutWater,
            .name = "Mod. Stiff Clay w/o Free Water",
            .shortName = "Mod Stf Cl",
            .sideViewName = "Mod. Stf. Clay w/o Fr. Wat.",
            .tableName = "BrownClayAWT",
            .propertyTable = BrownClayAWTTable,
            .family = SoilFamily::Clay,
            .columns = {UnitWeight, Cohesion, Eps50, SubgradeK},
            .requirements = {PositiveCohesion(EngineCode::StiffClayWithoutWaterCohesionZero)},
            .layerComment = " = soil type number for stiff clay no water w/k, Xtop (ft), Xbot(ft)",
            .topCommentUscs = " = top gamma (pcf), c (psf), epsilon_50, k (pci) for stiff clay w/o free water w/ k",
            .topCommentSi = " = top gamma (kN/m3), c (kPa), epsilon_50, k (kN/m3) for stiff clay w/o free water w/ k",
            .profileLabel = "Mod. Stiff Clay w/o wat.",
            .profileColour = {0, 0, 255},
            .layerFill = {H::FDiagonal, {128, 128, 128}},
            .propertyCharts = {Ch::StrengthAndFriction, Ch::ModulusAndStrain},
        },
        {
            .code = PyModelCode::ReeseSand,
            .name = "Sand (Reese)",
            .shortName = "Sand",
            .sideViewName = "Sand (Reese)",
            .tableName = "ReeseSand",
            .propertyTable = ReeseSandTable,
            .family = SoilFamily::Sand,
            .columns = {UnitWeight, FrictionAngle, SubgradeK},
            .requirements = {{P::FrictionAngle, EngineCode::SandFrictionZero, "the friction angle of the sand"}},
            .layerComment = " = soil type number for Reese sand, Xtop (ft), Xbot(ft)",
            .topCommentUscs = " = top gamma (pcf), phi (deg), k (pci) for sand",
            .topCommentSi = " = top gamma (kN/m3), phi (deg), k (kN/m3) for sand",
            .profileLabel = "Sand",
            .profileColour = {192, 192, 192},
            .layerFill = {H::Vertical, {192, 192, 192}},
            .propertyCharts = {Ch::StrengthAndFriction, Ch::ModulusAndStrain},
        },
        {
            .code = PyModelCode::ApiSand,
            .name = "API Sand (O'Neill)",
            .shortName = "API Sand",
            .sideViewName = "API Sand",
            .tableName = "APISand",
            .propertyTable = APISandTable,
            .family = SoilFamily::Sand,
            .columns = {UnitWeight, FrictionAngle, SubgradeK},
            .requirements = {{P::FrictionAngle, EngineCode::ApiSandFrictionZero, "the friction angle of the sand"}},
            .layerComment = " = soil type number for API sand, Xtop (ft), Xbot(ft)",
            .topCommentUscs = " = top gamma (pcf), phi (deg), k (pci) for API sand",
            .topCommentSi = " = top gamma (kN/m3), phi (deg), k (kN/m3) for API sand",
            .profileLabel = "API Sand",
            .profileColour = {128, 128, 128},
            .layerFill = {H::Vertical, {0, 0, 128}},
            .propertyCharts = {Ch::StrengthAndFriction, Ch::ModulusAndStrain},
        },
        {
            .code = PyModelCode::LiquefiedSand,
            .name = "Liquefied Sand (Rollins)",
            .shortName = "Liq. Sand",
            .sideViewName = "Liquefied Sand",
            .tableName = "Rollins",
            .propertyTable = RollinsTable,
            .family = SoilFamily::Sand,
            .columns = {UnitWeight},
            .layerComment = " = soil type number for liquefied sand, Xtop (ft), Xbot(ft)",
            .topCommentUscs = " = top gamma (pcf) for liquefied sand",
            .topCommentSi = " = top gamma (kN/m3) for liquefied sand",
            .profileLabel = "Liquefied Sand",
            .profileColour = {0, 255, 255},
            .layerFill = {H::Vertical, {0, 0, 255}},
        },
        {
            .code = PyModelCode::LiquefiedSandHybrid,
            .name = "Liquefied Sand Hybrid Model",
            .shortName = "Hyb Liq Sand",
            .sideViewName = "Liq. Sand (Hyb. Mod.)",
            .tableName = "RollinsHybridGridTableChart",
            .propertyTable = RollinsHybridGridTableChartTable,
            .family = SoilFamily::Sand,
            .columns = {UnitWeight, P::SptBlowCount, P::ResidualStrength, Eps50},
            .layerComment = " = soil type number for hybrid liquefied sand, Xtop (ft), Xbot (ft)",
            .topCommentUscs = " = top gamma (psf),   SPT Blowcount, Residual Su (psf), epsilon_50",
            .topCommentSi = " = top gamma (kN/m3), SPT Blowcount, Residual Su (kPa), epsilon_50",
            .profileLabel = "Hyb. Liq. Sand",
            .profileColour = {0, 0, 128},
            .layerFill = {H::Vertical, {0, 128, 0}},
            .propertyCharts = {Ch::StrengthAndFriction, Ch::ModulusAndStrain, Ch::BlowCountAndCone},
        },
        {
            .code = PyModelCode::WeakRock,
            .name = "Weak Rock (Reese)",
            .shortName = "Weak Rock",
            .sideViewName = "Weak Rock",
            .tableName = "WeakRock",
            .propertyTable = WeakRockTable,
            .family = SoilFamily::Rock,
            .columns = {UnitWeight, UniaxialStrength, P::RockMassModulus, P::Rqd, P::StrainFactorKrm},
            .requirements = {{P::UniaxialStrength, EngineCode::WeakRockStrengthNotPositive,
                              "the compressive strength of the rock"}},
            .layerComment = " = soil type number for weak rock, Xtop (ft), Xbot(ft)",
            .topCommentUscs = " = top gamma (pcf), qu (psi), EMass (psi), RQD, k_rm for weak rock",
            .topCommentSi = " = top gamma (kN/m3), qu (kPa), EMass (kPa), RQD, k_rm for weak rock",
            .profileLabel = "Weak Rock",
            .profileColour = {128, 0, 0},
            .layerFill = {H::Cross, {0, 255, 255}},
            .propertyCharts = {Ch::RockStrengthAndModulus, Ch::StrainFactorAndRqd},
        },
        {
            .code = PyModelCode::StrongRock,
            .name = "Strong Rock (Vuggy Limestone)",
            .shortName = "Vug. Limest",
            .sideViewName = "Vuggy Limestone",
            .tableName = "StrongRock",
            .propertyTable = StrongRockTable,
            .family = SoilFamily::Rock,
            .columns = {UnitWeight, UniaxialStrength},
            .requirements = {{P::UniaxialStrength, EngineCode::UniaxialStrengthNotPositive,
                              "the compressive strength of the rock"}},
            .layerComment = " = soil type number for vuggy limestone rock, Xtop (ft), Xbot(ft)",
            .topCommentUscs = " = top gamma (pcf), qu (psi) for vuggy limestone",
            .topCommentSi = " = top gamma (kN/m3), qu (kPa) for vuggy limestone",
            .profileLabel = "Vuggy Limestone",
            .profileColour = {128, 128, 128},
            .layerFill = {H::Cross, {166, 202, 240}},
            .propertyCharts = {Ch::RockStrengthAndModulus, Ch::StrainFactorAndRqd},
        },
        {
            .code = PyModelCode::Piedmont,
            .name = "Piedmont Residual",
            .shortName = "Piedmont",
            .sideViewName = "Piedmont Residual",
            .tableName = "Piedmont",
            .propertyTable = PiedmontTable,
            .family = SoilFamily::Other,
            .columns = {UnitWeight, P::SoilTest, P::SptBlowCount, P::ConeTipResistance, P::DilatometerModulus,
                        P::PressuremeterModulus},
            .layerComment = " = soil type number for Piedmont residual, Xtop (ft), Xbot(ft)",
            .topCommentUscs = " = top gamma (pcf), itest, SPT, qc (psi), dm (psi), pm (psi) for Piedmont",
            .topCommentSi = " = top gamma (kN/m3), itest, SPT, qc (kPa), dm (kPa), pm (kPa) for Piedmont",
            .profileLabel = "Piedmont Residual",
            .profileColour = {0, 128, 128},
            .layerFill = {H::Cross, {128, 0, 128}},
            .propertyCharts = {Ch::BlowCountAndCone, Ch::PressuremeterAndDilatometer},
        },
        {
            .code = PyModelCode::MassiveRock,
            .name = "Massive Rock",
            .shortName = "Mass. Rock",
            .sideViewName = "Massive Rock",
            .tableName = "MassiveRockProperties",
            .propertyTable = MassiveRockPropertiesTable,
            .family = SoilFamily::Rock,
            .columns = {UnitWeight, UniaxialStrength, P::MaterialIndex, P::PoissonsRatio, P::GeologicStrengthIndex,
                        P::IntactRockModulus, P::RockMassModulus},
            .layerComment = " = soil type number for massive rock, Xtop (ft), Xbot (ft)",
            .topCommentUscs = " = top gamma (psf),   qu (psi), mi index#, Poisson's ratio, Geological Strength Index, "
                              "Intact rock modulus (psi), rock mass modulus (psi)",
            .topCommentSi = " = top gamma (kN/m3), qu (kPa), mi index#, Poisson's ratio, Geological Strength Index, "
                            "Intact rock modulus (kPa), rock mass modulus (kPa)",
            .profileLabel = "Massive Rock",
            .profileColour = {0, 0, 128},
            .layerFill = {H::Cross, {128, 0, 0}},
            .propertyCharts = {Ch::RockStrengthAndModulus, Ch::StrainFactorAndRqd},
            .choicesFromZero = true,
        },
        {
            .code = PyModelCode::Loess,
            .name = "Loess",
            .shortName = "Loess",
            .sideViewName = "Loess",
            .tableName = "Loess",
            .propertyTable = LoessTable,
            .family = SoilFamily::Other,
            .columns = {UnitWeight, P::ConeTipResistance},
            .layerComment = " = soil type number for loess, Xtop (ft), Xbot(ft)",
            .topCommentUscs = " = top gamma (pcf), q_c (psi) for loess",
            .topCommentSi = " = top gamma (kN/m3), q_c (kPa) for loess",
            .profileLabel = "Loess (silt)",
            .profileColour = {255, 0, 0},
            .layerFill = {H::DiagCross, {255, 0, 255}},
            .propertyCharts = {Ch::BlowCountAndCone},
            .tabBeforeComment = true,
        },
        {
            .code = PyModelCode::CementedSilt,
            .name = "Silt (cemented c-phi)",
            .shortName = "Cem. Silt",
            .sideViewName = "Cemented c-phi",
            .tableName = "Silts",
            .propertyTable = SiltsTable,
            .family = SoilFamily::Other,
            .columns = {UnitWeight, Cohesion, FrictionAngle, Eps50, SubgradeK},
            .requirements = {{P::FrictionAngle, EngineCode::SiltFrictionNotPositive, "the friction angle of the silt"},
                             PositiveCohesion(EngineCode::SiltCohesionNotPositive)},
            .layerComment = " = soil type number for cemented c-phi silt, Xtop (ft), Xbot(ft)",
            .topCommentUscs = " = top gamma (pcf), c (psf) , phi (deg), epsilon_50, k (pci) for cemented silt",
            .topCommentSi = " = top gamma (kN/m3), c (kPa) , phi (deg), epsilon_50, k (kN/m3) for cemented silt",
            .profileLabel = "Cem. c-phi (silt)",
            .profileColour = {255, 255, 0},
            .layerFill = {H::DiagCross, {128, 0, 128}},
            .propertyCharts = {Ch::StrengthAndFriction, Ch::ModulusAndStrain},
        },
        {
            .code = PyModelCode::ElasticSubgrade,
            .name = "Elastic Subgrade",
            .shortName = "Elastic SG",
            .sideViewName = "Elastic Subgrade",
            .tableName = "ElasticSubgrade",
            .propertyTable = ElasticSubgradeTable,
            .family = SoilFamily::Other,
            .columns = {UnitWeight, SubgradeK},
            .layerComment = " = soil type number for elastic subgrade, Xtop (ft), Xbot(ft)",
            .topCommentUscs = " = top gamma (pcf), Es (pci) for elastic subgrade",
            .topCommentSi = " = top gamma (kN/m3), Es (kN/m3) for elastic subgrade",
            .profileLabel = "Elastic Subgrade",
            .profileColour = {0, 0, 0},
            .layerFill = {H::Horizontal, {0, 0, 0}},
        },
        {
            .code = PyModelCode::UserCurves,
            .name = "User Input p-y Curves",
            .shortName = "User p-y",
            .sideViewName = "User-input p-y Curves",
            .tableName = "UserInputPYCurves2",
            .propertyTable = UserInputPYCurves2Table,
            .family = SoilFamily::Other,
            .columns = {UnitWeight, P::UserCurve},
            .layerComment = " = soil type number for user-input p-y curves, Xtop (ft), Xbot(ft)",
            .topCommentUscs = " = top gamma (pcf), # input p-y points",
            .topCommentSi = " = top gamma (kN/m3), # input p-y points",
            .profileLabel = "User-input p-y",
            .profileColour = {255, 0, 255},
            .layerFill = {H::Horizontal, {255, 0, 0}},
        },
        {
            .code = PyModelCode::FrozenSoil,
            .name = "Frozen Soil",
            .shortName = "Frozen",
            .sideViewName = "Frozen Soil",
            .tableName = "",
            .propertyTable = nullptr,
            .family = SoilFamily::Other,
            .layerComment = "",
            .topCommentUscs = "",
            .topCommentSi = "",
            .profileLabel = "Frozen Soil",
            .profileColour = {0, 0, 255},
            .layerFill = {H::Horizontal, {0, 0, 255}},
        },
    };
    return models;
}

} // namespace

// Covers the whole catalogue, including entries that are not offered as a choice, so a position in
// this span must not be used as a choice number. The span refers to the static vector and copies
// nothing.
std::span<const PyModelInfo> PyModels() { return Table(); }

// Looks a model up by code among all entries, offered or not. The result points into the static
// catalogue: callers do not own it and may keep it while the program runs, but they have to check
// for nullptr when the code may be unknown.
const PyModelInfo* FindPyModel(int code)
{
    const auto& models = Table();
    // A linear search is enough for a catalogue of this size and leaves the entries free to stand
    // in display order instead of being sorted by code.
    const auto it = std::find_if(models.begin(), models.end(), [code](const PyModelInfo& m) { return m.code == code; });
    return it == models.end() ? nullptr : &*it;
}

// Lists the models that can be picked, in catalogue order. It is the single source for choice
// numbers: PyModelCodeOfChoice and PyModelChoiceOfCode both index it, so they stay inverse to each
// other whatever is added to the catalogue, provided the codes are distinct.
const std::vector<const PyModelInfo*>& OfferedPyModels()
{
    // The lambda runs once, on the first call. It calls Table(), so the catalogue is finished
    // before this list is; statics are destroyed in reverse order, and the stored pointers
    // therefore never outlive the entries they refer to.
    static const std::vector<const PyModelInfo*> offered = [] {
        // The loop must bind each entry by reference, because the address of a copy would dangle
        // after its iteration. The test reads the first character of tableName, so every entry
        // must give it a string, never null; an entry with an empty name is left out here but can
        // still be found by FindPyModel.
        std::vector<const PyModelInfo*> models;
        for (const PyModelInfo& m : Table())
            if (*m.tableName)
                models.push_back(&m);
        return models;
    }();
    return offered;
}

// Turns a choice number, counted from 1, into the model's code. Choice 1 gives soft clay and
// choice 6 the Reese sand. Zero, negative numbers and numbers past the end of the list give 0
// instead of an error, so callers should treat 0 as no model.
int PyModelCodeOfChoice(int choice)
{
    const auto& offered = OfferedPyModels();
    // The lower bound is tested before choice - 1 is converted to an unsigned index; without it a
    // choice of 0 would become a huge index. The size is cast to int so that the comparison stays
    // signed.
    return choice >= 1 && choice <= static_cast<int>(offered.size()) ? offered[static_cast<std::size_t>(choice - 1)]->code
                                                                      : 0;
}

// Inverse of PyModelCodeOfChoice. It searches the offered models only, so 0 means either an
// unknown code or a model that exists but cannot be picked; use FindPyModel to tell the two apart.
int PyModelChoiceOfCode(int code)
{
    const auto& offered = OfferedPyModels();
    const auto it = std::find_if(offered.begin(), offered.end(), [code](const PyModelInfo* m) { return m->code == code; });
    // The distance from the start counts from 0, and adding 1 keeps 0 free for not found. Soft
    // clay, at position 0, becomes choice 1, and the Reese sand, at position 5, becomes choice 6.
    return it == offered.end() ? 0 : static_cast<int>(it - offered.begin()) + 1;
}

// Gives the 0-based table column that holds a property in the given model. Columns move between
// models: k is at index 3 for stiff clay with free water, 2 for the sands, 4 for cemented silt and
// 1 for the elastic subgrade. The answer is right only while the entry's columns match the order
// in its table function.
int PropertyColumn(const PyModelInfo& model, PyProperty property)
{
    for (std::size_t c = 0; c < model.columns.size(); ++c)
        if (model.columns[c] == property)
            return static_cast<int>(c);
    // Column 0 is a valid result, the unit weight in each model that lists columns, so absence has
    // to be -1. Compare with 0 or greater; a plain truth test would reject column 0 and accept -1.
    // A model without columns skips the loop and ends here as well.
    return -1;
}

// Tells whether a layer's model takes curves entered by the user, and in which column. Only the
// UserCurves entry lists that property, so its code gives 1 and the codes of the other models give
// -1.
int UserCurveColumn(int code)
{
    const PyModelInfo* model = FindPyModel(code);
    // An unknown code makes FindPyModel return nullptr, which must be caught before the
    // dereference. It yields the same -1 as a known model without such a column, so callers need
    // just one check.
    return model ? PropertyColumn(*model, PyProperty::UserCurve) : -1;
}

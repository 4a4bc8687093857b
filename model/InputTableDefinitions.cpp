#include "model/InputTableDefinitions.h"

#include "model/PyModels.h"
#include "model/RebarTables.h"

#include <string>
#include <utility>

namespace {

using Lines = std::vector<std::string>;

// Help texts are kept as lines; an empty line stands for a blank line, a final empty line for a
// closing line break.
std::string Text(const Lines& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += '\r';
        text += lines[i];
    }
    return text;
}

// A table definition built step by step, so that each table below reads like its description.
class Def {
public:
    Def(GridFamily family, std::string name, int identifier, std::string caption, int minRows, int maxRows,
        std::string topLeft = {})
    {
        t_.family = family;
        t_.name = std::move(name);
        t_.identifier = identifier;
        t_.caption = std::move(caption);
        t_.minRows = minRows;
        t_.maxRows = maxRows;
        t_.topLeft = std::move(topLeft);
    }
    Def& Columns(std::vector<ColumnDef> columns)
    {
        t_.columns = std::move(columns);
        return *this;
    }
    Def& NoHardwiredButton()
    {
        t_.hardwiredButton = false;
        return *this;
    }
    Def& Comments(const Lines& lines)
    {
        t_.comments = Text(lines);
        return *this;
    }
    Def& HelpPicture()
    {
        t_.helpPicture = t_.name;
        return *this;
    }
    // The editor offers a row for reading the values from a text file.
    Def& FileRow()
    {
        t_.chart.getDataFromFile = true;
        return *this;
    }
    Def& ChartOf(int xColumn, int yColumn)
    {
        t_.chart.visibleChart = true;
        t_.chart.xColumn = xColumn;
        t_.chart.yColumn = yColumn;
        return *this;
    }
    Def& InvertedYAxis()
    {
        t_.chart.invertedYAxis = true;
        return *this;
    }
    TableDef Take() { return std::move(t_); }

private:
    TableDef t_;
};

Def Plain(std::string name, int identifier, std::string caption, int minRows, int maxRows, std::string topLeft = {})
{
    return Def(GridFamily::Plain, std::move(name), identifier, std::move(caption), minRows, maxRows,
               std::move(topLeft));
}

Def Chart(std::string name, int identifier, std::string caption, int minRows, int maxRows, std::string topLeft = {})
{
    return Def(GridFamily::Chart, std::move(name), identifier, std::move(caption), minRows, maxRows,
               std::move(topLeft));
}

ColumnDef Real0(Lines headings, std::string unitsCode = {}) { return ColumnDef::Float(std::move(headings), std::move(unitsCode)); }

const std::string TopBottom = Pad("1=Top, 2=Bottom", 19);
const Lines NoYes = {"No", "Yes"};

const Lines InterpolatesTopAndBottom = {
    "Kalno linearly interpolates over vertical depth to compute values between the ",
    "top and bottom of the layer.",
};

Lines Concat(Lines first, const Lines& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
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

Lines RebarChoices()
{
    Lines choices = {"User Defined"};
    for (int i = 1; i <= LastStandardRebar; ++i)
        choices.push_back(StandardRebarName(i));
    choices.emplace_back();
    return choices;
}

// A strand or bar layout of the section editor: a size list and the position of each element.
Def Layout(std::string name, int identifier, std::string caption, std::string topLeft, Lines sizeHeading,
           Lines sizes, std::string comment)
{
    return Plain(std::move(name), identifier, std::move(caption), 1, 150, std::move(topLeft))
        .Columns({ColumnDef::Enum(std::move(sizeHeading), std::move(sizes)), Real0({"X, from Centroid"}, "L1"),
                  Real0({"Y, from Centroid"}, "L1")})
        .Comments({std::move(comment)});
}

const Lines FileOfPairs = {
    "To read a file with p-y curve data, first specify the filename by ",
    "using the Browse button,then press the Read Values from File button. ",
    "The file should be a text file with with the data entered one data ",
    "pair per line, separated by spaces, commas, or tabs.",
};

const std::string LoadTestComment = "The user is responsibile for entering the data in the correct system of units.";

// The layer table's choice of p-y model and the property table of each choice, from the model table.
Lines PyModelNames()
{
    Lines names;
    for (const PyModelInfo* model : OfferedPyModels())
        names.emplace_back(model->name);
    return names;
}

Lines PyModelTableNames()
{
    Lines names;
    for (const PyModelInfo* model : OfferedPyModels())
        names.emplace_back(model->tableName);
    return names;
}

std::vector<TableDef> SoilTables()
{
    std::vector<TableDef> t;
    t.push_back(
        Chart("SoilLayer", 1, "Soil Layers", 1, 40, "Layer   ")
            .NoHardwiredButton()
            .Columns({
                ColumnDef::Enum({Pad("Select p-y Curve Type", 54), "from Drop-down List "}, PyModelNames()),
                ColumnDef::Float({Pad("Vertical Depth Below Pile Head", 36), "of Top of Soil Layer"}, "L2", 0, true),
                Real0({Pad("Vertical Depth Below Pile Head", 36), "of Bottom of Soil Layer"}, "L2"),
                ColumnDef::Table({"Press Button to Enter   ", "Soil Properties"}, PyModelTableNames()),
            })
            .Comments({"All positive depth coordinates are defined as vertical distances below the pile-head.",
                       "If the pile-head is embedded below the ground surface, the top layer must extend from the "
                       "ground surface ",
                       "(defined by a negative vertical depth) to some point below the pile head.",
                       "Select the p-y soil type using the drop-down list in the left table column."})
            .Take());

    t.push_back(Chart("SoftClay", 2, "Soft Clay", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Undrained", "Cohesion, c. "}, "F/L2^2"),
                              Real0({"Non-default ", Pad("Strain Factor E50", 22)})})
                    .Comments(Concat(InterpolatesTopAndBottom,
                                     {"", "Kalno will substitute a default value for E50 if the input value equals zero."}))
                    .Take());

    t.push_back(Chart("Soft_Clay_with_J", 16, "API Soft Clay with User-Defined J", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Undrained", "Cohesion, c, "}, "F/L2^2"),
                              Real0({"Non-default", Pad("Strain Factor E50", 22)}), Real0({"J Factor"})})
                    .Comments(Concat(InterpolatesTopAndBottom,
                                     {"Recommended values of J are between 0.25 and 0.50",
                                      "Kalno will substitute a default value for E50 if the input value equals zero."}))
                    .Take());

    t.push_back(Chart("StiffClayWater", 3, "Stiff Clay with Free Water", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit ", "Weight, "}, "F/L2^3"),
                              Real0({"Undrained", "Cohesion, c, "}, "F/L2^2"),
                              Real0({"Non-default", Pad("Strain Factor E50", 22)}),
                              Real0({"Non-default", "k, "}, "F/L^3")})
                    .Comments(Concat(InterpolatesTopAndBottom,
                                     {"", "Kalno will substitute default values for E50 and k if input values equal zero."}))
                    .Take());

    t.push_back(Chart("StiffClay", 4, "Stiff Clay without Free Water", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Undrained", "Cohesion, c, "}, "F/L2^2"),
                              Real0({"Non-default", Pad("Strain Factor E50", 22)})})
                    .Comments(Concat(InterpolatesTopAndBottom,
                                     {"", "Kalno will substitute default values for E50 if input values equal zero."}))
                    .Take());

    t.push_back(
        Chart("BrownClayAWT", 5, "Mod. Stiff Clay without Free Water", 2, 2, TopBottom)
            .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"), Real0({"Undrained", "Cohesion, c, "}, "F/L2^2"),
                      Real0({"Non-default", Pad("Strain Factor E50", 22)}), Real0({"Non-default", "k, "}, "F/L^3")})
            .Comments({"This p-y model is the same as the model for Stiff Clay without Free Water, except that ",
                       "the k value is used to determine the initial slope of the p-y curve.",
                       "Use of this model requires determination of k values by a field lateral load test.", "",
                       "Kalno linearly interpolates over vertical depth to compute values between the top and ",
                       "bottom of the layer.", "",
                       "Kalno will substitute default values for E50 and k if input values equal zero."})
            .Take());

    const Lines sandComment =
        Concat(InterpolatesTopAndBottom, {"", "Kalno will substitute a default value for k if the input value equals zero."});
    t.push_back(Chart("ReeseSand", 6, "Sand (Reese, et al.)", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"), Real0({"Friction Angle,   ", ""}, "DEG."),
                              Real0({"Non-default", "k, "}, "F/L^3")})
                    .Comments(sandComment)
                    .Take());
    t.push_back(Chart("APISand", 7, "API Sand", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"), Real0({"Friction Angle,   ", ""}, "DEG."),
                              Real0({"Non-default", "k, "}, "F/L^3")})
                    .Comments(sandComment)
                    .Take());

    t.push_back(Chart("Rollins", 8, "Liquefied Sand", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit Weight,"}, "F/L2^3")})
                    .Comments({"Note that this p-y model is recommended for sands ",
                               "with relative densities between 45 and 55 percent ",
                               "and depths of 6 meters (19.7 ft) or less. "})
                    .Take());

    t.push_back(
        Chart("RollinsHybridGridTableChart", 32, "Hybrid Model for Liquefied Sand", 2, 2)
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
            .Take());

    t.push_back(Chart("WeakRock", 9, "Weak Rock", 2, 2, TopBottom)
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
                    .Take());

    t.push_back(Chart("StrongRock", 10, "Vuggy Limestone", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Uniaxial Compressive", "Strength, qu, "}, "F/L^2")})
                    .Comments({"Kalno linearly interpolates over vertical depth to compute values ",
                               "between the top and bottom of the layer."})
                    .Take());

    t.push_back(Chart("Piedmont", 11, "Piedmont Residual Soil", 2, 2, TopBottom)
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
                    .Take());

    t.push_back(
        Chart("MassiveRockProperties", 26, "Massive Rock Properties", 2, 2)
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
            .Take());

    t.push_back(Chart("Loess", 13, "Loess", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Cone Tip", "Resistance,  "}, "F/L^2")})
                    .Take());

    t.push_back(Chart("Silts", 12, "Cemented c-phi Soil ", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Undrained", "Cohesion, c, "}, "F/L2^2"),
                              Real0({"Friction Angle,   ", ""}, "DEG."),
                              Real0({"Non-default ", Pad("Strain Factor, E50", 24)}),
                              Real0({"Non-default  ", "k, "}, "F/L^3")})
                    .Comments({"Kalno linearly interpolates over vertical depth to compute values between the top and "
                               "bottom of the layer.",
                               "", "Kalno will substitute default values for E50 and k if input values equal zero."})
                    .Take());

    t.push_back(Chart("ElasticSubgrade", 15, "Elastic Subgrade", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              Real0({"Elastic Subgrade ", "Reaction, "}, "F/L^3")})
                    .Comments({"Kalno linearly interpolates over the vertical depth to ",
                               "compute values of Elastic Subgrade between the top ", "and bottom of the layer."})
                    .Take());

    t.push_back(Chart("UserInputPYCurves2", 14, "User Input p-y Curves", 2, 2, TopBottom)
                    .Columns({Real0({"Effective Unit", "Weight, "}, "F/L2^3"),
                              ColumnDef::Table({"User-Input p-y Curves"}, {"PYCurveGraphTable"})})
                    .Comments({"Kalno linearly interpolates over the vertical depth to compute load-transfer values ",
                               "between the upper and lower curves", "",
                               "Values of Effective Unit Weight are used to compute vertical effective stress ",
                               "in layers below this layer."})
                    .Take());

    t.push_back(Chart("PYCurveGraphTable", 24, "p-y Curve for Layer ", 2, 30, "Point")
                    .FileRow()
                    .ChartOf(0, 1)
                    .Columns({Real0({"Lateral Deflection, y, "}, "L"), Real0({"Soil Resistance, p, "}, "F/L")})
                    .Comments(Concat({"Values entered for Row 1 must always equal zero.",
                                      "All p and y values must be positive in sign.",
                                      "All y values must increase in value.", ""},
                                     FileOfPairs))
                    .Take());

    t.push_back(Chart("UserInput_PY_Curves_TableChart", 27, "User Input p-y Curves", 2, 2, "1=Top, 2=Bottom ")
                    .Columns({Real0({"Effective ", "Unit Weight "}, "F/L2^3"),
                              ColumnDef::Table({"User-Input p-y Curves"}, {"PYCurveGraphTable"})})
                    .Take());
    return t;
}

std::vector<TableDef> ModifierAndDepthTables()
{
    std::vector<TableDef> t;
    t.push_back(Plain("PYMultipliers", 33, "Modification Factors for p-y Curves", 2, 80, "Depth Point")
                    .Columns({Real0({Pad("Distance from Pile Head", 44)}, "L2"),
                              ColumnDef::Float({Pad("p-Multiplier", 29)}, "", 1),
                              ColumnDef::Float({Pad("y-Multiplier", 29)}, "", 1)})
                    .Comments({"Enter p-y modification factors from the ground surface to the tip of the pile. ",
                               "Usual practice is to enter a value of 1.0 for all y-multipliers and to ",
                               "enter values less than or equal to 1.0 for the p-multipliers.", ""})
                    .Take());

    t.push_back(Chart("TipShearResistanceGridTable", 21, "Tip Shear Resistance", 2, 50, "Point")
                    .NoHardwiredButton()
                    .FileRow()
                    .ChartOf(0, 1)
                    .Columns({Real0({"Tip Displacement "}, "L"), Real0({"Tip Shear Resistance "}, "F")})
                    .Comments({"Values of tip shear capacity versus lateral movement of the pile tip are ",
                               "input in this table. Enter values starting from zero shear at zero ",
                               "movement. Values should be stiffness softening to avoid execution ", "errors. ", "",
                               "To read a file of tip shear force vs. displacement, first specify the ",
                               "filename by using the Browse button, then press the Read Values from ",
                               "File button. The file should be a text file with with the data ",
                               "entered one data pair per line, separated by spaces, commas, or tabs."})
                    .Take());

    t.push_back(Plain("py_Output_Depths", 20, "p-y Output Depths", 1, 50, Pad("Depth Number", 20))
                    .Columns({Real0({"Vertical Depth Below Pile Head "}, "L2")})
                    .Comments({"Up to 50 output depths may be specified."})
                    .Take());
    return t;
}

std::vector<TableDef> LoadTables()
{
    std::vector<TableDef> t;
    t.push_back(
        Plain("PileHeadLoadsGridTable", 52, "Pile-Head Loadings and Options", 1, 100, Pad("Load  Case", 14))
            .HelpPicture()
            .Columns({ColumnDef::Enum({Pad("Pile-Head Loading Condition", 93)},
                                      {"(1) Shear [lb or kN] and (2) Moment [in-lb or kN-m]",
                                       "(1) Shear [lb or kN] and (2) Slope [rad]",
                                       "(1) Shear [lb or kN] and (2) Rotational Stiff. [M/rad]",
                                       "(1) Displ. [inch or meter] and (2) Moment [in-lb or kN-m]",
                                       "(1) Displacement [inch or meter] and (2) Slope [rad]"}),
                      Real0({"Condition (1) for Loading Type  "}), Real0({"Condition (2) for Loading Type "}),
                      Real0({"Axial Load (p-delta)"}, "F"), ColumnDef::Enum({"Compute Top y vs. L?"}, NoYes)})
            .Comments({"Select a pile-head loading condition from the drop-down list. Up to 100 loading cases may be "
                       "specified.",
                       "",
                       "Load 1 for Load Type is the first loading condition in the description of the loading "
                       "condition. ",
                       "Load 2 for Load Type is the second loading condition in the description of the loading "
                       "condition.",
                       "The Axial Load (p-delta) is the axial thrust force used in p-delta computations.",
                       "The Compute Top Y vs. L option is used to compute top deflection for reduced pile lengths.",
                       "",
                       "To specify a fixed-head loading condition, select a Shear and Slope condition and set the "
                       "slope value equal to zero.",
                       "To specify a pinned-head loading condition, select a Shear and Moment condition and set the "
                       "moment value equal to zero.",
                       "", "The sign convention for positive loadings is shown in the drawing below.", ""})
            .Take());

    t.push_back(Chart("DistributedLateralLoadGridTable", 17, "Distributed Lateral Loads", 2, 50, "Point")
                    .NoHardwiredButton()
                    .FileRow()
                    .InvertedYAxis()
                    .ChartOf(1, 0)
                    .Columns({Real0({"Depth Below Head "}, "L2"), Real0({"Lateral Load Intensity "}, "F/L")})
                    .Comments({"Values of distributed lateral load are input as values versus distance ",
                               "below the pile head. Distributed lateral loads are applied perpendicular ",
                               "to the axis of the pile and are input in units of force per unit length ",
                               "of pile. Positive distributed loads load the pile to the right. ", "",
                               "To read a file of distributed lateral load vs. depth below the pile head, ",
                               "first specify the filename by using the Browse button, then press the ",
                               "Read Values from File button. The file should be a text file ",
                               "with the data entered one data pair per line, separated by spaces, ",
                               "commas, or tabs."})
                    .Take());

    t.push_back(Chart("MultipleDistributedLoadsGridTableChart", 29, "Distributed Load Profiles", 1, 0, "Load Case   ")
                    .NoHardwiredButton()
                    .Columns({ColumnDef::Table({"Enter Distributed Loading Data  "}, {"DistributedLateralLoadGridTable"})})
                    .Take());

    const Lines loadTypes = {"Dead Load DL", "Live Load LL", "Earthquake EQ", "Impact IM", "Wind W",
                             "Water HW", "Ice Load", "Horiz. Soil Pres.", "Live Roof", "Rain Load",
                             "Snow Load", "Temperature", "Special"};
    t.push_back(
        Chart("LoadTypesGridTable", 18, "Loading Definitions for LRFD Analysis", 1, 100)
            .HelpPicture()
            .Columns({ColumnDef::Enum({"Load Type"}, loadTypes), Real0({"Horiz. Load, "}, "F"),
                      Real0({"Vert. Load, "}, "F"), Real0({Pad("Moment,", 17)}, "F-L"),
                      ColumnDef::Enum({"Use Distributed Load?"}, NoYes),
                      ColumnDef::Table({"Distributed Forces"}, Lines(loadTypes.size(), "LRFD_Dist_Load_GridTable"))})
            .Comments({"Define the load type for each load from those provided in the drop down list. Up to 100 "
                       "loads may be defined.",
                       "Loads with identical load types will be added together by Kalno. Enter the magnitudes of the "
                       "unfactored loads for each loading source. ",
                       "Distributed loads may be entered by pressing the column button. The sign convention for "
                       "positive loads is shown below."})
            .Take());

    t.push_back(Chart("LRFD_Dist_Load_GridTable", 19, "LRFD Distributed Load", 2, 50)
                    .NoHardwiredButton()
                    .FileRow()
                    .InvertedYAxis()
                    .ChartOf(1, 0)
                    .Columns({Real0({"Depth "}, "L"), Real0({"Lateral Load Intensity, "}, "F/L")})
                    .Comments(Concat({"2  to 50 points may be input to define the unfactored distributed load "
                                      "intensity ",
                                      "vs. depth along the pile.", ""},
                                     {"To read a file with distributed load data, first specify the filename by ",
                                      "using the Browse button,then press the Read Values from File button. ",
                                      "The file should be a text file with with the data entered one data ",
                                      "pair per line, separated by spaces, commas, or tabs."}))
                    .Take());

    std::vector<ColumnDef> combos;
    for (const Lines& heading : std::vector<Lines>{{"Dead ", "Load"},
                                                   {"Live ", "Load"},
                                                   {"Earthquake", "Load"},
                                                   {"Impact", "Load"},
                                                   {"Wind", "Load"},
                                                   {"Water", "Load"},
                                                   {"Ice", "Load"},
                                                   {"Horiz. Soil", "Pressure"},
                                                   {"Live Roof", "Load"},
                                                   {"Rain", "Load"},
                                                   {"Snow", "Load"},
                                                   {"Temp."},
                                                   {"Special"},
                                                   {"Res. Factor", "for Moment"},
                                                   {"Res. Factor", "for Shear"}})
        combos.push_back(Real0(heading));
    combos.push_back(ColumnDef::String({Pad("Load Combination Name", 54)}));
    t.push_back(Plain("LoadCombosGridTable", 0, "Load Factor Combinations for LRFD Analysis", 1, 100, "Case  ")
                    .Columns(std::move(combos))
                    .Comments({"Enter load factors and structural resistance factors for each load combination.",
                               "Enter zero for a load factor to exclude it from a load combination.",
                               "Enter a structural resistance factor for each included loading combination. "
                               "Resistance factors equal to zero will be reset to a default value of 0.75."})
                    .Take());
    return t;
}

std::vector<TableDef> SoilMovementTables()
{
    std::vector<TableDef> t;
    t.push_back(Chart("SoilMovementGridChartTable", 20, "Soil Movements", 2, 50, "Point")
                    .NoHardwiredButton()
                    .FileRow()
                    .InvertedYAxis()
                    .ChartOf(1, 0)
                    .Columns({Real0({"Depth "}, "L2"), Real0({"Lateral Soil Movement "}, "L1")})
                    .Comments({"The soil movement profile is input as soil movement values versus ",
                               "vertical depth below the ground surface to the tip of the pile.",
                               "All soil movement values below the deepest point are assumed equal to ", "zero.", "",
                               "To read a file with soil movement vs. depth data, first specify the ",
                               "filename by using the Browse button, then press the Read Values from ",
                               "File button. The file should be a text file with with the data ",
                               "entered one data pair per line, separated by spaces, commas, or tabs."})
                    .Take());
    t.push_back(Chart("MultipleSoilMovementProfilesGridTableChart", 62, "Soil Movement Profiles", 1, 0, "Load Case   ")
                    .NoHardwiredButton()
                    .Columns({ColumnDef::Table({"Enter Soil Movement Profile "}, {"SoilMovementGridChartTable"})})
                    .Take());
    return t;
}

std::vector<TableDef> ThrustAndPushoverTables()
{
    std::vector<TableDef> t;
    t.push_back(Plain("Interaction_Diagram_AxialThrustLoadsGridTable", 23, "Axial Thrust Loads", 1, 100, "Load Number   ")
                    .Columns({Real0({"Axial Load "}, "F")})
                    .Comments({"The axial thrust loads entered in this table are ",
                               "used to compute the nonlinear moment-curvature ", "properties of the pile.", "",
                               "The same values of axial thrust force are used for ",
                               "all sections of a pile with multiple sections.", "",
                               "Values are sorted from low to high and duplicate ",
                               "values are deleted prior to computations."})
                    .Take());
    t.push_back(Plain("Interaction_Diagram_AxialThrustLoadsPercentageGridTable", 17, "Axial Thrust Loads Percentage",
                      1, 100, "Load Number   ")
                    .Columns({Real0({"Axial Load Percentage"})})
                    .Take());
    t.push_back(Plain("Interaction_Diagram_AxialThrustLoads_BackupGridTable", 18, "Axial Thrust Loads", 1, 100,
                      "Load Number   ")
                    .Columns({Real0({"Axial Load "}, "F")})
                    .Take());
    t.push_back(Plain("PushOverDeflectionsGridTable", 36, "Pushover Deflections", 1, 101, "Pushover Point Number")
                    .NoHardwiredButton()
                    .Columns({Real0({"Deflection "}, "L")})
                    .Comments({"Enter the deflections for the push-over analysis. Values will be sorted from low to "
                               "high prior to analysis."})
                    .Take());
    return t;
}

std::vector<TableDef> SectionEditorTables()
{
    std::vector<TableDef> t;
    t.push_back(Plain("RebarLayout", 34, "Rebar Layout", 1, 300, "Bar Number")
                    .Columns({ColumnDef::Enum({"Bar Size"}, RebarChoices()), Real0({"X Coordinate"}, "L1"),
                              Real0({"Y Coordinate"}, "L1"), Real0({"Bar Area"}, "L1^2"),
                              Real0({"Bar Diameter"}, "L1").Hidden(), Real0({"Bar Weight"}, "F/L").Hidden()})
                    .Comments({"- Enter the X and Y coordinates of the rebar centers and select the bar size",
                               "  from the drop-down list.",
                               "- If choosing another index, area will be updated while closing the window."})
                    .Take());

    t.push_back(Layout("PSLayout250ksi", 24, "250 ksi Lo-lax PS Strand Layout", "Strand Number", {"Strand Size"},
                       {"5/16\" 3-wire", "1/4\" 7-wire", "5/16\" 7-wire", "3/8\" 7-wire", "7/16\" 7-wire",
                        "1/2\" 7-wire", "0.600\" 7-wire"},
                       "Use this table to edit the strand layout for 250 ksi Lo-lax strands.")
                    .Take());
    t.push_back(Layout("PSLayout270ksi", 25, "270 ksi Lo-lax PS Strand Layout", "Strand Number", {"Strand Size"},
                       {"5/16\" 3-wire", "3/8\" 7-wire", "7/16\" 7-wire", "1/2\" 7-wire", "1/2\" Spec 7-wire",
                        "9/16\" 7-wire", "0.600\" 7-wire", "0.700\" 7-wire"},
                       "Use this table to edit the strand layout for 270 ksi Lo-lax strands.")
                    .Take());
    t.push_back(Layout("PSLayout300ksi", 26, "300 ksi Lo-lax PS Strand Layout", "Strand Number", {"Strand Size"},
                       {"3/8\" 7-wire", "7/16\" 7-wire", "1/2\" 7-wire", "1/2\" Super 7-wire", "0.600\" 7-wire"},
                       "Use this table to edit the strand layout for 300 ksi Lo-lax strands.")
                    .Take());
    const Lines smoothBars = {"3/4\"", "7/8\"", "1\"", "1-1/8\"", "1-1/4\"", "1-3/8\""};
    t.push_back(Layout("PSLayout145smooth", 27, "145 ksi Smooth PS Bar Layout", "Bar Number", {"Bar Size"}, smoothBars,
                       "Use this table to edit the bar layout for smooth 145 ksi bars.")
                    .Take());
    t.push_back(Layout("PSLayout160smooth", 28, "160 ksi Smooth PS Bar Layout", "Bar Number", {"Bar Size"}, smoothBars,
                       "Use this table to edit the bar layout for smooth 160 ksi bars.")
                    .Take());
    t.push_back(Layout("PSLayoutDeformedBar", 29, "Deformed PS Bar Layout", "Bar Number", {"Deformed Bar Size"},
                       {"5/8\" 157 ksi", "1\" 150 ksi", "1\" 160 ksi (check availability)", "1-1/4\" 150 ksi",
                        "1-1/4\" 160 ksi", "1-3/8\" 150 ksi"},
                       "Use this table to edit the bar layout for deformed bars.")
                    .Take());
    t.push_back(Layout("PSWireGridTable", 35, "Prestressing Wire Layout", "Wire Number", {},
                       {"0.192\" Wire", "0.196\" Wire", "0.250\" Wire", "0.276\" Wire"},
                       "Use this table to edit the wire layout for prestressing wires.")
                    .Take());

    t.push_back(Plain("GroutGridTable", 54, "Stress-Strain Curve", 2, 300, "Point")
                    .Columns({Real0({"Strain"}), Real0({"Stress"}, "F/L^2")})
                    .Comments({"Use this table to edit the stress-strain curve for the grout.",
                               "Enter tensile stresses and strains with negative signs."})
                    .Take());
    t.push_back(Plain("MPBarLayoutGridTable", 37, "Micropile Bar Layout", 1, 3, "Bar No.")
                    .Columns({Real0({"X, "}, "L1"), Real0({"Y, "}, "L1")})
                    .Comments({"Use this table to edit the bar layout for micropiles."})
                    .Take());
    t.push_back(Plain("Rows", 13, "Area of Reinforcement", 1, 300, "Bar Number")
                    .Columns({Real0({"Distance from Centroidal", "Axis (Pos. Upward)"}, "L"),
                              Real0({"Area of Reinforcement"}, "L^2")})
                    .Take());

    t.push_back(Chart("UserInput_M_EI_Thrust_GridTableChart", 22, "Sets of Curves of Input M-vs-EI", 1, 150, "Thrust No. ")
                    .Columns({Real0({"Axial Thrust Force, "}, "F"),
                              ColumnDef::Table({"Enter EI-vs-Moment Data"}, {"UserInput_EI_vs_Moment_GridTableChart"})})
                    .Take());
    t.push_back(Chart("UserInput_EI_vs_Moment_GridTableChart", 25, "Nonlinear EI-vs-Moment Data ", 2, 150, "Point")
                    .NoHardwiredButton()
                    .FileRow()
                    .ChartOf(0, 1)
                    .Columns({Real0({"Bending Moment, "}, "F-L"), Real0({"Nonlinear EI, "}, "F-L^2")})
                    .Comments({"Enter values starting from zero moment. Remember that EI for zero moment ",
                               "is not zero. All input EI values must be greater than zero to avoid ",
                               "computation errors.", "",
                               "To read file with nonlinear EI vs. moment data, first specify the filename ",
                               "by using the Browse button,then press the Read Values from File button. ",
                               "The file should be a text file with with the data entered one data ",
                               "pair per line, moment followed by EI, separated by spaces, commas, or tabs."})
                    .Take());
    t.push_back(Chart("UserInput_Mom_Curv_Thrust_GridTableChart", 23, "Sets of Curves of Input M vs. Curv.", 1, 150,
                      "Thrust No.")
                    .NoHardwiredButton()
                    .Columns({Real0({"Axial Thrust Force "}, "F"),
                              ColumnDef::Table({"Enter Moment vs. Curvature Data"},
                                               {"UserInput_Moment_vs_Curvature_GridTableChart"})})
                    .Take());
    t.push_back(Chart("UserInput_Moment_vs_Curvature_GridTableChart", 28, "Nonlinear Moment-vs-Curvature Data ", 2, 150)
                    .NoHardwiredButton()
                    .FileRow()
                    .ChartOf(1, 0)
                    .Columns({Real0({"Moment, "}, "F-L"), Real0({"Curvature, "}, "RAD/L")})
                    .Comments({"All input curvature values must be greater than zero to avoid computation ",
                               "errors.", "",
                               "To read file with nonlinear moment and curvature data, first specify the ",
                               "filename by using the Browse button,then press the Read Values from File ",
                               "button. The file should be a text file with with the data entered ",
                               "one data pair per line, moment followed by curvature, separated by spaces, ",
                               "commas, or tabs."})
                    .Take());
    return t;
}

std::vector<TableDef> LoadTestAndCustomBarTables()
{
    std::vector<TableDef> t;
    t.push_back(Chart("LoadTestPileheadShearVsDeflectionGridTableChart", 30, "Load Test Pile-head Shear vs. Deflection",
                      1, 50)
                    .NoHardwiredButton()
                    .FileRow()
                    .ChartOf(0, 1)
                    .Columns({Real0({"Pile-head Deflection "}, "L"), Real0({"Pile-head Shear "}, "F"),
                              ColumnDef::Table({"Bending Moment Data"}, {"LoadTestBendingMomentVsDepthDataGridTableChart1"}),
                              ColumnDef::Table({"Lateral Deflection Data"}, {"LoadTestDeflectionVsDepthGridTableChart"})})
                    .Comments({LoadTestComment})
                    .Take());
    t.push_back(Chart("LoadTestBendingMomentVsDepthDataGridTableChart1", 31, "Bending Moment vs. Depth Data", 1, 50)
                    .NoHardwiredButton()
                    .FileRow()
                    .InvertedYAxis()
                    .ChartOf(1, 0)
                    .Columns({Real0({"Depth"}, "L2"), Real0({"Bending Moment"}, "F-L")})
                    .Comments({LoadTestComment})
                    .Take());
    t.push_back(Chart("LoadTestDeflectionVsDepthGridTableChart", 33, "Lateral Deflection vs. Depth Data", 1, 201)
                    .NoHardwiredButton()
                    .FileRow()
                    .InvertedYAxis()
                    .ChartOf(1, 0)
                    .Columns({Real0({"Depth"}, "L2"), Real0({"Deflection"}, "L")})
                    .Comments({LoadTestComment})
                    .Take());
    t.push_back(Chart("Custom_Rebar_GridTableChart", 35, "Edit Custom Rebar Data", 1, 20)
                    .NoHardwiredButton()
                    .FileRow()
                    .Columns({Real0({"Outer Diameter"}, "L"), Real0({"Inner Diameter"}, "L"), Real0({"Bar Area"}, "L^2"),
                              ColumnDef::String({"Name (20 char. max.)"}, "Enter bar name")})
                    .Take());
    return t;
}

std::vector<TableDef> BuildDefinitions()
{
    std::vector<TableDef> all;
    for (auto group : {SoilTables(), ModifierAndDepthTables(), LoadTables(), SoilMovementTables(),
                       ThrustAndPushoverTables(), SectionEditorTables(), LoadTestAndCustomBarTables()})
        for (TableDef& def : group)
            all.push_back(std::move(def));
    return all;
}

} // namespace

const std::vector<TableDef>& InputTableDefinitions()
{
    static const std::vector<TableDef> definitions = BuildDefinitions();
    return definitions;
}

/*
 * Builds the catalogue of the program's input tables: captions, row limits, columns with their
 * unit codes, and the help text under the grid. Seven group functions return vectors of TableDef,
 * BuildDefinitions joins them in a fixed order, and InputTableDefinitions builds the result once
 * and hands out a reference to it. Tables that open other tables refer to them by name in a
 * ColumnDef::Table column, so renaming a table means changing those strings as well. The p-y model
 * tables come from OfferedPyModels, so the model table decides what is added there. The two
 * numbers after a table's caption are its smallest and largest row counts, as in 2, 50 for a curve
 * of 2 to 50 points.
 */
#include "model/InputTableDefinitions.h"

#include "model/PyModels.h"
#include "model/TableDefBuilder.h"
#include "model/RebarTables.h"

#include <string>
#include <utility>

namespace {

using namespace table_def;

// The choices of the "Bar Size" column, in an order that lets a choice's position double as the
// standard rebar number.
Lines RebarChoices()
{
    // "User Defined" takes position 0 and the loop starts at 1, so standard bar i lands at
    // position i: bar 3 is choice 3. An entry inserted ahead of the bars would shift that match.
    Lines choices = {"User Defined"};
    for (int i = 1; i <= LastStandardRebar; ++i)
        choices.push_back(StandardRebarName(i));
    // One blank choice closes the list, after the last standard bar, so the numbering before it is
    // untouched. The list has LastStandardRebar + 2 entries.
    choices.emplace_back();
    return choices;
}

// A strand or bar layout of the section editor: a size list and the position of each element.
Def Layout(std::string name, int identifier, std::string caption, std::string topLeft, Lines sizeHeading,
           Lines sizes, std::string comment)
{
    // Returns the unfinished builder, so a caller can still add to it and has to end with Take()
    // to get the TableDef. The seven layouts built through here share the limit of 150 elements
    // and the column order size, X, Y; a change here reaches all of them.
    return Plain(std::move(name), identifier, std::move(caption), 1, 150, std::move(topLeft))
        .Columns({ColumnDef::Enum(std::move(sizeHeading), std::move(sizes)), Real0({"X, from Centroid"}, "L1"),
                  Real0({"Y, from Centroid"}, "L1")})
        .Comments({std::move(comment)});
}

// Joined by Concat to the notes specific to the p-y curve table. Several other tables word their
// file instructions differently and carry their own text, so an edit here does not reach them.
const Lines FileOfPairs = {
    "To read a file with p-y curve data, first specify the filename by ",
    "using the Browse button,then press the Read Values from File button. ",
    "The file should be a text file with with the data entered one data ",
    "pair per line, separated by spaces, commas, or tabs.",
};

// Shared by the three load-test tables, so that their note on units stays the same.
const std::string LoadTestComment = "The user is responsibile for entering the data in the correct system of units.";

// The layer table's choice of p-y model and the property table of each choice, from the model table.
Lines PyModelNames()
{
    // The order is that of OfferedPyModels(), and PyModelTableNames walks the same list. Position
    // i in both results therefore belongs to the same model; filtering or sorting one of them
    // alone would pair a model with another model's property table.
    Lines names;
    for (const PyModelInfo* model : OfferedPyModels())
        names.emplace_back(model->name);
    return names;
}

// Gives names only; the definitions behind them are added in SoilTables. A tableName has to match
// the name of a definition in the finished list for the button of the layer table to lead
// anywhere.
Lines PyModelTableNames()
{
    Lines names;
    for (const PyModelInfo* model : OfferedPyModels())
        names.emplace_back(model->tableName);
    return names;
}

// The layer table, the property table of each offered model, and the tables for p-y curves typed
// in by the user. These curves are nested: UserInput_PY_Curves_TableChart opens PYCurveGraphTable
// for its rows.
std::vector<TableDef> SoilTables()
{
    std::vector<TableDef> t;
    // The first and last columns work as a pair: the model chosen in column 0 selects, by
    // position, the table that the button in column 3 opens. That is why a change of model costs
    // the layer its entered properties. In the help text, adjacent literals without a comma
    // between them form one line: the five literals here make four lines, and a stray or lost
    // comma changes the layout.
    t.push_back(
        Chart("SoilLayer", 1, "Soil Layers", 1, 40, "Layer   ")
            .NoHardwiredButton()
            .TypeChangeQuestion("Changing the model of layer %d discards its entered properties.")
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

    // Runs over the same list that fills the layer table's choices, so a newly offered model gets
    // its choice and its property table together.
    for (const PyModelInfo* model : OfferedPyModels())
        t.push_back(model->propertyTable());

    // Deflection y is column 0 and resistance p is column 1, which is the order of the pairs in a
    // file that is read in. The empty string at the end of the first list leaves a blank line
    // before the file instructions that Concat appends.
    t.push_back(Chart("PYCurveGraphTable", 24, "p-y Curve for Layer ", 2, 30, "Point")
                    .FileRow()
                    .ChartOf(0, 1)
                    .Columns({Real0({"Lateral Deflection, y, "}, "L"), Real0({"Soil Resistance, p, "}, "F/L")})
                    .Comments(Concat({"Values entered for Row 1 must always equal zero.",
                                      "All p and y values must be positive in sign.",
                                      "All y values must increase in value.", ""},
                                     FileOfPairs))
                    .Take());

    // Smallest and largest row counts are both 2: row 1 is the top of the layer and row 2 the
    // bottom, each with its own unit weight and p-y curve. In the unit code F/L2^3, L2 is a length
    // code and ^3 its power; L, L1 and L2 are distinct codes and cannot be swapped freely.
    t.push_back(Chart("UserInput_PY_Curves_TableChart", 27, "User Input p-y Curves", 2, 2, "1=Top, 2=Bottom ")
                    .Columns({Real0({"Effective ", "Unit Weight "}, "F/L2^3"),
                              ColumnDef::Table({"User-Input p-y Curves"}, {"PYCurveGraphTable"})})
                    .Take());
    return t;
}

// Inputs that go with the p-y curves without belonging to one layer: modification factors along
// the pile, the shear curve at the tip, and the depths for p-y output.
std::vector<TableDef> ModifierAndDepthTables()
{
    std::vector<TableDef> t;
    // Both multiplier columns pass 1 where the layer table's Float column passes 0, since 1 is the
    // factor that leaves a curve unchanged. They have an empty unit code because a factor has no
    // dimension.
    t.push_back(Plain("PYMultipliers", 33, "Modification Factors for p-y Curves", 2, 80, "Depth Point")
                    .Columns({Real0({Pad("Distance from Pile Head", 44)}, "L2"),
                              ColumnDef::Float({Pad("p-Multiplier", 29)}, "", 1),
                              ColumnDef::Float({Pad("y-Multiplier", 29)}, "", 1)})
                    .Comments({"Enter p-y modification factors from the ground surface to the tip of the pile. ",
                               "Usual practice is to enter a value of 1.0 for all y-multipliers and to ",
                               "enter values less than or equal to 1.0 for the p-multipliers.", ""})
                    .Take());

    // At least two points are needed because the first is the zero point: (0, 0) alone gives no
    // resistance at any movement, and one more point makes the first segment of the curve.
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

    // Among the definitions written out here, an identifier does not repeat within the Plain
    // tables or within the Chart tables, but the two kinds share numbers: 20 is this Plain table
    // and also the Chart table SoilMovementGridChartTable. An identifier alone therefore does not
    // tell which table is meant; the name does.
    t.push_back(Plain("py_Output_Depths", 20, "p-y Output Depths", 1, 50, Pad("Depth Number", 20))
                    .Columns({Real0({"Vertical Depth Below Pile Head "}, "L2")})
                    .Comments({"Up to 50 output depths may be specified."})
                    .Take());
    return t;
}

// Covers conventional loading (pile-head cases and distributed load profiles) and LRFD loading
// (unfactored loads by type and the factor combinations). The two LRFD tables depend on one order
// of load types, see loadTypes below.
std::vector<TableDef> LoadTables()
{
    std::vector<TableDef> t;
    // The two condition columns carry no unit code because their meaning follows the choice in
    // column 0: condition 2 is a moment for the first choice, a slope for the second and a
    // rotational stiffness for the third. The units are therefore spelled out in the choices
    // themselves, while the axial load has the same unit in every row and uses the code F.
    t.push_back(
        Plain("PileHeadLoadsGridTable", 52, "Pile-Head Loadings and Options", 1, 100, Pad("Load  Case", 14))
            .HelpPicture("Sign convention for positive pile-head loadings")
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

    // Depth is column 0, so a file lists depth first. ChartOf(1, 0) names the load column first
    // and the depth column second, and with the inverted Y axis depth runs downward, as along the
    // pile.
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

    // One row stands for one load case and opens its own profile. The list holds a single table
    // name because there is no type to choose from, unlike the layer table.
    t.push_back(Chart("MultipleDistributedLoadsGridTableChart", 29, "Distributed Load Profiles", 1, 0, "Load Case   ")
                    .NoHardwiredButton()
                    .Columns({ColumnDef::Table({"Enter Distributed Loading Data  "}, {"DistributedLateralLoadGridTable"})})
                    .Take());

    // Thirteen types, in the same order as the first thirteen factor columns of
    // LoadCombosGridTable: "Wind W" is position 4 here and the Wind factor is column 4 there.
    // Adding or moving a type has to be done in both places.
    const Lines loadTypes = {"Dead Load DL", "Live Load LL", "Earthquake EQ", "Impact IM", "Wind W",
                             "Water HW", "Ice Load", "Horiz. Soil Pres.", "Live Roof", "Rain Load",
                             "Snow Load", "Temperature", "Special"};
    // The table column needs one name per choice in column 0, and each load type opens the same
    // kind of table, so LRFD_Dist_Load_GridTable is repeated loadTypes.size() times. Taking the
    // count from the list keeps the two in step when a type is added.
    t.push_back(
        Chart("LoadTypesGridTable", 18, "Loading Definitions for LRFD Analysis", 1, 100)
            .HelpPicture("Sign convention for positive loads")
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

    // Kept apart from DistributedLateralLoadGridTable although both hold depth and intensity: the
    // depth here has the unit code L, there L2, and the intensities here are unfactored.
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

    // Collected in a vector first because the columns come from a loop; the table below takes them
    // over by move, so combos is not to be used after that.
    std::vector<ColumnDef> combos;
    // Thirteen load factors in the order of loadTypes, then the resistance factors for moment and
    // shear at columns 13 and 14. The vector type is written out because the loop could not deduce
    // a type from nested braces alone.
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
    // The name comes last, at column 15, so that the factor columns keep positions equal to those
    // of the load types.
    combos.push_back(ColumnDef::String({Pad("Load Combination Name", 54)}));
    // Zero has two meanings within one row, as the help text tells the user: a zero load factor
    // leaves that load out of the combination, while a zero resistance factor stands for the
    // default of 0.75. Code that treats the columns alike has to keep them apart at column 13.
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
    // Depth and movement have different unit codes, L2 and L1, so a value cannot be carried from
    // one column to the other without conversion. A profile ends at its deepest point, below which
    // the movement counts as zero; a movement that reaches the tip needs a point there.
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

// Lists of single numbers. The help texts promise sorting, and for the axial thrusts removal of
// duplicates, before the computation; the definitions here only describe the grids, so the rows
// may still be unsorted and repeated as entered.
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
    // No unit code, since a percentage has no dimension; the thrusts themselves, in the tables
    // before and after, use F.
    t.push_back(Plain("Interaction_Diagram_AxialThrustLoadsPercentageGridTable", 17, "Axial Thrust Loads Percentage",
                      1, 100, "Load Number   ")
                    .Columns({Real0({"Axial Load Percentage"})})
                    .Take());
    // Has the same row range of 1 to 100 and the same F column as the main thrust table, so a full
    // set of thrusts fits either one. Changing the limit of one calls for changing the other.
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

// Three kinds of section input: positions of bars, strands and wires, material curves and
// reinforcement areas, and user-given nonlinear bending curves, which are nested under an axial
// thrust.
std::vector<TableDef> SectionEditorTables()
{
    std::vector<TableDef> t;
    // Hidden columns still belong to the table and count in the numbering: area is column 3,
    // diameter 4 and weight 5. Removing one of them because it is not seen would shift or drop
    // data that goes with the bar.
    t.push_back(Plain("RebarLayout", 34, "Rebar Layout", 1, 300, "Bar Number")
                    .Columns({ColumnDef::Enum({"Bar Size"}, RebarChoices()), Real0({"X Coordinate"}, "L1"),
                              Real0({"Y Coordinate"}, "L1"), Real0({"Bar Area"}, "L1^2"),
                              Real0({"Bar Diameter"}, "L1").Hidden(), Real0({"Bar Weight"}, "F/L").Hidden()})
                    .Comments({"- Enter the X and Y coordinates of the rebar centers and select the bar size",
                               "  from the drop-down list.",
                               "- If choosing another index, area will be updated while closing the window."})
                    .Take());

    // The strand lists differ by grade, so a position has a meaning only together with its table:
    // 1/2" 7-wire is choice 5 here, choice 3 for 270 ksi and choice 2 for 300 ksi. A layout cannot
    // move to another grade by copying the choice numbers.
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
    // Both smooth-bar grades offer the same sizes, so here, unlike with the strands, a position
    // means the same size in either table. Layout takes its lists by value, which leaves this one
    // intact for the second call.
    const Lines smoothBars = {"3/4\"", "7/8\"", "1\"", "1-1/8\"", "1-1/4\"", "1-3/8\""};
    t.push_back(Layout("PSLayout145smooth", 27, "145 ksi Smooth PS Bar Layout", "Bar Number", {"Bar Size"}, smoothBars,
                       "Use this table to edit the bar layout for smooth 145 ksi bars.")
                    .Take());
    t.push_back(Layout("PSLayout160smooth", 28, "160 ksi Smooth PS Bar Layout", "Bar Number", {"Bar Size"}, smoothBars,
                       "Use this table to edit the bar layout for smooth 160 ksi bars.")
                    .Take());
    // The grade is part of the choice because one size comes in two strengths, such as 1" at 150
    // and at 160 ksi. The strands and smooth bars have a table per grade instead.
    t.push_back(Layout("PSLayoutDeformedBar", 29, "Deformed PS Bar Layout", "Bar Number", {"Deformed Bar Size"},
                       {"5/8\" 157 ksi", "1\" 150 ksi", "1\" 160 ksi (check availability)", "1-1/4\" 150 ksi",
                        "1-1/4\" 160 ksi", "1-3/8\" 150 ksi"},
                       "Use this table to edit the bar layout for deformed bars.")
                    .Take());
    // The empty braces give the size column a heading without lines; the choices already say
    // "Wire".
    t.push_back(Layout("PSWireGridTable", 35, "Prestressing Wire Layout", "Wire Number", {},
                       {"0.192\" Wire", "0.196\" Wire", "0.250\" Wire", "0.276\" Wire"},
                       "Use this table to edit the wire layout for prestressing wires.")
                    .Take());

    // Tension is negative for both strain and stress, so a curve with a tensile branch has points
    // on both sides of zero. Strain has no dimension and therefore no unit code.
    t.push_back(Plain("GroutGridTable", 54, "Stress-Strain Curve", 2, 300, "Point")
                    .Columns({Real0({"Strain"}), Real0({"Stress"}, "F/L^2")})
                    .Comments({"Use this table to edit the stress-strain curve for the grout.",
                               "Enter tensile stresses and strains with negative signs."})
                    .Take());
    t.push_back(Plain("MPBarLayoutGridTable", 37, "Micropile Bar Layout", 1, 3, "Bar No.")
                    .Columns({Real0({"X, "}, "L1"), Real0({"Y, "}, "L1")})
                    .Comments({"Use this table to edit the bar layout for micropiles."})
                    .Take());
    // Distances are measured from the centroidal axis with upward positive, so a bar below the
    // axis needs a negative value.
    t.push_back(Plain("Rows", 13, "Area of Reinforcement", 1, 300, "Bar Number")
                    .Columns({Real0({"Distance from Centroidal", "Axis (Pos. Upward)"}, "L"),
                              Real0({"Area of Reinforcement"}, "L^2")})
                    .Take());

    // Up to 150 thrusts, each with its own curve of up to 150 points. The curve table is named
    // here before it is defined, which works because the column stores just the name; the order of
    // definitions does not matter to the link.
    t.push_back(Chart("UserInput_M_EI_Thrust_GridTableChart", 22, "Sets of Curves of Input M-vs-EI", 1, 150, "Thrust No. ")
                    .Columns({Real0({"Axial Thrust Force, "}, "F"),
                              ColumnDef::Table({"Enter EI-vs-Moment Data"}, {"UserInput_EI_vs_Moment_GridTableChart"})})
                    .Take());
    // The first point needs an EI of its own: at zero moment the curvature is zero too, so EI
    // cannot be found as moment over curvature there, and the user has to enter the initial
    // stiffness.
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
    // The column order, moment then curvature, is the order of values in a file that is read in,
    // while ChartOf(1, 0) names curvature first for the plot. To turn the plot around, change
    // ChartOf; swapping the columns would misread existing files.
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
    // One row is one load step: head deflection and shear, plus two buttons for the profiles
    // measured along the pile. Only columns 0 and 1 are charted. The two profile tables have their
    // own limits, 50 points for moment and 201 for deflection.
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
    // The area is an input of its own and is not derived here from the two diameters, so the three
    // values can be entered independently.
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
    // The elements of a braced list are const, so auto by value makes a modifiable copy of each
    // group, and the definitions are moved out of that copy; a reference to the element would not
    // allow the move. The order of the calls sets the order of the result: SoilLayer is at index 0
    // and, with N offered models, their property tables take 1 to N.
    for (auto group : {SoilTables(), ModifierAndDepthTables(), LoadTables(), SoilMovementTables(),
                       ThrustAndPushoverTables(), SectionEditorTables(), LoadTestAndCustomBarTables()})
        for (TableDef& def : group)
            all.push_back(std::move(def));
    return all;
}

} // namespace

// The reference and pointers to its elements stay valid until the program shuts down, as the
// vector is const and does not grow. The first call reads the constants above, so it must not come
// from the static initialization of another source file, which may run before they are built.
const std::vector<TableDef>& InputTableDefinitions()
{
    // Built on the first call; the language makes concurrent first calls wait for one
    // construction. If building throws, nothing is kept and the next call tries again.
    static const std::vector<TableDef> definitions = BuildDefinitions();
    return definitions;
}

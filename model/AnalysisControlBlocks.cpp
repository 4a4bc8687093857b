/*
 * Writes and reads the input file blocks for axial thrusts, foundation stiffness, pushover and
 * buckling. A block is a title and then lines in a fixed order, with the value in front and
 * descriptive text after it. No line is looked up by its text, so a reader must take lines in the
 * order its writer puts them out and branch on the same codes. The readers begin at the line after
 * the title. Units change only the text of a line; the numbers go out unconverted. Single values
 * live in the program data and lists in the grid tables.
 */
#include "model/AnalysisControlBlocks.h"

#include "model/InputTables.h"
#include "model/ProgramData.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// A code line: the code followed by its fixed text. A code outside the known ones is written with the
// text of the nearest one, so that the line is there for the reader.
void WriteCodeLine(const BlockWriteContext& ctx, int code, const std::vector<const char*>& texts)
{
    // Only the text is clamped, never the number: code 5 with three texts gives "5 = " and the
    // third text, so the line still reads back as 5. The list must hold at least one text.
    const int known = code < 0 ? 0 : (code >= static_cast<int>(texts.size()) ? static_cast<int>(texts.size()) - 1 : code);
    ctx.Line(std::to_string(code) + " = " + texts[static_cast<std::size_t>(known)]);
}

// Each call uses up one whole line and takes its first word, so the text after the value is
// ignored and the order of calls is the file layout.
int ReadInt(BlockReadContext& ctx) { return ctx.reader.readLineParsed()[0].AsInteger(); }
Real ReadReal(BlockReadContext& ctx) { return ctx.reader.readLineParsed()[0].AsReal(); }

// Fills column 0 of a single-column table from n lines whose word 1 holds the value.
void ReadRows(BlockReadContext& ctx, TGridTable& table, int n) { ReadTableLines(ctx.reader, table, n, 1); }

// Exactly as many row lines as the count line announces, so that the file always reads back: rows the
// table lacks are written as 0.
void WriteRows(const BlockWriteContext& ctx, const TGridTable& table, int count, const std::string& comment)
{
    // The row number goes first, which puts the value in word 1 where ReadRows expects it. With a
    // count of 3 and a table of two rows, the third line holds 3 and 0; table rows beyond the
    // count are not written.
    for (int r = 0; r < count; ++r)
        ctx.Line(ValueLine().Int(r + 1).Float(r < table.RowCount() ? table.GetFloatValue(0, r) : 0).Comment(comment));
}

// The position in each of these lists is the code itself, so entries must not be reordered. Code 2
// here is the method that adds the two maximum lines to the block.
const std::vector<const char*> KmatrixMethods = {
    "K-matrix computation option = use loads from load case 1",
    "K-matrix computation option = use displacements from load case 1",
    "K-matrix computation option = use specified maximum displacements"};
const std::vector<const char*> KmatrixDistributions = {"K-matrix point distribution method = logarithmic",
                                                        "K-matrix point distribution method = arithmetic"};
const std::vector<const char*> PushoverHeads = {"Pile-head fixity condition = pinned head",
                                                 "Pile-head fixity condition = fixed head",
                                                 "Pile-head fixity condition = pinned and fixed head"};
// Code 2, the last entry, replaces the step count and limits of the block with a list of
// displacements.
const std::vector<const char*> PushoverDistributions = {"Displacement distribution = logarithmic distribution",
                                                         "Displacement distribution = arithmetic (evenly spaced)",
                                                         "Displacement distribution = user-defined values"};
const std::vector<const char*> BucklingHeads = {"pile-head fixity condition = shear and moment",
                                                 "pile-head fixity condition = shear and slope",
                                                 "pile-head fixity condition = shear and rotational stiffness"};

} // namespace

// Looks at column 0 only. An empty table leaves both arguments as they were, so a caller that
// needs defined limits must set them beforehand.
void TakeLimitsFromRows(const TGridTable& table, Real& minimum, Real& maximum)
{
    if (table.RowCount() == 0)
        return;
    // Starting from the first row instead of 0 keeps lists of one sign right: 50, 120 and 200 give
    // 50 and 200, where a start at 0 would give a minimum of 0.
    minimum = maximum = table.GetFloatValue(0, 0);
    for (int r = 1; r < table.RowCount(); ++r) {
        minimum = std::min(minimum, table.GetFloatValue(0, r));
        maximum = std::max(maximum, table.GetFloatValue(0, r));
    }
}

// The loading code decides both the layout and the table. Codes 0 and 2 write a minimum, a maximum
// and the zero-value code before the rows; codes 1 and 3 write the rows alone. Codes 0 and 1 use
// the factor table, codes 2 and 3 the thrust table. Any other code ends the block after the count.
void WriteAxialThrustLoadingBlock(const BlockWriteContext& ctx)
{
    const TProgramData& d = ctx.data;
    const bool uscs = ctx.Uscs();
    ctx.Line("AXIAL THRUST LOADING");
    ctx.Line(ValueLine().Int(d.i_AxialThrustLoads).Comment(
        " = code for type of loading, 0 capacity-auto, 1 capacity-manual, 2 thrust-auto, 3 thrust-manual"));
    // A negative count is written as 0, so that the count line agrees with the rows that follow,
    // of which there are then none.
    const int count = d.i_NumberAxialThrustLoads < 0 ? 0 : d.i_NumberAxialThrustLoads;
    ctx.Line(ValueLine().Int(count).Comment(" = number of axial thrust loads "));
    // Built once because codes 0 and 2 both write it, after their limits.
    const ValueLine zero =
        ValueLine().Int(d.b_IncludeZeroValue ? 1 : 0).Comment(" = code for estimating zero value, 0 no, 1 yes ");
    switch (d.i_AxialThrustLoads) {
    case 0:
        ctx.Line(ValueLine().Float(d.MinimumPercentValue).Comment(" = Minimum factor of axial capacity "));
        ctx.Line(ValueLine().Float(d.MaximumPercentValue).Comment(" = Maximum factor of axial capacity "));
        ctx.Line(zero);
        // The rows of an automatic loading have the same form as those of a manual one, so only
        // the lines before them differ.
        [[fallthrough]];
    case 1:
        WriteRows(ctx, ctx.tables.Interaction_Diagram_AxialThrustLoadsPercentageGridTable, count,
                  " = load#, axial thrust load factor");
        break;
    case 2:
        ctx.Line(ValueLine().Float(d.MinimumValue).Comment(uscs ? " = Minimum value of axial thrust load (lbs) "
                                                                : " = Minimum value of axial thrust load (kN) "));
        ctx.Line(ValueLine().Float(d.MaximumValue).Comment(uscs ? " = Maximum value of axial thrust load (lbs) "
                                                                : " = Maximum value of axial thrust load (kN) "));
        ctx.Line(zero);
        [[fallthrough]];
    case 3:
        WriteRows(ctx, ctx.tables.Interaction_Diagram_AxialThrustLoadsGridTable, count,
                  uscs ? " = load#, axial thrust load (lbs)" : " = load#, axial thrust load (kN)");
        break;
    default:
        break;
    }
}

// Follows the layout of WriteAxialThrustLoadingBlock. Codes 0 and 2 take limits and the zero-value
// choice from the file; codes 1 and 3 have no such lines, so the limits are worked out from the
// rows and the zero value is switched off. An unknown code reads nothing after the count.
void ReadAxialThrustLoadingSection(BlockReadContext& ctx)
{
    TProgramData& d = ctx.data;
    TGridTable& percentages = ctx.tables.Interaction_Diagram_AxialThrustLoadsPercentageGridTable;
    TGridTable& thrusts = ctx.tables.Interaction_Diagram_AxialThrustLoadsGridTable;
    d.i_AxialThrustLoads = ReadInt(ctx);
    d.i_NumberAxialThrustLoads = ctx.reader.readLineParsed()[0].AsInteger();
    // The count is checked against the table that the rows will go into: the factor table for
    // codes below 2, the thrust table for the rest.
    const int capacity = d.i_AxialThrustLoads < 2 ? RowCapacity(percentages) : RowCapacity(thrusts);
    const int n = TakeCount(ParsedValue(static_cast<double>(d.i_NumberAxialThrustLoads)), capacity,
                            "axial thrust loads");
    switch (d.i_AxialThrustLoads) {
    case 0:
        // Minimum comes before maximum here, the reverse of the pushover block.
        d.MinimumPercentValue = ReadReal(ctx);
        d.MaximumPercentValue = ReadReal(ctx);
        d.b_IncludeZeroValue = ReadInt(ctx) != 0;
        ReadRows(ctx, percentages, n);
        d.MaximumValue = 0;
        d.MinimumValue = 0;
        break;
    case 1:
        ReadRows(ctx, percentages, n);
        d.b_IncludeZeroValue = false;
        // Needs the rows already in the table: factors 0.1, 0.5 and 0.3 give a minimum of 0.1 and
        // a maximum of 0.5.
        TakeLimitsFromRows(percentages, d.MinimumPercentValue, d.MaximumPercentValue);
        d.MaximumValue = 0.9L;
        d.MinimumValue = -0.9L;
        break;
    case 2:
        d.MinimumValue = ReadReal(ctx);
        d.MaximumValue = ReadReal(ctx);
        d.b_IncludeZeroValue = ReadInt(ctx) != 0;
        ReadRows(ctx, thrusts, n);
        d.MaximumPercentValue = 0.9L;
        d.MinimumPercentValue = -0.9L;
        break;
    case 3:
        ReadRows(ctx, thrusts, n);
        d.b_IncludeZeroValue = false;
        // Has to follow ReadRows, or the limits would come from whatever the table held before.
        TakeLimitsFromRows(thrusts, d.MinimumValue, d.MaximumValue);
        d.MaximumPercentValue = 0.9L;
        d.MinimumPercentValue = -0.9L;
        break;
    default:
        break;
    }
}

// Reads the plain form of the thrust list, a count and its rows with no loading code, and sets the
// data up as manual thrusts, code 3. An empty list leaves the previous thrust limits in place.
void ReadAxialThrustLoadsSection(BlockReadContext& ctx)
{
    TProgramData& d = ctx.data;
    TGridTable& thrusts = ctx.tables.Interaction_Diagram_AxialThrustLoadsGridTable;
    const int n = TakeCount(ctx.reader.readLineParsed()[0], RowCapacity(thrusts), "axial thrust loads");
    ReadRows(ctx, thrusts, n);
    d.i_AxialThrustLoads = 3;
    // Taken from the table after reading, so the stored number agrees with the rows that are
    // there.
    d.i_NumberAxialThrustLoads = thrusts.RowCount();
    d.b_IncludeZeroValue = false;
    TakeLimitsFromRows(thrusts, d.MinimumValue, d.MaximumValue);
    d.MaximumPercentValue = 0.9L;
    d.MinimumPercentValue = -0.9L;
}

void WriteFoundationStiffnessBlock(const BlockWriteContext& ctx)
{
    const TProgramData& d = ctx.data;
    ctx.Line("FOUNDATION STIFFNESS");
    WriteCodeLine(ctx, d.i_Kmatrix_Computation_Method, KmatrixMethods);
    ctx.Line(ValueLine().Int(d.i_Num_K_points).Comment(" = Number of K-matrix points to compute"));
    WriteCodeLine(ctx, d.i_Kmatrix_Distribution_Method, KmatrixDistributions);
    // The two maxima belong to method 2 alone. ReadFoundationStiffnessSection tests the same code,
    // so a change to one condition needs the same change in the other.
    if (d.i_Kmatrix_Computation_Method == 2) {
        ctx.Line(ValueLine().Float(d.Kmatrix_Max_Deflection).Comment(ctx.Uscs()
                                                                          ? " = Maximum pile-head deflection (inches)"
                                                                          : " = Maximum pile-head deflection (meters)"));
        ctx.Line(ValueLine().Float(d.Kmatrix_Max_Rotation).Comment(" = Maximum pile-head rotation (radians)"));
    }
}

void ReadFoundationStiffnessSection(BlockReadContext& ctx)
{
    TProgramData& d = ctx.data;
    // Must be read first, since it decides whether the two maximum lines follow.
    d.i_Kmatrix_Computation_Method = ReadInt(ctx);
    d.i_Num_K_points = ReadInt(ctx);
    d.i_Kmatrix_Distribution_Method = ReadInt(ctx);
    // For the other methods both maxima keep the values they had before the read.
    if (d.i_Kmatrix_Computation_Method == 2) {
        d.Kmatrix_Max_Deflection = ReadReal(ctx);
        d.Kmatrix_Max_Rotation = ReadReal(ctx);
    }
}

// The distribution code picks the middle part: code 2 writes a count and the displacements, codes
// 0 and 1 write the steps and both limits, and any other code writes neither. The axial thrust
// closes the block in every case.
void WritePushoverBlock(const BlockWriteContext& ctx)
{
    const TProgramData& d = ctx.data;
    const bool uscs = ctx.Uscs();
    ctx.Line("PILE PUSHOVER ANALYSIS DATA");
    WriteCodeLine(ctx, d.i_PushoverAnalysis_BC_Type, PushoverHeads);
    WriteCodeLine(ctx, d.i_PushoverAnalysis_Distribution_Method, PushoverDistributions);
    if (d.i_PushoverAnalysis_Distribution_Method == 2) {
        const TGridTable& table = ctx.tables.PushOverDeflectionsGridTable;
        // The count comes from the table and not from i_PushoverNumberSteps, so it matches the
        // lines written by the loop below.
        ctx.Line(ValueLine().Int(table.RowCount()).Comment(" = Number of user-defined pushover displacements"));
        for (int r = 0; r < table.RowCount(); ++r)
            ctx.Line(ValueLine()
                         .Float(table.GetFloatValue(0, r))
                         .Comment(" = user-defined pushover displacement point " + std::to_string(r + 1) +
                                  (uscs ? " (inches)" : " (meters)")));
    } else if (d.i_PushoverAnalysis_Distribution_Method == 0 || d.i_PushoverAnalysis_Distribution_Method == 1) {
        ctx.Line(ValueLine().Int(d.i_PushoverNumberSteps).Comment(" = Number of pushover displacements to compute"));
        ctx.Line(ValueLine().Float(d.Pushover_Max_Deflection).Comment(uscs ? " = Maximum pushover displacement (inches)"
                                                                           : " = Maximum pushover displacement (meters)"));
        ctx.Line(ValueLine().Float(d.Pushover_Min_Deflection).Comment(uscs ? " = Minimum pushover displacement (inches)"
                                                                           : " = Minimum pushover displacement (meters)"));
    }
    ctx.Line(ValueLine().Float(d.Pushover_Axial_Thrust).Comment(uscs ? " = Pushover axial thrust (lbs)"
                                                                     : " = Pushover axial thrust (kN)"));
}

void ReadPushoverSection(BlockReadContext& ctx)
{
    TProgramData& d = ctx.data;
    d.i_PushoverAnalysis_BC_Type = ReadInt(ctx);
    d.i_PushoverAnalysis_Distribution_Method = ReadInt(ctx);
    if (d.i_PushoverAnalysis_Distribution_Method == 2) {
        TGridTable& table = ctx.tables.PushOverDeflectionsGridTable;
        // The count line is read before the rows and held to the capacity of the table.
        const int n =
            TakeRowCount(ctx.reader, ctx.reader.readLineParsed()[0], RowCapacity(table), "pushover displacements");
        d.i_PushoverNumberSteps = n;
        // The final 0 marks the difference from ReadRows: the value is the first word of these
        // lines, as WritePushoverBlock writes them.
        ReadTableLines(ctx.reader, table, n, 1, 0);
    } else if (d.i_PushoverAnalysis_Distribution_Method == 0 || d.i_PushoverAnalysis_Distribution_Method == 1) {
        d.i_PushoverNumberSteps = ReadInt(ctx);
        // Maximum comes first, then minimum; swapping the two reads would exchange the limits
        // without any error.
        d.Pushover_Max_Deflection = ReadReal(ctx);
        d.Pushover_Min_Deflection = ReadReal(ctx);
    }
    // Stands outside the branches because the thrust line is there for every distribution code.
    d.Pushover_Axial_Thrust = ReadReal(ctx);
}

// All seven value lines are written whatever the head condition is, including the slope and
// stiffness that a given condition may not call for. That lets ReadBucklingSection read straight
// through without a branch.
void WriteBucklingBlock(const BlockWriteContext& ctx)
{
    const TProgramData& d = ctx.data;
    const bool uscs = ctx.Uscs();
    ctx.Line("PILE BUCKLING ANALYSIS DATA");
    WriteCodeLine(ctx, d.i_PileBuckling_BCType, BucklingHeads);
    ctx.Line(ValueLine().Int(d.i_BucklingNumberSteps).Comment(" = Number of buckling axial loads"));
    ctx.Line(ValueLine().Float(d.BucklingShearForce).Comment(uscs ? " = Buckling shear force (lbs)"
                                                                  : " = Buckling shear force (kN)"));
    ctx.Line(ValueLine().Float(d.BucklingMoment).Comment(uscs ? " = Buckling pilehead moment (in-lbs)"
                                                              : " = Buckling pilehead moment (kN-m)"));
    ctx.Line(ValueLine().Float(d.BucklingPileheadSlope).Comment(" = Buckling pilehead slope (radian)"));
    ctx.Line(ValueLine().Float(d.BucklingRotationalStiffness)
                 .Comment(uscs ? " = Buckling pilehead rotational stiffness (in-lb/rad)"
                               : " = Buckling pilehead rotational stiffness (kN-m/rad)"));
    ctx.Line(ValueLine().Float(d.BucklingMaxCompressionLoad).Comment(uscs ? " = Buckling maximum compression load (lbs)"
                                                                          : " = Buckling maximum compression load (kN)"));
}

// A fixed run of seven lines in the order of WriteBucklingBlock; a line added to one must go to
// the same place in the other, or the values after it shift into the wrong fields.
void ReadBucklingSection(BlockReadContext& ctx)
{
    TProgramData& d = ctx.data;
    d.i_PileBuckling_BCType = ReadInt(ctx);
    d.i_BucklingNumberSteps = ReadInt(ctx);
    d.BucklingShearForce = ReadReal(ctx);
    d.BucklingMoment = ReadReal(ctx);
    d.BucklingPileheadSlope = ReadReal(ctx);
    d.BucklingRotationalStiffness = ReadReal(ctx);
    d.BucklingMaxCompressionLoad = ReadReal(ctx);
}

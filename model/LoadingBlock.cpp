/*
 * Writes and reads the LOADING block of the input text: the pile-head load cases, followed by one
 * distributed load profile or by one for each case. Two flags in the program data decide which
 * profiles belong to the block, so they must be set before it is read. The writer works in
 * numbered pieces, which have to come out in rising order because the reader takes the lines one
 * after another. The reader starts at the count of load cases, so the heading line must already
 * have been taken.
 */
#include "model/LoadingBlock.h"

#include "model/InputCodes.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"

#include <array>
#include <string>

namespace {

// The same remark in both unit systems; only the wording differs.
struct ConditionText {
    const char* uscs;
    const char* si;
};

// The position is the condition less HeadCondition::First, so a new condition needs its entry at
// the matching place.
const std::array<ConditionText, 5> ConditionTexts = {{
    {"; BC1:Shear (lb), Moment (in-lb);          Axial Load (lb); Compute Top y vs L: 1=no, 2=yes",
     "; BC1:Shear (kN), Moment (kN-m);           Axial Load (kN); Compute Top y vs L: 1=no, 2=yes"},
    {"; BC2:Shear (lb), Slope (rad);             Axial Load (lb); Compute Top y vs L: 1=no, 2=yes",
     "; BC2:Shear (kN), Slope (rad);             Axial Load (kN); Compute Top y vs L: 1=no, 2=yes"},
    {"; BC3:Shear (lb), Rot. Stiff. (in-lb/rad); Axial Load (lb); Compute Top y vs L: 1=no, 2=yes",
     "; BC3:Shear (kN), Rot. stiff. (kN-m/rad);  Axial Load (kN); Compute Top y vs L: 1=no, 2=yes"},
    {"; BC4:Displ (in), Moment (in-lb);          Axial Load (lb); Compute Top y vs L: 1=no, 2=yes",
     "; BC4:Displ (m),  Moment (kN-m);           Axial Load (kN); Compute Top y vs L: 1=no, 2=yes"},
    {"; BC5:Displ (in), Slope (rad);             Axial Load (lb); Compute Top y vs L: 1=no, 2=yes",
     "; BC5:Displ (m),  Slope (rad);             Axial Load (kN); Compute Top y vs L: 1=no, 2=yes"},
}};

// Values go out as the table holds them, without conversion, so the table's units must agree with
// those the context reports. The first row in USCS ends in " = point 1, depth (ft), distributed
// load (lb/in)".
void WriteProfile(const BlockWriteContext& ctx, const TGridTable& profile)
{
    const char* words = ctx.Uscs() ? ", depth (ft), distributed load (lb/in)" : ", depth (m), distributed load (kN/m)";
    for (int j = 0; j < profile.RowCount(); ++j)
        ctx.Line(ValueLine()
                     .Int(j + 1)
                     .Float(profile.GetFloatValue(0, j))
                     .Float(profile.GetFloatValue(1, j))
                     .Comment(" = point ")
                     .Comment(std::to_string(j + 1))
                     .Comment(words));
}

} // namespace

// Tells the user beforehand about the change WriteLoadingPiece makes in the text. The table itself
// is left alone, one affected row is enough for the notice, and an empty string means there is
// nothing to tell.
std::string LoadingSaveNotice(const InputTables& tables)
{
    const TGridTable& loads = tables.PileHeadLoadsGridTable;
    for (int r = 0; r < loads.RowCount(); ++r)
        if (HeadCondition::GivesDeflection(loads.GetIntValue(0, r)) && loads.GetIntValue(4, r) != 1)
            return "The option to compute top y vs. pile length was turned off for all displacement pile head "
                   "conditions.";
    return {};
}

int LoadingBlockPieces(const TProgramData& data, const InputTables& tables)
{
    // Piece 0 is the heading with the load cases, and each case adds one piece for its profile:
    // three cases give pieces 0 to 3. Without the flag, or with no cases, piece 0 is the whole
    // block.
    return data.b_ComputeUsingMultipleDistributedLoads ? 1 + tables.PileHeadLoadsGridTable.RowCount() : 1;
}

void WriteLoadingPiece(const BlockWriteContext& ctx, int piece)
{
    const TGridTable& loads = ctx.tables.PileHeadLoadsGridTable;
    if (piece > 0) {
        // One group per load case, as the reader counts them; a case without a profile row gets none.
        const int k = piece - 1;
        const TGridTable& profiles = ctx.tables.MultipleDistributedLoadsGridTableChart;
        // The table of profiles can have fewer rows than there are load cases, so the row is
        // checked before its cell is read.
        const TGridTable* profile = k < profiles.RowCount() ? profiles.GetDataValue(0, k) : nullptr;
        const int n = profile ? profile->RowCount() : 0;
        // The count is written even when it is 0, since the reader expects a count for every case.
        // Piece 2 has k = 1 and is labelled load case 2.
        ctx.Line(ValueLine().Int(n).Comment(" = number of distributed load points for load case " +
                                            std::to_string(k + 1)));
        if (profile)
            WriteProfile(ctx, *profile);
        return;
    }
    ctx.Line("LOADING");
    ctx.Line(ValueLine().Int(loads.RowCount()).Comment(" = Number of load cases"));
    for (int r = 0; r < loads.RowCount(); ++r) {
        const int condition = loads.GetIntValue(0, r);
        // A condition that prescribes the deflection always gets code 1 (no), whatever the table
        // stores.
        const int topYvsL = HeadCondition::GivesDeflection(condition) ? 1 : loads.GetIntValue(4, r);
        // The reader finds these values by position: word 0 is the row number, 1 the condition, 2
        // to 4 the two loads and the axial load, and 5 the top y code. A value added or moved here
        // needs the same change in ReadPileHeadLoadCases.
        ValueLine line = ValueLine()
                             .Int(r + 1)
                             .Int(condition)
                             .Float(loads.GetFloatValue(1, r))
                             .Float(loads.GetFloatValue(2, r))
                             .Float(loads.GetFloatValue(3, r))
                             .Int(topYvsL)
                             .Comment(" : Load " + std::to_string(r + 1));
        // The range test guards the array index. A condition outside it still gets its line, only
        // without the remark on units.
        if (condition >= HeadCondition::First && condition <= HeadCondition::Last) {
            const ConditionText& text = ConditionTexts[static_cast<std::size_t>(condition - HeadCondition::First)];
            line.Comment(ctx.Uscs() ? text.uscs : text.si);
        }
        ctx.Line(line);
    }

    // Profiles are written as long reals, so that they keep every digit the file can carry. With both
    // flags set the options say ALL last, which the reader takes, so only the per-case profiles follow.
    if (ctx.data.b_ComputeUsingOneDistributedLoad && !ctx.data.b_ComputeUsingMultipleDistributedLoads) {
        const TGridTable& profile = ctx.tables.DistributedLateralLoadGridTable;
        ctx.Line(ValueLine().Int(profile.RowCount()).Comment(" = number of distributed loading points"));
        WriteProfile(ctx, profile);
    }
}

int ReadPileHeadLoadCases(BlockReadContext& ctx)
{
    TGridTable& loads = ctx.tables.PileHeadLoadsGridTable;
    const int cases = TakeCount(ctx.reader.readLineParsed()[0], RowCapacity(loads), "load cases");
    // The rows have to exist before the loop sets their cells.
    loads.SetRowCount(cases);
    // Each of up to a hundred lines is split on the stack: the long comment after the numbers makes many words.
    for (int r = 0; r < cases; ++r) {
        const LineWords words = ctx.reader.readLineWords();
        // Word 0, the row number, is passed over: cases are stored in the order of their lines,
        // whatever numbers these carry.
        loads.SetIntValue(0, r, TakeChoice(words.IntegerAt(1), loads, 0, "pile-head loading condition"));
        loads.SetFloatValue(1, r, words.RealAt(2));
        loads.SetFloatValue(2, r, words.RealAt(3));
        loads.SetFloatValue(3, r, words.RealAt(4));
        loads.SetIntValue(4, r, TakeChoice(words.IntegerAt(5), loads, 4, "code of computing top y vs. L"));
    }
    return cases;
}

void ReadLoadingSection(BlockReadContext& ctx)
{
    // The number of cases is kept because the file gives no count of profiles; there is one group
    // for each case.
    const int cases = ReadPileHeadLoadCases(ctx);

    if (ctx.data.b_ComputeUsingOneDistributedLoad) {
        TGridTable& profile = ctx.tables.DistributedLateralLoadGridTable;
        ReadTableLines(ctx.reader, profile,
                       TakeCount(ctx.reader.readLineParsed()[0], RowCapacity(profile), "distributed loading points"), 2);
    }
    if (ctx.data.b_ComputeUsingMultipleDistributedLoads && cases > 0) {
        TGridTable& profiles = ctx.tables.MultipleDistributedLoadsGridTableChart;
        // Sizing comes first, so that each case has a row whose nested table can be filled below.
        profiles.SetRowCount(cases);
        for (int k = 0; k < cases; ++k) {
            TGridTable* profile = profiles.GetDataValue(0, k);
            // The group's lines have nowhere to go without a table, and skipping them would leave
            // the reader at the wrong line for the next case. The message counts from 1, so k = 0
            // is profile 1.
            if (!profile)
                throw EInputFileError("Distributed load profile " + std::to_string(k + 1) + " has no table");
            // A count of 0 is the empty profile the writer wrote, not a case left as the table was.
            ReadTableLines(ctx.reader, *profile,
                           TakeCount(ctx.reader.readLineParsed()[0], RowCapacity(*profile), "distributed load points"),
                           2);
        }
    }
}

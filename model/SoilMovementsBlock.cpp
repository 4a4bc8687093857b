#include "model/SoilMovementsBlock.h"

#include "model/InputTables.h"
#include "model/ProgramData.h"

#include <exception>
#include <string>

namespace {

void WriteProfile(const BlockWriteContext& ctx, const TGridTable& profile, const std::string& suffix)
{
    ctx.Line(ValueLine().Int(profile.RowCount()).Comment(" = number of soil movement points"));
    const char* words = ctx.Uscs() ? " = point#, depth (ft), soil movement (in)" : " = point#, depth (m), soil movement (mm)";
    for (int r = 0; r < profile.RowCount(); ++r)
        ctx.Line(ValueLine()
                     .Int(r + 1)
                     .Float(profile.GetFloatValue(0, r))
                     .Float(profile.GetFloatValue(1, r))
                     .Comment(words)
                     .Comment(suffix));
}

void ReadProfile(BlockReadContext& ctx, TGridTable& profile)
{
    ReadTableLines(ctx.reader, profile,
                   TakeCount(ctx.reader.readLineParsed()[0], RowCapacity(profile), "soil movement points"), 2);
}

// An LRFD file has no LOADING block, so its reader cannot count load cases: it takes profiles as long as
// count lines follow, and the writer writes the profiles the table holds. Otherwise there is one profile
// per load case.
int ProfilesWritten(const TProgramData& data, const InputTables& tables)
{
    return data.b_UseLRFD ? tables.MultipleSoilMovementProfilesGridTableChart.RowCount()
                          : tables.PileHeadLoadsGridTable.RowCount();
}

bool CountLineFollows(const TLineReader& reader)
{
    if (reader.Eof())
        return false;
    TLineReader probe = reader;
    try {
        const ParsedLine words = probe.readLineParsed();
        return !words.empty() && words[0].IsNumber();
    } catch (const std::exception&) {
        return false;
    }
}

TGridTable& ProfileOf(TGridTable& profiles, int r)
{
    TGridTable* profile = profiles.GetDataValue(0, r);
    if (!profile)
        throw EInputFileError("Soil movement profile " + std::to_string(r + 1) + " has no table");
    return *profile;
}

} // namespace

int SoilMovementsBlockPieces(const TProgramData& data, const InputTables& tables)
{
    return data.b_ComputeUsingMultipleSoilMovements ? 1 + ProfilesWritten(data, tables) : 1;
}

void WriteSoilMovementsPiece(const BlockWriteContext& ctx, int piece)
{
    if (piece > 0) {
        // One profile per load case, as the reader counts them; a case without a profile row gets an
        // empty profile.
        const int r = piece - 1;
        const TGridTable& profiles = ctx.tables.MultipleSoilMovementProfilesGridTableChart;
        const TGridTable* profile = r < profiles.RowCount() ? profiles.GetDataValue(0, r) : nullptr;
        if (profile)
            WriteProfile(ctx, *profile, " for load " + std::to_string(r));
        else
            ctx.Line(ValueLine().Int(0).Comment(" = number of soil movement points"));
        return;
    }
    // With both flags set the options say ALL last, which the reader takes: only that form is written.
    if (ctx.data.b_ComputeUsingOneSoilMovement && !ctx.data.b_ComputeUsingMultipleSoilMovements) {
        ctx.Line("SOIL MOVEMENTS");
        WriteProfile(ctx, ctx.tables.SoilMovementGridChartTable, "");
    }
    if (ctx.data.b_ComputeUsingMultipleSoilMovements)
        ctx.Line("SOIL MOVEMENTS");
}

void ReadSoilMovementsSection(BlockReadContext& ctx)
{
    if (ctx.data.b_ComputeUsingOneSoilMovement) {
        ReadProfile(ctx, ctx.tables.SoilMovementGridChartTable);
        return;
    }
    if (!ctx.data.b_ComputeUsingMultipleSoilMovements)
        return;
    TGridTable& profiles = ctx.tables.MultipleSoilMovementProfilesGridTableChart;
    if (ctx.data.b_UseLRFD) {
        profiles.SetRowCount(0);
        for (int r = 0; CountLineFollows(ctx.reader); ++r) {
            if (r == MaxLoadCases)
                throw EInputFileError("The number of soil movement profiles is more than the maximum of " +
                                      std::to_string(MaxLoadCases));
            profiles.SetRowCount(r + 1);
            ReadProfile(ctx, ProfileOf(profiles, r));
        }
        return;
    }
    profiles.SetRowCount(ctx.tables.PileHeadLoadsGridTable.RowCount());
    for (int r = 0; r < profiles.RowCount(); ++r)
        ReadProfile(ctx, ProfileOf(profiles, r));
}

/*
 * Reads the loading blocks whose layout depends on the format, and passes those of formats 8 and 9
 * on to the current readers. For formats 6 and 7 a count line is followed by rows of two values,
 * which go straight into the grid tables. The units must be set before the distributed loads are
 * read, since they decide whether depths are converted.
 */
#include "legacy/LegacyLoading.h"

#include "model/InputTableRows.h"
#include "model/InputTables.h"
#include "model/LoadingBlock.h"
#include "model/LrfdBlocks.h"
#include "model/ProgramData.h"
#include "model/SoilMovementsBlock.h"
#include "model/UnitSystem.h"

namespace {

constexpr int InchesPerFoot = 12;

bool SingleProfileFormat(int format) { return format <= 7; }

int ProfileCount(LegacyReadContext& ctx, const TGridTable& table, const char* what)
{
    // The count is checked against the rows the table can hold before any row is read.
    return TakeCount(ctx.reader.readLineParsed()[0], RowCapacity(table), what);
}

} // namespace

void ReadLegacyLoadingSection(LegacyReadContext& ctx)
{
    if (!SingleProfileFormat(ctx.format)) {
        ReadLoadingSection(ctx);
        return;
    }
    ReadPileHeadLoadCases(ctx);
    // The count line decides whether the one profile is used; without points the table stays as it was.
    TGridTable& profile = ctx.tables.DistributedLateralLoadGridTable;
    const int points = ProfileCount(ctx, profile, "distributed loading points");
    ctx.data.b_ComputeUsingOneDistributedLoad = points > 0;
    if (points == 0)
        return;
    ReadTableLines(ctx.reader, profile, points, 2);
    // Only the depth column is converted, after all rows are in: a depth of 120 inches becomes 10
    // feet.
    if (ctx.data.Units() == USCSUnits)
        for (int r = 0; r < points; ++r)
            profile.SetFloatValue(PointXColumn, r, profile.GetFloatValue(PointXColumn, r) / InchesPerFoot);
}

void ReadLegacyLRFDLoadsSection(LegacyReadContext& ctx)
{
    // Format 6 left the data's profile flag to the user.
    ReadLRFDLoads(ctx, {2, ctx.format >= 7});
}

void ReadLegacySoilMovementsSection(LegacyReadContext& ctx)
{
    if (!SingleProfileFormat(ctx.format)) {
        ReadSoilMovementsSection(ctx);
        return;
    }
    TGridTable& profile = ctx.tables.SoilMovementGridChartTable;
    // A count of 0 does not return early here, and no use flag is set: that choice comes from the
    // OPTIONS block.
    ReadTableLines(ctx.reader, profile, ProfileCount(ctx, profile, "soil movement points"), 2);
}

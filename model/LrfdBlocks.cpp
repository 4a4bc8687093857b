#include "model/LrfdBlocks.h"

#include "components/numbers/NumberText.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"

namespace {

constexpr int LoadFactorColumns = 13;
constexpr int FactorColumns = 15;
constexpr int NameColumn = 15;
constexpr int Yes = 2;
constexpr int No = 1;

} // namespace

std::string FixedField(Real value, int width, int decimals)
{
    std::string text = FormatFixed(value, decimals, '.');
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string FactorField(Real value, int width, int decimals)
{
    std::string text = FormatFixedKeepingValue(value, decimals, '.');
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::optional<std::string> LrfdFactorError(Real factor, bool loadFactor)
{
    const char* what = loadFactor ? "Load factors" : "Resistance factors";
    if (factor < 0)
        return std::string("Input Error\r\r") + what +
               " cannot be negative in sign.\r\rCorrect the input data before running an analysis.";
    if (loadFactor ? factor >= 9.994L : factor > 1.0L)
        return std::string("Input Error\r\r") + what + " cannot be greater than " + (loadFactor ? "10.0" : "1.0") +
               ".\r\rCorrect the input data before running an analysis.";
    return std::nullopt;
}

std::vector<std::string> LrfdFactorErrors(const InputTables& tables)
{
    const TGridTable& combos = tables.LoadCombosGridTable;
    std::vector<std::string> errors;
    for (int r = 0; r < combos.RowCount(); ++r)
        for (int c = 0; c < FactorColumns; ++c)
            if (std::optional<std::string> error = LrfdFactorError(combos.GetFloatValue(c, r), c < LoadFactorColumns))
                errors.push_back(std::move(*error));
    return errors;
}

void WriteLRFDLoadsBlock(const BlockWriteContext& ctx)
{
    const TGridTable& loads = ctx.tables.LoadTypesGridTable;
    const bool uscs = ctx.Uscs();
    ctx.Line("LRFD LOADS");
    ctx.Line(ValueLine().Int(loads.RowCount()).Comment(" = number of LRFD loads"));
    for (int r = 0; r < loads.RowCount(); ++r) {
        const TGridTable* profile = loads.GetIntValue(4, r) == Yes ? loads.GetDataValue(5, r) : nullptr;
        const int points = profile ? profile->RowCount() : 0;
        ctx.Line(ValueLine()
                     .Int(r + 1)
                     .Int(loads.GetIntValue(0, r))
                     .Float(loads.GetFloatValue(1, r))
                     .Float(loads.GetFloatValue(3, r))
                     .Float(loads.GetFloatValue(2, r))
                     .Int(points)
                     .Comment(uscs ? " Load#, Type#, Shear (lb), Moment (in-lb), AxLoad (lb), #DistLdPts to follow"
                                   : " Load#, Type#, Shear (kN), Moment (kN-m), AxLoad (kN), #DistLdPts to follow"));
        for (int j = 0; j < points; ++j)
            ctx.Line(ValueLine()
                         .Int(j + 1)
                         .Float(profile->GetFloatValue(0, j))
                         .Float(profile->GetFloatValue(1, j))
                         .Comment(uscs ? " DL point#, depth (in), dist load (lb/in)"
                                       : " DL point#, depth (m), dist load (kN/m)"));
    }
}

void ReadLRFDLoadsSection(BlockReadContext& ctx)
{
    // Every point the writer wrote is read, also a profile of one point.
    ReadLRFDLoads(ctx, {1, true});
}

void ReadLRFDLoads(BlockReadContext& ctx, const LrfdProfileRule& rule)
{
    TGridTable& loads = ctx.tables.LoadTypesGridTable;
    const int n = TakeCount(ctx.reader.readLineParsed()[0], RowCapacity(loads), "LRFD loads");
    loads.SetRowCount(n);
    for (int r = 0; r < n; ++r) {
        const ParsedLine words = ctx.reader.readLineParsed();
        loads.SetIntValue(0, r, TakeChoice(words[1], loads, 0, "LRFD load type"));
        loads.SetFloatValue(1, r, words[2].AsReal());
        loads.SetFloatValue(2, r, words[4].AsReal());
        loads.SetFloatValue(3, r, words[3].AsReal());
        loads.SetIntValue(4, r, No);
        TGridTable* profile = loads.GetDataValue(5, r);
        if (!profile)
            throw EInputFileError("LRFD load " + std::to_string(r + 1) + " has no distributed load table");
        const int points = TakeCount(words[5], RowCapacity(*profile), "distributed load points");
        if (points < rule.fewestPoints)
            continue;
        loads.SetIntValue(4, r, Yes);
        if (rule.marksData)
            ctx.data.b_Using_LRFD_Distributed_Loads = true;
        ReadTableLines(ctx.reader, *profile, points, 2);
    }
}

void WriteLRFDFactorsBlock(const BlockWriteContext& ctx)
{
    const TGridTable& combos = ctx.tables.LoadCombosGridTable;
    ctx.Line("LRFD FACTORS AND CASES");
    ctx.Line(ValueLine().Int(combos.RowCount()).Comment(" = number of LRFD combinations"));
    for (int r = 0; r < combos.RowCount(); ++r) {
        std::string line = FixedField(r + 1, 3, 0) + "  ";
        for (int c = 0; c < FactorColumns; ++c)
            line += " " + FactorField(combos.GetFloatValue(c, r), 4, 2);
        ctx.Line(line);
        ctx.Line(combos.GetStringValue(NameColumn, r));
    }
}

void ReadLRFDFactorsSection(BlockReadContext& ctx)
{
    TGridTable& combos = ctx.tables.LoadCombosGridTable;
    const int n = TakeCount(ctx.reader.readLineParsed()[0], RowCapacity(combos), "LRFD combinations");
    combos.SetRowCount(n);
    for (int r = 0; r < n; ++r) {
        const ParsedLine words = ctx.reader.readLineParsed();
        for (int c = 0; c < FactorColumns; ++c)
            combos.SetFloatValue(c, r, words[static_cast<std::size_t>(c + 1)].AsReal());
        combos.SetStringValue(NameColumn, r, ctx.reader.readLine());
    }
}

#include "model/TitleOptionsBlocks.h"

#include "model/InputCodes.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"
#include "model/UnitConversion.h"

#include <array>
#include <string_view>

namespace {

const std::array<const char*, 3> DesignCodes = {"AASHTO", "ACI318", "Eurocode2"};
constexpr std::string_view OppositeDirection = "UseOpppositeDirectionLoadforBatterandSoilMovement";

// Whether the line is the option's name, one blank and the value.
bool IsFlagLine(std::string_view line, std::string_view name, std::string_view value)
{
    return line.size() == name.size() + 1 + value.size() && line.starts_with(name) && line[name.size()] == ' ' &&
           line.ends_with(value);
}

// The keywords of option lines, so that a line following "ComputeShearCapacity YES" or
// "ComputeInteraction YES" is not taken when it is the next option instead of the expected word.
bool IsOptionLine(const std::string& line)
{
    static const std::array<std::string_view, 22> keywords = {
        "Units ", "UseLRFD ", "UseLayeringCorrection ", "UseinSoilsofSameType ", "UseOpppositeDirection",
        "ComputeEIOnly ", "Loading ", "UsePYModifiers ", "UseTipShear ", "UseDistributedLoading ",
        "UseSoilMovement ", "ComputeKmatrix ", "ComputePushover ", "ComputePileBuckling ", "NumberPileIncrements",
        "IterationsLimit", "MaxDeflectionLimit", "ConvergenceTolerance", "PrintPYCurves ", "PrintSummaryOnly ",
        "PrintNarrowReport ", "ComputeInteraction ",
    };
    if (line == "END OPTIONS" || line.starts_with("ComputeShearCapacity "))
        return true;
    for (std::string_view keyword : keywords)
        if (line.starts_with(keyword))
            return true;
    return false;
}

void WriteFlag(const BlockWriteContext& ctx, std::string_view keyword, bool value)
{
    ctx.Line(std::string(keyword) + " " + YesNo(value));
}

void WriteOneAllNo(const BlockWriteContext& ctx, std::string_view keyword, bool one, bool all)
{
    if (one)
        ctx.Line(std::string(keyword) + " ONE");
    if (all)
        ctx.Line(std::string(keyword) + " ALL");
    if (!one && !all)
        ctx.Line(std::string(keyword) + " NO");
}

} // namespace

void WriteTitleBlock(const BlockWriteContext& ctx)
{
    ctx.Line("KALNOP10");
    ctx.Line("TITLE");
    for (const std::string* title : {&ctx.data.Title1, &ctx.data.Title2, &ctx.data.Title3, &ctx.data.Title4,
                                     &ctx.data.Title5})
        ctx.Line(*title);
}

void ReadTitleSection(BlockReadContext& ctx)
{
    for (std::string* title : {&ctx.data.Title1, &ctx.data.Title2, &ctx.data.Title3, &ctx.data.Title4,
                               &ctx.data.Title5})
        *title = ctx.reader.readLine();
}

void WriteOptionsBlock(const BlockWriteContext& ctx)
{
    const TProgramData& d = ctx.data;
    ctx.Line("OPTIONS");
    if (d.Units() == USCSUnits)
        ctx.Line("Units USCS");
    else if (d.Units() == SIUnits)
        ctx.Line("Units SI");
    WriteFlag(ctx, "UseLRFD", d.b_UseLRFD);
    WriteFlag(ctx, "UseLayeringCorrection", d.b_UseLayeringCorrection);
    WriteFlag(ctx, "UseinSoilsofSameType", d.b_UseinSoilsofSameType);
    // Written so that a file keeps the choice; the reader has always understood it.
    WriteFlag(ctx, OppositeDirection, d.b_ComputeInterBatterandSoilMovement);
    WriteFlag(ctx, "ComputeEIOnly", d.i_AnalysisType == AnalysisType::SectionEIOnly);
    if (d.b_UseCyclicLoading) {
        ctx.Line("Loading CYCLIC");
        ctx.Line(Padded(d.i_NumCyclesOfLoading, 5) + " Cycles of Loading");
    } else {
        ctx.Line("Loading STATIC");
    }
    WriteFlag(ctx, "UsePYModifiers", d.b_UsePYMod);
    WriteFlag(ctx, "UseTipShear", d.b_UseTipShearResistance);
    WriteOneAllNo(ctx, "UseDistributedLoading", d.b_ComputeUsingOneDistributedLoad,
                  d.b_ComputeUsingMultipleDistributedLoads);
    WriteOneAllNo(ctx, "UseSoilMovement", d.b_ComputeUsingOneSoilMovement, d.b_ComputeUsingMultipleSoilMovements);
    WriteFlag(ctx, "ComputeKmatrix", d.b_ComputeFoundationStiffness);
    WriteFlag(ctx, "ComputePushover", d.b_ComputePushoverAnalysis);
    WriteFlag(ctx, "ComputePileBuckling", d.b_ComputePileBucklingAnalysis);
    ctx.Line("NumberPileIncrements");
    ctx.Line(std::to_string(d.i_NumPileIncrements));
    ctx.Line("IterationsLimit");
    ctx.Line(std::to_string(d.i_IterationsLimit));
    ctx.Line("MaxDeflectionLimit");
    ctx.Line(LongReal(d.MaximumDeflectionLimit, "the deflection limit"));
    ctx.Line("ConvergenceTolerance");
    ctx.Line(LongReal(d.ConvergenceTolerance, "the convergence tolerance"));
    WriteFlag(ctx, "PrintPYCurves", d.b_PrintPYCurvesForVerification);
    if (d.b_PrintSummaryOnly) {
        ctx.Line("PrintSummaryOnly YES");
    } else {
        ctx.Line("PrintSummaryOnly NO");
        ctx.Line(std::to_string(d.i_LinePrintingIncrement) + " = Printing Increment ");
    }
    WriteFlag(ctx, "PrintNarrowReport", d.b_PrintNarrowReport);
    // The word line is always written, so that the reader never takes the next option for it.
    if (d.b_ComputeShearCapacity) {
        ctx.Line("ComputeShearCapacity YES");
        ctx.Line(d.i_ShearSteelTypeIndex == 1 ? "Spirals" : "Ties");
    } else {
        ctx.Line("ComputeShearCapacity NO");
    }
    if (d.b_ComputeAutomaticInteractionDiagram) {
        ctx.Line("ComputeInteraction YES");
        const int code = d.i_LRFDRuleIndex >= 0 && d.i_LRFDRuleIndex <= 2 ? d.i_LRFDRuleIndex : 0;
        ctx.Line(DesignCodes[static_cast<std::size_t>(code)]);
    } else {
        ctx.Line("ComputeInteraction NO");
    }
    ctx.Line("END OPTIONS");
}

void ReadOptionsSection(BlockReadContext& ctx)
{
    TProgramData& d = ctx.data;
    TLineReader& in = ctx.reader;
    d.b_UseLayeringCorrection = true;
    d.b_UseinSoilsofSameType = true;
    d.b_ComputeInterBatterandSoilMovement = true;

    // The word line after a YES, unless the file left it out and the next option follows at once.
    auto takeWordLine = [&]() -> std::string {
        if (in.Eof() || IsOptionLine(in.peekLine()))
            return {};
        const ParsedLine words = in.readLineParsed();
        return words.empty() ? std::string() : words[0].AsString();
    };
    auto units = [&](int system) {
        SetUnits(d, ctx.tables, system);
        d.UnitsApplied = true;
    };

    // The lines are compared as views, which tell unequal lengths apart before any character.
    for (std::string text = in.readLine(); text != "END OPTIONS"; text = in.readLine()) {
        const std::string_view line = text;
        if (line == "Units USCS") units(USCSUnits);
        else if (line == "Units SI") units(SIUnits);
        else if (line == "UseLRFD YES") d.b_UseLRFD = true;
        else if (line == "UseLRFD NO") d.b_UseLRFD = false;
        else if (line == "UseLayeringCorrection YES") d.b_UseLayeringCorrection = true;
        else if (line == "UseLayeringCorrection NO") d.b_UseLayeringCorrection = false;
        else if (line == "UseinSoilsofSameType YES") d.b_UseinSoilsofSameType = true;
        else if (line == "UseinSoilsofSameType NO") d.b_UseinSoilsofSameType = false;
        else if (IsFlagLine(line, OppositeDirection, "YES")) d.b_ComputeInterBatterandSoilMovement = true;
        else if (IsFlagLine(line, OppositeDirection, "NO")) d.b_ComputeInterBatterandSoilMovement = false;
        else if (line == "ComputeEIOnly YES") d.i_AnalysisType = AnalysisType::SectionEIOnly;
        else if (line == "ComputeEIOnly NO") d.i_AnalysisType = AnalysisType::Lateral;
        else if (line == "Loading STATIC") {
            d.b_UseCyclicLoading = false;
            d.i_NumCyclesOfLoading = 1;
        } else if (line == "Loading CYCLIC") {
            d.b_UseCyclicLoading = true;
            d.i_NumCyclesOfLoading = in.readLineParsed()[0].AsInteger();
        } else if (line == "UsePYModifiers YES") d.b_UsePYMod = true;
        else if (line == "UsePYModifiers NO") d.b_UsePYMod = false;
        else if (line == "UseTipShear YES") d.b_UseTipShearResistance = true;
        else if (line == "UseTipShear NO") d.b_UseTipShearResistance = false;
        else if (line == "UseDistributedLoading ONE") {
            d.b_ComputeUsingOneDistributedLoad = true;
            d.b_ComputeUsingMultipleDistributedLoads = false;
        } else if (line == "UseDistributedLoading ALL") {
            d.b_ComputeUsingOneDistributedLoad = false;
            d.b_ComputeUsingMultipleDistributedLoads = true;
        } else if (line == "UseDistributedLoading NO") {
            d.b_ComputeUsingOneDistributedLoad = false;
            d.b_ComputeUsingMultipleDistributedLoads = false;
        } else if (line == "UseSoilMovement ONE") {
            d.b_ComputeUsingOneSoilMovement = true;
            d.b_ComputeUsingMultipleSoilMovements = false;
        } else if (line == "UseSoilMovement ALL") {
            d.b_ComputeUsingOneSoilMovement = false;
            d.b_ComputeUsingMultipleSoilMovements = true;
        } else if (line == "UseSoilMovement NO") {
            d.b_ComputeUsingOneSoilMovement = false;
            d.b_ComputeUsingMultipleSoilMovements = false;
        } else if (line == "ComputeKmatrix YES") d.b_ComputeFoundationStiffness = true;
        else if (line == "ComputeKmatrix NO") d.b_ComputeFoundationStiffness = false;
        else if (line == "ComputePushover YES") d.b_ComputePushoverAnalysis = true;
        else if (line == "ComputePushover NO") d.b_ComputePushoverAnalysis = false;
        else if (line == "ComputePileBuckling YES") d.b_ComputePileBucklingAnalysis = true;
        else if (line == "ComputePileBuckling NO") d.b_ComputePileBucklingAnalysis = false;
        else if (line == "NumberPileIncrements") d.i_NumPileIncrements = in.readLineParsed()[0].AsInteger();
        else if (line == "IterationsLimit") d.i_IterationsLimit = in.readLineParsed()[0].AsInteger();
        else if (line == "MaxDeflectionLimit") d.MaximumDeflectionLimit = in.readLineParsed()[0].AsReal();
        else if (line == "ConvergenceTolerance") d.ConvergenceTolerance = in.readLineParsed()[0].AsReal();
        else if (line == "PrintPYCurves YES") d.b_PrintPYCurvesForVerification = true;
        else if (line == "PrintPYCurves NO") d.b_PrintPYCurvesForVerification = false;
        else if (line == "PrintSummaryOnly YES") {
            d.b_PrintSummaryOnly = true;
            d.b_PrintFullEIReportTable = false;
        } else if (line == "PrintSummaryOnly NO") {
            d.b_PrintSummaryOnly = false;
            d.b_PrintFullEIReportTable = true;
            d.i_LinePrintingIncrement = in.readLineParsed()[0].AsInteger();
        } else if (line == "PrintNarrowReport YES") d.b_PrintNarrowReport = true;
        else if (line == "PrintNarrowReport NO") d.b_PrintNarrowReport = false;
        else if (line == "ComputeShearCapacity YES") {
            d.b_ComputeShearCapacity = true;
            d.i_ShearSteelTypeIndex = takeWordLine() == "Spirals" ? 1 : 0;
        } else if (line == "ComputeShearCapacity NO") d.b_ComputeShearCapacity = false;
        else if (line == "ComputeInteraction YES") {
            d.b_ComputeAutomaticInteractionDiagram = true;
            const std::string code = takeWordLine();
            for (std::size_t i = 0; i < DesignCodes.size(); ++i)
                if (code == DesignCodes[i])
                    d.i_LRFDRuleIndex = static_cast<int>(i);
        } else if (line == "ComputeInteraction NO") d.b_ComputeAutomaticInteractionDiagram = false;
        else
            ctx.messages.Message(ReadMessageKind::Error,
                                 "An unrecognizable entry was encountered when reading the Options section in the "
                                 "data file.\r\rThe unrecognizable line is:\r\r" +
                                     text +
                                     "\r\rThis error may be corrected by manually editing the data file and "
                                     "following the correct input formats.");
    }
}

#include "model/TitleOptionsBlocks.h"

#include "model/InputCodes.h"
#include "model/InputTables.h"
#include "model/OptionSwitches.h"
#include "model/ProgramData.h"
#include "model/UnitConversion.h"

#include <array>
#include <optional>
#include <string_view>

namespace {

const std::array<const char*, 3> DesignCodes = {"AASHTO", "ACI318", "Eurocode2"};

using S = OptionSwitchName;

void WriteFlag(const BlockWriteContext& ctx, OptionSwitchName name, bool value) { ctx.Line(OptionLine(name, value)); }

void WriteOneAllNo(const BlockWriteContext& ctx, OptionSwitchName name, bool one, bool all)
{
    if (one)
        ctx.Line(OptionLine(name, OptionWord::One));
    if (all)
        ctx.Line(OptionLine(name, OptionWord::All));
    if (!one && !all)
        ctx.Line(OptionLine(name, OptionWord::None));
}

// The flag of the data that a YES/NO switch sets alone; none for the switches that set more.
bool TProgramData::*FlagOf(OptionSwitchName name)
{
    switch (name) {
    case S::UseLrfd: return &TProgramData::b_UseLRFD;
    case S::LayeringCorrection: return &TProgramData::b_UseLayeringCorrection;
    case S::InSoilsOfSameType: return &TProgramData::b_UseinSoilsofSameType;
    case S::OppositeDirection: return &TProgramData::b_ComputeInterBatterandSoilMovement;
    case S::PyModifiers: return &TProgramData::b_UsePYMod;
    case S::TipShear: return &TProgramData::b_UseTipShearResistance;
    case S::StiffnessMatrix: return &TProgramData::b_ComputeFoundationStiffness;
    case S::Pushover: return &TProgramData::b_ComputePushoverAnalysis;
    case S::PileBuckling: return &TProgramData::b_ComputePileBucklingAnalysis;
    case S::PrintPyCurves: return &TProgramData::b_PrintPYCurvesForVerification;
    case S::PrintNarrowReport: return &TProgramData::b_PrintNarrowReport;
    default: return nullptr;
    }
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
        ctx.Line(OptionLine(S::Units, OptionWord::Uscs));
    else if (d.Units() == SIUnits)
        ctx.Line(OptionLine(S::Units, OptionWord::Si));
    WriteFlag(ctx, S::UseLrfd, d.b_UseLRFD);
    WriteFlag(ctx, S::LayeringCorrection, d.b_UseLayeringCorrection);
    WriteFlag(ctx, S::InSoilsOfSameType, d.b_UseinSoilsofSameType);
    // Written so that a file keeps the choice; the reader has always understood it.
    WriteFlag(ctx, S::OppositeDirection, d.b_ComputeInterBatterandSoilMovement);
    WriteFlag(ctx, S::EIOnly, d.i_AnalysisType == AnalysisType::SectionEIOnly);
    if (d.b_UseCyclicLoading) {
        ctx.Line(OptionLine(S::Loading, OptionWord::Cyclic));
        ctx.Line(Padded(d.i_NumCyclesOfLoading, 5) + " Cycles of Loading");
    } else {
        ctx.Line(OptionLine(S::Loading, OptionWord::Static));
    }
    WriteFlag(ctx, S::PyModifiers, d.b_UsePYMod);
    WriteFlag(ctx, S::TipShear, d.b_UseTipShearResistance);
    WriteOneAllNo(ctx, S::DistributedLoading, d.b_ComputeUsingOneDistributedLoad,
                  d.b_ComputeUsingMultipleDistributedLoads);
    WriteOneAllNo(ctx, S::SoilMovement, d.b_ComputeUsingOneSoilMovement, d.b_ComputeUsingMultipleSoilMovements);
    WriteFlag(ctx, S::StiffnessMatrix, d.b_ComputeFoundationStiffness);
    WriteFlag(ctx, S::Pushover, d.b_ComputePushoverAnalysis);
    WriteFlag(ctx, S::PileBuckling, d.b_ComputePileBucklingAnalysis);
    ctx.Line("NumberPileIncrements");
    ctx.Line(std::to_string(d.i_NumPileIncrements));
    ctx.Line("IterationsLimit");
    ctx.Line(std::to_string(d.i_IterationsLimit));
    ctx.Line("MaxDeflectionLimit");
    ctx.Line(LongReal(d.MaximumDeflectionLimit, "the deflection limit"));
    ctx.Line("ConvergenceTolerance");
    ctx.Line(LongReal(d.ConvergenceTolerance, "the convergence tolerance"));
    WriteFlag(ctx, S::PrintPyCurves, d.b_PrintPYCurvesForVerification);
    WriteFlag(ctx, S::PrintSummaryOnly, d.b_PrintSummaryOnly);
    if (!d.b_PrintSummaryOnly)
        ctx.Line(std::to_string(d.i_LinePrintingIncrement) + " = Printing Increment ");
    WriteFlag(ctx, S::PrintNarrowReport, d.b_PrintNarrowReport);
    // The word line is always written, so that the reader never takes the next option for it.
    WriteFlag(ctx, S::ShearCapacity, d.b_ComputeShearCapacity);
    if (d.b_ComputeShearCapacity)
        ctx.Line(d.i_ShearSteelTypeIndex == 1 ? "Spirals" : "Ties");
    WriteFlag(ctx, S::Interaction, d.b_ComputeAutomaticInteractionDiagram);
    if (d.b_ComputeAutomaticInteractionDiagram) {
        const int code = d.i_LRFDRuleIndex >= 0 && d.i_LRFDRuleIndex <= 2 ? d.i_LRFDRuleIndex : 0;
        ctx.Line(DesignCodes[static_cast<std::size_t>(code)]);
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

    // A switch's line, as the table spells it, sets what its word gives.
    auto apply = [&](const OptionOfLine& option) {
        const bool yes = option.word == OptionWord::Yes;
        if (bool TProgramData::*flag = FlagOf(option.name)) {
            d.*flag = yes;
            return;
        }
        switch (option.name) {
        case S::Units: units(option.word == OptionWord::Uscs ? USCSUnits : SIUnits); break;
        case S::EIOnly: d.i_AnalysisType = yes ? AnalysisType::SectionEIOnly : AnalysisType::Lateral; break;
        case S::Loading:
            d.b_UseCyclicLoading = option.word == OptionWord::Cyclic;
            d.i_NumCyclesOfLoading = d.b_UseCyclicLoading ? in.readLineParsed()[0].AsInteger() : 1;
            break;
        case S::DistributedLoading:
            d.b_ComputeUsingOneDistributedLoad = option.word == OptionWord::One;
            d.b_ComputeUsingMultipleDistributedLoads = option.word == OptionWord::All;
            break;
        case S::SoilMovement:
            d.b_ComputeUsingOneSoilMovement = option.word == OptionWord::One;
            d.b_ComputeUsingMultipleSoilMovements = option.word == OptionWord::All;
            break;
        case S::PrintSummaryOnly:
            d.b_PrintSummaryOnly = yes;
            d.b_PrintFullEIReportTable = !yes;
            if (!yes)
                d.i_LinePrintingIncrement = in.readLineParsed()[0].AsInteger();
            break;
        case S::ShearCapacity:
            d.b_ComputeShearCapacity = yes;
            if (yes)
                d.i_ShearSteelTypeIndex = takeWordLine() == "Spirals" ? 1 : 0;
            break;
        case S::Interaction:
            d.b_ComputeAutomaticInteractionDiagram = yes;
            if (yes) {
                const std::string code = takeWordLine();
                for (std::size_t i = 0; i < DesignCodes.size(); ++i)
                    if (code == DesignCodes[i])
                        d.i_LRFDRuleIndex = static_cast<int>(i);
            }
            break;
        default: break;
        }
    };

    // The lines are compared as views, which tell unequal lengths apart before any character.
    for (std::string text = in.readLine(); text != "END OPTIONS"; text = in.readLine()) {
        const std::string_view line = text;
        if (const std::optional<OptionOfLine> option = FindOptionOfLine(line)) apply(*option);
        else if (line == "NumberPileIncrements") d.i_NumPileIncrements = in.readLineParsed()[0].AsInteger();
        else if (line == "IterationsLimit") d.i_IterationsLimit = in.readLineParsed()[0].AsInteger();
        else if (line == "MaxDeflectionLimit") d.MaximumDeflectionLimit = in.readLineParsed()[0].AsReal();
        else if (line == "ConvergenceTolerance") d.ConvergenceTolerance = in.readLineParsed()[0].AsReal();
        else
            ctx.messages.Message(ReadMessageKind::Error,
                                 "An unrecognizable entry was encountered when reading the Options section in the "
                                 "data file.\r\rThe unrecognizable line is:\r\r" +
                                     text +
                                     "\r\rThis error may be corrected by manually editing the data file and "
                                     "following the correct input formats.");
    }
}

/*
 * Reads the analysis options of a keyword file into the program data, in one of two ways chosen by
 * format. Formats 6 and 7 are read by position, so each read must happen in the order of the
 * lines. Formats 8 and 9 look every line up in the Keys table, whose entries set the data and read
 * a following value line themselves. LegacyFileUnits searches ahead on a copy of the reader, so
 * that the units are known before the first block is read.
 */
#include "legacy/LegacyOptions.h"

#include "components/Exceptions.h"
#include "legacy/KeywordFormatReader.h"
#include "model/InputFileReader.h"
#include "model/ProgramData.h"
#include "model/UnitConversion.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view UnitsUscs = "Units USCS";
constexpr std::string_view UnitsSi = "Units SI";
// The whole line is compared, the five spaces after STATIC included; a line that differs in any
// character takes the cyclic branch of ReadFixedOrderOptions.
constexpr std::string_view StaticLoading = "Loading STATIC     1 Cycle of Loading";
constexpr std::string_view EndOptions = "END OPTIONS";
// The position in this list is the stored rule index, so the order must stay: ACI318 gives 1.
constexpr std::string_view DesignCodes[] = {"AASHTO", "ACI318", "Eurocode2"};
// Unknown lines listed in the one message of a block; more are counted.
constexpr std::size_t ListedUnknownLines = 20;

void TakeUnits(LegacyReadContext& ctx, int system)
{
    // Both the data and the tables are handed over, so that they change system together.
    SetUnits(ctx.data, ctx.tables, system);
    ctx.data.UnitsApplied = true;
}

// The design-code word of a code line; a word other than the three codes leaves the code as it was.
void TakeDesignCode(TProgramData& d, const ParsedValue& word)
{
    for (std::size_t i = 0; i < std::size(DesignCodes); ++i)
        if (word == DesignCodes[i])
            d.i_LRFDRuleIndex = static_cast<int>(i);
}

// Every word other than Spirals gives 0, the index used for ties.
int SteelType(const ParsedValue& word) { return word == "Spirals" ? 1 : 0; }

// Every digit of a loading line, joined into one number of cycles; nothing when the line has none.
std::optional<int> CyclesOfLoadingLine(const std::string& line)
{
    // For example, a line with 25 as its only digits gives 25 cycles, while separate groups 2 and
    // 50 would give 250.
    std::string digits;
    for (char c : line)
        if (c >= '0' && c <= '9')
            digits += c;
    if (digits.empty())
        return std::nullopt;
    int cycles = 0;
    // A number too large for an int fails here and raises the conversion error instead of being
    // cut short.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), cycles);
    if (error != std::errc() || end != digits.data() + digits.size())
        throw EConvertError("'" + digits + "' is not a valid integer value");
    return cycles;
}

// One key line of formats 8 and 9, the first format that knows it, and what it does (reading the value
// line that follows, where the key has one).
struct OptionKey {
    std::string_view line;
    // FindKey passes over an entry when the file's format is lower, so an older file that holds
    // such a line gets it reported as unknown.
    int firstFormat;
    void (*apply)(LegacyReadContext&);
};

// Takes a whole line and gives its first word; anything after that word is dropped.
ParsedValue NextWord(LegacyReadContext& ctx) { return ctx.reader.readLineParsed()[0]; }

// Declared ahead because the functions called from the Keys entries need this test, while the test
// itself searches Keys.
bool IsKey(const std::string& line, int format);

// The word line a key announces, unless the file left it out and the next key or the block's end follows.
std::optional<ParsedValue> WordLineAfterKey(LegacyReadContext& ctx)
{
    // The line is only peeked at until it is known to be a word line, so a key or block keyword
    // stays for the caller. The end of the file is tested first because there is then no line to
    // peek at. Any other line is taken as the word, even an unknown one.
    TLineReader& in = ctx.reader;
    if (in.Eof() || in.peekLine() == EndOptions || IsKey(in.peekLine(), ctx.format) ||
        IsLegacyBlockKeyword(ctx.format, in.peekLine()))
        return std::nullopt;
    return NextWord(ctx);
}

// Makes two table entries, one for YES and one for NO. The text must be a string literal, since it
// is joined to the suffix at compile time: "UseLRFD" gives the lines "UseLRFD YES" and "UseLRFD
// NO".
#define KALNO_FLAG(text, format, field)                                                                         \
    OptionKey{text " YES", format, [](LegacyReadContext& c) { c.data.field = true; }},                           \
        OptionKey { text " NO", format, [](LegacyReadContext& c) { c.data.field = false; } }

// Lines must match exactly, letter case and spaces included. An entry that needs a value must read
// its line itself, or the main loop would take that value for an unknown line.
const OptionKey Keys[] = {
    {UnitsUscs, 8, [](LegacyReadContext& c) { TakeUnits(c, USCSUnits); }},
    {UnitsSi, 8, [](LegacyReadContext& c) { TakeUnits(c, SIUnits); }},
    KALNO_FLAG("UseLRFD", 8, b_UseLRFD),
    KALNO_FLAG("UseLayeringCorrection", 9, b_UseLayeringCorrection),
    KALNO_FLAG("UseinSoilsofSameType", 9, b_UseinSoilsofSameType),
    {"ComputeEIOnly YES", 8, [](LegacyReadContext& c) { c.data.i_AnalysisType = 2; }},
    {"ComputeEIOnly NO", 8, [](LegacyReadContext& c) { c.data.i_AnalysisType = 3; }},
    {"Loading STATIC", 8,
     [](LegacyReadContext& c) {
         // Static loading has no value line, so the count is set here; the cyclic key below reads
         // it from the next line.
         c.data.b_UseCyclicLoading = false;
         c.data.i_NumCyclesOfLoading = 1;
     }},
    {"Loading CYCLIC", 8,
     [](LegacyReadContext& c) {
         c.data.b_UseCyclicLoading = true;
         c.data.i_NumCyclesOfLoading = NextWord(c).AsInteger();
     }},
    KALNO_FLAG("UsePYModifiers", 8, b_UsePYMod),
    KALNO_FLAG("UseTipShear", 8, b_UseTipShearResistance),
    {"UseDistributedLoading ONE", 8,
     [](LegacyReadContext& c) {
         // The ONE, ALL and NO entries each set both flags, so that a later line cannot leave both
         // choices on.
         c.data.b_ComputeUsingOneDistributedLoad = true;
         c.data.b_ComputeUsingMultipleDistributedLoads = false;
     }},
    {"UseDistributedLoading ALL", 8,
     [](LegacyReadContext& c) {
         c.data.b_ComputeUsingOneDistributedLoad = false;
         c.data.b_ComputeUsingMultipleDistributedLoads = true;
     }},
    {"UseDistributedLoading NO", 8,
     [](LegacyReadContext& c) {
         c.data.b_ComputeUsingOneDistributedLoad = false;
         c.data.b_ComputeUsingMultipleDistributedLoads = false;
     }},
    {"UseSoilMovement ONE", 8,
     [](LegacyReadContext& c) {
         c.data.b_ComputeUsingOneSoilMovement = true;
         c.data.b_ComputeUsingMultipleSoilMovements = false;
     }},
    {"UseSoilMovement ALL", 8,
     [](LegacyReadContext& c) {
         c.data.b_ComputeUsingOneSoilMovement = false;
         c.data.b_ComputeUsingMultipleSoilMovements = true;
     }},
    {"UseSoilMovement NO", 8,
     [](LegacyReadContext& c) {
         c.data.b_ComputeUsingOneSoilMovement = false;
         c.data.b_ComputeUsingMultipleSoilMovements = false;
     }},
    KALNO_FLAG("ComputeKmatrix", 8, b_ComputeFoundationStiffness),
    KALNO_FLAG("ComputePushover", 8, b_ComputePushoverAnalysis),
    KALNO_FLAG("ComputePileBuckling", 8, b_ComputePileBucklingAnalysis),
    {"NumberPileIncrements", 8, [](LegacyReadContext& c) { c.data.i_NumPileIncrements = NextWord(c).AsInteger(); }},
    {"IterationsLimit", 8, [](LegacyReadContext& c) { c.data.i_IterationsLimit = NextWord(c).AsInteger(); }},
    {"MaxDeflectionLimit", 8, [](LegacyReadContext& c) { c.data.MaximumDeflectionLimit = NextWord(c).AsReal(); }},
    {"ConvergenceTolerance", 8, [](LegacyReadContext& c) { c.data.ConvergenceTolerance = NextWord(c).AsReal(); }},
    KALNO_FLAG("PrintPYCurves", 8, b_PrintPYCurvesForVerification),
    {"PrintSummaryOnly YES", 8,
     [](LegacyReadContext& c) {
         c.data.b_PrintSummaryOnly = true;
         c.data.b_PrintFullEIReportTable = false;
     }},
    {"PrintSummaryOnly NO", 8,
     [](LegacyReadContext& c) {
         c.data.b_PrintSummaryOnly = false;
         c.data.b_PrintFullEIReportTable = true;
         // The increment line follows only the NO form; after YES the next line is already another
         // key.
         c.data.i_LinePrintingIncrement = NextWord(c).AsInteger();
     }},
    KALNO_FLAG("PrintNarrowReport", 8, b_PrintNarrowReport),
    {"ComputeShearCapacity YES", 8,
     [](LegacyReadContext& c) {
         c.data.b_ComputeShearCapacity = true;
         // Without a word line the type becomes 0 and does not keep an earlier value.
         const std::optional<ParsedValue> steel = WordLineAfterKey(c);
         c.data.i_ShearSteelTypeIndex = steel ? SteelType(*steel) : 0;
     }},
    {"ComputeShearCapacity NO", 8, [](LegacyReadContext& c) { c.data.b_ComputeShearCapacity = false; }},
    {"ComputeInteraction YES", 8,
     [](LegacyReadContext& c) {
         c.data.b_ComputeAutomaticInteractionDiagram = true;
         // Without a word line the design code stays as it was, unlike the steel type of the shear
         // key above.
         if (const std::optional<ParsedValue> code = WordLineAfterKey(c))
             TakeDesignCode(c.data, *code);
         // Some files give the transverse steel on its own line after the code; only such a line is taken.
         TLineReader& in = c.reader;
         if (!in.Eof() && (in.peekLine() == "Ties" || in.peekLine() == "Spirals"))
             c.data.i_ShearSteelTypeIndex = in.readLine() == "Spirals" ? 1 : 0;
     }},
    {"ComputeInteraction NO", 8, [](LegacyReadContext& c) { c.data.b_ComputeAutomaticInteractionDiagram = false; }},
};

#undef KALNO_FLAG

const OptionKey* FindKey(const std::string& line, int format)
{
    // The result points into the static table and so stays valid; nullptr means that the line is
    // no key of this format.
    for (const OptionKey& key : Keys)
        if (format >= key.firstFormat && line == key.line)
            return &key;
    return nullptr;
}

bool IsKey(const std::string& line, int format) { return FindKey(line, format) != nullptr; }

std::string UnknownLinesMessage(const std::vector<std::string>& lines)
{
    // Carriage returns serve as the line breaks of the message text.
    const char* const advice =
        "\r\rThis error may be corrected by manually editing the data file and following the correct input formats.";
    if (lines.size() == 1)
        return "An unrecognizable entry was encountered when reading the Options section in the data file.\r\r"
               "The unrecognizable line is:\r\r" +
               lines.front() + advice;
    std::string listed;
    // With 25 unknown lines the first 20 are listed and the line after them says that 5 more
    // exist.
    for (std::size_t i = 0; i < lines.size() && i < ListedUnknownLines; ++i)
        listed += (i ? "\r" : "") + lines[i];
    if (lines.size() > ListedUnknownLines)
        listed += "\r(and " + std::to_string(lines.size() - ListedUnknownLines) + " more lines)";
    return std::to_string(lines.size()) +
           " unrecognizable entries were encountered when reading the Options section in the data file.\r\r"
           "The unrecognizable lines are:\r\r" +
           listed + advice;
}

// Where a block without its end line stops: at the next block keyword, at "END", or at the end of the file.
bool EndsTheBlockUnclosed(LegacyReadContext& ctx)
{
    const TLineReader& in = ctx.reader;
    // Nothing is consumed here, so the block loop of ReadKeywordFormatData still finds the keyword
    // or END that stopped the options. The end of the file must be tested before peeking.
    return in.Eof() || UpperLetters(in.peekLine()) == "END" || IsLegacyBlockKeyword(ctx.format, in.peekLine());
}

} // namespace

void ReadLegacyOptionsSection(LegacyReadContext& ctx)
{
    if (ctx.format <= 7)
        ReadFixedOrderOptions(ctx);
    else
        ReadLegacyKeywordOptions(ctx);
}

void ReadFixedOrderOptions(LegacyReadContext& ctx)
{
    TProgramData& d = ctx.data;
    TLineReader& in = ctx.reader;
    // Each call consumes one line, whatever it holds, and any text other than the YES literal
    // counts as no. Adding, dropping or moving a call shifts every option after it.
    auto flag = [&](std::string_view literal) { return in.readLine() == literal; };
    // The value is the second word; the name before it is not checked.
    auto value = [&]() -> ParsedValue { return in.readLineParsed()[1]; };

    const std::string unitLine = in.readLine();
    if (unitLine != UnitsUscs && unitLine != UnitsSi)
        ctx.messages.Message(ReadMessageKind::Warning,
                             "The unit line of the Options section in the data file reads \"" + unitLine +
                                 "\", which is neither \"Units USCS\" nor \"Units SI\".\r\rThe file is read in SI "
                                 "units.");
    TakeUnits(ctx, unitLine == UnitsUscs ? USCSUnits : SIUnits);
    d.b_UseLRFD = flag("UseLRFD YES");
    d.b_ComputeFoundationStiffness = flag("ComputeKmatrix YES");
    // Format 6 has no FOUNDATION STIFFNESS block to give these two settings, so they are fixed
    // here when the stiffness is asked for.
    if (ctx.format == 6 && d.b_ComputeFoundationStiffness) {
        d.i_Kmatrix_Computation_Method = 0;
        d.i_Num_K_points = 10;
    }
    d.b_UseTipShearResistance = flag("UseTipShear YES");
    // These formats hold a single movement profile, so YES maps to the one-profile flag. The
    // matching flag for distributed loading has no line here and is set from the point count in
    // the loading block.
    d.b_ComputeUsingOneSoilMovement = flag("UseSoilMovement YES");
    d.b_UsePYMod = flag("UsePYModifiers YES");
    // The same two codes as the ComputeEIOnly keys of formats 8 and 9 set.
    d.i_AnalysisType = flag("ComputeEIOnly YES") ? 2 : 3;
    const std::string loading = in.readLine();
    if (loading == StaticLoading) {
        d.b_UseCyclicLoading = false;
        d.i_NumCyclesOfLoading = 1;
    } else {
        // A loading line without digits still means cyclic loading but leaves the number of cycles
        // as it was.
        if (const std::optional<int> cycles = CyclesOfLoadingLine(loading))
            d.i_NumCyclesOfLoading = *cycles;
        d.b_UseCyclicLoading = true;
    }
    d.i_IterationsLimit = value().AsInteger();
    d.MaximumDeflectionLimit = value().AsReal();
    d.ConvergenceTolerance = value().AsReal();
    d.i_NumPileIncrements = value().AsInteger();
    d.b_PrintSummaryOnly = flag("PrintSummaryOnly YES");
    // The current model keeps the full stiffness table as the other side of the summary-only choice; a
    // file saved from these data carries it so.
    d.b_PrintFullEIReportTable = !d.b_PrintSummaryOnly;
    // This line is read even when only the summary is printed, whereas formats 8 and 9 have it
    // only after PrintSummaryOnly NO.
    d.i_LinePrintingIncrement = value().AsInteger();
    d.b_PrintPYCurvesForVerification = flag("PrintPYCurves YES");
    d.b_ComputeAutomaticInteractionDiagram = flag("ComputeInteraction YES");
    // The code and steel lines exist only after YES; reading them after NO would use up the lines
    // of the next options.
    if (d.b_ComputeAutomaticInteractionDiagram) {
        TakeDesignCode(d, value());
        d.i_ShearSteelTypeIndex = SteelType(value());
        d.b_ComputeShearCapacity = false;
    }
    if (ctx.format >= 7) {
        d.b_ComputePushoverAnalysis = flag("ComputePushover YES");
        d.b_ComputePileBucklingAnalysis = flag("ComputePileBuckling YES");
    } else {
        // Format 6 has no lines for these two analyses, so they are turned off here and keep no
        // earlier setting.
        d.b_ComputePushoverAnalysis = false;
        d.b_ComputePileBucklingAnalysis = false;
    }
}

void ReadLegacyKeywordOptions(LegacyReadContext& ctx)
{
    TProgramData& d = ctx.data;
    TLineReader& in = ctx.reader;
    // Set before the key lines are read, so that a UseLayeringCorrection or UseinSoilsofSameType
    // line can still change its flag. The other values here have no key in the table and stay as
    // set. In format 8 none of them is touched.
    if (ctx.format == 9) {
        d.b_UseLayeringCorrection = true;
        d.b_UseinSoilsofSameType = true;
        d.b_ComputeInterBatterandSoilMovement = true;
        d.i_AxialThrustLoads = 3;
        d.i_NumberAxialThrustLoads = 1;
        d.b_IncludeZeroValue = true;
        d.MaximumValue = 0;
        d.MinimumValue = 0;
        d.MaximumPercentValue = 0.9L;
        d.MinimumPercentValue = -0.9L;
    }
    std::vector<std::string> unknown;
    bool closed = false;
    while (!EndsTheBlockUnclosed(ctx)) {
        const std::string line = in.readLine();
        // The end line is consumed here, which leaves the reader on the first line after the
        // block.
        if (line == EndOptions) {
            closed = true;
            break;
        }
        // A known key may read further lines, so the loop test looks at the position the key
        // leaves behind.
        if (const OptionKey* key = FindKey(line, ctx.format))
            key->apply(ctx);
        else
            unknown.push_back(line);
    }
    // A file that stops inside its options, with neither their end line nor an end of the data, lost its
    // blocks after them: taken as it stands it would open as a problem the file does not hold.
    if (!closed && in.Eof())
        throw EInputFileError("The file ends inside its OPTIONS block: END OPTIONS and the data after it are "
                              "missing.");
    // Reported once after the loop, so that one bad line does not hide the others or stop the
    // valid keys after it.
    if (!unknown.empty())
        ctx.messages.Message(ReadMessageKind::Error, UnknownLinesMessage(unknown));
    // The line that ended the block is still unread, so its number is the count of lines read plus
    // one.
    if (!closed)
        ctx.messages.Message(ReadMessageKind::Warning,
                             "END OPTIONS missing: the Options section in the data file is taken to end before line " +
                                 std::to_string(in.CurrentLineIndex() + 1) + ".");
}

std::optional<int> LegacyFileUnits(const TLineReader& reader, int format)
{
    // The search works on a copy, which leaves the caller's reader in place for the real pass.
    TLineReader in = reader;
    while (!in.Eof()) {
        const std::string keyword = UpperLetters(in.readLine());
        if (keyword == "END")
            break;
        // The five lines after TITLE are free text and are passed over, so that a title reading
        // OPTIONS or END is not taken for a keyword.
        if (keyword == "TITLE") {
            for (int i = 0; i < 5 && !in.Eof(); ++i)
                in.readLine();
            continue;
        }
        if (keyword != "OPTIONS")
            continue;
        // The unit line comes first in the fixed order. Any text other than the USCS line gives
        // SI, the same choice ReadFixedOrderOptions makes, so both passes agree.
        if (format <= 7)
            return in.Eof() ? std::nullopt : std::optional<int>(in.readLine() == UnitsUscs ? USCSUnits : SIUnits);
        // Stops where the real reader would stop for a missing end line, so that a unit line
        // outside the block is not used.
        while (!in.Eof() && UpperLetters(in.peekLine()) != "END" && !IsLegacyBlockKeyword(format, in.peekLine())) {
            const std::string line = in.readLine();
            // Leaves only the inner loop; the outer one goes on and would still find a later
            // OPTIONS block.
            if (line == EndOptions)
                break;
            if (line == UnitsUscs)
                return USCSUnits;
            if (line == UnitsSi)
                return SIUnits;
        }
    }
    // No value tells the caller to leave the units as they are.
    return std::nullopt;
}

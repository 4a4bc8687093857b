/*
 * Reads the pile sections of a keyword file, one after another, into the section records of the
 * program data. Each section starts with a head that gives its type, and the type decides which
 * groups of lines follow and in what order. Most groups go through the readers shared with the
 * current format, which get small rule sets for what the earlier formats did differently: bar
 * numbering, known shapes and warning texts.
 */
#include "legacy/LegacySections.h"

#include "model/ProgramData.h"
#include "model/SectionsBlock.h"
#include "model/SectionsElastic.h"
#include "model/SectionsMaterials.h"
#include "model/SectionsReinforcement.h"

#include <string>

namespace {

// Puts a longer title in place of the leading "Warning" of the shared text, so that text must go
// on beginning with this word.
const std::string Format7ShapeWarning = std::string("Warning - Undefined Structural Shape") +
                                        (UndefinedShapeWarning + std::string_view("Warning").size());

// Differs from the shared warning only by a line break after the phrase searched for, which must
// therefore stay in that text.
std::string Format6ShapeWarningText()
{
    std::string text = UndefinedShapeWarning;
    const std::string before = "enter valid properties for the ";
    return text.insert(text.find(before) + before.size(), "\r");
}
const std::string Format6ShapeWarning = Format6ShapeWarningText();

const char* const UndefinedPlasticShapeWarning =
    "Warning\r\rThe structural shape of an elastic section with specified moment capacity in this data file is "
    "undefined. The section is read by Kalno without a shape.\r\rYou must edit the structural properties for the "
    "pile and enter valid properties for the structural shape and properties. ";

// Formats 6 to 9 carry the lines of the shapes 1 to 6 only.
constexpr int LastLegacyShape = 6;

// Formats 6 and 7 had no AS and NZ bars: their bars from 43 on are rows 58 on of the bar table.
constexpr int LastSharedBar = 42;
// A written index of 45 becomes 60, while 42 and below stay unchanged.
constexpr int InsertedBars = 15;
int Format7BarIndex(int written) { return written > LastSharedBar ? written + InsertedBars : written; }

void ReadCore(SectionLineReader& in, SectionRec& s)
{
    // The order of these reads is the order of the values in the file.
    s.SectCoreDiameter = in.RealValue();
    s.SectCoreWallThick = in.RealValue();
    s.SectFyCore = in.RealValue();
    s.SectEmodCore = in.RealValue();
}

void ReadStrands(SectionLineReader& in, SectionRec& s, int format)
{
    // Kept before the call so that the flag can be put back after the strand lines are read.
    const bool entered = s.b_UsingInputPrestressingForce;
    ReadStrandData(in, s);
    // Format 6 did not take the force of strands placed by hand as the one to use.
    if (format == 6 && !s.b_AutoPositionStrands)
        s.b_UsingInputPrestressingForce = entered;
}

void ReadSectionBody(SectionLineReader& in, SectionRec& s, int type, int format)
{
    // Formats 8 and 9 pass no mapping, so their bar indexes are used as written.
    const RebarLayoutRules rebar = {false, format <= 7 ? Format7BarIndex : nullptr};
    const ElasticShapeRules shapes = {LegacyUndefinedShapeWarning(format), UndefinedPlasticShapeWarning,
                                      LastLegacyShape};
    switch (type) {
    case 0:
        s.SectRectDepth = in.RealValue();
        s.SectRectWidth = in.RealValue();
        break;
    case 1: s.SectWidthDiameter = in.RealValue(); break;
    case 2:
    case 3:
    case 4:
        ReadCasing(in, s);
        // Type 3 is a casing with a core inside, and the core's values follow those of the casing.
        if (type == 3)
            ReadCore(in, s);
        break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: ReadPrestressedGeometry(in, s, type); break;
    // The elastic and nonlinear types return at once because no concrete or steel lines follow
    // them.
    case 11: ReadElasticShapeData(in, s, shapes); return;
    case 12: ReadElasticTopBottomData(in, s, shapes); return;
    case 13: ReadNonlinearEIData(in, s); return;
    default: return;
    }
    // Type 4 ends after its casing data; reading on would take the next section's lines as
    // concrete data.
    if (type == 4)
        return;
    ReadConcreteData(in, s);
    // Types 0 to 3 carry bars, and what is left here, 5 to 10, carries strands.
    if (type <= 3)
        ReadRebarData(in, s, rebar);
    else
        ReadStrands(in, s, format);
}

} // namespace

const char* LegacyUndefinedShapeWarning(int format)
{
    // The returned pointer refers to a constant that lives as long as the program, so the rule
    // sets can hold it without a copy.
    if (format == 6)
        return Format6ShapeWarning.c_str();
    if (format == 7)
        return Format7ShapeWarning.c_str();
    return UndefinedShapeWarning;
}

void ReadLegacySectionsSection(LegacyReadContext& ctx)
{
    TProgramData& data = ctx.data;
    const int format = ctx.format;
    // Formats 8 and 9 differ from 6 and 7 in two of the head rules; the last one is only the
    // wording of the message.
    const SectionHeadRules head = {format >= 8, true, format >= 8,
                                   format == 6 ? "Kalno is expecting to read data for section "
                                               : "Kalno is expecting to read the data for section "};
    // Cleared before the count is read, so that no section of an earlier problem shows through.
    data.ResetSectionsToDefaults();
    data.i_NumSections = TakeCount(ctx.reader.readLineParsed()[0], MaxSections, "sections");
    for (int s = 1; s <= data.i_NumSections; ++s) {
        // Sections count from 1, and the current number is set before the head is read because
        // ReadSectionHead is given the whole data, not one record.
        data.i_section = s;
        SectionLineReader in(ctx, s);
        const int type = ReadSectionHead(in, data, head);
        ReadSectionBody(in, data.SectionData[s], type, format);
    }
}

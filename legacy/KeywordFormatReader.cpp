/*
 * Walks a keyword file line by line and hands each block to the reader that fits the format. The
 * table of blocks joins readers shared with the current format and readers special to the earlier
 * ones, and FindBlock is the one search in it. ReadKeywordFormatData finds a keyword line, and
 * ReadBlock then lets the block's reader consume the lines after it from the same ctx.reader, so
 * the loop goes on where that reader stopped. IsLegacyBlockKeyword gives the options reader the
 * same test, so that both agree on where a block begins.
 */
#include "legacy/KeywordFormatReader.h"

#include "legacy/LegacyLoading.h"
#include "legacy/LegacyOptions.h"
#include "legacy/LegacySections.h"
#include "legacy/LegacySoilLayers.h"
#include "model/AnalysisControlBlocks.h"
#include "model/InputFileReader.h"
#include "model/LrfdBlocks.h"
#include "model/ProgramData.h"
#include "model/SoilOptionBlocks.h"
#include "model/TitleOptionsBlocks.h"

#include <string_view>

namespace {

using LegacyBlockReader = void (*)(LegacyReadContext&);

// One block of the keyword formats: its keyword, the first format that knows it, and its reader.
struct LegacyBlock {
    std::string_view keyword;
    int firstFormat;
    LegacyBlockReader read;
};

// The blocks of the current format whose lines the earlier formats share.
template <void (*Read)(BlockReadContext&)>
void Shared(LegacyReadContext& ctx)
{
    // LegacyReadContext derives from BlockReadContext, so the shared reader works on the same
    // lines and data; the wrapper only gives it the signature the table needs.
    Read(ctx);
}

// The keywords stand in upper case because the compared line is upper-cased first. In a format 6
// file FOUNDATION STIFFNESS is no keyword and is skipped like any other line.
constexpr LegacyBlock Blocks[] = {
    {"TITLE", 6, Shared<ReadTitleSection>},
    {"OPTIONS", 6, ReadLegacyOptionsSection},
    {"SECTIONS", 6, ReadLegacySectionsSection},
    {"AXIAL THRUST LOADS", 6, Shared<ReadAxialThrustLoadsSection>},
    {"SOIL LAYERS", 6, ReadLegacySoilLayersSection},
    {"PILE BATTER AND SLOPE", 6, Shared<ReadBatterAndSlopeSection>},
    {"TIP SHEAR", 6, Shared<ReadTipShearSection>},
    {"GROUP EFFECT FACTORS", 6, Shared<ReadGroupEffectFactorsSection>},
    {"LRFD LOADS", 6, ReadLegacyLRFDLoadsSection},
    {"LRFD FACTORS AND CASES", 6, Shared<ReadLRFDFactorsSection>},
    {"LOADING", 6, ReadLegacyLoadingSection},
    {"DEPTHS OF PRINTED P-Y CURVES", 6, Shared<ReadPYOutputDepthsSection>},
    {"SOIL MOVEMENTS", 6, ReadLegacySoilMovementsSection},
    {"FOUNDATION STIFFNESS", 7, Shared<ReadFoundationStiffnessSection>},
    {"PILE PUSHOVER ANALYSIS DATA", 7, Shared<ReadPushoverSection>},
    {"PILE BUCKLING ANALYSIS DATA", 7, Shared<ReadBucklingSection>},
};

const LegacyBlock* FindBlock(int format, const std::string& upperLine)
{
    for (const LegacyBlock& block : Blocks)
        if (format >= block.firstFormat && upperLine == block.keyword)
            return &block;
    return nullptr;
}

void ReadBlock(const LegacyBlock& block, LegacyReadContext& ctx, long long keywordLine)
{
    // Catching here keeps the reader where the block failed, so ReadProblemText can still use that
    // position.
    try {
        block.read(ctx);
    } catch (const std::exception& e) {
        throw EInputFileError("In the " + std::string(block.keyword) + " block, which begins in line " +
                              std::to_string(keywordLine) + ": " + ReadProblemText(e, ctx.reader));
    }
}

} // namespace

bool IsLegacyBlockKeyword(int format, const std::string& line) { return FindBlock(format, UpperLetters(line)); }

bool ReadKeywordFormatData(LegacyReadContext& ctx)
{
    TLineReader& in = ctx.reader;
    // Cleared before any block, so that the option stays off unless the OPTIONS block turns it on.
    ctx.data.b_PrintPYCurvesForVerification = false;
    if (in.CurrentLineIndex() == 0 && in.Eof())
        return false;
    // A line is read before the end is looked for: a file of nothing but its header line is refused.
    bool anyBlock = false;
    std::string line;
    do {
        const long long number = in.CurrentLineIndex() + 1;
        line = UpperLetters(in.readLine());
        if (const LegacyBlock* block = FindBlock(ctx.format, line)) {
            anyBlock = true;
            ReadBlock(*block, ctx, number);
        }
    } while (line != "END" && !in.Eof());
    return anyBlock;
}

#include "model/InputCodes.h"
#include "model/InputFileBlocks.h"
#include "model/InputFileText.h"
#include "model/InputFileWriter.h"
#include "model/InputTables.h"
#include "model/InputFileReader.h"
#include "model/ProgramData.h"
#include "tests/model/DrilledShaftFill.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The block keywords of a written file, in the order they stand.
std::vector<std::string> WrittenKeywords(const TProgramData& data)
{
    InputTables tables;
    const std::string text = InputFileText(data, tables);
    std::set<std::string> keywords;
    for (const InputFileBlock& block : InputFileBlocks())
        keywords.insert(block.keyword);
    std::vector<std::string> found;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        if (keywords.count(line))
            found.push_back(line);
        start = end + 2;
    }
    return found;
}

TEST(InputFileBlocks, EveryWrittenBlockIsReadAndKeywordsAreUnique)
{
    std::set<std::string> keywords;
    for (const InputFileBlock& block : InputFileBlocks()) {
        EXPECT_TRUE(keywords.insert(block.keyword).second) << block.keyword;
        EXPECT_TRUE(block.read || block.sections) << block.keyword;
        EXPECT_TRUE(block.write || block.sections || block.writePiece || !block.written(TProgramData("x.kn10d")))
            << block.keyword;
    }
}

TEST(InputFileBlocks, WriterFollowsTheTableAndItsConditions)
{
    TProgramData lateral("lateral.kn10d");
    lateral.i_AnalysisType = AnalysisType::Lateral;
    lateral.b_ComputePushoverAnalysis = true;
    EXPECT_EQ(WrittenKeywords(lateral),
              (std::vector<std::string>{"TITLE", "OPTIONS", "SECTIONS", "SOIL LAYERS", "PILE BATTER AND SLOPE",
                                        "LOADING", "PILE PUSHOVER ANALYSIS DATA"}));

    TProgramData lrfd("lrfd.kn10d");
    lrfd.b_UseLRFD = true;
    EXPECT_EQ(WrittenKeywords(lrfd),
              (std::vector<std::string>{"TITLE", "OPTIONS", "SECTIONS", "SOIL LAYERS", "PILE BATTER AND SLOPE",
                                        "LRFD LOADS", "LRFD FACTORS AND CASES"}));

    TProgramData sectionOnly("eionly.kn10d");
    sectionOnly.i_AnalysisType = AnalysisType::SectionEIOnly;
    sectionOnly.b_ComputePushoverAnalysis = true;
    EXPECT_EQ(WrittenKeywords(sectionOnly),
              (std::vector<std::string>{"TITLE", "OPTIONS", "SECTIONS", "AXIAL THRUST LOADING"}));
}

} // namespace

namespace {

// Value lines reuse one buffer between them: lines alive at the same time, copies and lines made after
// others are gone each hold only their own words.
TEST(InputFileBlocks, ValueLinesHoldOnlyTheirOwnWords)
{
    std::string first;
    {
        ValueLine a;
        a.Int(1).Float(2.5L).Comment(" = a");
        ValueLine b = ValueLine().Text("x").Float(-0.0L);
        ValueLine copy = a;
        copy.Int(7);
        first = a.Str();
        EXPECT_EQ(b.Str(), "x\t 0.00000000000000E+0000");
        EXPECT_EQ(copy.Str(), "1\t 2.50000000000000E+0000 = a\t7");
    }
    EXPECT_EQ(first, "1\t 2.50000000000000E+0000 = a");
    EXPECT_EQ(ValueLine().Int(-3).Str(), "-3");
    EXPECT_EQ(ValueLine().Comment(" only").Str(), " only");
}

// The long real at the edges of what the reader takes: both zeros alike, the largest doubles and beyond cut
// to the largest written value, and no text for what is not a number.
TEST(InputFileBlocks, LongRealAtTheEdges)
{
    const struct {
        Real value;
        const char* text;
    } cases[] = {
        {0.0L, " 0.00000000000000E+0000"},
        {-0.0L, " 0.00000000000000E+0000"},
        {0x1p1023L, " 8.98846567431158E+0307"},
        {std::numeric_limits<double>::max(), " 1.79769313486231E+0308"},
        {-1e400L, "-1.79769313486231E+0308"},
        {std::numeric_limits<Real>::max(), " 1.79769313486231E+0308"},
        {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-0324"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LongReal(c.value), c.text);
    EXPECT_THROW(LongReal(std::numeric_limits<Real>::infinity()), EInputFileError);
    EXPECT_THROW(LongReal(-std::numeric_limits<Real>::quiet_NaN()), EInputFileError);
}

} // namespace

namespace {

// A lateral problem whose text takes some milliseconds to write: 20 drilled shafts of 300 bars on a concrete
// curve of 100 points, and 100 load cases with their own distributed loads and soil movements.
std::unique_ptr<TProgramData> LongProblem(InputTables& tables)
{
    auto data = std::make_unique<TProgramData>("long.kn10d");
    data->i_AnalysisType = AnalysisType::Lateral;
    data->b_ComputeUsingMultipleSoilMovements = true;
    data->i_NumSections = MaxSections;
    for (int i = 1; i <= MaxSections; ++i) {
        SectionRec& s = data->SectionData[i];
        FillDrilledShaft(s);
        s.SectLength = 5 + i / 3.0L;
    }
    TGridTable& loads = tables.PileHeadLoadsGridTable;
    loads.SetRowCount(MaxLoadCases);
    for (int r = 0; r < MaxLoadCases; ++r) {
        loads.SetIntValue(0, r, r % 5 + 1);
        loads.SetFloatValue(1, r, 1000.0L * r / 3);
    }
    // Profiles for the first 60 cases; the others get empty ones.
    data->b_ComputeUsingMultipleDistributedLoads = true;
    for (TGridTable* profiles :
         {&tables.MultipleSoilMovementProfilesGridTableChart, &tables.MultipleDistributedLoadsGridTableChart}) {
        profiles->SetRowCount(60);
        for (int r = 0; r < 60; ++r) {
            TGridTable& profile = *profiles->GetDataValue(0, r);
            profile.SetRowCount(20);
            for (int p = 0; p < 20; ++p) {
                profile.SetFloatValue(0, p, p * 1.5L);
                profile.SetFloatValue(1, p, r + p / 7.0L);
            }
        }
    }
    return data;
}

// The text in file order on one thread: each block in turn, the sections one after another.
std::string TextInFileOrder(const TProgramData& data, const InputTables& tables)
{
    TextFileWriter out;
    const BlockWriteContext ctx{out, data, tables};
    for (const InputFileBlock& block : InputFileBlocks()) {
        if (!block.written(data))
            continue;
        if (block.sections)
            for (int p = 0; p < CurrentSectionsBlock().WritePieces(data); ++p)
                CurrentSectionsBlock().WritePiece(ctx, p);
        else if (block.writePiece)
            for (int p = 0; p < block.pieces(data, tables); ++p)
                block.writePiece(ctx, p);
        else if (block.write)
            block.write(ctx);
    }
    ctx.Line("END");
    return out.TakeText();
}

// A long text is written in pieces on several threads and joined: it is the text of a writer in file order,
// and of a fault in several pieces the one raised is the first of the file, whichever piece failed first.
TEST(InputFileBlocks, LongTextWrittenInPiecesIsTheTextInFileOrder)
{
    InputTables tables;
    const std::unique_ptr<TProgramData> data = LongProblem(tables);
    const std::string text = InputFileText(*data, tables);
    EXPECT_GT(text.size(), 1'000'000u);
    EXPECT_TRUE(text == TextInFileOrder(*data, tables));
    // Again, into the storage the first text left.
    EXPECT_TRUE(InputFileText(*data, tables) == text);

    const Real nan = std::numeric_limits<Real>::quiet_NaN();
    // A section type no row of the table holds.
    constexpr int NoType = SectionType::Last + 1;
    const struct {
        std::function<void(TProgramData&)> spoil;
        std::string message;
    } cases[] = {
        {[](TProgramData& d) {
             d.SectionData[18].i_SectionType = NoType;
             d.SectionData[15].i_SectionType = NoType;
         },
         "section type of section 15 is " + std::to_string(NoType)},
        // The batter is written after the sections, whose pieces are taken last.
        {[&](TProgramData& d) {
             d.SectionData[18].i_SectionType = NoType;
             d.Batter = nan;
         },
         "section type of section 18 is " + std::to_string(NoType)},
        {[&](TProgramData& d) {
             d.SectionData[18].i_SectionType = NoType;
             d.MaximumDeflectionLimit = nan;
         },
         "Cannot write the deflection limit"},
        {[&](TProgramData& d) {
             d.i_NumSections = 0;
             d.Batter = nan;
         },
         "number of sections is 0"},
        {[&](TProgramData& d) { d.Batter = nan; }, "Cannot write a value"},
    };
    for (const auto& c : cases) {
        InputTables spoiltTables;
        const std::unique_ptr<TProgramData> spoilt = LongProblem(spoiltTables);
        c.spoil(*spoilt);
        try {
            InputFileText(*spoilt, spoiltTables);
            ADD_FAILURE() << "written: " << c.message;
        } catch (const EInputFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // A failed text leaves nothing behind for the next.
    EXPECT_TRUE(InputFileText(*data, tables) == text);
}

} // namespace

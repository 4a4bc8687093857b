#include "model/InputCodes.h"
#include "model/InputFileBlocks.h"
#include "model/InputFileWriter.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"

#include <gtest/gtest.h>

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
        EXPECT_TRUE(block.write || block.sections || !block.written(TProgramData("x.kn10d"))) << block.keyword;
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

#include "results/GraphTitleFile.h"
#include "results/PlotFileReader.h"
#include "results/ResultPlots.h"
#include "results/ResultStore.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// A plot file or a graph-title file that is not a plain file is a file that cannot be read, found at once; the
// plot file's message names it.
TEST(ResultSpecialFiles, PlotAndTitleFilesMustBePlainFiles)
{
    ForEachSpecialFile([](const SpecialFile& special, const TempFolder& folder) {
        special.plant(folder / "pile.kn10p");
        special.plant(folder / "pile.kn10t");
        ResultStore store;
        const PlotReadStatus status = ReadPlotFile((folder / "pile.kn10p").string(), store);
        EXPECT_EQ(status.Outcome, PlotReadOutcome::IoError);
        EXPECT_NE(status.Message.find("\"" + (folder / "pile.kn10p").string() + "\": it is not a plain file"),
                  std::string::npos)
            << status.Message;
        ResultPlots plots;
        EXPECT_EQ(ReadGraphTitleFile((folder / "pile.kn10t").string(), plots), GraphTitleReadOutcome::IoError);
    });
}

} // namespace

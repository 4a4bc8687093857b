#include "model/InputFileReader.h"
#include "model/InputFileText.h"
#include "model/InputFileWriter.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"
#include "tests/support/ExceptionMessage.h"
#include "tests/support/PlantedFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>


namespace {

// An input file or a load-combination file that is not a plain file is refused at once, naming it.
TEST(InputSpecialFiles, InputAndCombinationFilesMustBePlainFiles)
{
    ForEachSpecialFile([](const SpecialFile& special, const TempFolder& folder) {
        const std::filesystem::path input = folder / "pile.kn10d";
        const std::filesystem::path combinations = folder / "combos.LRFD";
        special.plant(input);
        special.plant(combinations);
        const std::string refusal = "\"" + input.string() + "\": it is not a plain file";
        const std::string message =
            MessageOf<EInputFileError>([&] { ReadDataFromFile(input, TKalnoVersion::KNvKalno10, {}); });
        EXPECT_NE(message.find(refusal), std::string::npos) << message;
        InputTables tables;
        const std::string combinationMessage =
            MessageOf<std::exception>([&] { ReadLRFDCombinationFile(combinations, tables); });
        EXPECT_NE(combinationMessage.find("\"" + combinations.string() + "\": it is not a plain file"), std::string::npos)
            << combinationMessage;
    });
}

} // namespace

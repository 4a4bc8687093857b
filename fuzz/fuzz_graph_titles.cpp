// The graph-title file: its Windows-1252 bytes as the file reader hands them on, then written back.
#include "components/files/TextEncoding.h"
#include "fuzz/FuzzSupport.h"
#include "results/GraphTitleFile.h"
#include "results/ResultPlots.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ResultPlots plots;
    Refusable([&] {
        ReadGraphTitleText(Windows1252ToUtf8(FuzzText(data, size)), plots);
        GraphTitleFileText(plots);
    });
    return 0;
}

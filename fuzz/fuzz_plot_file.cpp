// The engine's plot file, read into the result store.
#include "fuzz/FuzzSupport.h"
#include "results/PlotFileReader.h"
#include "results/ResultStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ResultStore store;
    Refusable([&] { ReadPlotFileText(FuzzText(data, size), store); });
    return 0;
}

// The engine's reading of an input file, through to the checks of the input before an analysis.
#include "engine/common/EngineInput.h"
#include "engine/EngineRun.h"
#include "engine/input/Validation.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto path = FuzzFile(FuzzText(data, size), ".kn10d");
    Refusable([&] {
        kalno::engine::EngineInput input;
        std::string message;
        if (kalno::engine::ReadEngineInput(path.string(), input, message) == 0)
            kalno::engine::ValidateInput(input);
    });
    return 0;
}

#include "engine/EngineRun.h"
#include "engine/NamesFile.h"
#include "model/EngineInterface.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

// Entry point of the computation engine. The program has made the input file's folder current and written
// the file list there. The decimal separator code is not needed: every file the engine reads or writes uses
// '.'. No exception may cross into the calling program.
extern "C" __attribute__((visibility("default"))) int32_t KGO(int32_t version, int32_t separatorCode)
{
    (void)separatorCode;
    if (version != EngineInterfaceVersion)
        return EngineCode::VersionMismatch;
    try {
        kalno::engine::RunFiles files;
        if (int code = kalno::engine::ReadNamesFile(NamesFileName, files))
            return code;
        // Set only by the tools that compare builds of the engine against a tightly converged solution.
        files.tightConvergence = std::getenv("KALNO_TIGHT_CONVERGENCE") != nullptr;
        // The report of a calculation says when it was made.
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        char started[32] = {};
        if (localtime_r(&now, &local) && std::strftime(started, sizeof started, "%Y-%m-%d %H:%M:%S", &local))
            files.started = started;
        return kalno::engine::Run(files);
    } catch (...) {
        return EngineCode::InternalError;
    }
}

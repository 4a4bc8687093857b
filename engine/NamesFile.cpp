#include "engine/NamesFile.h"

#include "components/Exceptions.h"
#include "components/files/TextEncoding.h"
#include "components/files/TextFile.h"
#include "model/EngineInterface.h"

#include <vector>

namespace kalno::engine {

namespace {

// Six lines: four file names, each at most the longest path the system takes, the user's name and company.
constexpr std::uintmax_t NamesFileMaxBytes = 64 * 1024;

std::string WithoutExtension(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path;
    return path.substr(0, dot);
}

} // namespace

int ReadNamesFile(const std::string& path, RunFiles& files)
{
    std::vector<std::string> lines;
    try {
        lines = SplitTextLines(MarkedTextOf(ReadWholeFile(path, NamesFileMaxBytes)));
    } catch (const EInOutError&) {
        return EngineCode::NamesFileCorrupt;
    }
    if (lines.size() < 4)
        return EngineCode::NamesFileCorrupt;
    if (lines[0].empty())
        return EngineCode::InputFileName;
    if (lines.size() < 5)
        return EngineCode::UserNameMissing;
    if (lines.size() < 6)
        return EngineCode::CompanyMissing;
    const std::string stem = WithoutExtension(lines[0]);
    const char* extensions[] = {ReportFileEnding, PlotFileEnding, RunNotesFileEnding};
    for (int i = 0; i < 3; ++i) {
        const std::string& name = lines[static_cast<std::size_t>(i) + 1];
        if (name != stem + extensions[i] || name == lines[0])
            return EngineCode::FileNamesInconsistent;
    }
    files.input = lines[0];
    files.report = lines[1];
    files.plot = lines[2];
    files.notes = lines[3];
    files.userName = lines[4];
    files.company = lines[5];
    return 0;
}

} // namespace kalno::engine

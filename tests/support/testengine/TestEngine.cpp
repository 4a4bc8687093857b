// A stand-in for the computation engine, driven by the tests through a control file in the current
// folder (the input file's folder during a run):
//   testengine.ctl  line 1: the return code; every further line: the plot file's text, written to the
//                   plot file that NAMES.DAT names (nothing is written when there is no further line).
//   testengine.hold  when present: the call creates testengine.started, then waits until the file is gone
//                   (30 seconds at most) before it reads NAMES.DAT, as a long analysis would.
// Each call appends to testengine.log what the engine saw: "call <version> <separator> <plot file
// existed 0/1>", then the bytes of NAMES.DAT and a line "end".
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t KGO(std::int32_t version, std::int32_t separator)
{
    if (std::filesystem::exists("testengine.hold")) {
        std::ofstream("testengine.started") << "started\n";
        for (int i = 0; i < 3000 && std::filesystem::exists("testengine.hold"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::vector<std::string> names = Lines(ReadAll("NAMES.DAT"));
    const std::vector<std::string> control = Lines(ReadAll("testengine.ctl"));
    const std::string plotFile = names.size() >= 3 ? names[2] : std::string();

    std::ofstream log("testengine.log", std::ios::binary | std::ios::app);
    log << "call " << version << ' ' << separator << ' ' << (!plotFile.empty() && std::filesystem::exists(plotFile))
        << '\n'
        << ReadAll("NAMES.DAT") << "end\n";

    if (control.size() > 1 && !plotFile.empty()) {
        std::ofstream plot(plotFile, std::ios::binary);
        for (std::size_t i = 1; i < control.size(); ++i)
            plot << control[i] << "\r\n";
    }
    if (control.empty())
        return -1;
    return static_cast<std::int32_t>(std::stol(control[0]));
}

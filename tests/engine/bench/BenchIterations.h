#pragma once

#include "platform/Real.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace kalno::engine::bench {

// Whether the extended real keeps the 64 bits of its significand in this process. Valgrind (callgrind too) carries
// out the 80-bit arithmetic with the 53 bits of double, so that under it the solver takes other courses, and other
// iteration counts, than the same binary run natively, on one thread or many.
inline bool ExtendedArithmetic()
{
    volatile Real one = 1;
    return one + std::ldexp(Real(1), -60) != 1;
}

// Reports the iterations each load case took: their sum as a counter and the count of every case, in case order,
// as the label, so that a change that makes any case converge worse shows beside its time.
inline void ReportIterations(benchmark::State& state, const std::vector<int>& perCase)
{
    std::string label = ExtendedArithmetic() ? "" : "long double at double's precision (valgrind): ";
    label += "iterations per case:";
    long total = 0;
    for (int n : perCase) {
        label += " " + std::to_string(n);
        total += n;
    }
    state.counters["solver_iterations"] = static_cast<double>(total);
    state.SetLabel(label);
}

// The iterations of each load case as the run notes give them ("Load case 3: 17 iterations, ...").
inline std::vector<int> IterationsInNotes(const std::filesystem::path& notes)
{
    std::ifstream in(notes);
    const std::regex caseLine(R"(^Load case \d+: (\d+) iterations)");
    std::vector<int> perCase;
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, caseLine))
            perCase.push_back(std::stoi(m[1].str()));
    return perCase;
}

} // namespace kalno::engine::bench

#pragma once

#include "platform/Real.h"

#include <string>
#include <string_view>
#include <vector>

class TGridTable;
class TProgramData;

// The lateral load test data file (".LTData"): per load level the pile-head deflection and shear, and
// optionally a bending moment profile and a deflection profile against depth. Reals are written in the
// input file's 23-character exponent form; each line carries a comment after its values.
struct LoadTestProfilePoint {
    Real depth = 0;
    Real value = 0;
};

struct LoadTestLevel {
    Real deflection = 0;
    Real shear = 0;
    // A profile of fewer than 2 points counts as none.
    std::vector<LoadTestProfilePoint> moments;
    std::vector<LoadTestProfilePoint> deflections;
};

inline constexpr int MaxLoadTestLevels = 50;
inline constexpr int MaxLoadTestMoments = 50;
inline constexpr int MaxLoadTestDeflections = 201;

// The levels of the load test table (columns 0 and 1, nested tables in columns 2 and 3).
std::vector<LoadTestLevel> LoadTestLevelsOf(const TGridTable& table);

// The file's text for the levels, written in unit system `engrUnits` (1 USCS, 2 SI).
std::string LoadTestDataFileText(const std::vector<LoadTestLevel>& levels, int engrUnits);

// Parses a file and converts its values into `engrUnits` when the file is in the other system. Every
// fault, a unit number other than 1 or 2 and a count beyond the table limits raise EConvertError naming the
// line; nothing is changed then.
std::vector<LoadTestLevel> ParseLoadTestDataFile(std::string_view text, int engrUnits);

// Puts parsed levels into the table: a profile of fewer than 2 points becomes one row of zeros. Sets the
// data's moment and deflection flags when any level brings such a profile; never clears them.
void StoreLoadTestLevels(const std::vector<LoadTestLevel>& levels, TGridTable& table, TProgramData& data);

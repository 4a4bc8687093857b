#pragma once

#include "platform/Real.h"

#include <array>
#include <string>
#include <vector>

// The catalogue of prestressing elements: 42 strands, smooth and deformed bars and wires in seven
// families. Entry 0 is empty and names no element. A section names an element by its family and
// its size index within the family, counted from 0.
inline constexpr int NumStrandElements = 42;
inline constexpr int NumStrandFamilies = 7;
inline constexpr std::array<int, NumStrandFamilies> StrandFamilyStart = {1, 8, 16, 21, 27, 33, 39};

// Index 0..42; inches, square inches, pounds per foot and pounds (area x the element's strength).
Real StrandDiameter(int index);
Real StrandArea(int index);
Real StrandUnitWeight(int index);
Real StrandBreakingForce(int index);
// Index 1..42.
const std::string& StrandName(int index);

// Number of elements in family 0..6.
int StrandFamilySize(int family);
// The table index of size sizeIndex (from 0) of family; throws when either is out of range.
int StrandTableIndex(int family, int sizeIndex);

struct StrandNotice {
    enum class Kind { Error, Information };
    Kind kind;
    std::string text;
};

struct StrandMatch {
    bool found = false;
    // The family the size index belongs to: the requested one, or the other strand family when only
    // that one holds the area.
    int family = -1;
    // The boxes to show the user, in order.
    std::vector<StrandNotice> notices;
};

// The size index within family 0 (250 ksi strand) or 1 (270 ksi strand) of the strand of the given area
// (square inches for UnitsFamily 1, square millimetres for 2). index is set on a match, and to 0 when
// family 0 finds nothing; any other family searches nothing.
StrandMatch MatchStrandSizeByArea(int UnitsFamily, int family, int& index, Real area);

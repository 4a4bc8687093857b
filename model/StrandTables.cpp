#include "model/StrandTables.h"

#include <cmath>
#include <stdexcept>

namespace {

struct StrandElement {
    const char* name;
    Real diameter;
    Real area;
    Real unitWeight;
    Real strength;
};

// Entries 1..42: name, diameter (in), area (sq in), unit weight (lb/ft), strength (psi).
const StrandElement Elements[NumStrandElements] = {
    {"5/16\" 3-wire A = 0.058 sq. in.", 0.34L, 0.058L, 0.2L, 250000L},
    {"1/4\"  7-wire A = 0.036 sq. in.", 0.25L, 0.036L, 0.122L, 250000L},
    {"5/16\" 7-wire A = 0.058 sq. in.", 0.3125L, 0.058L, 0.197L, 250000L},
    {"3/8\"  7-wire A = 0.080 sq. in.", 0.375L, 0.08L, 0.272L, 250000L},
    {"7/16\" 7-wire A = 0.108 sq. in.", 0.4375L, 0.108L, 0.367L, 250000L},
    {"1/2\"  7-wire A = 0.144 sq. in.", 0.5L, 0.144L, 0.49L, 250000L},
    {"0.6\"  7-wire A = 0.216 sq. in.", 0.6L, 0.216L, 0.737L, 250000L},
    {"5/16\" 3-wire A = 0.058 sq. in.", 0.34L, 0.058L, 0.2L, 270000L},
    {"3/8\"  7-wire A = 0.085 sq. in.", 0.375L, 0.085L, 0.29L, 270000L},
    {"7/16\" 7-wire A = 0.115 sq. in.", 0.4375L, 0.115L, 0.39L, 270000L},
    {"1/2\"  7-wire A = 0.153 sq. in.", 0.5L, 0.153L, 0.52L, 270000L},
    {"1/2\"  Sp 7-w A = 0.167 sq. in.", 0.5L, 0.167L, 0.58L, 270000L},
    {"9/16\" 7-wire A = 0.192 sq. in.", 0.5625L, 0.192L, 0.65L, 270000L},
    {"0.6\"  7-wire A = 0.217 sq. in.", 0.6L, 0.217L, 0.74L, 270000L},
    {"0.7\"  7-wire A = 0.294 sq. in.", 0.7L, 0.294L, 1.01L, 270000L},
    {"3/8\"  7-wire A = 0.085 sq. in.", 0.375L, 0.085L, 0.29L, 300000L},
    {"7/16\" 7-wire A = 0.115 sq. in.", 0.438L, 0.115L, 0.39L, 300000L},
    {"1/2\"  7-wire A = 0.153 sq. in.", 0.5L, 0.153L, 0.52L, 300000L},
    {"1/2\"  Sup 7w A = 0.167 sq. in.", 0.5L, 0.167L, 0.58L, 300000L},
    {"0.60\" 7-wire A = 0.217 sq. in.", 0.6L, 0.217L, 0.74L, 300000L},
    {"3/4\"   A = 0.442 sq. in.", 0.75L, 0.442L, 1.5L, 145000L},
    {"7/8\"   A = 0.601 sq. in.", 0.875L, 0.601L, 2.04L, 145000L},
    {"1\"     A = 0.785 sq. in.", 1.0L, 0.785L, 2.67L, 145000L},
    {"1 1/8\" A = 0.994 sq. in.", 1.125L, 0.994L, 3.38L, 145000L},
    {"1 1/4\" A = 1.227 sq. in.", 1.25L, 1.227L, 4.17L, 145000L},
    {"1 3/8\" A = 1.485 sq. in.", 1.375L, 1.485L, 5.05L, 145000L},
    {"3/4\"   A = 0.442 sq. in.", 0.75L, 0.442L, 1.5L, 160000L},
    {"7/8\"   A = 0.601 sq. in.", 0.875L, 0.601L, 2.04L, 160000L},
    {"1\"     A = 0.785 sq. in.", 1.0L, 0.785L, 2.67L, 160000L},
    {"1 1/8\" A = 0.994 sq. in.", 1.125L, 0.994L, 3.38L, 160000L},
    {"1 1/4\" A = 1.227 sq. in.", 1.25L, 1.227L, 4.17L, 160000L},
    {"1 3/8\" A = 1.485 sq. in.", 1.375L, 1.485L, 5.05L, 160000L},
    {"5/8\" 157 ksi A = 0.28 sq. in.", 0.625L, 0.28L, 0.98L, 157000L},
    {"1\" 150 ksi A = 0.85 sq. in.", 1.0L, 0.85L, 3.01L, 150000L},
    {"1\" 160 ksi (check availability) A = 0.85 sq. in.", 1.0L, 0.85L, 3.01L, 160000L},
    {"1 1/4\" 150 ksi A = 1.25 sq. in.", 1.25L, 1.25L, 4.39L, 150000L},
    {"1 1/4\" 160 ksi A = 1.25 sq. in.", 1.25L, 1.25L, 4.39L, 160000L},
    // Rated 150 ksi by its name and by its neighbours: a factor of 160000 would overstate its strength.
    {"1 3/8\" 150 ksi A = 1.58 sq. in.", 1.375L, 1.58L, 5.56L, 150000L},
    {"0.192\" wire A = 0.0289 sq. in.", 0.192L, 0.0289L, 0.098L, 250000L},
    {"0.196\" wire A = 0.0302 sq. in.", 0.196L, 0.0302L, 0.1L, 250000L},
    {"0.250\" wire A = 0.0491 sq. in.", 0.25L, 0.0491L, 0.17L, 240000L},
    {"0.276\" wire A = 0.0598 sq. in.", 0.276L, 0.0598L, 0.2L, 235000L},
};

void CheckRange(int value, int first, int last)
{
    if (value < first || value > last)
        throw std::out_of_range("List index out of bounds (" + std::to_string(value) + ")");
}

// Entry 0 is the empty element.
StrandElement EntryAt(int index)
{
    CheckRange(index, 0, NumStrandElements);
    return index == 0 ? StrandElement{"", 0, 0, 0, 0} : Elements[index - 1];
}

std::string ConversionError(const char* need)
{
    return std::string("File Conversion Error\r\rThe strand area could not be matched to a strand size when reading "
                       "the data.\r\rYou ") +
           need + " need to edit the prestressing strand data to correct the errors.";
}

std::string OtherFamilyMatch(const char* grade)
{
    return std::string("An exact match was found for a strand size in the Grade ") + grade +
           " strand family. \r\rYou will need to edit the prestressing strand data to correct the errors.";
}

// First entry first..last whose area is within tolerance of area (tolerance 0: equal), or 0.
int FindArea(int first, int last, Real area, Real tolerance)
{
    for (int i = first; i <= last; ++i) {
        const Real difference = std::fabs(Elements[i - 1].area - area);
        if (tolerance == 0 ? difference == 0 : difference <= tolerance)
            return i;
    }
    return 0;
}

constexpr int SiUnits = 2;
constexpr int Strand250 = 0;
constexpr int Strand270 = 1;

} // namespace

Real StrandDiameter(int index)
{
    return EntryAt(index).diameter;
}

Real StrandArea(int index)
{
    return EntryAt(index).area;
}

Real StrandUnitWeight(int index)
{
    return EntryAt(index).unitWeight;
}

Real StrandBreakingForce(int index)
{
    const StrandElement element = EntryAt(index);
    return element.area * element.strength;
}

const std::string& StrandName(int index)
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const StrandElement& element : Elements)
            all.emplace_back(element.name);
        return all;
    }();
    CheckRange(index, 1, NumStrandElements);
    return names[static_cast<std::size_t>(index - 1)];
}

int StrandFamilySize(int family)
{
    CheckRange(family, 0, NumStrandFamilies - 1);
    const int next = family + 1 < NumStrandFamilies ? StrandFamilyStart[family + 1] : NumStrandElements + 1;
    return next - StrandFamilyStart[family];
}

int StrandTableIndex(int family, int sizeIndex)
{
    CheckRange(sizeIndex, 0, StrandFamilySize(family) - 1);
    return StrandFamilyStart[family] + sizeIndex;
}

StrandMatch MatchStrandSizeByArea(int UnitsFamily, int family, int& index, Real area)
{
    StrandMatch match;
    if (family != Strand250 && family != Strand270)
        return match;
    if (UnitsFamily == SiUnits)
        area /= 645.16L;
    const int own = family;
    const int other = family == Strand250 ? Strand270 : Strand250;
    const int ownFirst = StrandFamilyStart[own];
    const int ownLast = ownFirst + StrandFamilySize(own) - 1;
    const Real tolerance = family == Strand250 ? 0.002L : 0.01L;
    int entry = FindArea(ownFirst, ownLast, area, 0);
    if (entry == 0)
        entry = FindArea(ownFirst, ownLast, area, tolerance);
    if (entry != 0) {
        index = entry - ownFirst;
        match.found = true;
        match.family = own;
        return match;
    }
    using Kind = StrandNotice::Kind;
    if (family == Strand250) {
        match.notices.push_back({Kind::Error, ConversionError("will")});
        index = 0;
    } else {
        match.notices.push_back({Kind::Error, ConversionError("may")});
    }
    // An exact area of the other strand family is taken from there; the caller switches the family.
    const int otherFirst = StrandFamilyStart[other];
    entry = FindArea(otherFirst, otherFirst + StrandFamilySize(other) - 1, area, 0);
    if (entry != 0) {
        match.notices.push_back({Kind::Information, OtherFamilyMatch(other == Strand270 ? "270" : "250")});
        index = entry - otherFirst;
        match.found = true;
        match.family = other;
    } else if (family == Strand270) {
        match.notices.push_back({Kind::Error, ConversionError("will")});
    }
    return match;
}

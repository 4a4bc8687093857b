#pragma once

#include "platform/Real.h"

#include <optional>
#include <string>

// What the prestress computation reads from the strand page and the dimension boxes.
struct PrestressInput {
    int units = 1;
    int sectionType = 0;
    bool autoPositionStrands = true;
    Real strandCover = 0;
    Real diameter = 0;
    Real width = 0;
    Real chamfer = 0;
    Real voidDiameter = 0;
    int family = 0;
    // Size item within the family, -1 when none is chosen.
    int sizeItem = -1;
    Real numStrands = 0;
    Real inputForce = 0;
    Real loss = 0;
    // The input force is used instead of the total 70 % force of the strands.
    bool useInputForce = false;
    bool operator==(const PrestressInput&) const = default;
};

struct SectionRec;
// The input of a section as the editor holds it; the input-force choice is the section's own.
PrestressInput PrestressInputOf(const SectionRec& section, int units);

enum class PrestressVerdict { TooLow, Ok, TooHigh };

enum class PrestressStatus {
    // Not a prestressed type, or no strand family: nothing to compute and nothing to say.
    Skipped,
    // A value the computation needs is missing; `error` says which.
    Refused,
    Computed,
};

struct PrestressResult {
    PrestressStatus status = PrestressStatus::Skipped;
    std::string error;
    Real grossArea = 0;
    Real strandArea = 0;
    Real totalStrandArea = 0;
    Real netArea = 0;
    // The 70 % breaking force of one strand and of all strands.
    Real force70 = 0;
    Real totalForce70 = 0;
    Real forceUsed = 0;
    Real prestress = 0;
    PrestressVerdict verdict = PrestressVerdict::Ok;
    // Shown after the result when the loss fraction is not positive.
    std::optional<std::string> lossWarning;
    // The texts of the page's labels.
    std::string totalForceLabel;
    std::string force70Label;
    std::string forceUsedLabel;
    std::string prestressLabel;
    std::string verdictLabel;
};

// Gross and net concrete area, the strands' 70 % force and the effective prestress after losses. The
// area and the 70 % force of a strand are this computation's own table, in customary units, kept apart
// from the strand table of the data model (whose breaking forces the layout tables show).
PrestressResult ComputePrestress(const PrestressInput& input);

// The total 70 % force of n strands of the size, in the unit system's force unit; nullopt when the
// family has no such size.
std::optional<Real> TotalForce70(int units, int family, int sizeItem, Real numStrands);

// A whole number in fixed notation, or in exponent form when it has more than `precision` digits.
std::string FormatWhole(Real value, int precision);

// The question of the force choice, between the input force and the total 70 % force.
std::string ForceChoiceQuestion(Real inputForce, Real totalForce70);

extern const char* const PrestressingAdvice;

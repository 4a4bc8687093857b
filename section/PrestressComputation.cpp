/*
 * Works out a pile section's gross and net concrete area, the 70 % force of its strands or bars
 * and the prestress left after losses, and words the results for labels. The section record is
 * first copied into a plain input; ComputePrestress then runs a chain of checks, each ending the
 * work with either a silent default result or a refusal that carries its message. Strand data is
 * held in customary units and scaled on use, while dimensions and the input force are taken as
 * already being in the chosen unit system. No state is kept between calls.
 */
#include "section/PrestressComputation.h"

#include "components/numbers/NumberText.h"
#include "model/SectionRec.h"
#include "model/SectionTypes.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr Real QuarterPi = 0.785398163397448L;
constexpr int SiUnits = 2;

struct StrandRow {
    Real area;
    Real force70;
};

// Area (sq in) and 70 % breaking force (lb) by family and size item.
const std::array<std::vector<StrandRow>, 6> StrandRows = {{
    {{0.058L, 10150}, {0.036L, 6300}, {0.058L, 10150}, {0.080L, 14000}, {0.108L, 18900}, {0.144L, 25200}, {0.216L, 37800}},
    {{0.058L, 10962}, {0.085L, 16100}, {0.115L, 21700}, {0.153L, 28910}, {0.167L, 31500}, {0.192L, 36190},
     {0.217L, 41020}, {0.294L, 55580}},
    {{0.085L, 17850}, {0.115L, 24150}, {0.153L, 32130}, {0.167L, 35070}, {0.217L, 45570}},
    {{0.442L, 44900}, {0.601L, 61000}, {0.785L, 79700}, {0.994L, 100900}, {1.227L, 124500}, {1.485L, 150700}},
    {{0.442L, 49500}, {0.601L, 67300}, {0.785L, 87900}, {0.994L, 111300}, {1.227L, 137400}, {1.485L, 166300}},
    {{0.28L, 30500}, {0.85L, 89300}, {0.85L, 95200}, {1.25L, 131300}, {1.25L, 140000}, {1.58L, 165900}},
}};

// Multipliers that take the strand table's square inches and pounds, and limits given in psi, into
// the unit system in use. The unit words begin with a space because they are appended straight
// after a number.
struct UnitFactors {
    Real force = 1, area = 1, stress = 1;
    const char* forceWord = "";
    const char* stressWord = "";
};

// SI turns pounds into kN, square inches into square millimetres and psi into kPa. A unit code
// other than 1 or 2 leaves the values unscaled and the labels without a unit.
UnitFactors FactorsOf(int units)
{
    if (units == 1)
        return {1, 1, 1, " lbs", " psi"};
    if (units == SiUnits)
        return {0.00444822L, 645.16L, 6.89476L, " kN", " kPa"};
    return {};
}

// The family is tested before it indexes the table, and the size against that family's own row
// count, since families differ in length: item 5 exists in family 1 but not in family 2. The
// pointer refers to the constant table, so callers do not own it.
const StrandRow* RowOf(int family, int sizeItem)
{
    if (family < 0 || family >= static_cast<int>(StrandRows.size()))
        return nullptr;
    const auto& rows = StrandRows[static_cast<std::size_t>(family)];
    return sizeItem < 0 || sizeItem >= static_cast<int>(rows.size()) ? nullptr : &rows[static_cast<std::size_t>(sizeItem)];
}

// The result is in the square of the input's length unit. An unknown type or one without a
// prestress outline gives nullopt; a void larger than the section gives a negative area, which the
// caller has to test for.
std::optional<Real> GrossArea(const PrestressInput& in)
{
    const Real w = in.width, c = in.chamfer, voidArea = QuarterPi * in.voidDiameter * in.voidDiameter;
    // Four corner triangles with legs of 0.2929 w are cut from the square, each half a leg
    // squared, hence the factor 2. A width of 10 gives 100 - 2 * 2.929 * 2.929 = 82.84.
    const Real octagon = w * w - 2 * (0.2929L * w) * (0.2929L * w);
    const SectionTypeInfo* type = FindSectionType(in.sectionType);
    if (!type)
        return std::nullopt;
    switch (type->outline) {
    case PrestressOutline::Round:
        return type->hollow ? QuarterPi * (in.diameter * in.diameter - in.voidDiameter * in.voidDiameter)
                            : QuarterPi * in.diameter * in.diameter;
    case PrestressOutline::Square: {
        // Each of the four chamfers removes c * c / 2, so width 14 with chamfer 1 leaves 196 - 2 =
        // 194.
        const Real solid = w * w - 2 * c * c;
        return type->hollow ? solid - voidArea : solid;
    }
    case PrestressOutline::Octagon: return type->hollow ? octagon - voidArea : octagon;
    case PrestressOutline::None: return std::nullopt;
    }
    return std::nullopt;
}

// Starts from a fresh result, so a refusal carries no areas, forces or labels from the steps
// already done.
PrestressResult Refused(std::string text)
{
    PrestressResult result;
    result.status = PrestressStatus::Refused;
    result.error = std::move(text);
    return result;
}

} // namespace

const char* const PrestressingAdvice =
    "Conventional practice is to tension prestress reinforcement to 70% of yield during fabrication. \r\r"
    "Percentage of loss of prestress depend on many factors, including elastic losses, materials, creep, curing "
    "conditions, etc. \r\r"
    "Designing engineers must check with suppliers of piles to learn what value for loss of prestress to use when "
    "analyzing prestressed piles. \r\r"
    "The usual range of prestress after losses is 600 to 1,200 psi (4,140 to 8,270 kPa).\r\r"
    "The Compute Prestress button on this page will compute the prestressing force, and prestress after losses based "
    "on the selected strand/bar type, size, and input value for Fraction of Loss of Prestress. ";

PrestressInput PrestressInputOf(const SectionRec& s, int units)
{
    PrestressInput in;
    in.units = units;
    in.sectionType = s.i_SectionType;
    in.autoPositionStrands = s.b_AutoPositionStrands;
    in.strandCover = s.SectStrandCover;
    in.diameter = s.SectWidthDiameter;
    in.width = s.SectRectWidth;
    in.chamfer = s.SectChamfer;
    in.voidDiameter = s.SectCoreVoidDiameter;
    in.family = s.i_StrandFamilyType;
    in.sizeItem = s.i_StrandSizeNdxInFamily;
    in.numStrands = s.i_SectNumStrands;
    in.inputForce = s.SectPrestressForce;
    in.loss = s.SectPrestressLoss;
    in.useInputForce = s.b_UsingInputPrestressingForce;
    return in;
}

std::string FormatWhole(Real value, int precision)
{
    // The rounded value decides the form: with precision 6, 999999.6 becomes 1000000, which has
    // seven digits and goes to the general format. That format gets the unrounded value and does
    // its own rounding.
    const Real rounded = std::round(value);
    const Real magnitude = std::fabs(rounded);
    if (magnitude >= std::pow(10.0L, precision))
        return FormatGeneral(value, precision);
    return FormatFixed(rounded, 0);
}

// Reads the same table and factors as ComputePrestress, so for the same input both arrive at the
// same total.
std::optional<Real> TotalForce70(int units, int family, int sizeItem, Real numStrands)
{
    const StrandRow* row = RowOf(family, sizeItem);
    if (!row)
        return std::nullopt;
    return numStrands * row->force70 * FactorsOf(units).force;
}

std::string ForceChoiceQuestion(Real inputForce, Real totalForce70)
{
    // The user's force with the digits it has; the computed one as whole units.
    return "Replace " + FormatFixedKeepingValue(inputForce, 0) + " with " + FormatWhole(totalForce70, 7) +
           " in the prestress computations?\r\r"
           "Press Yes to use the 70% prestress level in computations of prestress after losses.\r\r"
           "Press No to use the input prestress force in computations of prestress after losses.";
}

// Example in customary units: a 14 in solid square without chamfer and 8 strands of family 2, item
// 2, has a net area of 196 - 8 * 0.153 = 194.776 and a force of 8 * 32130 = 257040 lb. With a loss
// of 0.15 the prestress is 0.85 * 257040 / 194.776, about 1122 psi, which is OK.
PrestressResult ComputePrestress(const PrestressInput& in)
{
    const UnitFactors f = FactorsOf(in.units);
    // The cover matters only when strands are positioned automatically. Here and below, the
    // negated comparison also refuses a NaN, which a plain <= 0 would let through.
    if (in.autoPositionStrands && !(in.strandCover > 0))
        return Refused("The strand cover is less than or equal to zero. Please check the strand cover dimension.");
    const std::optional<Real> gross = GrossArea(in);
    if (!gross)
        return {};
    if (!(*gross > 0))
        return Refused("Computed cross-sectional area of pile is zero. Please check the pile dimensions.");
    // A family outside the table means no reinforcement was chosen, so the result stays Skipped.
    // Testing it before RowOf keeps that case apart from a missing size, which is refused with a
    // message.
    if (in.family < 0 || in.family > 5)
        return {};
    const StrandRow* row = RowOf(in.family, in.sizeItem);
    if (!row)
        return Refused(std::string("The strand size could not be determined. Please check the selected ") +
                       (in.family <= 2 ? "strand" : "bar") + " size.");
    PrestressResult r;
    r.grossArea = *gross;
    r.force70 = row->force70 * f.force;
    // In SI the strand area becomes square millimetres, matching a gross area computed from
    // millimetre dimensions, so the two can be subtracted below.
    r.strandArea = row->area * f.area;
    r.totalStrandArea = in.numStrands * r.strandArea;
    if (!(r.totalStrandArea > 0))
        return Refused("The reinforcement area could not be computed. Please check all selected reinforcement data.");
    r.netArea = r.grossArea - r.totalStrandArea;
    // Square millimetres become square metres, so that kN divided by the area gives kPa. Only the
    // net area changes unit; the gross and strand areas stay in square millimetres.
    if (in.units == SiUnits)
        r.netArea /= 1e6L;
    if (!(r.netArea > 0))
        return Refused("The gross area of the pile is less than or equal to zero. Please check the pile dimensions and "
                       "all reinforcement data.");
    r.status = PrestressStatus::Computed;
    r.totalForce70 = in.numStrands * r.force70;
    // The input force is a total for the section and is used without conversion. The total 70 %
    // force is stored in either case.
    if (in.useInputForce) {
        r.forceUsed = in.inputForce;
        r.totalForceLabel = "Input Prestressing Force = " + FormatFixedKeepingValue(r.forceUsed, 0) + f.forceWord;
    } else {
        r.forceUsed = r.totalForce70;
        r.totalForceLabel = "70% Prestressing Force = " + FormatWhole(r.forceUsed, 7) + f.forceWord;
    }
    r.force70Label = "70% Breaking Force/Strand = " + FormatWhole(r.force70, 6) + f.forceWord;
    r.forceUsedLabel = "Force Used in Computations = " + FormatWhole(r.forceUsed, 6) + f.forceWord;
    // The loss is a fraction, not a percentage: 0.15 keeps 85 % of the force.
    r.prestress = (1 - in.loss) * r.forceUsed / r.netArea;
    r.prestressLabel = "Prestress After Losses = " + FormatWhole(r.prestress, 6) + f.stressWord;
    // The limits are defined in psi and scaled, giving about 4137 and 8274 kPa in SI. Both ends of
    // the range count as acceptable.
    if (r.prestress < 600 * f.stress) {
        r.verdict = PrestressVerdict::TooLow;
        r.verdictLabel = "Too Low";
    } else if (r.prestress > 1200 * f.stress) {
        r.verdict = PrestressVerdict::TooHigh;
        r.verdictLabel = "Too high";
    } else {
        // The verdict itself already defaults to Ok, so only its text is set.
        r.verdictLabel = "OK";
    }
    // A missing loss does not stop the computation: the result stays Computed and the warning goes
    // along with it.
    if (!(in.loss > 0))
        r.lossWarning = "The fraction of losses is less than or equal to zero.\r\r"
                        "The computed level of prestress may be in error.\r\r"
                        "The typical values for Fraction of Losses range from 0.10 to 0.20.\r\r"
                        "Please verify the input value for fraction of losses.";
    return r;
}

/*
 * Writes the LRFD summary report as plain text in fixed-width columns. It first totals the
 * unfactored loads by load type, then lists each load combination with its resistance factors,
 * load factors and factored loads, and repeats the factored loads in one table. With a nonzero
 * pile batter a last table gives them as shear and axial force. FactoredLoadsOf and
 * BatteredLoadsOf do the arithmetic, and the small helpers above them format and align the
 * numbers. The factored loads are computed once per combination and kept for the later tables.
 */
#include "app/LrfdSummaryReport.h"

#include "app/FileNames.h"
#include "components/numbers/NumberText.h"
#include "model/LrfdLoadTypes.h"
#include "platform/DecimalSeparator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Indexed by load type minus 1, so the order must follow the load type numbers. The labels are
// padded to one width because the number columns start right after them.
constexpr std::array<const char*, LrfdLoadTypeCount> rowLabels{
    "Dead Loads  (DL) ", "Live Loads  (LL) ", "Earthquake  (EQ) ", "Impact Load (IM) ", "Wind Loads  (W)  ",
    "Water Loads (HW) ", "Ice Loads   (Ice)", "Horiz. Soil (Hs) ", "Live Roof   (Lr) ", "Rain Load   (Rn) ",
    "Snow Load   (Sn) ", "Temperature (Tm) ", "Special     (Sp) "};

// Longer text is returned whole, so a wide number shifts the rest of its line instead of losing
// digits.
std::string PadLeft(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The value with 2 decimals and thousands separators in the user's format, or in exponent notation with
// `precision` significant digits when its integer part needs more digits than that.
std::string Number(Real value, int precision)
{
    // Caps the digits at 18, so the callers that pass 24 get 18.
    precision = std::min(precision, 18);
    const char separator = DecimalSeparator();
    // The thousands separator is whichever of comma and point is not the decimal separator, so the
    // two cannot be confused.
    const char thousands = separator == ',' ? '.' : ',';
    const Real magnitude = std::fabs(value);
    // The test for 1 or more keeps zero out of log10 and lets small values use the fixed form.
    // With precision 12, a value of 1e12 has 13 integer digits and goes to exponent notation.
    if (magnitude >= 1 && std::floor(std::log10(magnitude)) + 1 > precision)
        return FormatGeneral(value, precision, separator);
    const std::string fixed = FormatFixed(value, 2, separator);
    // A minus sign is copied first and left out of the digit count; otherwise -123456 would be
    // grouped as if it had seven digits.
    const std::size_t start = fixed[0] == '-' ? 1 : 0;
    const std::size_t point = fixed.find(separator);
    std::string grouped = fixed.substr(0, start);
    const std::string digits = fixed.substr(start, point - start);
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // A separator goes before a digit when the number of digits left, this one included, is a
        // multiple of three. For 1234567 that is at k = 1 with 6 left and at k = 4 with 3 left,
        // which gives 1,234,567.
        if (k > 0 && (digits.size() - k) % 3 == 0)
            grouped += thousands;
        grouped += digits[k];
    }
    return grouped + fixed.substr(point);
}

std::string Fixed(Real value, std::size_t width, int decimals) { return PadLeft(FormatFixed(value, decimals), width); }
// A value of the user's input: the fixed form where it shows the value, else the value's own digits.
std::string Given(Real value, std::size_t width, int decimals)
{
    return PadLeft(FormatFixedKeepingValue(value, decimals), width);
}
std::string Int(long long value, std::size_t width = 0) { return PadLeft(std::to_string(value), width); }

// A resistance factor of 0 or less stands for the default the engine uses.
Real ShownResistanceFactor(Real factor) { return factor > 0 ? factor : 0.75L; }

// Collects the report. Each call appends one line with a CRLF ending, and a call without an
// argument appends an empty line.
class ReportLines {
public:
    void operator()(const std::string& line = {}) { text_ += line + "\r\n"; }
    std::string Text() const { return text_; }

private:
    std::string text_;
};

} // namespace

// Multiplies each load by the combination's factor for its type and adds up the products. A dead
// load of 100 with factor 1.25 and a live load of 50 with factor 1.75 give 125 + 87.5 = 212.5.
// Several loads of one type share that type's factor, and with no loads the sums are those of a
// new FactoredLoads.
FactoredLoads FactoredLoadsOf(const LrfdComboRow& combo, const std::vector<LrfdLoadRow>& loads)
{
    FactoredLoads sum;
    for (const LrfdLoadRow& load : loads) {
        // The type is an index into the factors, so a row whose type is outside the known range
        // has to be left out before the lookup.
        if (load.loadType < 1 || load.loadType > LrfdLoadTypeCount)
            continue;
        const Real factor = combo.factors[static_cast<std::size_t>(load.loadType - 1)];
        sum.horizontal += factor * load.horizontal;
        sum.vertical += factor * load.vertical;
        sum.moment += factor * load.moment;
    }
    return sum;
}

// Rotates the horizontal and vertical forces into the pile's axes; the moment is not affected by
// the rotation. With a batter of 30 degrees, a horizontal force of 100 and no vertical force, the
// shear is 0.866 * 100 = 86.6 and the axial force is -0.5 * 100 = -50.
BatteredLoads BatteredLoadsOf(const FactoredLoads& loads, Real batterDegrees)
{
    const Real angle = batterDegrees * std::numbers::pi_v<Real> / 180;
    const Real c = std::cos(angle);
    const Real s = std::sin(angle);
    return {c * loads.horizontal + s * loads.vertical, -s * loads.horizontal + c * loads.vertical};
}

std::string LrfdSummaryReportText(const std::vector<LrfdLoadRow>& loads, const std::vector<LrfdComboRow>& combos,
                                  Real batterDegrees)
{
    // The braces start totals and counts at zero, so a type without loads still prints a row of
    // zeros.
    std::array<FactoredLoads, LrfdLoadTypeCount> sums{};
    std::array<int, LrfdLoadTypeCount> counts{};
    for (const LrfdLoadRow& load : loads) {
        // The same range test as in FactoredLoadsOf, so the unfactored totals and the factored
        // loads rest on the same rows. The number of load cases printed below is the size of the
        // whole list, with no such test.
        if (load.loadType < 1 || load.loadType > LrfdLoadTypeCount)
            continue;
        const auto k = static_cast<std::size_t>(load.loadType - 1);
        sums[k].horizontal += load.horizontal;
        sums[k].vertical += load.vertical;
        sums[k].moment += load.moment;
        ++counts[k];
    }

    ReportLines line;
    line("Summary of Unfactored Loadings for LRFD Analyses");
    line("================================================");
    line();
    line("Number of Defined Unfactored Load Cases = " + Int(static_cast<long long>(loads.size())));
    line();
    line("The following table presents the totals of all unfactored loads for each load type.");
    line();
    line("   Load Case           Horiz. Force            Moment                Axial Force            Number");
    line("----------------       ------------      ------------------      ------------------      ------------");
    // The columns are horizontal force, moment, axial force and count, which is not the order in
    // which the sums are built above. The widths must fit the heading lines.
    for (std::size_t k = 0; k < rowLabels.size(); ++k)
        line(std::string(rowLabels[k]) + PadLeft(Number(sums[k].horizontal, 12), 18) +
             PadLeft(Number(sums[k].moment, 18), 24) + PadLeft(Number(sums[k].vertical, 18), 24) + Int(counts[k], 12));
    line();
    line();

    line("Load and Resistance Factors and Factored Loads for LRFD Analyses");
    line("================================================================");
    line();
    line("Number of Factored Load Combinations = " + Int(static_cast<long long>(combos.size())));
    line();
    // Gets one entry per combination, in the same order, so factored[i] belongs to combos[i] in
    // both tables further down.
    std::vector<FactoredLoads> factored;
    for (std::size_t i = 0; i < combos.size(); ++i) {
        const LrfdComboRow& combo = combos[i];
        line("Load Combination No. " + Int(static_cast<long long>(i) + 1));
        line("-----------------------");
        line("Load Combination Name = " + combo.name);
        line();
        // Shows the factor in effect: a combination that stores 0 is printed with 0.75.
        line("Structural Resistance Factor for Flexure = " + Given(ShownResistanceFactor(combo.momentResistanceFactor), 4, 2));
        line("Structural Resistance Factor for Shear   = " + Given(ShownResistanceFactor(combo.shearResistanceFactor), 4, 2));
        line();
        std::string terms = "Factored Load = ";
        for (std::size_t k = 0; k < LrfdLoadTypeShortNames.size(); ++k) {
            const Real factor = combo.factors[k];
            if (factor <= 0)
                continue;
            if (k > 0)
                terms += " + ";
            terms += Given(factor, 4, 2) + "*" + LrfdLoadTypeShortNames[k];
        }
        line(terms);
        line();
        factored.push_back(FactoredLoadsOf(combo, loads));
        line("Factored Horizontal Force = " + Number(factored.back().horizontal, 24));
        line("Factored Vertical Force   = " + Number(factored.back().vertical, 24));
        line("Factored Moment           = " + Number(factored.back().moment, 24));
        line();
    }
    line();

    line("Totals of Factored Loads by Load Combination");
    line("============================================");
    line();
    line();
    line("     Load             Factored          Factored             Factored");
    line("  Combination       Horiz. Force         Moment           Vertical Force                   Load Combination Name");
    line("----------------   ---------------   ---------------   --------------------   -----------------------------------------------");
    // Uses plain fixed numbers with 2 decimals and no thousands separators, unlike the
    // per-combination lines above.
    for (std::size_t i = 0; i < combos.size(); ++i)
        line(Int(static_cast<long long>(i) + 1, 10) + Fixed(factored[i].horizontal, 23, 2) +
             Fixed(factored[i].moment, 16, 2) + Fixed(factored[i].vertical, 20, 2) + std::string(9, ' ') +
             combos[i].name);
    // For a vertical pile the transformed loads would equal the factored ones, so the report ends
    // here.
    if (batterDegrees == 0)
        return line.Text();

    // Used only for printing the matrix. The table below gets its values from BatteredLoadsOf, so
    // a change to the angle or its sign has to be made in both places.
    const Real angle = batterDegrees * std::numbers::pi_v<Real> / 180;
    const Real c = std::cos(angle);
    const Real s = std::sin(angle);
    line();
    line();
    line("Factored Loads Transformed for Pile Batter by Load Combination");
    line("==============================================================");
    line();
    line("Horizontal and vertical loads are tranformed into shear and axial loads");
    line("using the following:");
    line();
    line("Pile Batter = " + Given(batterDegrees, 7, 3) + " degrees");
    line();
    line("Transformation Matrix and Equations:");
    line();
    line("   T(1,1) =  Cos(batter) = " + Fixed(c, 8, 4) + "     T(1,2) = Sin(batter) = " + Fixed(s, 8, 4));
    line("   T(2,1) = -Sin(batter) = " + Fixed(-s, 8, 4) + "     T(2,2) = Cos(batter) = " + Fixed(c, 8, 4));
    line();
    // These printed equations describe what BatteredLoadsOf computes and must change with it.
    line("   Shear Force = T(1,1)*Horiz. Force + T(1,2)*Vertical Force");
    line("   Axial Force = T(2,1)*Horiz. Force + T(2,2)*Vertical Force");
    line();
    line("     Load             Factored          Factored          Factored");
    line("  Combination        Shear Force         Moment          Axial Force                   Load Combination Name");
    line("----------------   ---------------   ---------------   ---------------   -----------------------------------------------");
    // The moment is taken straight from the factored loads, and only shear and axial force come
    // from the rotation.
    for (std::size_t i = 0; i < combos.size(); ++i) {
        const BatteredLoads battered = BatteredLoadsOf(factored[i], batterDegrees);
        line(Int(static_cast<long long>(i) + 1, 8) + std::string(8, ' ') + Fixed(battered.shear, 18, 2) +
             Fixed(factored[i].moment, 18, 2) + Fixed(battered.axial, 18, 2) + std::string(9, ' ') + combos[i].name);
    }
    return line.Text();
}

// The report takes the input file's name and differs from it only in the extension.
std::string LrfdSummaryReportName(const std::string& inputFile)
{
    return ChangeFileExt(inputFile, ".LRFD_Summary_Report");
}

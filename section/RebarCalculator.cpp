/*
 * Builds the text table of bar counts and sizes that fit a round shaft, together with the item
 * lists for its percentage choices. The table builder turns list positions back into numbers by
 * formulas of its own, so the list functions and those formulas must change together. It picks a
 * bar family from the unit system, derives spacing and steel limits, then tries each bundle count
 * against each bar size. A row appears only when at least one size passes. SI input arrives in
 * millimetres and is computed in metres, the unit of the metric bar tables.
 */
#include "section/RebarCalculator.h"

#include "components/numbers/NumberText.h"
#include "model/UnitSystem.h"

#include <cmath>
#include <algorithm>
#include <numbers>

namespace {

// The order of bars within a family is the column order of the printed table, and the largest
// sizes come last because three-bar bundles drop the tail.
struct CalculatorBar {
    const char* name;
    // Inches and square inches for the US family, metres and square metres for the others.
    Real diameter;
    Real area;
};

constexpr CalculatorBar UsBars[] = {
    {"#3", 0.375L, 0.11L},  {"#4", 0.5L, 0.2L},    {"#5", 0.625L, 0.31L},  {"#6", 0.75L, 0.44L},
    {"#7", 0.875L, 0.6L},   {"#8", 1.0L, 0.79L},   {"#9", 1.128L, 1.0L},   {"#10", 1.27L, 1.27L},
    {"#11", 1.41L, 1.56L},  {"#14", 1.693L, 2.25L}, {"#18", 2.257L, 4.0L},
};
constexpr CalculatorBar SiBars[] = {
    {"10M", 0.0113L, 100e-6L}, {"15M", 0.0160L, 200e-6L}, {"20M", 0.0195L, 300e-6L},  {"25M", 0.0252L, 500e-6L},
    {"30M", 0.0299L, 700e-6L}, {"35M", 0.0357L, 1000e-6L}, {"45M", 0.0437L, 1500e-6L}, {"55M", 0.0564L, 2500e-6L},
};
constexpr CalculatorBar CebBars[] = {
    {"6mm", 0.006L, 28e-6L},   {"8mm", 0.008L, 50e-6L},   {"10mm", 0.010L, 79e-6L},  {"12mm", 0.012L, 113e-6L},
    {"14mm", 0.014L, 154e-6L}, {"16mm", 0.016L, 201e-6L}, {"20mm", 0.020L, 314e-6L}, {"25mm", 0.025L, 491e-6L},
    {"32mm", 0.032L, 804e-6L}, {"40mm", 0.040L, 1256e-6L},
};

enum class Family { Us, Si, Ceb };

// The count and the size heading are written by hand, so adding or moving a bar means changing the
// array, the count and both heading strings together.
struct FamilyTable {
    const CalculatorBar* bars;
    int count;
    const char* title;
    const char* sizes;
    const char* rule;
};

FamilyTable TableOf(Family family)
{
    switch (family) {
    case Family::Si:
        return {SiBars, 8, "Acceptable Single Bar Size and Number Combinations for SI Standard Bars",
                "Bar Sizes-->  10M   15M   20M   25M   30M   35M   45M*  55M*",
                "Bars Bundles ----- ----- ----- ----- ----- ----- ----- -----"};
    case Family::Ceb:
        return {CebBars, 10, "Acceptable Single Bar Size and Number Combinations for European Bars",
                "Bar Sizes-->  6mm   8mm   10mm  12mm  14mm  16mm  20mm  25mm  32mm  40mm",
                "Bars Bundles ----- ----- ----- ----- ----- ----- ----- ----- ----- -----"};
    case Family::Us: break;
    }
    return {UsBars, 11, "Acceptable Single Bar Size and Number Combinations for US Standard Bars",
            "Bar Sizes-->  #3    #4    #5    #6    #7    #8    #9    #10   #11   #14*  #18*",
            "Bars Bundles ----- ----- ----- ----- ----- ----- ----- ----- ----- ----- -----"};
}

// Longer text is returned whole rather than cut, which also keeps the unsigned subtraction from
// wrapping round.
std::string RightAligned(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The item of a group, or the group's fallback when nothing is chosen.
int ItemOr(int item, int count, int fallback)
{
    return item >= 0 && item < count ? item : fallback;
}

// Each value is computed from the first one instead of by repeated adding, so rounding errors do
// not build up along the list.
std::vector<std::string> Steps(Real first, Real step, int count, int decimals, const char* suffix)
{
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.push_back(FormatFixed(first + step * i, decimals) + suffix);
    return items;
}

} // namespace

std::vector<std::string> MinimumPercentageItems()
{
    std::vector<std::string> items{"Select a Minimum Value"};
    for (const std::string& item : Steps(0.50L, 0.05L, 10, 2, " %"))
        items.push_back(item);
    items.emplace_back("1.00%");
    return items;
}

// After the prompt, items 1 to 10 run from 3.5 to 8.0, matching 3.0 + 0.5 * item in the table
// builder.
std::vector<std::string> MaximumPercentageItems()
{
    std::vector<std::string> items{"Select a Maximum"};
    for (const std::string& item : Steps(3.5L, 0.5L, 10, 1, " %"))
        items.push_back(item);
    return items;
}

// There is no prompt here, so item 0 is already a value: 0.50, rising to 6.00 at item 22.
std::vector<std::string> TargetPercentageItems() { return Steps(0.50L, 0.25L, 23, 2, " %"); }

std::vector<std::string> TolerancePercentageItems() { return Steps(0.05L, 0.05L, 10, 2, " %"); }

RebarCombinationTable BuildRebarCombinationTable(const RebarCalculatorInputs& in, const RebarCalculatorOptions& o,
                                                 char separator)
{
    RebarCombinationTable out;
    const bool us = in.units == USCSUnits;
    const bool si = in.units == SIUnits;
    const Family family = si ? (o.useCebBars ? Family::Ceb : Family::Si) : Family::Us;
    const FamilyTable table = TableOf(family);

    // Items 0 to 2 stand for one to three bars per bundle, and no choice counts as single bars.
    const int barsPerBundle = ItemOr(o.bundleItem, 3, 0) + 1;
    // The clear gap loses half a bar on each side for single bars, one diameter in all; bundles
    // are charged two diameters.
    const Real deduction = barsPerBundle == 1 ? 1 : 2;
    // Each limit allows at most 300 bars in total, whatever the bundle size.
    const int maxBundles = barsPerBundle == 1 ? 300 : barsPerBundle == 2 ? 150 : 100;
    // Three-bar bundles leave out the two largest US and SI sizes; the European family keeps all ten.
    const int sizes = barsPerBundle == 3 && family != Family::Ceb ? table.count - 2 : table.count;

    const Real diameterFactor = ItemOr(o.diameterSpacingItem, 2, 1) == 0 ? 1.5L : 2.0L;
    constexpr Real AggregateFactors[] = {4, 5, 7.5L};
    constexpr Real AbsoluteLimits[] = {2, 4, 5};
    // Shaft, cover and aggregate are scaled from millimetres in SI. The absolute limits are inches
    // in the list, so they need the separate factor 0.0254.
    const Real toMetres = si ? 0.001L : 1;
    const Real aggregateLimit = AggregateFactors[ItemOr(o.aggregateItem, 3, 1)] * in.maxAggregate * toMetres;
    const Real absoluteLimit = AbsoluteLimits[ItemOr(o.absoluteSpacingItem, 3, 2)] * (si ? 0.0254L : 1);

    Real minimum = 0, maximum = 0;
    // Item 2 with tolerance item 1 means 1.00 % plus or minus 0.10 %, so steel from 0.90 % to 1.10
    // % is accepted. Limits are kept as fractions, and multiplied by 100 only for display.
    if (o.targetMethod) {
        const Real target = (0.5L + 0.25L * o.targetItem) / 100;
        const Real tolerance = (0.05L + 0.05L * o.toleranceItem) / 100;
        minimum = target - tolerance;
        maximum = target + tolerance;
        out.minimumLabel = "Minimum Steel = " + FormatFixed(minimum * 100, 2, separator) + "%";
        out.maximumLabel = "Maximum Steel = " + FormatFixed(maximum * 100, 2, separator) + "%";
    } else {
        // With the prompts still selected, item 0 in both lists, the range is 0.45 % to 3.0 %.
        minimum = (0.45L + 0.05L * o.minimumItem) / 100;
        maximum = (3.0L + 0.5L * o.maximumItem) / 100;
    }

    out.cebChoiceVisible = si;
    if (us || si) {
        out.lines = {table.title, table.sizes, table.rule};
        const char* unit = us ? " in." : " mm";
        // The section's own values, which the decimals may round.
        out.diameterLabel =
            "Shaft Diameter = " + FormatFixedKeepingValue(in.shaftDiameter, us ? 2 : 1, separator) + unit;
        out.aggregateLabel =
            "Maximum Coarse Aggregate Size = " + FormatFixedKeepingValue(in.maxAggregate, us ? 3 : 1, separator) + unit;
        out.coverLabel = "Concrete Cover Thickness = " + FormatFixedKeepingValue(in.cover, us ? 3 : 1, separator) + unit;
    }

    const Real diameter = in.shaftDiameter * toMetres;
    const Real cover = in.cover * toMetres;
    const Real grossArea = std::numbers::pi_v<Real> * diameter * diameter / 4;
    // The SI area is held in square metres and shown in square millimetres, hence the factor 1e6.
    out.areaLabel = "Area = " + FormatFixed(si ? grossArea * 1e6L : grossArea, 2, separator) + (us ? " sq. in." : " sq. mm");

    for (int n = 8; n <= maxBundles; ++n) {
        const Real theta = 2 * std::numbers::pi_v<Real> / n;
        std::string columns;
        bool accepted = false;
        for (int k = 0; k < sizes; ++k) {
            const CalculatorBar& bar = table.bars[k];
            // Diameter of the circle through the bar centres. Cover too thick for the shaft makes
            // it negative, and with it the spacing, so such a size is never accepted.
            const Real cage = diameter - 2 * cover - bar.diameter;
            const Real ratio = n * barsPerBundle * bar.area / grossArea;
            // The strictest of the three spacing rules governs.
            const Real limit = std::max({diameterFactor * bar.diameter, aggregateLimit, absoluteLimit});
            // The chord between neighbouring centres, less the steel. A 36 in shaft with 3 in
            // cover and 12 single #8 bars has a cage of 29, a chord of 29 * sin(15°) = 7.51 and a
            // spacing of 6.51, which passes a 5 in limit; its steel ratio is 12 * 0.79 / 1017.88 =
            // 0.93 %.
            const Real spacing = cage * std::sin(theta / 2) - deduction * bar.diameter;
            // Spacing must exceed its limit, while a steel ratio exactly on either bound is
            // accepted.
            if (spacing > limit && ratio >= minimum && ratio <= maximum) {
                columns += FormatFixed(ratio * 100, 2, separator) + "% ";
                accepted = true;
            } else {
                // Six characters, as wide as a percentage such as "0.93% ", so the following
                // columns keep their place.
                columns += "   -  ";
            }
        }
        if (accepted)
            out.lines.push_back(RightAligned(std::to_string(n * barsPerBundle), 3) + RightAligned(std::to_string(n), 7) + "  " +
                                columns);
    }
    // Added whatever the bundle size, even when no combination was accepted.
    out.lines.emplace_back("* Many design codes do not permit this bar size being used in a three-bar bundle.");
    return out;
}

#include "model/RebarTables.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int UscsUnits = 1;
constexpr int SiUnits = 2;
constexpr int LastUsBar = 11;
constexpr int LastSeriesBar = 57;
constexpr int FirstPlainBar = 58;

constexpr Real MetresPerInch = 0.0254L;
constexpr Real InchesPerMetre = 1.0L / MetresPerInch;
// Plain bars are steel of 7840 kg per cubic metre.
constexpr Real SteelDensity = 7840.0L;

struct SeriesBar {
    const char* name;
    Real diameter;
    Real area;
    Real unitWeight;
};

// Bars 1..57: the US series in inches, the others in metres.
constexpr SeriesBar SeriesBars[LastSeriesBar] = {
    {"US Std. #3", 0.375L, 0.11L, 0.376L},
    {"US Std. #4", 0.5L, 0.2L, 0.668L},
    {"US Std. #5", 0.625L, 0.31L, 1.043L},
    {"US Std. #6", 0.75L, 0.44L, 1.502L},
    {"US Std. #7", 0.875L, 0.6L, 2.044L},
    {"US Std. #8", 1.0L, 0.79L, 2.67L},
    {"US Std. #9", 1.128L, 1.0L, 3.4L},
    {"US Std. #10", 1.27L, 1.27L, 4.303L},
    {"US Std. #11", 1.41L, 1.56L, 5.313L},
    {"US Std. #14", 1.693L, 2.25L, 7.65L},
    {"US Std. #18", 2.257L, 4.0L, 13.6L},
    {"SI Std. 10M", 0.0113L, 0.0001L, 0.784L},
    {"SI Std. 15M", 0.016L, 0.0002L, 1.568L},
    {"SI Std. 20M", 0.0195L, 0.0003L, 2.352L},
    {"SI Std. 25M", 0.0252L, 0.0005L, 3.92L},
    {"SI Std. 30M", 0.0299L, 0.0007L, 5.488L},
    {"SI Std. 35M", 0.0357L, 0.001L, 7.84L},
    {"SI Std. 45M", 0.0437L, 0.0015L, 11.76L},
    {"SI Std. 55M", 0.0564L, 0.0025L, 19.6L},
    {"CEB 6 mm", 0.006L, 2.8e-05L, 0.22L},
    {"CEB 8 mm", 0.008L, 5e-05L, 0.392L},
    {"CEB 10 mm", 0.01L, 7.9e-05L, 0.619L},
    {"CEB 12 mm", 0.012L, 0.000113L, 0.886L},
    {"CEB 14 mm", 0.014L, 0.000154L, 1.207L},
    {"CEB 16 mm", 0.016L, 0.000201L, 1.578L},
    {"CEB 20 mm", 0.02L, 0.000314L, 2.462L},
    {"CEB 25 mm", 0.025L, 0.000491L, 3.849L},
    {"CEB 32 mm", 0.032L, 0.000804L, 6.303L},
    {"CEB 40 mm", 0.04L, 0.001256L, 9.847L},
    {"JD 6", 0.00635L, 3.167e-05L, 0.248L},
    {"JD 8", 0.008L, 5e-05L, 0.392L},
    {"JD 10", 0.00953L, 7.133e-05L, 0.559L},
    {"JD 13", 0.0127L, 0.0001267L, 0.993L},
    {"JD 16", 0.0159L, 0.0001986L, 1.557L},
    {"JD 19", 0.0191L, 0.0002865L, 2.246L},
    {"JD 22", 0.0222L, 0.0003871L, 3.035L},
    {"JD 25", 0.0254L, 0.0005067L, 3.973L},
    {"JD 29", 0.0286L, 0.0006424L, 5.036L},
    {"JD 32", 0.0318L, 0.0007942L, 6.227L},
    {"JD 35", 0.0349L, 0.0009566L, 7.5L},
    {"JD 38", 0.0382L, 0.00114L, 8.938L},
    {"JD 41", 0.0413L, 0.00134L, 10.506L},
    {"AS12", 0.012L, 0.000113L, 0.888L},
    {"AS16", 0.016L, 0.000201L, 1.58L},
    {"AS20", 0.02L, 0.000314L, 2.47L},
    {"AS24", 0.024L, 0.000452L, 3.55L},
    {"AS28", 0.028L, 0.000616L, 4.83L},
    {"AS32", 0.032L, 0.000804L, 6.31L},
    {"AS36", 0.036L, 0.00102L, 7.99L},
    {"NZ6", 0.006L, 2.83e-05L, 0.222L},
    {"NZ10", 0.01L, 7.85e-05L, 0.617L},
    {"NZ12", 0.012L, 0.000113L, 0.888L},
    {"NZ16", 0.016L, 0.000201L, 1.58L},
    {"NZ20", 0.02L, 0.000314L, 2.47L},
    {"NZ25", 0.025L, 0.000491L, 3.85L},
    {"NZ32", 0.032L, 0.000804L, 6.31L},
    {"NZ40", 0.04L, 0.00126L, 9.86L},
};

// The plain bars 58..148: every whole millimetre from 3 to 90, with the three inch sizes among them.
struct PlainBar {
    Real millimetres;
    std::string name;
};

std::vector<PlainBar> PlainBars()
{
    std::vector<PlainBar> bars;
    for (int mm = 3; mm <= 90; ++mm) {
        bars.push_back({static_cast<Real>(mm), std::to_string(mm) + " mm"});
        if (mm == 63)
            bars.push_back({63.5L, "63.5 mm (2.5 in.)"});
        else if (mm == 76)
            bars.push_back({76.2L, "76.2 mm (3.0 in.)"});
        else if (mm == 88)
            bars.push_back({88.9L, "88.9 mm (3.5 in.)"});
    }
    return bars;
}

// Factors from the stored units to the caller's: lengths and areas.
Real LengthFactor(int UnitsFamily, int index)
{
    const bool usBar = index <= LastUsBar;
    if (UnitsFamily == UscsUnits)
        return usBar ? 1.0L : InchesPerMetre;
    if (UnitsFamily == SiUnits)
        return usBar ? 25.4L : 1000.0L;
    return 1.0L;
}

Real AreaFactor(int UnitsFamily, int index)
{
    const bool usBar = index <= LastUsBar;
    if (UnitsFamily == UscsUnits)
        return usBar ? 1.0L : InchesPerMetre * InchesPerMetre;
    if (UnitsFamily == SiUnits)
        return usBar ? 645.16L : 1000000.0L;
    return 1.0L;
}

struct IndexRange {
    int first;
    int last;
};

} // namespace

std::string StandardRebarName(int index)
{
    if (index >= 1 && index <= LastSeriesBar)
        return SeriesBars[index - 1].name;
    if (index < FirstPlainBar || index > LastStandardRebar)
        return {};
    return PlainBars()[static_cast<std::size_t>(index - FirstPlainBar)].name;
}

RebarCatalogue::RebarCatalogue()
{
    for (int i = 1; i <= LastSeriesBar; ++i) {
        diameter_[i] = SeriesBars[i - 1].diameter;
        area_[i] = SeriesBars[i - 1].area;
        unitWeight_[i] = SeriesBars[i - 1].unitWeight;
    }
    int index = FirstPlainBar;
    for (const PlainBar& bar : PlainBars()) {
        const Real d = bar.millimetres / 1000.0L;
        diameter_[index] = d;
        area_[index] = std::numbers::pi_v<Real> * d * d / 4.0L;
        unitWeight_[index] = SteelDensity * area_[index];
        ++index;
    }
}

void RebarCatalogue::GetRebarProperties(int UnitsFamily, int index, Real& diameter, Real& area, Real& unitWeight,
                                        Real& innerDiameter) const
{
    if (index <= 0)
        return;
    diameter = area = unitWeight = innerDiameter = 0;
    if (index > NumRebarSizes)
        return;
    diameter = diameter_[index] * LengthFactor(UnitsFamily, index);
    innerDiameter = innerDiameter_[index] * LengthFactor(UnitsFamily, index);
    area = area_[index] * AreaFactor(UnitsFamily, index);
    // Custom bars carry no weight; bar 148 is a standard bar and keeps its own.
    unitWeight = index >= FirstCustomRebar ? 0 : unitWeight_[index];
}

Real RebarCatalogue::GetAbar(int UnitsFamily, int index) const
{
    if (index < 1 || index > NumRebarSizes)
        return 0;
    return area_[index] * AreaFactor(UnitsFamily, index);
}

void RebarCatalogue::FindRebarIndexByDiameter(int UnitsFamily, int& index, Real diameter) const
{
    // The exact pass skips bars 58 and 59 and reaches into the first custom slots, as the stored files expect.
    constexpr IndexRange exactRanges[] = {{1, LastUsBar}, {LastUsBar + 1, LastSeriesBar}, {60, 150}};
    constexpr IndexRange tolerantRanges[] = {{1, LastUsBar}, {LastUsBar + 1, LastSeriesBar}, {FirstPlainBar, NumRebarSizes}};
    const Real tolerance = UnitsFamily == UscsUnits ? 0.00019L : 0.004826L;
    auto search = [&](const IndexRange(&ranges)[3], auto matches) {
        for (const IndexRange& range : ranges)
            for (int i = range.first; i <= range.last; ++i)
                if (matches(std::fabs(diameter_[i] * LengthFactor(UnitsFamily, i) - diameter))) {
                    index = i;
                    return true;
                }
        return false;
    };
    if (search(exactRanges, [](Real difference) { return difference < 1e-10L; }))
        return;
    search(tolerantRanges, [&](Real difference) { return difference <= tolerance; });
}

void RebarCatalogue::FindRebarIndexByArea(int UnitsFamily, int& index, Real area) const
{
    const Real tolerance = UnitsFamily == UscsUnits ? 3.61e-8L : 2.401e-11L;
    for (int i = 1; i <= NumRebarSizes; ++i) {
        // The SI caller gives square metres here, so SI bars keep their stored unit.
        const Real factor = UnitsFamily != SiUnits ? AreaFactor(UnitsFamily, i)
                            : i <= LastUsBar      ? MetresPerInch * MetresPerInch
                                                  : 1.0L;
        if (std::fabs(area_[i] * factor - area) <= tolerance) {
            index = i;
            return;
        }
    }
}

void RebarCatalogue::LoadCustomBars(int UnitsFamily, const std::vector<CustomRebarSize>& rows)
{
    if (rows.empty())
        return;
    const Real lengthFactor = UnitsFamily == UscsUnits ? MetresPerInch : 1.0L;
    const Real areaFactor = UnitsFamily == UscsUnits ? MetresPerInch * MetresPerInch : 1.0L;
    for (int i = FirstCustomRebar; i <= NumRebarSizes; ++i)
        diameter_[i] = innerDiameter_[i] = area_[i] = 0;
    customBarsInMemory_ = rows.front().area > 0;
    if (!customBarsInMemory_)
        return;
    for (std::size_t r = 0; r < rows.size() && r < static_cast<std::size_t>(MaxCustomRebars); ++r) {
        const int i = FirstCustomRebar + static_cast<int>(r);
        diameter_[i] = rows[r].outerDiameter * lengthFactor;
        innerDiameter_[i] = rows[r].innerDiameter * lengthFactor;
        area_[i] = rows[r].area * areaFactor;
    }
}

RebarCatalogue& ApplicationRebars()
{
    static RebarCatalogue catalogue;
    return catalogue;
}

#include "section/ConcreteCurve.h"

#include "components/numbers/NumberText.h"
#include "model/SectionRec.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

constexpr int SiUnits = 2;
constexpr Real KpaToPsi = 0.145037738L;
constexpr Real PsiToKpa = 6.89475729L;
constexpr int ParabolaPoints = 20;

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

const char* const ConcreteSlumpAdvice =
    "The recommended range for concrete slump varies depending on the drilling method used for construction of the "
    "drilled shaft or bored pile.\r\rThe recommended range of slump for concrete placed under a drilling slurry is 7 to "
    "9 inches (175 to 225 mm) for all conditions. Sufficient set retarder must be included in the concrete to maintain "
    "a minimum slump of 5 inches (125 mm) in the concrete above the bottom of the tremie through out the time required "
    "for placement.\r\rThe recommended slump for concrete placed in the dry into temporary casing is 6 to 8 inches (150 "
    "to 200 mm). In addition, sufficient set retarder must be included to maintain a minimum slump of 5 inches (125 mm) "
    "to permit removal of temporary \rcasing at end of concrete placement.\r\rRecommended slump for concrete placed in "
    "the dry directly into a borehole without temporary casing is 5 to 7 inches (125 to 175 mm).\r\rConcrete placed in "
    "the dry may be placed by free fall as long as the concrete falls to the bottom without bouncing off the rebar cage "
    "or the sides of the borehole or casing.\r\rIt is recommended that all shafts with diameters greater than about 8 "
    "ft or 2.5 m be constructed using concrete with a high slump range (7 to 9 inches or 175 to 225 mm) to permit rapid "
    "placement of concrete. For shafts with diameters greater than 72 inches (1.8 meters), it may be necessary to modify "
    "the concrete mix design and to control the rate of placement to control the heat of hydration and to delay the set "
    "of the concrete during construction if the concrete is placed under slurry or into a temporary casing.";

const char* const ConcreteCurveFilters[6] = {
    "Comma Sep Val: Strain, Stress (*.*)", "Comma Sep Val: Stress, Strain (*.*)", "Tab Sep Val: Strain, Stress (*.*)",
    "Tab Sep Val: Stress, Strain (*.*)",   "Space Sep Val: Strain, Stress (*.*)", "Space Sep Val: Stress, Strain (*.*)"};

std::vector<StrainStress> GeneratedConcreteCurve(Real fpc, int units)
{
    const Real fc = units == SiUnits ? fpc * KpaToPsi : fpc;
    if (!(fc > 0))
        return {};
    const Real ft = 7.5L * std::sqrt(fc), ec = 57000 * std::sqrt(fc);
    const Real e0 = 1.7L * fc / ec, et = ft / ec;
    const Real scale = units == SiUnits ? PsiToKpa : 1;
    std::vector<StrainStress> points{{-et, -ft * scale}, {0, 0}};
    for (int k = 1; k <= ParabolaPoints; ++k) {
        const Real e = k * e0 / ParabolaPoints, r = e / e0;
        points.push_back({e, fc * (2 * r - r * r) * scale});
    }
    points.push_back({0.0038L, 0.85L * fc * scale});
    return points;
}

ConcreteChartData ConcreteChartOf(const SectionRec& s, int units)
{
    ConcreteChartData chart;
    if (s.b_InputConcreteStressStrain) {
        if (s.i_SectConcSSpnts <= 2) {
            chart.error = "Two or fewer points have been entered for the stress-strain curve for concrete.\r\r"
                          "Please enter stress-strain curve data or turn off in Input Stress-Strain Curve Checkbox.";
            return chart;
        }
        for (int i = 1; i <= std::min(s.i_SectConcSSpnts, MaxConcretePoints); ++i)
            chart.points.push_back({s.SectConcStrain[i], s.SectConcStress[i]});
        std::stable_sort(chart.points.begin(), chart.points.end(),
                         [](const StrainStress& a, const StrainStress& b) { return a.strain < b.strain; });
        chart.seriesTitle = "User-input Stress-Strain Curve";
        return chart;
    }
    chart.stressAxisTitle = units == 1 ? "Compressive Stress, psi" : "Compressive Stress, kPa";
    chart.points = GeneratedConcreteCurve(s.SectFpc, units);
    chart.seriesTitle = "Internally Generated Stress-Strain Curve";
    return chart;
}

ConcreteCurveFile ParseConcreteCurveFile(const std::string& text, int filter)
{
    const bool strainFirst = filter % 2 == 1;
    std::istringstream in(text);
    std::string line;
    auto refuse = [](std::string why) { return ConcreteCurveFile{std::move(why), {}}; };
    if (!std::getline(in, line))
        return refuse("The stress-strain curve file is empty.");
    const std::optional<Real> count = ParseReal(Trimmed(line), '.');
    if (!count || *count != std::floor(*count) || *count < 2 || *count > MaxConcretePoints)
        return refuse("The first line of the stress-strain curve file must give the number of points, 2 to " +
                      std::to_string(MaxConcretePoints) + ".");
    const int n = static_cast<int>(*count);
    ConcreteCurveFile file;
    for (int k = 1; k <= n; ++k) {
        if (!std::getline(in, line))
            return refuse("The stress-strain curve file ends after " + std::to_string(k - 1) + " of its " +
                          std::to_string(n) + " points.");
        const auto separator = line.find_first_of("\t ,/");
        std::string first;
        for (char c : line.substr(0, separator))
            if ((c >= '0' && c <= '9') || c == '-' || c == '.' || (strainFirst && (c == 'E' || c == 'e')))
                first += c;
        const std::string rest = separator == std::string::npos ? std::string() : Trimmed(line.substr(separator + 1));
        const std::optional<Real> a = ParseReal(first, '.'), b = ParseReal(rest, '.');
        if (!a || !b)
            return refuse("Line " + std::to_string(k + 1) + " of the stress-strain curve file holds no pair of numbers: \"" +
                          Trimmed(line) + "\".");
        file.points.push_back(strainFirst ? StrainStress{*a, *b} : StrainStress{*b, *a});
    }
    return file;
}

void TakeConcreteCurve(SectionRec& s, const std::vector<StrainStress>& points)
{
    s.i_SectConcSSpnts = static_cast<int>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        s.SectConcStrain[static_cast<int>(i) + 1] = points[i].strain;
        s.SectConcStress[static_cast<int>(i) + 1] = points[i].stress;
    }
}

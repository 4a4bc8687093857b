#pragma once

#include "platform/Real.h"

#include <optional>
#include <string>
#include <vector>

struct SectionRec;

struct StrainStress {
    Real strain = 0;
    Real stress = 0;
    bool operator==(const StrainStress&) const = default;
};

// The curve generated from the compressive strength (psi in customary units, kPa in SI): the cracking
// point, the origin, 20 points of the parabola up to the peak and the crushing point at a strain of
// 0.0038. Empty when the strength is not positive.
std::vector<StrainStress> GeneratedConcreteCurve(Real fpc, int units);

// What the concrete stress-strain chart shows of a section.
struct ConcreteChartData {
    // Shown in a box instead of the chart; the chart keeps what it showed.
    std::optional<std::string> error;
    // The stress axis title, set for the generated curve.
    std::optional<std::string> stressAxisTitle;
    std::string seriesTitle;
    // Sorted by strain; empty when nothing is drawn.
    std::vector<StrainStress> points;
};
ConcreteChartData ConcreteChartOf(const SectionRec& section, int units);

// The six filters of the curve file's open dialog, in order: odd ones put the strain first.
extern const char* const ConcreteCurveFilters[6];

// Reads a curve file: the number of points, then one point a line, the first value ending at a tab, a
// blank, "," or "/". filter is 1 to 6. The curve is complete or nothing: any fault gives the error and
// no points, so the section keeps its old curve.
struct ConcreteCurveFile {
    std::optional<std::string> error;
    std::vector<StrainStress> points;
};
ConcreteCurveFile ParseConcreteCurveFile(const std::string& text, int filter);
// Puts a read curve into the section.
void TakeConcreteCurve(SectionRec& section, const std::vector<StrainStress>& points);

extern const char* const ConcreteSlumpAdvice;

#pragma once

#include "results/ResultChartBuilders.h"

#include <string>

// What the result chart builders share: the start of a chart, the series protocol and the captions
// that differ by unit system.

// A chart with its title, every axis hidden without caption and the legend shown.
ChartDescription NewChart(const std::string& title);

// A line series on horizontal axis `axis`: colour and marker from their indexes, markers as the window
// says, the window's pen width.
ChartSeries& AddSeries(ChartDescription& description, const ChartSources& sources, const std::string& title, ChartAxisId axis,
                       int colourIndex, int markerIndex);

// Shows an axis with its caption.
ChartAxis& ShowAxis(ChartDescription& description, ChartAxisId id, const std::string& caption);

// The caption for the unit system: US, SI, or no units.
std::string ByUnits(int units, const std::string& us, const std::string& si, const std::string& none);

// A value as the series titles write it: fixed-point with two decimals and the user's separator.
std::string TwoDecimals(double value);
// A value of the input with two decimals, or with its own digits where two decimals would round it.
std::string GivenTwoDecimals(double value);
// A thrust level of the results with `decimals` where they give its value, else with the six significant digits
// the engine's report prints it with: a level converted from the other unit system carries more digits than
// anyone gave, and a name or legend would show them all.
std::string ThrustLevelText(Real thrust, int decimals);

/*
 * Works out what a chart shows before anything is drawn: which series count for an axis, the range
 * it covers, its ticks and their texts, a zoomed copy and a table of the points. For an axis the
 * path runs from DataRange through AxisRange and NiceTicks to AxisTicks, whose result TickValues
 * and AxisTickTexts turn into numbers and labels. The functions keep no state between calls; only
 * ChartSeries::Add and ApplyZeroFloor change the object they work on. ApplyZeroFloor judges the
 * data it finds, so it belongs after the points are added and before ticks are taken.
 */
#include "components/charts/ChartDescription.h"

#include "components/numbers/AxisNumbers.h"
#include "components/numbers/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <utility>

void ChartSeries::Add(double x, double y)
{
    // An infinite coordinate would stretch the axis range without end and leave no finite tick
    // step.
    if (std::isfinite(x) && std::isfinite(y))
        Points.push_back({x, y});
}

RgbColour SeriesColor(int index)
{
    // A negative index falls back to black as well, so LineColor is asked for 0 to 99 only.
    if (index < 0 || index > 99)
        return {0, 0, 0};
    return LineColor(index);
}

ChartMarker SeriesMarker(int index)
{
    if (index < 0 || index > 99)
        return ChartMarker::Rectangle;
    return static_cast<ChartMarker>(index % 10);
}

ChartRange DataRange(const ChartDescription& description, ChartAxisId axis)
{
    ChartRange range;
    const bool vertical = axis == ChartAxisId::Left || axis == ChartAxisId::Right;
    for (const ChartSeries& series : description.Series) {
        const bool onRight = series.Axis == ChartAxisId::Right;
        const ChartAxisId horizontal = onRight ? ChartAxisId::Bottom : series.Axis;
        // Skips a series that is not drawn against this axis: one set to Right passes for Right
        // and Bottom and is skipped for Left and Top.
        if (vertical ? onRight != (axis == ChartAxisId::Right) : horizontal != axis)
            continue;
        for (const ChartPoint& point : series.Points) {
            const double v = vertical ? point.y : point.x;
            // The first point sets both ends, so that the initial zeros do not count as data:
            // points at 5 and 8 give 5 to 8, not 0 to 8.
            if (range.Empty) {
                range = {v, v, false};
                continue;
            }
            range.Low = std::min(range.Low, v);
            range.High = std::max(range.High, v);
        }
    }
    return range;
}

ChartRange AxisRange(const ChartDescription& description, ChartAxisId axis)
{
    const ChartAxis& a = description.Axis(axis);
    ChartRange data = DataRange(description, axis);
    if (data.Empty)
        data = {0, 1, true};
    ChartRange range{a.AutoMinimum ? data.Low : a.Minimum, a.AutoMaximum ? data.High : a.Maximum, data.Empty};
    // A fixed end can lie beyond the data, and the automatic end then moves to it: a maximum fixed
    // at 10 with data from 20 to 30 gives 10 to 10, which the widening below makes 9.9 to 10. With
    // both ends fixed the minimum gives way.
    if (range.High < range.Low) {
        if (a.AutoMaximum)
            range.High = range.Low;
        else
            range.Low = range.High;
    }
    // The pad is one percent of the value, or 1 at zero: a single value of 50 between automatic
    // ends gives 50 to 50.5. When only the maximum is fixed, both ends then shift down by the pad,
    // so that the maximum stays as set.
    if (range.High == range.Low) {
        const double pad = range.Low == 0 ? 1 : std::fabs(range.Low) * 0.01;
        if (a.AutoMinimum || !a.AutoMaximum)
            range.High += pad;
        if (a.AutoMinimum && !a.AutoMaximum)
            range.Low -= pad, range.High -= pad;
    }
    return range;
}

void ApplyZeroFloor(ChartDescription& description)
{
    for (ChartAxisId id : {ChartAxisId::Bottom, ChartAxisId::Left}) {
        ChartAxis& axis = description.Axis(id);
        const ChartRange data = DataRange(description, id);
        // An automatic minimum without data counts as 0, so an empty axis is fixed at zero too.
        const double minimum = axis.AutoMinimum ? (data.Empty ? 0 : data.Low) : axis.Minimum;
        if (minimum >= 0) {
            axis.AutoMinimum = false;
            axis.Minimum = 0;
        }
    }
}

namespace {

// Rounds the length of one interval up to 1, 2, 5 or 10 times a power of ten: a span of 34 in 5
// intervals gives 6.8 and so a step of 10. The span must be above zero for the logarithm, which
// NiceTicks sees to.
double NiceStep(double span, int intervals)
{
    const double raw = span / std::max(1, intervals);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / magnitude;
    const double nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    return nice * magnitude;
}

} // namespace

ChartTicks NiceTicks(const ChartRange& range, bool keepLow, bool keepHigh, int wantedIntervals)
{
    double low = range.Low, high = range.High;
    if (!(high > low))
        high = low + 1;
    const double step = NiceStep(high - low, wantedIntervals);
    // An end within a billionth of a step of a multiple counts as lying on it; otherwise rounding
    // noise, as in 10.000000000001 for 10, would add a whole empty step. A range of 3 to 37
    // becomes 0 to 40 in steps of 10.
    const double tolerance = step * 1e-9;
    const double niceLow = keepLow ? low : std::floor((low + tolerance) / step) * step;
    const double niceHigh = keepHigh ? high : std::ceil((high - tolerance) / step) * step;
    ChartTicks ticks;
    ticks.Low = niceLow;
    ticks.High = niceHigh;
    ticks.Step = step;
    // The small addition keeps a quotient such as 3.9999999 from losing its last tick. With a kept
    // end off the steps the last tick falls short of it: 0 to 37 in steps of 10 counts 4 ticks, up
    // to 30.
    ticks.Count = static_cast<int>(std::floor((niceHigh - niceLow) / step + 1e-6)) + 1;
    ticks.Count = std::clamp(ticks.Count, 2, 41);
    return ticks;
}

ChartTicks AxisTicks(const ChartDescription& description, ChartAxisId id)
{
    const ChartAxis& axis = description.Axis(id);
    ChartTicks ticks = NiceTicks(AxisRange(description, id), !axis.AutoMinimum, !axis.AutoMaximum);
    const double interval = axis.TickInterval;
    if (interval > 0 && std::isfinite(interval) && (ticks.High - ticks.Low) / interval <= 100) {
        // Starts again from the unrounded range, since the ends above were rounded to another
        // step: data from 3 to 37 with an interval of 15 ends at 45, not at 40.
        const ChartRange range = AxisRange(description, id);
        const double tolerance = interval * 1e-9;
        ticks.Low = axis.AutoMinimum ? std::floor((range.Low + tolerance) / interval) * interval : range.Low;
        ticks.High = axis.AutoMaximum ? std::ceil((range.High - tolerance) / interval) * interval : range.High;
        if (!(ticks.High > ticks.Low))
            ticks.High = ticks.Low + interval;
        ticks.Step = interval;
        ticks.Count = static_cast<int>(std::floor((ticks.High - ticks.Low) / interval + 1e-6)) + 1;
    }
    return ticks;
}

std::vector<double> TickValues(const ChartTicks& ticks)
{
    std::vector<double> values;
    if (!(ticks.Step > 0) || !std::isfinite(ticks.Step))
        return values;
    const double tolerance = ticks.Step * 1e-9;
    for (int k = 0; k < 1000; ++k) {
        // Multiplying instead of adding step by step keeps rounding errors from piling up. From
        // -0.3 in steps of 0.1 the fourth value still comes out near 5.6e-17, which the test below
        // turns into 0.
        double v = ticks.Low + k * ticks.Step;
        if (v > ticks.High + tolerance)
            break;
        if (std::fabs(v) < tolerance)
            v = 0;
        values.push_back(v);
    }
    return values;
}

namespace {

// The decimals a picture format asks for ('0' after the point) and allows ('0' and '#'); without a format,
// none asked and up to six allowed.
std::pair<int, int> FormatDecimals(const std::string& format)
{
    if (format.empty())
        return {0, 6};
    const std::size_t point = format.find('.');
    if (point == std::string::npos)
        return {0, 0};
    // Each '0' counts in both numbers, so required never exceeds allowed, as std::clamp in
    // LabelDecimals needs. "0.0##" gives 1 and 3.
    int required = 0, allowed = 0;
    for (std::size_t i = point + 1; i < format.size(); ++i) {
        if (format[i] == '0')
            ++required, ++allowed;
        else if (format[i] == '#')
            ++allowed;
    }
    return {required, allowed};
}

} // namespace

int LabelDecimals(const std::string& format, double step)
{
    int needed = 0;
    if (step > 0 && std::isfinite(step)) {
        // Scales the step by ten until it is whole within rounding: 0.25 becomes 2.5 and then 25,
        // so 2 decimals. A step such as a third never gets there and stops at 15, leaving the
        // format's limit to decide.
        double scaled = step;
        while (needed < 15 && std::fabs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, std::fabs(scaled))) {
            scaled *= 10;
            ++needed;
        }
    }
    const auto [required, allowed] = FormatDecimals(format);
    return std::clamp(needed, required, allowed);
}

std::vector<std::string> AxisTickTexts(const ChartAxis& axis, const ChartTicks& ticks, char separator, char group)
{
    const std::vector<double> values = TickValues(ticks);
    if (ExponentLabels(axis, ticks)) {
        std::vector<std::string> texts;
        for (double v : values)
            texts.push_back(ExponentLabel(v));
        return texts;
    }
    const auto [required, allowed] = FormatDecimals(axis.LabelFormat);
    // LabelGroups finds no comma in an empty format, yet an axis without a format is grouped,
    // hence the separate test.
    const bool groups = axis.LabelFormat.empty() || LabelGroups(axis.LabelFormat);
    return AxisNumberTexts(values, required, allowed, separator, groups ? group : '\0');
}

bool ExponentLabels(const ChartAxis& axis, const ChartTicks& ticks)
{
    // The larger end decides for the whole axis, so that its labels share one notation: on an axis
    // from 0 to 200000 the tick at 50000 reads "5E4".
    return axis.CompactLabels && std::max(std::fabs(ticks.Low), std::fabs(ticks.High)) >= 1e5;
}

std::string ExponentLabel(double value)
{
    if (value == 0 || !std::isfinite(value))
        return "0";
    int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    double mantissa = std::round(value / std::pow(10.0, exponent) * 100) / 100;
    // Rounding to two decimals can carry the mantissa up to 10: 999999 gives 9.99999, then 10, and
    // is written "1E6" instead of "10E5".
    if (std::fabs(mantissa) >= 10) {
        mantissa /= 10;
        ++exponent;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", mantissa);
    std::string m = text;
    while (m.back() == '0')
        m.pop_back();
    if (m.back() == '.')
        m.pop_back();
    return m + "E" + std::to_string(exponent);
}

bool LabelGroups(const std::string& format)
{
    return format.substr(0, format.find('.')).find(',') != std::string::npos;
}

ChartDescription ZoomedDescription(const ChartDescription& description, double x0, double x1, double y0, double y1)
{
    ChartDescription zoomed = description;
    for (ChartAxisId id : {ChartAxisId::Left, ChartAxisId::Right, ChartAxisId::Top, ChartAxisId::Bottom}) {
        const ChartAxis& axis = description.Axis(id);
        const bool vertical = id == ChartAxisId::Left || id == ChartAxisId::Right;
        // Fractions of the axis from its minimum.
        double f0 = vertical ? 1 - y1 : x0, f1 = vertical ? 1 - y0 : x1;
        if (axis.Inverted)
            std::tie(f0, f1) = std::pair{1 - f1, 1 - f0};
        const ChartTicks shown = AxisTicks(description, id);
        const double span = shown.High - shown.Low;
        const ChartRange part{shown.Low + std::clamp(f0, 0.0, 1.0) * span, shown.Low + std::clamp(f1, 0.0, 1.0) * span,
                              false};
        if (!(part.High > part.Low))
            continue;
        const ChartTicks ticks = NiceTicks(part, false, false);
        ChartAxis& z = zoomed.Axis(id);
        // With both ends fixed, AxisTicks keeps them as they are; clearing the interval lets it
        // choose a round step for the smaller range.
        z.AutoMinimum = z.AutoMaximum = false;
        z.Minimum = ticks.Low;
        z.Maximum = ticks.High;
        z.TickInterval = 0;
    }
    return zoomed;
}

namespace {

std::string CsvField(const std::string& text)
{
    // Text with a comma, quote or line break would break up the columns or rows, so it is enclosed
    // in quotes and its own quotes are doubled.
    if (text.find_first_of(",\"\n\r") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::string ChartDataCsv(const ChartDescription& description)
{
    // Two header rows: the series titles over their column pairs, then the axis captions.
    std::string titles, captions;
    std::size_t rows = 0;
    for (std::size_t s = 0; s < description.Series.size(); ++s) {
        const ChartSeries& series = description.Series[s];
        const std::string sep = s ? "," : "";
        titles += sep + CsvField(series.Title.empty() ? "Series " + std::to_string(s + 1) : series.Title) + ",";
        const bool right = series.Axis == ChartAxisId::Right;
        captions += sep + CsvField(description.Axis(right ? ChartAxisId::Bottom : series.Axis).Caption) + "," +
                    CsvField(description.Axis(right ? ChartAxisId::Right : ChartAxisId::Left).Caption);
        rows = std::max(rows, series.Points.size());
    }
    std::string text = titles + "\r\n" + captions + "\r\n";
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t s = 0; s < description.Series.size(); ++s) {
            const auto& points = description.Series[s].Points;
            if (s)
                text += ',';
            // A series that has run out of points still writes its comma, which keeps the later
            // series in their columns.
            text += r < points.size() ? FormatGeneral(points[r].x, 15, '.') + "," + FormatGeneral(points[r].y, 15, '.') : ",";
        }
        text += "\r\n";
    }
    return text;
}

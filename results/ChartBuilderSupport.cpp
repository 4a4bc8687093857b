/*
 * Builds the common parts of the result charts and the number texts in their titles. A builder
 * starts with NewChart, which hides every axis, turns on those it needs with ShowAxis, then calls
 * AddSeries and fills each returned series. Unit code 1 selects US labels and 2 selects SI
 * throughout.
 */
#include "results/ChartBuilderSupport.h"

#include "components/numbers/NumberText.h"
#include "platform/DecimalSeparator.h"

PresentationUnitLabels UnitLabelsFor(int units)
{
    if (units == 1)
        return {"in.", "in.", "ft", "lb", "kips", "tons"};
    if (units == 2)
        return {"m", "mm", "m", "kN", "kN", "kN"};
    return {};
}

ChartDescription NewChart(const std::string& title)
{
    ChartDescription description;
    description.Title = title;
    for (ChartAxis& axis : description.Axes)
        axis.Visible = false;
    description.LegendVisible = true;
    return description;
}

ChartSeries& AddSeries(ChartDescription& description, const ChartSources& sources, const std::string& title, ChartAxisId axis,
                       int colourIndex, int markerIndex)
{
    // The reference points into description.Series, so callers fill one series before adding the
    // next, which may move the earlier ones.
    ChartSeries& series = description.Series.emplace_back();
    series.Title = title;
    series.Axis = axis;
    series.Colour = SeriesColor(colourIndex);
    series.Marker = SeriesMarker(markerIndex);
    series.MarkersVisible = sources.settings.ShowPoints;
    series.PenWidth = sources.settings.LineWidth;
    return series;
}

ChartAxis& ShowAxis(ChartDescription& description, ChartAxisId id, const std::string& caption)
{
    ChartAxis& axis = description.Axis(id);
    axis.Visible = true;
    axis.Caption = caption;
    return axis;
}

std::string ByUnits(int units, const std::string& us, const std::string& si, const std::string& none)
{
    return units == 1 ? us : units == 2 ? si : none;
}

std::string TwoDecimals(double value)
{
    return FormatFixed(value, 2, DecimalSeparator());
}

std::string GivenTwoDecimals(double value)
{
    return FormatFixedKeepingValue(value, 2, DecimalSeparator());
}

std::string ThrustLevelText(Real thrust, int decimals)
{
    const char separator = DecimalSeparator();
    // The text is parsed back to see whether the decimals kept the value: with two, 250.5 gives
    // 250.50 and stays, while 444.822161 gives 444.82 and falls through to the general form,
    // 444.822.
    const std::string fixed = FormatFixed(thrust, decimals, separator);
    const std::optional<Real> shown = ParseReal(fixed, separator);
    if (shown && static_cast<double>(*shown) == static_cast<double>(thrust))
        return fixed;
    const std::string general = FormatGeneral(thrust, 6, separator);
    // Beyond six digits before the separator the general form would turn to an exponent.
    return general.find('E') == std::string::npos ? general : fixed;
}

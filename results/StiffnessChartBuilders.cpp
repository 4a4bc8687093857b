/*
 * Builds the chart descriptions for pile-head stiffness, pushover and pile buckling from the
 * stored results. The public functions pick captions by unit system, start from a shared
 * head-response layout and copy result rows into series. Stiffness charts are driven by a table of
 * captions and row fields, and both pushover charts share one builder. Where a chart has several
 * series, one is filled before the next is added, because the series live in a vector that may
 * move as it grows.
 */
#include "results/ChartBuilderSupport.h"

#include "results/BucklingCapacityCaption.h"
#include "results/PlotColours.h"

#include "components/numbers/NumberText.h"
#include "platform/DecimalSeparator.h"

#include <cmath>

namespace {

using Row = ResultStore::StiffnessRow;

// The two numbers index the caption lists in PlotStiffness, and the member pointers pick the
// plotted fields, so a caption and its field have to be changed together.
struct StiffnessChartRow {
    const char* title;
    int bottom; // 0 shear, 1 moment, 2 deflection, 3 rotation
    int left;   // 0 K22, 1 K23, 2 K32, 3 K33
    Real Row::*x;
    Real Row::*y;
};

// The rows are looked up by the numeric value of StiffnessChart, so their order must match that
// enumeration.
constexpr StiffnessChartRow StiffnessCharts[] = {
    {"K22 vs. Top Shear", 0, 0, &Row::Shear, &Row::K22},
    {"K23 vs. Top Shear", 0, 1, &Row::Shear, &Row::K23},
    {"K32 vs. Top Moment", 1, 2, &Row::Moment, &Row::K32},
    {"K33 vs. Top Moment", 1, 3, &Row::Moment, &Row::K33},
    {"K22 vs. Deflection", 2, 0, &Row::Deflection, &Row::K22},
    {"K23 vs. Rotation", 3, 1, &Row::Rotation, &Row::K23},
    {"K32 vs. Deflection", 2, 2, &Row::Deflection, &Row::K32},
    {"K33 vs. Rotation", 3, 3, &Row::Rotation, &Row::K33},
};

// A head-condition line under the title.
std::string Condition(int code, const char* const (&names)[3])
{
    // A code outside 0 to 2 gives an empty line rather than reading past the names.
    return code >= 0 && code <= 2 ? names[code] : "";
}

ChartDescription HeadResponseChart(const std::string& title, const std::string& left, const std::string& bottom)
{
    ChartDescription description = NewChart(title);
    ShowAxis(description, ChartAxisId::Left, left);
    ShowAxis(description, ChartAxisId::Bottom, bottom);
    description.Axis(ChartAxisId::Top).Caption = " ";
    return description;
}

// Returns the series it was given, so it can wrap a call that adds one.
ChartSeries& AlwaysMarked(ChartSeries& series)
{
    series.MarkersVisible = true;
    return series;
}

// Serves both pushover charts: `shear` selects the shear column instead of the maximum moment, and
// the head mode selects which rows become curves.
ChartDescription Pushover(const ChartSources& sources, const std::string& title, const std::string& left,
                   const std::string& bottom, bool shear)
{
    const ResultStore& store = sources.store;
    const int units = sources.inputs.Units;
    static const char* const modes[3] = {"Pinned-head Condition", "Fixed-head Condition",
                                         "Pinned-head and Fixed-head Conditions"};
    ChartDescription description = HeadResponseChart(title, left, bottom);
    description.Subtitle = Condition(store.PushoverHeadMode, modes);
    description.LegendVisible = false;
    // Only shear in US units is scaled: a stored 25000 is plotted as 25, while moments and SI
    // values go in unchanged.
    const double divisor = shear && units == 1 ? 1000.0 : 1.0;
    auto addRows = [&](ChartSeries& series, int from, int count) {
        // The second test stops at the end of the stored rows if the recorded count is larger.
        for (int j = from; j < from + count && j < store.PushoverCount(); ++j) {
            const auto& row = store.Pushover[static_cast<std::size_t>(j)];
            series.Add(static_cast<double>(row.TopDeflection),
                       shear ? static_cast<double>(row.Shear) / divisor : static_cast<double>(row.MaxMoment));
        }
    };
    ChartSeries& first = AlwaysMarked(AddSeries(description, sources, "", ChartAxisId::Bottom, 0, 0));
    switch (store.PushoverHeadMode) {
    // With a single head condition its rows start at 0, whichever condition it is.
    case 0: addRows(first, 0, store.PushoverPinnedCount); break;
    case 1: addRows(first, 0, store.PushoverFixedCount); break;
    case 2: {
        first.Title = "Fixed-head Response";
        first.Colour = SeriesColor(HeadAnalysisSlot::FixedHeadBesidePinned);
        // With both conditions the pinned rows are stored first. For 10 pinned and 12 fixed rows
        // the fixed curve takes rows 10 to 21. It is filled before the pinned series is added,
        // after which `first` may no longer be valid.
        addRows(first, store.PushoverPinnedCount, store.PushoverFixedCount);
        ChartSeries& pinned = AlwaysMarked(AddSeries(description, sources, "Pinned-head Response", ChartAxisId::Bottom,
                                                     HeadAnalysisSlot::PinnedHead, 1));
        pinned.Marker = ChartMarker::Diamond;
        pinned.MarkerSize = 11; // five pixels each side of the point
        addRows(pinned, 0, store.PushoverPinnedCount);
        description.LegendVisible = true;
        break;
    }
    // An unknown mode leaves one empty series and a blank subtitle.
    default: break;
    }
    ApplyZeroFloor(description);
    return description;
}

} // namespace

ChartDescription PlotStiffness(const ChartSources& sources, StiffnessChart chart)
{
    const StiffnessChartRow& row = StiffnessCharts[static_cast<int>(chart)];
    const PresentationUnitLabels l = UnitLabelsFor(sources.inputs.Units);
    const std::string moment = l.Length + "-" + l.SmallForce;
    // The order here and in the next list is the one StiffnessChartRow numbers: a row with bottom
    // 2 and left 0 plots K22 against deflection.
    const std::string bottoms[4] = {"Top Shear, " + l.SmallForce, "Top Moment, " + moment, "Top Deflection, " + l.Length,
                                    "Top Rotation, radians"};
    const std::string lefts[4] = {"K22, " + l.SmallForce + "/" + l.Length, "K23, " + l.SmallForce + "/radian",
                                  "K32, " + moment + "/" + l.Length, "K33, " + moment + "/radian"};
    ChartDescription description = HeadResponseChart(row.title, lefts[row.left], bottoms[row.bottom]);
    description.LegendVisible = false;
    ChartAxis& bottom = description.Axis(ChartAxisId::Bottom);
    bottom.AutoMinimum = false;
    bottom.Minimum = 0;
    bottom.LabelFormat = "###,###,###,##0.############";
    ChartSeries& series = AlwaysMarked(AddSeries(description, sources, "", ChartAxisId::Bottom, 0, 0));
    // The member pointers read the two chosen fields from a row, so one loop serves the eight
    // charts.
    for (const Row& r : sources.store.Stiffness)
        series.Add(static_cast<double>(r.*row.x), static_cast<double>(r.*row.y));
    return description;
}

ChartDescription PlotPushoverShear(const ChartSources& sources)
{
    const PresentationUnitLabels l = UnitLabelsFor(sources.inputs.Units);
    // The final argument asks for the shear column and its scaling; the moment chart passes false.
    return Pushover(sources, "Pushover Shear Force vs. Top Deflection", "Shear Force, " + l.Force,
                    "Top Deflection, " + l.Length, true);
}

ChartDescription PlotPushoverMoment(const ChartSources& sources)
{
    const int units = sources.inputs.Units;
    return Pushover(sources, "Pushover Moment vs. Top Deflection",
                    ByUnits(units, "Maximum Moment, in-lbs", "Maximum Moment, kN-m", "Maximum Moment"),
                    ByUnits(units, "Top Deflection, inches", "Top Deflection, m", "Top Deflection"), false);
}

// Draws three series: the computed response, the fitted hyperbola and a level line at the buckling
// capacity. They are added even without buckling rows, though the latter two then stay empty.
ChartDescription PlotPileBuckling(const ChartSources& sources)
{
    const ResultStore& store = sources.store;
    const int units = sources.inputs.Units;
    static const char* const conditions[3] = {"Pinned-head Condition", "Fixed-head Condition",
                                              "Rotational Stiffness Condition"};
    ChartDescription description = HeadResponseChart("Pile Buckling Analysis",
                                       ByUnits(units, "Axial Thrust Load, lbs", "Axial Thrust Load, kN", "Axial Thrust Load, F"),
                                       "Top Deflection, " + UnitLabelsFor(units).Length);
    description.Subtitle = Condition(sources.inputs.i_PileBuckling_BCType, conditions);

    ChartSeries& computed = AddSeries(description, sources, "Pile Response Computed by Kalno", ChartAxisId::Bottom,
                                      HeadAnalysisSlot::BucklingComputed, 0);
    for (const auto& row : store.Buckling)
        computed.Add(static_cast<double>(row.TopDeflection), static_cast<double>(row.Thrust));

    ChartSeries& fitted = AddSeries(description, sources, "Fitted Hyperbolic Buckling Curve", ChartAxisId::Bottom,
                                    HeadAnalysisSlot::BucklingFitted, 2);
    fitted.MarkerSize = 11; // five pixels each side of the point
    if (store.BucklingCount() > 0) {
        // The first row's deflection is the origin of the fit, so the curve starts there at zero
        // thrust and the loop goes on from the second row.
        const double d0 = static_cast<double>(store.Buckling[0].TopDeflection);
        const double a = static_cast<double>(store.BucklingFitA), b = static_cast<double>(store.BucklingFitB);
        fitted.Add(d0, 0);
        // A row where a d + b is zero has no finite thrust and is left out.
        for (int j = 1; j < store.BucklingCount(); ++j) {
            const double x = static_cast<double>(store.Buckling[static_cast<std::size_t>(j)].TopDeflection);
            const double d = x - d0;
            // The hyperbola rises towards 1 / a. With a = 0.01, b = 0.002, d0 = 0.1 and x = 0.9, d
            // is 0.8 and the thrust 0.8 / (0.008 + 0.002) = 80, against a limit of 100.
            fitted.Add(x, d / (a * d + b));
        }
    }

    const double capacity = static_cast<double>(store.BucklingCapacity);
    ChartSeries& line = AddSeries(description, sources,
                                  BucklingCapacityCaption(store, sources.inputs), ChartAxisId::Bottom,
                                  HeadAnalysisSlot::BucklingCapacity, 1);
    line.MarkerSize = 11; // five pixels each side of the point
    // Two points make the level line, from zero to the last row's deflection; the check also keeps
    // back() from being called on an empty list.
    if (store.BucklingCount() > 0) {
        line.Add(0, capacity);
        line.Add(static_cast<double>(store.Buckling.back().TopDeflection), capacity);
    }
    ApplyZeroFloor(description);
    return description;
}

/*
 * Turns stored curves and input tables into charts of p-y curves, moment against curvature, EI
 * against moment, and interaction diagrams. Each public builder sets up its axes through a local
 * helper, walks the data in stored order, adds a series per curve and copies its points,
 * converting them where the data and the axis use different units. The moment, EI and interaction
 * charts pass through Finished once their points are in; the p-y charts are returned directly.
 * Section arguments count from 1, and 0 selects all sections.
 */
#include "results/ChartBuilderSupport.h"

#include "components/numbers/NumberText.h"
#include "model/PyModels.h"
#include "platform/DecimalSeparator.h"

namespace {

// Both p-y charts share this set-up. The axis minima stay as NewChart leaves them, unlike in
// SectionChart, so deflections and loads below zero are not cut off by a minimum set here.
ChartDescription PyChart(const ChartSources& sources, const std::string& title)
{
    ChartDescription description = NewChart(title);
    const PresentationUnitLabels labels = UnitLabelsFor(sources.inputs.Units);
    ShowAxis(description, ChartAxisId::Left, "Load Intensity p, " + labels.SmallForce + "/" + labels.Length);
    ShowAxis(description, ChartAxisId::Bottom, "Lateral Deflection y, " + labels.Length).LabelFormat =
        "###,###,###,##0.0###########";
    return description;
}

std::string DepthUnit(int units) { return units == 1 ? " ft" : " m"; }

// The divisor applies to both columns, which suits a moment and EI table where both carry the same
// force unit: with 1000, a row of 2,000,000 and 30,000,000 is drawn at 2,000 and 30,000. User p-y
// tables take the default and are drawn as entered.
void AddTable(ChartSeries& series, const ResultInputs::Table& table, double divisor = 1)
{
    for (const auto& row : table)
        series.Add(static_cast<double>(row.x) / divisor, static_cast<double>(row.y) / divisor);
}

// Both axes start at 0; the series go on the bottom axis.
ChartDescription SectionChart(const std::string& title, const std::string& bottom, const std::string& left,
                       const std::string& format)
{
    ChartDescription description = NewChart(title);
    // A fixed minimum takes effect only with AutoMinimum off, so the two are set together.
    // ShowAxis later changes just the visibility and the caption and leaves them as they are.
    for (ChartAxisId id : {ChartAxisId::Left, ChartAxisId::Bottom}) {
        description.Axis(id).AutoMinimum = false;
        description.Axis(id).Minimum = 0;
    }
    ShowAxis(description, ChartAxisId::Bottom, bottom).LabelFormat = format;
    ShowAxis(description, ChartAxisId::Left, left);
    return description;
}

// Last step of a section chart. It must run after the series are filled, because the zero floor
// depends on the values in them; callers move their description in and return the result.
ChartDescription Finished(ChartDescription description)
{
    ApplyZeroFloor(description);
    description.TakesPresentationFonts = true;
    return description;
}

std::string SectionTitle(const std::string& chart, int section)
{
    return chart + (section == 0 ? " - All Sections" : " - Section " + std::to_string(section));
}

enum class CurveKind { MomentCurvature, EIMoment };

// Both section charts share this walk over sections, thrust levels and points; `kind` picks only
// the captions, the number format and the pair of values drawn. The values are drawn as stored,
// without a divisor, in contrast to the input EI chart.
ChartDescription SectionCurves(const ChartSources& sources, int section, CurveKind kind)
{
    const int units = sources.inputs.Units;
    const PresentationUnitLabels labels = UnitLabelsFor(units);
    ChartDescription description =
        kind == CurveKind::MomentCurvature
            ? SectionChart(SectionTitle("Moment vs. Curvature", section),
                           ByUnits(units, "Curvature, radians/inch", "Curvature, radians/meter", "Curvature, radians/L"),
                           ByUnits(units, "Moment, in-kips", "Moment, kN-m", "Moment, F-L"),
                           "###,###,###,##0.0##############")
            : SectionChart(SectionTitle("EI vs. Moment", section), "Bending Moment, " + labels.Force + "-" + labels.Length,
                           "EI, " + labels.Force + "-" + labels.Length + "²", "###,###,###,##0.############");
    const ResultStore& store = sources.store;
    const int first = section == 0 ? 0 : section - 1;
    // Section 2 gives first = last = 1. A section beyond the stored ones, such as 5 of 3, gives
    // first = 4 and last = 2, so the loop does not run and the chart has axes but no series. An
    // empty store ends the same way, with last = -1.
    const int last = section == 0 ? store.McNumSections() - 1 : std::min(section - 1, store.McNumSections() - 1);
    for (int q = first; q <= last; ++q) {
        const auto& levels = store.Mc[static_cast<std::size_t>(q)].Levels;
        for (std::size_t t = 0; t < levels.size(); ++t) {
            const auto& level = levels[t];
            std::string title = "Thrust = " + ThrustLevelText(level.Thrust, 2) + " " + labels.Force;
            if (section == 0)
                title = "Section " + std::to_string(q + 1) + ", " + title;
            // The colour index runs on across sections, so each curve gets its own. With all
            // sections shown the marker index is the level's place within its section instead: the
            // second level of every section has marker index 1, which lets equal places be matched
            // between sections.
            const int index = static_cast<int>(description.Series.size());
            ChartSeries& series =
                AddSeries(description, sources, title, ChartAxisId::Bottom, index, section == 0 ? static_cast<int>(t) : index);
            for (const auto& point : level.Points) {
                if (kind == CurveKind::MomentCurvature)
                    series.Add(static_cast<double>(point.Curvature), static_cast<double>(point.Moment));
                else
                    series.Add(static_cast<double>(point.Moment), static_cast<double>(point.EI));
            }
        }
    }
    return Finished(std::move(description));
}

// Takes the left caption before the bottom one, while SectionChart takes the bottom one first;
// keep the two orders apart when changing a call.
ChartDescription InteractionChart(const std::string& title, const std::string& left, const std::string& bottom)
{
    ChartDescription description = SectionChart(title, bottom, left, "###,###,###,##0.############");
    description.Axis(ChartAxisId::Top).Caption = " ";
    // A thrust in tension is below zero: the axes take in every value, and the zero floor starts them at 0
    // only when no value is below it.
    for (ChartAxisId id : {ChartAxisId::Left, ChartAxisId::Bottom})
        description.Axis(id).AutoMinimum = true;
    return description;
}

} // namespace

ChartDescription PlotPYCurves(const ChartSources& sources)
{
    ChartDescription description = PyChart(sources, "p-y Curves");
    const int units = sources.inputs.Units;
    const auto& curves = sources.store.Py;
    for (std::size_t c = 0; c < curves.size(); ++c) {
        // US depths are stored in inches and titled in feet.
        const double depth = static_cast<double>(curves[c].Depth) / (units == 1 ? 12.0 : 1.0);
        // The curve's index serves for colour and marker alike. In US units a stored depth of 120
        // is titled 10.00 ft, and 100 needs more than two decimals, so it keeps its own digits.
        ChartSeries& series = AddSeries(description, sources, "Depth = " + GivenTwoDecimals(depth) + DepthUnit(units),
                                        ChartAxisId::Bottom, static_cast<int>(c), static_cast<int>(c));
        for (const auto& point : curves[c].Points)
            series.Add(static_cast<double>(point.Y), static_cast<double>(point.P));
    }
    return description;
}

ChartDescription PlotUserPYCurves(const ChartSources& sources)
{
    ChartDescription description = PyChart(sources, "User-input p-y Curves");
    const int units = sources.inputs.Units;
    const auto& layers = sources.inputs.SoilLayers;
    for (std::size_t r = 0; r < layers.size(); ++r) {
        const auto& layer = layers[r];
        // Layers without a user curve are passed over, but `r` still counts them: if only the
        // first and fourth layers have curves, the titles say Layer 1 and Layer 4, matching the
        // input rows.
        if (UserCurveColumn(layer.Code) < 0)
            continue;
        const std::string name = "Layer " + std::to_string(r + 1);
        const std::string unit = DepthUnit(units);
        const char separator = DecimalSeparator();
        // The number of series so far is the next free index, so each layer takes two in a row: 0
        // and 1 for the first one drawn, 2 and 3 for the next, however many layers were skipped
        // between them.
        int index = static_cast<int>(description.Series.size());
        // Depths are written with up to 15 significant digits, so the title shows the layer
        // boundary as entered and not a rounded one.
        AddTable(AddSeries(description, sources, name + ", Upper p-y Curve, Depth = " + FormatGeneral(layer.Top, 15, separator) + unit,
                           ChartAxisId::Bottom, index, index),
                 layer.UpperPy);
        ++index;
        AddTable(AddSeries(description, sources,
                           name + ", Lower p-y Curve, Depth = " + FormatGeneral(layer.Bottom, 15, separator) + unit,
                           ChartAxisId::Bottom, index, index),
                 layer.LowerPy);
    }
    return description;
}

ChartDescription PlotMomentVsCurvature(const ChartSources& sources, int section)
{
    return SectionCurves(sources, section, CurveKind::MomentCurvature);
}

ChartDescription PlotEIVsMoment(const ChartSources& sources, int section)
{
    return SectionCurves(sources, section, CurveKind::EIMoment);
}

ChartDescription PlotInputEIVsMoment(const ChartSources& sources, int section)
{
    const int units = sources.inputs.Units;
    const PresentationUnitLabels labels = UnitLabelsFor(units);
    ChartDescription description = SectionChart(SectionTitle("Input EI vs. Moment", section),
                                  "Bending Moment, " + labels.Force + "-" + labels.Length,
                                  "EI, " + labels.Force + "-" + labels.Length + "²", "###,###,###,##0.############");
    // The input holds pound-inch units, the chart kip units; the thrust is titled in kips likewise.
    const double divisor = units == 1 ? 1000.0 : 1.0;
    // The outer list is indexed by section, the inner one holds one moment and EI table per
    // thrust. The range is chosen as in SectionCurves: 0 takes all sections, and a number past the
    // end or an empty input leaves the chart without series.
    const auto& sections = sources.inputs.SectionNonlinearEI;
    const int count = static_cast<int>(sections.size());
    const int first = section == 0 ? 0 : section - 1;
    const int last = section == 0 ? count - 1 : std::min(section - 1, count - 1);
    for (int q = first; q <= last; ++q)
        for (const auto& set : sections[static_cast<std::size_t>(q)]) {
            std::string title =
                "Thrust = " + GivenTwoDecimals(static_cast<double>(set.Thrust) / divisor) + " " + labels.Force;
            if (section == 0)
                title = "Section " + std::to_string(q + 1) + ", " + title;
            // Colour and marker both follow the running series count here, across sections too. In
            // US units a set entered at a thrust of 50,000 is titled 50.00 kips, and its table is
            // divided by the same 1000.
            const int index = static_cast<int>(description.Series.size());
            AddTable(AddSeries(description, sources, title, ChartAxisId::Bottom, index, index), set.MomentEI, divisor);
        }
    return Finished(std::move(description));
}

ChartDescription PlotUnfactoredInteraction(const ChartSources& sources)
{
    const int units = sources.inputs.Units;
    ChartDescription description = InteractionChart("Unfactored Interaction Diagram",
                                      "Unfactored Axial Thrust Force, " + UnitLabelsFor(units).Force,
                                      ByUnits(units, "Unfactored Bending Moment Capacity, in.-kips",
                                              "Unfactored Bending Moment Capacity, kN-m",
                                              "Unfactored Bending Moment Capacity, F-L"));
    const ResultStore& store = sources.store;
    // Each section gives one line through its thrust levels, moment capacity across and thrust
    // upwards. The points are joined in the order the store holds the levels; nothing is sorted
    // here.
    for (int q = 0; q < store.McNumSections(); ++q) {
        ChartSeries& series = AddSeries(description, sources, "Section " + std::to_string(q + 1), ChartAxisId::Bottom, q, q);
        for (const auto& level : store.Mc[static_cast<std::size_t>(q)].Levels)
            series.Add(static_cast<double>(level.MomentCapacity), static_cast<double>(level.Thrust));
    }
    return Finished(std::move(description));
}

ChartDescription PlotFactoredInteraction(const ChartSources& sources)
{
    static constexpr double Factors[4] = {1.00, 0.65, 0.70, 0.75};
    const int units = sources.inputs.Units;
    ChartDescription description = InteractionChart("Factored Interaction Diagram",
                                      "Axial Thrust Force, " + UnitLabelsFor(units).Force,
                                      ByUnits(units, "Factored Bending Moment Capacity, in.-kips",
                                              "Factored Bending Moment Capacity, kN-m",
                                              "Factored Bending Moment Capacity, F-L"));
    const ResultStore& store = sources.store;
    for (int q = 0; q < store.McNumSections(); ++q)
        for (int f = 0; f < 4; ++f) {
            // The factor scales moment and thrust alike, so a point moves along the line to the
            // origin: 6,000 and 400 at 0.65 become 3,900 and 260. The first factor, 1.00, repeats
            // the unfactored curve for comparison. Section 2 with 0.65 has q = 1 and f = 1, hence
            // colour index 2 and marker index 5; section 1 with 0.70 has colour index 2 as well
            // but marker index 2, which tells them apart.
            const double rf = Factors[f];
            // The colour steps by section and factor, so sections share colours shifted by one.
            ChartSeries& series = AddSeries(description, sources, "Section " + std::to_string(q + 1) + ", Rf = " + TwoDecimals(rf),
                                            ChartAxisId::Bottom, q + f, 4 * q + f);
            for (const auto& level : store.Mc[static_cast<std::size_t>(q)].Levels)
                series.Add(static_cast<double>(level.MomentCapacity) * rf, static_cast<double>(level.Thrust) * rf);
        }
    return Finished(std::move(description));
}

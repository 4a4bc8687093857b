/*
 * Builds six charts from the stored stiffness rows, or nothing for an unknown mode. The first four
 * plot the stiffness terms against either the pile-head loads or the pile-head movements, as the
 * mode asks. The last two do not depend on the mode: they multiply stiffness by movement to get
 * the moment and shear of a pure deflection and a pure rotation. Small accessor functions select
 * the row fields, so one fill routine serves all the curves.
 */
#include "results/StiffnessWindowCharts.h"

#include <functional>
#include <optional>

namespace {

using Row = ResultStore::StiffnessRow;
using Value = std::function<double(const Row&)>;

double D(Real value) { return static_cast<double>(value); }

// The bottom axis is fixed to start at 0; the left axis is only shown and captioned, and callers
// adjust it further.
ChartDescription Chart(const std::string& title, const std::string& bottom, const std::string& left, const std::string& format)
{
    ChartDescription description;
    description.Title = title;
    description.LegendVisible = false;
    ChartAxis& x = description.Axis(ChartAxisId::Bottom);
    x.Visible = true;
    x.Caption = bottom;
    x.LabelFormat = format;
    x.AutoMinimum = false;
    x.Minimum = 0;
    ChartAxis& y = description.Axis(ChartAxisId::Left);
    y.Visible = true;
    y.Caption = left;
    return description;
}

// The reference points into the description's vector, so a series must be filled before another is
// added to the same chart.
ChartSeries& Series(ChartDescription& description, const std::string& title, ChartAxisId axis, RgbColour colour, ChartMarker marker)
{
    ChartSeries& series = description.Series.emplace_back();
    series.Title = title;
    series.Axis = axis;
    series.Colour = colour;
    series.Marker = marker;
    series.MarkersVisible = true;
    series.PenWidth = 3;
    return series;
}

void Fill(ChartSeries& series, const ResultStore& store, const Value& x, const Value& y)
{
    for (const Row& row : store.Stiffness)
        series.Add(x(row), y(row));
}

} // namespace

std::optional<std::array<ChartDescription, 6>> StiffnessWindowCharts(const ResultStore& store, int mode)
{
    // Mode 1 plots against shear and moment, mode 2 against deflection and rotation.
    if (mode != 1 && mode != 2)
        return std::nullopt;
    // The units are those recorded with the results, so the captions belong to the run that
    // produced the numbers.
    const bool us = store.RunInputs.EngrUnits == 1;
    auto units = [us](const char* usText, const char* siText) { return std::string(us ? usText : siText); };
    const std::string shear = units("Shear Force, lbs", "Shear Force, kN");
    const std::string moment = units("Pile-head Moment, in-lbs", "Pile-head Moment, kN-m");
    const std::string deflection = units("Pile-head Deflection, inches", "Pile-head Deflection, m");
    const std::string rotation = "Pile-head Rotation, radians";
    const std::string k22 = units("K22, lb/inch", "K22, kN/m");
    const std::string k23 = units("K23, lb/radian", "K23, kN/radian");
    const std::string k32 = units("K32, inch-lb/inch", "K32, kN-m/meter");
    const std::string k33 = units("K33, inch-lb/radian", "K33, kN-m/radian");

    const Value V = [](const Row& r) { return D(r.Shear); };
    const Value M = [](const Row& r) { return D(r.Moment); };
    const Value y = [](const Row& r) { return D(r.Deflection); };
    const Value theta = [](const Row& r) { return D(r.Rotation); };
    const Value K22 = [](const Row& r) { return D(r.K22); };
    const Value K23 = [](const Row& r) { return D(r.K23); };
    const Value K32 = [](const Row& r) { return D(r.K32); };
    const Value K33 = [](const Row& r) { return D(r.K33); };

    // The terms hold references, so the captions and accessors they name must be locals that
    // outlive them. Both branches of each choice are such locals, so no temporary is bound.
    struct Term {
        const char* title;
        const std::string& bottom;
        const Value& x;
        const std::string& left;
        const Value& k;
        const char* format;
    };
    const bool forces = mode == 1;
    const Term terms[4] = {
        {forces ? "K22 (V/y) vs. Shear Force" : "K22 (V/y) vs. Deflection", forces ? shear : deflection, forces ? V : y,
         k22, K22, forces ? "#,##0.#######" : "#,##0.######"},
        {forces ? "K23 (V/rotation) vs. Shear Force" : "K23 (V/rotation) vs. Rotation", forces ? shear : rotation,
         forces ? V : theta, k23, K23, forces ? "#,##0.#######" : "#,##0.######"},
        {forces ? "K32 (M/y) vs. Pile-head Moment" : "K32 (M/y) vs. Deflection", forces ? moment : deflection,
         forces ? M : y, k32, K32, "#,##0.#######"},
        {forces ? "K33 (M/rotation) vs. Pile-head Moment" : "K33 (M/rotation) vs. Rotation", forces ? moment : rotation,
         forces ? M : theta, k33, K33, forces ? "#,##0.######" : "#,##0.######"},
    };
    std::array<ChartDescription, 6> charts;
    for (std::size_t c = 0; c < 4; ++c) {
        const Term& t = terms[c];
        charts[c] = Chart(t.title, t.bottom, t.left, t.format);
        Fill(Series(charts[c], "", ChartAxisId::Bottom, SeriesColor(0), ChartMarker::Rectangle), store, t.x, t.k);
    }
    // Moment and shear for pure deflection (zero rotation) and for pure rotation (no deflection).
    const std::string bending = units("Bending Moment, in-lbs", "Bending Moment, kN-m");
    const std::string shearForce = units("Shear Force, lbs", "Shear Force, kN");
    // Multiplies two stiffness terms by the same movement. With a deflection of 0.2, a K32 of
    // 50000 gives a moment of 10000 and a K22 of 2000 gives a shear of 400.
    auto responses = [&](const char* title, const std::string& bottom, const Value& x, const Value& km, const Value& kv) {
        ChartDescription description = Chart(title, bottom, bending, "#,##0.######");
        description.LegendVisible = true;
        ChartAxis& right = description.Axis(ChartAxisId::Right);
        right.Visible = true;
        right.Caption = shearForce;
        // Two vertical axes leave each a fifth of the chart's width: room for short numbers only.
        right.CompactLabels = description.Axis(ChartAxisId::Left).CompactLabels = true;
        // The moment axis starts at 0, unless a moment is negative: the coupling terms K32 and K23 take the sign
        // of the pile-head sign convention, and a fixed minimum would hide the whole curve below the axis.
        bool negative = false;
        for (const Row& row : store.Stiffness)
            negative = negative || km(row) * x(row) < 0;
        description.Axis(ChartAxisId::Left).AutoMinimum = negative;
        Fill(Series(description, "Moment", ChartAxisId::Bottom, {0, 0, 255}, ChartMarker::Diamond), store, x,
             [&](const Row& r) { return km(r) * x(r); });
        // Shear has its own scale on the right axis, since its unit differs from the moment's.
        Fill(Series(description, "Shear", ChartAxisId::Right, {255, 0, 0}, ChartMarker::Rectangle), store, x,
             [&](const Row& r) { return kv(r) * x(r); });
        return description;
    };
    // With no rotation, moment is K32 times deflection and shear is K22 times deflection; with no
    // deflection, K33 and K23 multiply the rotation instead.
    charts[4] = responses("M and V vs. Def. (zero rotation)", deflection, y, K32, K22);
    charts[5] = responses("M and V vs. Rotation (y = 0)", rotation, theta, K33, K23);
    return charts;
}

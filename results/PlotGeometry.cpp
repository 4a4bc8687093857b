/*
 * Turns plot data and a drawing's size into pixel areas, axis ranges, ticks, labels and marker
 * outlines, without painting anything. A layout fixes the margins first and then cuts the
 * soil-layer column and the three graphs out of what remains. Automatic ranges come from the
 * points of the lines and feed both the data-to-pixel mapping and the tick computation. Tick
 * positions are handled as whole multiples of a spacing, so ticks and labels are rebuilt from an
 * index instead of adding up steps. The functions keep no state between calls; results depend on
 * the arguments and, for labels, on the user's decimal separator.
 */
#include "results/PlotGeometry.h"

#include "components/numbers/AxisNumbers.h"
#include "components/numbers/NumberText.h"
#include "platform/DecimalSeparator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace {

// Quotients that should be whole numbers come out a few units in the last place away from them in
// binary arithmetic (2.5 / 0.1); such a quotient counts as the whole number, so that rounding it up
// or down does not add a step.
Real Snapped(Real quotient)
{
    const Real whole = std::nearbyint(quotient);
    // The tolerance is relative for large quotients but never below 1e-9, so quotients near 0 snap
    // as well.
    return std::fabs(quotient - whole) <= 1e-9L * std::max<Real>(1, std::fabs(whole)) ? whole : quotient;
}

// Tick indexes, held within a range that converts to an integer without overflow.
long long Index(Real whole)
{
    // Converting an out-of-range floating value to an integer is undefined, hence the clamp before
    // the cast. With 1e18 as the limit, the difference of two indexes also still fits in a long
    // long.
    constexpr Real limit = 1e18L;
    return static_cast<long long>(std::isnan(whole) ? 0 : std::clamp(whole, -limit, limit));
}
long long CeilIndex(Real quotient) { return Index(std::ceil(Snapped(quotient))); }
long long FloorIndex(Real quotient) { return Index(std::floor(Snapped(quotient))); }

// Major tick spacing for a range shown with `count` major ticks: 1, 2, 5 or 10 times a power of ten.
std::optional<Real> MajorSpacing(Real range, int count)
{
    const Real s = range / count;
    // Written as a negated comparison so that NaN is refused together with zero and negative
    // ranges; log10 below needs a positive value.
    if (!(s > 0) || !std::isfinite(s))
        return std::nullopt;
    const Real p = std::pow(10.0L, std::floor(std::log10(s)));
    // The leading digit of s picks the step. A range of 10 with 7 ticks gives s = 1.43, p = 1, d =
    // 1 and a step of 1, so the axis gets somewhat more major ticks than asked for.
    const long long d = static_cast<long long>(Snapped(s / p));
    if (d < 2)
        return p;
    if (d < 5)
        return 2 * p;
    if (d < 9)
        return 5 * p;
    return 10 * p;
}

// The next step of the 1, 2, 5 sequence above `step`.
Real NextMajorSpacing(Real step)
{
    const Real p = std::pow(10.0L, std::floor(std::log10(step)));
    // Without snapping, a step of 5 stored a hair low would truncate to 4 and return the same step
    // again, and the caller's loop would not advance.
    const long long d = static_cast<long long>(Snapped(step / p));
    if (d < 2)
        return 2 * p;
    if (d < 5)
        return 5 * p;
    return 10 * p;
}

// The major step grown until the labels of the major ticks within [low, high], drawn `pixels` pixels
// for the span, leave at least `gap` pixels between neighbours.
Real FittedMajorSpacing(Real step, Real low, Real high, int pixels, int gap, const LabelLength& labelLength)
{
    const Real span = high - low;
    // Enough for any range: each pass at least doubles the step.
    for (int pass = 0; pass < 64; ++pass) {
        // Pixels between two neighbouring major ticks at the current step.
        const Real room = step / span * pixels;
        int longest = 0;
        const long long first = CeilIndex(low / step);
        const long long last = FloorIndex(high / step);
        // With more ticks than pixels no label can fit, so the step is rejected without formatting
        // a possibly huge number of labels.
        if (last - first > pixels)
            longest = std::numeric_limits<int>::max();
        else {
            // The notation and digit count depend on the step, so they are worked out anew in each
            // pass, exponent form first because the digit count needs it.
            const bool exponent = ExponentAxis(low, high, step);
            const int digits = TickLabelDigits(low, high, step, exponent);
            for (long long i = first; i <= last; ++i)
                longest = std::max(longest, labelLength(TickLabel(i * step, exponent, digits)));
        }
        // A single label, or none, has no neighbour to collide with, so the step is accepted
        // whatever its length.
        if (last <= first || room >= Real(longest) + gap)
            return step;
        step = NextMajorSpacing(step);
    }
    return step;
}

// Any graph number other than 2 or 3 selects the main lines. The pointers refer to lines owned by
// the plot and must not outlive them.
std::vector<const TLine*> LinesOf(const TGraphPlot& plot, int graph)
{
    std::vector<const TLine*> lines;
    const int count = graph == 2 ? plot.LineCount2() : graph == 3 ? plot.LineCount3() : plot.LineCount();
    for (int i = 0; i < count; ++i)
        lines.push_back(graph == 2 ? &plot.Lines2(i) : graph == 3 ? &plot.Lines3(i) : &plot.Lines(i));
    return lines;
}

} // namespace

int Nearest(Real value)
{
    constexpr Real top = std::numeric_limits<int>::max();
    constexpr Real bottom = std::numeric_limits<int>::min();
    if (std::isnan(value))
        return 0;
    // The clamp happens in Real, before the cast, because casting a value beyond the int range is
    // undefined. 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::clamp<Real>(std::nearbyint(value), bottom, top));
}

int ScreenFontHeight(int pixelsPerInchY)
{
    // Multiplies before dividing to keep precision in whole numbers: 120 pixels per inch gives
    // 1680 / 96 = 17.
    return 14 * pixelsPerInchY / 96;
}

int PaperFontHeight(int pixelsPerInchY)
{
    return 8 * pixelsPerInchY / 72;
}

int ScaleFontSize(int fontHeight, int sizeFont)
{
    // The sign is dropped, so a font height given as a negative number works too.
    return std::abs(fontHeight) * sizeFont / 10;
}

DrawArea PlotLayout(const TGraphPlot& plot, PixelRect bounds, PixelPoint ppi, int fontHeight, int rightReserve)
{
    DrawArea a;
    a.Bounds = bounds;
    a.PixelsPerInch = ppi;
    a.FontHeight = fontHeight;
    a.LegendReserve = rightReserve;
    const int f = ScaleFontSize(fontHeight, plot.SizeFont);
    PixelRect& g = a.GraphArea;
    // The left side, and below the top or bottom side that carries the x axis, get the wide
    // margin. With f = 14 and 96 pixels per inch it is 28 + 12 + 1 = 41 pixels, against 24 + 7 =
    // 31 on the opposite side.
    g.Left = bounds.Left + 2 * f + ppi.X / 8 + f / 8;
    g.Right = bounds.Right - ppi.X / 4 - f / 2 - rightReserve;
    if (plot.XOnTop) {
        g.Top = bounds.Top + 2 * f + ppi.Y / 8 + f / 8;
        g.Bottom = bounds.Bottom - ppi.Y / 4 - f / 2;
    } else {
        g.Top = bounds.Top + f / 2 + ppi.Y / 4;
        g.Bottom = bounds.Bottom - 2 * f - ppi.Y / 8 - f / 8;
    }
    if (!plot.UserCaption.empty()) {
        if (plot.UserCaptionOnTop)
            g.Top += f / 8 + f;
        else
            g.Bottom -= f;
    }
    // Must come last: it divides the graph area as left by the margins and the caption, and reads
    // the resolution and font height stored above.
    SplitGraphArea(plot, a);
    return a;
}

// Narrows the graph area in place when layers are shown, so call it once per layout; a second call
// would take another inch.
void SplitGraphArea(const TGraphPlot& plot, DrawArea& a)
{
    const PixelPoint ppi = a.PixelsPerInch;
    const int f = ScaleFontSize(a.FontHeight, plot.SizeFont);
    PixelRect& g = a.GraphArea;
    if (plot.ShowLayers) {
        const int r = g.Right;
        g.Right = r - ppi.X;
        // The column uses the right four fifths of the inch taken from the graph; the first fifth
        // is the gap.
        a.LayersArea = {r - ppi.X + ppi.X / 5, g.Top, r, g.Bottom};
    }
    if (plot.ShowThree) {
        // Two gaps of 2 f + a quarter inch are removed before dividing by three. A width of 600
        // with f = 14 at 96 pixels per inch leaves 496, so w = 165.
        const int w = (g.Right - g.Left - 4 * f - ppi.X / 2) / 3;
        a.GraphArea1 = {g.Left, g.Top, g.Left + w, g.Bottom};
        a.GraphArea2.Left = a.GraphArea1.Right + 2 * f + ppi.X / 4;
        a.GraphArea2 = {a.GraphArea2.Left, g.Top, a.GraphArea2.Left + w, g.Bottom};
        // Ends at the edge of the whole span and so absorbs the pixels lost in the division by
        // three.
        a.GraphArea3 = {a.GraphArea2.Right + 2 * f + ppi.X / 4, g.Top, g.Right, g.Bottom};
    }
}

PixelPoint LogicToPixel(Real x, Real y, const PixelRect& area, const TFloatRect& range, bool xOnTop)
{
    const Real width = range.Right - range.Left;
    const Real height = range.Bottom - range.Top;
    // A range without extent maps to the area's first edge instead of dividing by zero.
    const Real fx = width != 0 ? (x - range.Left) / width : 0;
    const Real fy = height != 0 ? (y - range.Top) / height : 0;
    // Far-off points of a zoomed view are held well outside any device, so a clipped line keeps its
    // direction and no coordinate overflows.
    constexpr int limit = 1 << 24;
    const int px = std::clamp(Nearest(fx * area.Width()), -limit, limit) + area.Left;
    const int d = std::clamp(Nearest(fy * area.Height()), -limit, limit);
    return {px, xOnTop ? area.Top + d : area.Bottom - d};
}

TFloatPoint PixelToLogic(PixelPoint pixel, const PixelRect& area, const TFloatRect& range, bool xOnTop)
{
    // Both edge columns count as inside, so the right end of the range can be reached.
    if (pixel.X < area.Left || pixel.X > area.Right)
        return {};
    TFloatPoint p;
    const int width = area.Width();
    const int height = area.Height();
    p.x = width != 0 ? Real(pixel.X - area.Left) / width * (range.Right - range.Left) + range.Left : range.Left;
    Real f = 0;
    if (height != 0)
        f = xOnTop ? Real(pixel.Y - area.Top) / height : Real(area.Bottom - pixel.Y) / height;
    p.y = range.Top + f * (range.Bottom - range.Top);
    return p;
}

TFloatPoint PixelToLogic3(PixelPoint pixel, const DrawArea& area, const TFloatRect ranges[3], bool xOnTop)
{
    const PixelRect* graphs[3] = {&area.GraphArea1, &area.GraphArea2, &area.GraphArea3};
    // Each graph is paired with the range of the same index; only the column decides which graph
    // is hit.
    for (int k = 0; k < 3; ++k)
        if (pixel.X >= graphs[k]->Left && pixel.X <= graphs[k]->Right)
            return PixelToLogic(pixel, *graphs[k], ranges[k], xOnTop);
    return {};
}

void RoundAxisRange(Real& low, Real& high)
{
    // Also keeps log10 below away from a zero range.
    if (high == low) {
        high += 0.01L;
        low -= 0.01L;
    }
    const Real r = high - low;
    const Real exponent = std::floor(std::log10(r));
    Real step = std::pow(10.0L, exponent);
    // A range of 47 has mantissa 4.7 and step 10, so a high of 47 becomes 50. A range of 23.4 has
    // mantissa 2.34, the step drops to 1 and 23.4 becomes 24.
    if (std::log10(r) - exponent < std::log10(3.0L))
        step /= 10;
    // Rounding away from zero widens the range only while low <= 0 <= high, so callers must pass a
    // range that includes 0. Snapping keeps an end already on a step from moving one further.
    low = step * RoundAwayFromZero(Snapped(low / step));
    high = step * RoundAwayFromZero(Snapped(high / step));
}

TFloatRect ComputeLogicBounds(const TGraphPlot& plot, int graph)
{
    TFloatRect b;
    // The bounds only grow from their starting rectangle; a plot without points keeps it and goes
    // straight to the rounding.
    for (const TLine* line : LinesOf(plot, graph))
        for (int j = 0; j < line->Count(); ++j) {
            const TFloatPoint& p = line->Data(j);
            if (p.x < b.Left)
                b.Left = p.x;
            else if (p.x > b.Right)
                b.Right = p.x;
            if (p.y < b.Top)
                b.Top = p.y;
            else if (p.y > b.Bottom)
                b.Bottom = p.y;
        }
    RoundAxisRange(b.Top, b.Bottom);
    RoundAxisRange(b.Left, b.Right);
    return b;
}

PixelPoint PlotWindowSize(int areaWidth, int areaHeight)
{
    return {std::max(0, areaWidth) * 4 / 5, std::max(0, areaHeight) * 4 / 5};
}

std::optional<TickMarks> ComputeMarks(const PixelRect& area, const TFloatRect& range, int perTick, int fontUnit,
                                      const LabelLength& labelLength)
{
    if (perTick <= 0 || fontUnit <= 0)
        return std::nullopt;
    // Width 600 with 6 font units of 14 pixels per tick gives 600 / 84 = 7 major ticks wanted.
    const int nx = std::abs(area.Right - area.Left) / (perTick * fontUnit);
    const int ny = std::abs(area.Bottom - area.Top) / (perTick * fontUnit);
    if (nx == 0 || ny == 0)
        return std::nullopt;
    auto majorX = MajorSpacing(range.Right - range.Left, nx);
    auto majorY = MajorSpacing(range.Bottom - range.Top, ny);
    if (!majorX || !majorY)
        return std::nullopt;
    if (labelLength) {
        const int gap = std::max(1, fontUnit / 2);
        majorX = FittedMajorSpacing(*majorX, range.Left, range.Right, std::abs(area.Right - area.Left), gap, labelLength);
        majorY = FittedMajorSpacing(*majorY, range.Top, range.Bottom, std::abs(area.Bottom - area.Top), gap, labelLength);
    }
    TickMarks t;
    // Five minor steps per major one: a major step of 1 over 0 to 10 gives a spacing of 0.2 and a
    // finish index of 50.
    t.MarkSpacing = {*majorX / 5, *majorY / 5};
    // The smallest index i <= 0 with i m >= low and the largest i >= 0 with i m <= high.
    auto start = [](Real low, Real m) {
        // Held at or below 0, as finish is held at or above it, so index 0 is always included even
        // when the view lies away from it; VisibleTicks narrows the indexes to the view.
        return static_cast<int>(std::clamp<long long>(CeilIndex(low / m), std::numeric_limits<int>::min(), 0));
    };
    auto finish = [](Real high, Real m) {
        return static_cast<int>(std::clamp<long long>(FloorIndex(high / m), 0, std::numeric_limits<int>::max()));
    };
    t.Start = {start(range.Left, t.MarkSpacing.x), start(range.Top, t.MarkSpacing.y)};
    t.Finish = {finish(range.Right, t.MarkSpacing.x), finish(range.Bottom, t.MarkSpacing.y)};
    return t;
}

IndexRange VisibleTicks(long long start, long long finish, Real spacing, Real low, Real high)
{
    if (!(spacing > 0))
        return {};
    // Spacing 0.2 with a view from 3.1 to 4.05 gives indexes 16 to 20, the values 3.2 to 4.0.
    return {std::max(start, CeilIndex(low / spacing)), std::min(finish, FloorIndex(high / spacing))};
}

std::string TickLabel(Real value)
{
    return FormatGeneral(value, 4, DecimalSeparator(), 2);
}

std::string TickLabel(Real value, bool exponentForm, int digits)
{
    return exponentForm ? FormatScientific(value, digits, DecimalSeparator(), 2)
                        : FormatGeneral(value, digits, DecimalSeparator(), 2);
}

int TickLabelDigits(Real low, Real high, Real majorStep, bool exponentForm)
{
    if (!(majorStep > 0))
        return 4;
    const long long first = CeilIndex(low / majorStep);
    const long long last = FloorIndex(high / majorStep);
    // Caps the work for steps far too small for the range; four digits are then used unchecked.
    if (last - first > 1000)
        return 4;
    std::vector<double> values;
    for (long long i = first; i <= last; ++i)
        values.push_back(static_cast<double>(i * majorStep));
    // Compares labels made by the same formatter that writes them, in the notation already chosen,
    // so call ExponentAxis first.
    return DigitsTellingApart(values, 4, [exponentForm](double v, int digits) {
        return TickLabel(v, exponentForm, std::max(1, digits));
    });
}

bool ExponentAxis(Real low, Real high, Real majorStep)
{
    if (!(majorStep > 0))
        return false;
    const long long first = CeilIndex(low / majorStep);
    const long long last = FloorIndex(high / majorStep);
    // The general format takes the exponent form only beyond 4 integer digits or below 0.00001, so the
    // labels of the largest and of the smallest magnitude decide: the two ends, and the neighbours of 0.
    std::vector<long long> deciding{first, last};
    if (first <= 0 && last >= 0)
        deciding.insert(deciding.end(), {-1, 1});
    // The added neighbours of 0 may lie outside the ticks shown and are then skipped. For 0 to
    // 20000 in steps of 5000 the last tick needs an exponent, so the whole axis uses it.
    for (const long long i : deciding)
        if (i != 0 && i >= first && i <= last && TickLabel(i * majorStep).find('E') != std::string::npos)
            return true;
    return false;
}

std::vector<PixelPoint> MarkerVertices(int x, int y, int shape, PixelPoint ppi)
{
    constexpr Real pi = std::numbers::pi_v<Real>;
    std::vector<Real> angles;
    // Angles run clockwise from straight up, so starting at pi puts the first corner at the
    // bottom. Each loop goes one step past the last corner to repeat the first and close the
    // outline.
    if (shape <= 0) {
        for (int i = 0; i <= 3; ++i)
            angles.push_back(pi + i * 2 * pi / 3);
    } else if (shape == 1) {
        for (int i = 0; i <= 4; ++i)
            angles.push_back(pi / 4 + i * pi / 2);
    } else {
        for (int i = 0; i <= shape + 1; ++i)
            angles.push_back(i * 2 * pi / (shape + 1));
    }
    // The radius is 1/32 inch, 3 pixels at 96 pixels per inch, taken per axis so that markers keep
    // their shape on devices with unequal resolutions.
    const int rx = ppi.X / 32;
    const int ry = ppi.Y / 32;
    std::vector<PixelPoint> vertices;
    vertices.reserve(angles.size());
    for (Real theta : angles)
        vertices.push_back({x + Nearest(std::sin(theta) * rx), y - Nearest(std::cos(theta) * ry)});
    return vertices;
}

bool HasMarker(int j, int markers)
{
    // The test for a positive mode comes first and guards the remainder against division by zero.
    // Mode 3 marks points 0, 3, 6 and so on.
    return markers > 0 && j % markers == 0;
}

int CurvePenWidth(PixelPoint ppi, int widthLine)
{
    // The added one keeps the factor from reaching zero: 96 pixels per inch gives 0 + 1, 600 gives
    // 2 + 1.
    return (Nearest(Real(ppi.X) / 300) + 1) * widthLine;
}

bool DrawingHasRoom(const DrawArea& area)
{
    // Looks at the whole picture, not the graph area, which may still be too small for ticks;
    // ComputeMarks then returns nothing.
    return area.Bounds.Width() >= area.PixelsPerInch.X && area.Bounds.Height() >= area.PixelsPerInch.Y;
}

#pragma once

#include <algorithm>
#include <array>

// The four margins of a printed page with the minimum margins of the printer, in one length unit (the
// print commands use thousandths of an inch). A margin is never smaller than its minimum: a margin set
// below it takes the minimum, and a minimum set above the margin raises the margin to it.
class PageMargins {
public:
    enum Side { Left, Top, Right, Bottom };

    PageMargins() = default;
    PageMargins(int left, int top, int right, int bottom) : margins_{left, top, right, bottom} {}

    int Margin(Side side) const { return margins_[side]; }
    int Minimum(Side side) const { return minimums_[side]; }
    void SetMargin(Side side, int value) { margins_[side] = std::max(value, minimums_[side]); }
    void SetMinimum(Side side, int value)
    {
        minimums_[side] = value;
        margins_[side] = std::max(margins_[side], value);
    }

    bool operator==(const PageMargins&) const = default;

private:
    std::array<int, 4> margins_{};
    std::array<int, 4> minimums_{};
};

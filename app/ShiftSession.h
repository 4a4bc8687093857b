#pragma once

#include "platform/Real.h"

#include <string>
#include <vector>

class TGridTable;
class TProgramData;

// One pass of the shift of pile elevations: the soil-layer depths (measured from the pile head) kept
// while the dialog is open, shifted as often as the user asks, and the reports of them. Nothing reaches
// the tables before Apply, so a Cancel leaves the layers and the p-y modification depths as they were.
class ShiftSession {
public:
    struct Layer {
        Real top = 0;
        Real bottom = 0;
    };

    // Reads the top and bottom depths (columns 1 and 2) of every soil layer.
    ShiftSession(const TGridTable& soilLayers, Real pileLength);

    // Moves the pile down by `shift` (up when negative): every depth below the pile head decreases.
    void Shift(Real shift);
    // The sum of the shifts so far.
    Real TotalShift() const { return totalShift_; }
    Real PileLength() const { return pileLength_; }

    // "Summary of Kalno Depths" and "Summary of Elevations Relative to Datum", line by line; `units` gives
    // the word of the lengths (feet in USCS, meters otherwise).
    std::vector<std::string> DepthReport(int units) const;
    std::vector<std::string> ElevationReport(Real groundElevation, int units) const;

    // Writes the shifted depths into the soil layers and, when `pyMultipliers` is given, shifts its
    // depths (column 0) by the same total.
    void Apply(TGridTable& soilLayers, TGridTable* pyMultipliers) const;

private:
    std::vector<Layer> layers_;
    Real pileLength_;
    Real totalShift_ = 0;
};

// The pile length the shift works with: the data's total pile length, or when that is not positive the
// sum of the lengths of the sections in use.
Real PileLengthForShift(const TProgramData& data);

// A value in fixed notation with `decimals` decimals, padded with blanks on the left to `width` (a longer
// text stays whole); a value with more than `precision` integer digits is written in the general format.
std::string FormatFixedWidth(int width, int precision, int decimals, Real value);

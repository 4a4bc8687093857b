#pragma once

#include "platform/Real.h"

#include <array>
#include <vector>

class InputTables;
class TProgramData;

// What the side view and the soil property charts read of the input: the unit system, the pile's
// sections, its batter and the ground slope, and the soil layers with their property tables. Filled
// from the data model and the soil layer table, so the drawing and the charts never reach a table.
struct SoilProfileInput {
    struct Section {
        int i_SectionType = 0;
        int i_Geometric_Shape = 0;
        int AISCitype = 0;
        Real SectLength = 0;        // feet or metres
        Real SectRectWidth = 0;     // inches or millimetres
        Real SectWidthDiameter = 0;
        Real SectEWidthTop = 0;
        Real SectEWidthBot = 0;
    };

    struct Layer {
        int Code = 1;    // p-y model, 1 to 17
        Real Top = 0;    // depth below the pile head; negative above it
        Real Bottom = 0;
        // The real columns of the layer's property table at its top (0) and bottom (1); 0 in a column
        // that is not a real number.
        std::array<std::vector<Real>, 2> Properties;

        Real Property(int row, int column) const;
    };

    int Units = 1;         // 1 US customary, otherwise SI
    Real Batter = 0;       // degrees
    Real GroundSlope = 0;  // degrees
    std::vector<Section> Sections;
    std::vector<Layer> Layers;
};

SoilProfileInput SoilProfileInputFrom(const TProgramData& data, const InputTables& tables);

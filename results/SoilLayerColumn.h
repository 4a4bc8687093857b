#pragma once

#include "model/PyModels.h"
#include "results/PlotColours.h"
#include "results/PlotData.h"
#include "results/PlotGeometry.h"

#include <string>
#include <vector>

// The soil-layer column beside a depth graph: one band per layer line, from the previous layer's
// bottom (the first from the plot's LayersTop) down to its own, hatched by the layer's p-y model.

// The fill of p-y model `code`, from the model table; a code that names no model is solid black.
LayerFill SoilLayerFill(int code);

struct LayerBand {
    PixelRect Rect;    // the band's outline, Right and Bottom outside it
    int Top = 0;       // rows the name is centred between: the band's part within the column
    int Bottom = 0;
    LayerFill Fill;
    std::string Name;
};

// The bands of the plot's layer lines in `layersArea`, with depths mapped as in `graphArea` showing
// `range`. Nothing without layer lines or when the first has no point. Bands beyond the column are
// left to the drawing's clipping. Wall geometry is not drawn: no plot of the program carries it.
std::vector<LayerBand> SoilLayerBands(const TGraphPlot& plot, const PixelRect& layersArea, const PixelRect& graphArea,
                                      const TFloatRect& range);

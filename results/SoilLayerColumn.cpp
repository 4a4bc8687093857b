/*
 * Turns a plot's layer lines into hatched, named bands for the column beside a depth graph. The
 * loop carries one running pixel row, so a band starts where the previous point ended and the
 * lines must come in depth order.
 */
#include "results/SoilLayerColumn.h"

#include <algorithm>

LayerFill SoilLayerFill(int code)
{
    const PyModelInfo* model = FindPyModel(code);
    return model ? model->layerFill : LayerFill{LayerHatch::Solid, {0, 0, 0}};
}

std::vector<LayerBand> SoilLayerBands(const TGraphPlot& plot, const PixelRect& layersArea, const PixelRect& graphArea,
                                      const TFloatRect& range)
{
    std::vector<LayerBand> bands;
    if (plot.LayerLineCount() == 0 || plot.LayerLines(0).Count() == 0)
        return bands;
    int n = plot.LayerLineCount();
    if (plot.WallLineCount > 0) {
        if (plot.ShowWall)
            return bands;
        // With wall lines present but hidden, the last two layer lines are left out; a count of
        // zero or less then yields no bands.
        n -= 2;
    }
    const int left = layersArea.Left;
    const int right = layersArea.Right;
    int top = LogicToPixel(0, plot.LayersTop, graphArea, range, plot.XOnTop).Y;
    for (int i = 0; i < n; ++i) {
        const TLine& line = plot.LayerLines(i);
        for (int j = 0; j < line.Count(); ++j) {
            const TFloatPoint& p = line.Data(j);
            const int b = LogicToPixel(0, p.y, graphArea, range, plot.XOnTop).Y;
            const bool last = i == n - 1;
            // The name is centred on the part of the band the column shows.
            const int shownTop = std::clamp(top, layersArea.Top, layersArea.Bottom);
            const int shownBottom = std::clamp(b, layersArea.Top, layersArea.Bottom);
            // The point's x carries the p-y model code. A band ending at row 120 gets Bottom 121
            // and so shares row 120 with the next one.
            bands.push_back({{left, top, right - 1, last ? b : b + 1}, shownTop, shownBottom,
                             SoilLayerFill(Nearest(p.x)), line.LineName()});
            top = b;
        }
    }
    return bands;
}

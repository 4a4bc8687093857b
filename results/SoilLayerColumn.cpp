#include "results/SoilLayerColumn.h"

#include <algorithm>
#include <array>

LayerFill SoilLayerFill(int code)
{
    using H = LayerHatch;
    static const std::array<LayerFill, 18> fills = {{
        {H::BDiagonal, {128, 128, 0}},   {H::BDiagonal, {0, 128, 0}},     {H::FDiagonal, {192, 192, 192}},
        {H::FDiagonal, {0, 255, 0}},     {H::FDiagonal, {128, 128, 128}}, {H::Vertical, {192, 192, 192}},
        {H::Vertical, {0, 0, 128}},      {H::Vertical, {0, 0, 255}},      {H::Vertical, {0, 128, 0}},
        {H::Cross, {0, 255, 255}},       {H::Cross, {166, 202, 240}},     {H::Cross, {128, 0, 128}},
        {H::Cross, {128, 0, 0}},         {H::DiagCross, {255, 0, 255}},   {H::DiagCross, {128, 0, 128}},
        {H::Horizontal, {0, 0, 0}},      {H::Horizontal, {255, 0, 0}},    {H::Horizontal, {0, 0, 255}},
    }};
    if (code < 1 || code > 18)
        return {H::Solid, {0, 0, 0}};
    return fills[static_cast<std::size_t>(code - 1)];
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
            bands.push_back({{left, top, right - 1, last ? b : b + 1}, shownTop, shownBottom,
                             SoilLayerFill(Nearest(p.x)), line.LineName()});
            top = b;
        }
    }
    return bands;
}

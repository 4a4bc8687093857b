#include "results/PlotColours.h"

std::vector<int> ColourSlots(const TGraphPlot& plot)
{
    std::vector<int> slots;
    int n = 0;
    for (int i = 0; i < plot.LineCount(); ++i)
        slots.push_back(plot.Lines(i).Active ? n++ : -1);
    return slots;
}

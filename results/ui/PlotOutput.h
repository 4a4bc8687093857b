#pragma once

#include "results/BitmapFile.h"
#include "results/PlotOutputLayout.h"
#include "results/ui/PictureFile.h"
#include "results/ui/PlotRenderer.h"

#include <filesystem>

class PageSetup;

// A plot printed or saved as a picture, drawn by the renderer that draws the window, with the legend
// box where the window's legend list stands.

// Prints the plot on one page of the page setup's printer within its page margins. Whether the
// printer could be started.
bool PrintPlot(PageSetup& page, const TGraphPlot& plot, const PlotView& view);

enum class PictureOutcome { Saved, TooLarge, NotWritten };

// Saves the plot as a picture of `size` in `format`; a bitmap in the colour depth `colours`.
PictureOutcome SavePlotPicture(const std::filesystem::path& fileName, PictureFormat format, const TGraphPlot& plot,
                               const PlotView& view,
                               const PictureSize& size, BitmapColours colours = BitmapColours::TrueColour);

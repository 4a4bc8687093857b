#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A picture written as a Windows bitmap in the colour depth the user chose in "Save Attributes".

enum class BitmapColours { BlackAndWhite, Sixteen, TwoHundredFiftySix, HighColour, TrueColour };

// Bits per pixel of each depth: 1, 4, 8, 16 and 24.
int BitmapBits(BitmapColours colours);

// The file's bytes for `pixels`, 0xRRGGBB row by row from the top, `width` x `height`. The palette depths map
// each pixel to the nearest colour of their palette: black and white by brightness; the sixteen standard
// colours; a cube of six levels of red, green and blue with a scale of grey. High colour keeps five bits of
// each primary. The resolution is written in pixels per metre.
std::string BitmapFileBytes(const std::vector<std::uint32_t>& pixels, int width, int height, BitmapColours colours,
                            int pixelsPerInch);

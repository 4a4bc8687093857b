#include "results/BitmapFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace {

constexpr std::array<std::uint32_t, 16> SixteenColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

int Red(std::uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
int Green(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
int Blue(std::uint32_t c) { return static_cast<int>(c & 0xFF); }

std::vector<std::uint32_t> Palette(BitmapColours colours)
{
    switch (colours) {
    case BitmapColours::BlackAndWhite: return {0x000000, 0xFFFFFF};
    case BitmapColours::Sixteen: return {SixteenColours.begin(), SixteenColours.end()};
    case BitmapColours::TwoHundredFiftySix: {
        std::vector<std::uint32_t> palette;
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    palette.push_back(static_cast<std::uint32_t>((r * 51) << 16 | (g * 51) << 8 | b * 51));
        // Greys between the cube's levels.
        for (int k = 1; palette.size() < 256; ++k) {
            const auto v = static_cast<std::uint32_t>(std::min(255, k * 255 / 41));
            palette.push_back(v << 16 | v << 8 | v);
        }
        return palette;
    }
    default: return {};
    }
}

int Nearest(const std::vector<std::uint32_t>& palette, std::uint32_t c, BitmapColours colours)
{
    if (colours == BitmapColours::BlackAndWhite)
        return 299 * Red(c) + 587 * Green(c) + 114 * Blue(c) >= 128 * 1000 ? 1 : 0;
    int best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const long dr = Red(c) - Red(palette[i]), dg = Green(c) - Green(palette[i]), db = Blue(c) - Blue(palette[i]);
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void Put16(std::string& out, unsigned v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

int BitmapBits(BitmapColours colours)
{
    switch (colours) {
    case BitmapColours::BlackAndWhite: return 1;
    case BitmapColours::Sixteen: return 4;
    case BitmapColours::TwoHundredFiftySix: return 8;
    case BitmapColours::HighColour: return 16;
    case BitmapColours::TrueColour: return 24;
    }
    return 24;
}

std::string BitmapFileBytes(const std::vector<std::uint32_t>& pixels, int width, int height, BitmapColours colours,
                            int pixelsPerInch)
{
    const int bits = BitmapBits(colours);
    const std::vector<std::uint32_t> palette = Palette(colours);
    const std::size_t rowBytes = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const std::size_t paletteBytes = palette.size() * 4;
    const std::size_t offset = 14 + 40 + paletteBytes;
    const std::size_t imageBytes = rowBytes * static_cast<std::size_t>(height);
    std::string out;
    out.reserve(offset + imageBytes);
    out += "BM";
    Put32(out, static_cast<std::uint32_t>(offset + imageBytes));
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(offset));
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height)); // rows from the bottom
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(bits));
    Put32(out, 0); // no compression
    Put32(out, static_cast<std::uint32_t>(imageBytes));
    const auto perMetre = static_cast<std::uint32_t>(std::lround(pixelsPerInch / 0.0254));
    Put32(out, perMetre);
    Put32(out, perMetre);
    Put32(out, static_cast<std::uint32_t>(palette.size()));
    Put32(out, 0);
    for (std::uint32_t c : palette)
        Put32(out, c); // blue, green, red, reserved
    std::map<std::uint32_t, int> mapped;
    for (int y = height - 1; y >= 0; --y) {
        std::string row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const std::uint32_t c = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] & 0xFFFFFF;
            const auto ux = static_cast<std::size_t>(x);
            if (bits == 24) {
                row[3 * ux] = static_cast<char>(Blue(c));
                row[3 * ux + 1] = static_cast<char>(Green(c));
                row[3 * ux + 2] = static_cast<char>(Red(c));
                continue;
            }
            if (bits == 16) {
                const unsigned v = static_cast<unsigned>((Red(c) >> 3) << 10 | (Green(c) >> 3) << 5 | (Blue(c) >> 3));
                row[2 * ux] = static_cast<char>(v & 0xFF);
                row[2 * ux + 1] = static_cast<char>(v >> 8);
                continue;
            }
            auto found = mapped.find(c);
            if (found == mapped.end())
                found = mapped.emplace(c, Nearest(palette, c, colours)).first;
            const int index = found->second;
            if (bits == 8) {
                row[ux] = static_cast<char>(index);
            } else if (bits == 4) {
                row[ux / 2] = static_cast<char>(row[ux / 2] | (x % 2 == 0 ? index << 4 : index));
            } else {
                row[ux / 8] = static_cast<char>(row[ux / 8] | (index << (7 - x % 8)));
            }
        }
        out += row;
    }
    return out;
}

/*
 * Turns the soil type numbers of formats 6 to 9 into current model codes while ReadSoilLayers
 * reads the block. The callback given to that reader checks and translates a layer's number, and
 * refuses an unknown one with the range its format allows.
 */
#include "legacy/LegacySoilLayers.h"

#include "model/SoilLayersBlock.h"

#include <array>
#include <string>

namespace {

// The models of old numbers 1 to 16. Number 16 (massive rock) came with format 8.
constexpr std::array<int, 16> OldModelCodes = {1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 15, 14, 16, 17, 2, 13};

constexpr int CurrentModels = 17;

int LastOldCode(int format) { return format >= 8 ? 16 : 15; }

} // namespace

std::optional<int> MapSoilModelCode(int format, int oldCode)
{
    if (format < 6 || format > 8 || oldCode < 1 || oldCode > LastOldCode(format))
        return std::nullopt;
    // Old numbers start at 1 and the table at 0: old number 11 takes entry 10 and becomes 15, old
    // number 15 becomes 2.
    return OldModelCodes[static_cast<std::size_t>(oldCode - 1)];
}

void ReadLegacySoilLayersSection(LegacyReadContext& ctx)
{
    const int format = ctx.format;
    ReadSoilLayers(ctx, [format](int number, int layer) {
        const std::optional<int> code =
            format >= 9 ? (number >= 1 && number <= CurrentModels ? std::optional<int>(number) : std::nullopt)
                        : MapSoilModelCode(format, number);
        if (!code)
            throw EInputFileError("The soil type number " + std::to_string(number) + " of layer " +
                                  std::to_string(layer) + " names no soil model of format " + std::to_string(format) +
                                  " (1 to " + std::to_string(format >= 9 ? CurrentModels : LastOldCode(format)) + ")");
        return *code;
    });
}

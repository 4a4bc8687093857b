// The steel shapes database and the lookups the section editor makes in it.
#include "fuzz/FuzzSupport.h"
#include "section/ShapesDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One guard holds the load and all the lookups, so the first refusal ends the run for this
    // input.
    Refusable([&] {
        const ShapesDatabase database = ShapesDatabase::FromBytes(FuzzText(data, size));
        for (int family : OfferedFamilies) {
            const auto names = database.ShapeNames(family);
            for (std::size_t i = 0; i < names.size(); ++i) {
                const int row = database.ShapeRow(family, static_cast<int>(i));
                // The highest column index, so that the read reaches the end of the row's cells.
                database.Cell(row, ShapeCellCount - 1);
                database.FindShape(family, names[i]);
            }
        }
    });
    return 0;
}

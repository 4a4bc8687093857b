// The column stream of the table editors, read into a table beside others and written back.
#include "components/grid/GridTable.h"
#include "components/grid/GridTableContext.h"
#include "components/numbers/ValueCodec.h"
#include "fuzz/FuzzSupport.h"

#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    GridTableContext context;
    std::vector<std::unique_ptr<TGridTable>> others;
    for (int i = 0; i < 4; ++i)
        others.push_back(std::make_unique<TGridTable>(context, GridFamily::Plain));
    TGridTable table(context, GridFamily::Plain);
    // The first byte only sets the button flag; the column stream starts at the second, which is
    // why an empty input returns above.
    table.SetHardwiredButton(data[0] % 2 == 1);
    ValueReader reader(data + 1, size - 1);
    Refusable([&] {
        table.ReadColumns(reader);
    });
    // A separate guard, so the table is resized and written even when the read was refused, in
    // whatever state that left it.
    Refusable([&] {
        table.SetRowCount(3);
        ValueWriter writer;
        table.WriteColumns(writer);
    });
    return 0;
}

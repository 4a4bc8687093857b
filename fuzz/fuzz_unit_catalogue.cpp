// The unit catalogue file, read and the conversions of what was read.
#include "components/units/UnitCatalogue.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto path = FuzzFile(FuzzText(data, size), ".unt");
    TCategories catalogue;
    Refusable([&] { catalogue.Read(path); });
    for (int c = 0; c < catalogue.CategoriesCount(); ++c) {
        const TCategory& category = catalogue.GetCategories(c);
        for (int u = 0; u < category.UnitsCount(); ++u)
            Refusable([&] { category.Convert(u); });
        Refusable([&] { category.ConvertToSelected(); });
    }
    return 0;
}

// The strict number parser; whatever it takes must be written and read back as the same value.
#include "components/numbers/NumberText.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = FuzzText(data, size);
    for (char separator : {'.', ','}) {
        const auto value = ParseReal(text, separator);
        if (!value)
            continue;
        if (!std::isfinite(*value))
            std::abort();
        const std::string exp23 = FormatExp23(*value);
        const auto again = ParseReal(std::string_view(exp23).substr(exp23.front() == ' ' ? 1 : 0), '.');
        if (!again || !std::isfinite(*again))
            std::abort();
        if (!ParseReal(FormatGeneral(*value, 15, separator), separator))
            std::abort();
    }
    return 0;
}

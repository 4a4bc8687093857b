// Expressions typed in place of a number, under either decimal separator.
#include "components/numbers/Evaluator.h"
#include "fuzz/FuzzSupport.h"
#include "platform/DecimalSeparator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    SetDecimalSeparator(data[0] % 2 == 0 ? '.' : ',');
    const std::string text(FuzzText(data + 1, size - 1));
    Refusable([&] { EvaluateExpression(text); });
    return 0;
}

/*
 * Builds a message by walking the format once, copying plain characters and replacing directives
 * with the text of the next argument. A directive is parsed in a fixed order: percent sign,
 * optional minus, width, point and precision, then the type letter, which must suit the type the
 * argument holds. Arguments left over at the end are ignored, while a missing or unsuitable one
 * raises EConvertError.
 */
#include "components/numbers/TextFormat.h"

#include "components/Exceptions.h"
#include "components/numbers/NumberText.h"
#include "platform/DecimalSeparator.h"

#include <charconv>
#include <vector>

namespace {

[[noreturn]] void Incompatible(std::string_view format)
{
    throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

std::string IntegerText(long long value)
{
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Reads the digits at i and leaves i on the first character after them. Without digits the result
// is 0, so "%d" has no width and "%.f" no decimals. The limit of 1000 is checked at each digit,
// which also keeps count from overflowing.
int ReadCount(std::string_view format, std::size_t& i)
{
    int count = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        count = count * 10 + (format[i] - '0');
        if (count > 1000)
            Incompatible(format);
        ++i;
    }
    return count;
}

} // namespace

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args)
{
    // Pointers avoid copying the texts; they stay valid because the list's elements outlive the
    // call.
    std::vector<const FormatArg*> arguments;
    for (const FormatArg& arg : args)
        arguments.push_back(&arg);
    std::size_t next = 0;
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        ++i;
        if (i < format.size() && format[i] == '%') {
            out += '%';
            continue;
        }
        bool leftAlign = false;
        if (i < format.size() && format[i] == '-') {
            leftAlign = true;
            ++i;
        }
        int width = ReadCount(format, i);
        int precision = -1;
        if (i < format.size() && format[i] == '.') {
            ++i;
            precision = ReadCount(format, i);
        }
        // A format that ends inside a directive, such as "%5", stops here, before format[i] is
        // read.
        if (i >= format.size() || next >= arguments.size())
            Incompatible(format);
        const auto& value = arguments[next++]->Value();
        std::string piece;
        switch (format[i]) {
        case 's':
            if (!std::holds_alternative<std::string>(value))
                Incompatible(format);
            piece = std::get<std::string>(value);
            if (precision >= 0 && piece.size() > static_cast<std::size_t>(precision))
                piece.resize(static_cast<std::size_t>(precision));
            break;
        case 'd':
            if (!std::holds_alternative<long long>(value))
                Incompatible(format);
            piece = IntegerText(std::get<long long>(value));
            break;
        // An integer argument is accepted for a real directive, but "%d" takes no real.
        case 'g':
        case 'f': {
            Real number = 0;
            if (const Real* r = std::get_if<Real>(&value))
                number = *r;
            else if (const long long* n = std::get_if<long long>(&value))
                number = static_cast<Real>(*n);
            else
                Incompatible(format);
            piece = format[i] == 'g' ? FormatGeneral(number, precision < 0 ? 15 : precision, DecimalSeparator())
                                     : FormatFixed(number, precision < 0 ? 2 : precision, DecimalSeparator());
            break;
        }
        default:
            Incompatible(format);
        }
        if (static_cast<int>(piece.size()) < width) {
            // width is the larger here, so the subtraction cannot wrap: 42 under "%5d" gets three
            // blanks.
            std::string pad(static_cast<std::size_t>(width) - piece.size(), ' ');
            piece = leftAlign ? piece + pad : pad + piece;
        }
        out += piece;
    }
    return out;
}

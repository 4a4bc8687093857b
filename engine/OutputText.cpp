#include "engine/OutputText.h"

#include "components/Exceptions.h"
#include "components/NumberText.h"

#include <cmath>
#include <cstdio>
#include <fstream>

namespace kalno::engine {

std::string OutputText::Number(Real value, int precision)
{
    if (!std::isfinite(value))
        throw EInvalidOp("Invalid floating point operation");
    // A value below the smallest normal double would not read back as a number of the plot reader.
    if (std::fabs(value) < 1e-300L)
        value = 0;
    return FormatGeneral(value, precision, '.');
}

std::string OutputText::Field(Real value, int width, int precision)
{
    return Field(Number(value, precision), width);
}

std::string OutputText::Field(std::string_view text, int width)
{
    std::string out;
    if (static_cast<int>(text.size()) < width)
        out.assign(static_cast<std::size_t>(width) - text.size(), ' ');
    out += text;
    return out;
}

OutputText& OutputText::Line(std::string_view text)
{
    text_ += text;
    text_ += "\r\n";
    return *this;
}

OutputText& OutputText::Words(std::initializer_list<Real> values)
{
    std::string line;
    for (Real v : values) {
        if (!line.empty())
            line += ' ';
        line += Number(v);
    }
    return Line(line);
}

std::string ToWindows1252(std::string_view utf8)
{
    // The code points 0x80..0x9F of Windows-1252 that differ from Latin-1.
    static const char32_t extra[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                       0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        std::size_t len = 1;
        if (c < 0x80)
            cp = c;
        else if ((c >> 5) == 0x6)
            cp = c & 0x1F, len = 2;
        else if ((c >> 4) == 0xE)
            cp = c & 0x0F, len = 3;
        else if ((c >> 3) == 0x1E)
            cp = c & 0x07, len = 4;
        else
            cp = U'?';
        bool valid = i + len <= utf8.size();
        for (std::size_t k = 1; valid && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            valid = (cc >> 6) == 0x2;
            cp = (cp << 6) | (cc & 0x3F);
        }
        i += valid ? len : 1;
        if (!valid) {
            out += '?';
            continue;
        }
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        for (int k = 0; k < 32; ++k)
            if (extra[k] == cp && cp != 0)
                mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

bool WriteFileAtomically(const std::string& path, const std::string& content)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file)
            return false;
        file.write(content.data(), static_cast<std::streamsize>(content.size()));
        file.flush();
        if (!file) {
            file.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace kalno::engine

#include "app/DataFileLines.h"

#include "components/Exceptions.h"
#include "components/numbers/NumberText.h"
#include "components/StringUtils.h"
#include "components/files/TextFile.h"

#include <cmath>
#include <limits>

namespace {

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsWordSeparator(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsWordSeparator(line[i]))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

} // namespace

DataFileLines::DataFileLines(std::string_view text, std::string fileKind)
    : lines_(SplitTextLines(text)), fileKind_(std::move(fileKind))
{
    // A text ending in a line end gives an empty last line that is no line of the file.
    if (!lines_.empty() && lines_.back().empty())
        lines_.pop_back();
}

void DataFileLines::Fail(const std::string& what) const
{
    throw EConvertError("Error in line " + std::to_string(LineNumber()) + " of the " + fileKind_ + ": " + what);
}

std::string DataFileLines::Line()
{
    if (AtEnd()) {
        ++next_;
        Fail("the file ends too early");
    }
    return lines_[next_++];
}

std::vector<Real> DataFileLines::Numbers(int count, bool acrossLines)
{
    std::vector<Real> numbers;
    bool first = true;
    while (static_cast<int>(numbers.size()) < count) {
        if (!first && !acrossLines)
            Fail("expected " + std::to_string(count) + " numbers");
        first = false;
        const std::string line = Line();
        for (std::string_view word : Words(line)) {
            if (static_cast<int>(numbers.size()) == count)
                break;
            const std::optional<Real> value = ParseReal(word, '.');
            if (!value)
                Fail("\"" + std::string(word) + "\" is not a number");
            numbers.push_back(*value);
        }
    }
    return numbers;
}

int DataFileLines::Integer()
{
    const Real value = Numbers(1).front();
    if (value != std::floor(value) || std::fabs(value) > std::numeric_limits<int>::max())
        Fail("expected a whole number");
    return static_cast<int>(value);
}

#include "section/ShapesDatabase.h"

#include "components/Exceptions.h"
#include "components/files/TextFile.h"

#include <iterator>
#include <stdexcept>

const std::array<const char*, NumShapeFamilies> ShapeFamilyNames = {"W",  "M",  "S",  "HP", "C",   "MC",  "L",
                                                                     "WT", "MT", "ST", "2L", "HSS", "PIPE"};

namespace {

const char* const DamagedFile = "The steel shapes file is damaged.";

// Field k of a line: the text before the (k+1)-th comma; the text after the last comma is no field.
std::vector<std::string_view> SplitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    return fields;
}

} // namespace

std::string ReadShapeRecord(std::string_view bytes, std::size_t& position)
{
    if (position >= bytes.size())
        throw EInOutError(DamagedFile);
    const auto digitCount = static_cast<unsigned char>(bytes[position]);
    if (digitCount == 0 || position + 1 + digitCount > bytes.size())
        throw EInOutError(DamagedFile);
    std::size_t length = 0;
    for (std::size_t i = 0; i < digitCount; ++i) {
        const auto digit = static_cast<unsigned char>(bytes[position + 1 + i]);
        if (digit > 9 || length > MaxShapeRecordLength)
            throw EInOutError(DamagedFile);
        length = length * 10 + digit;
    }
    const std::size_t textStart = position + 1 + digitCount;
    if (length > MaxShapeRecordLength || length > bytes.size() - textStart)
        throw EInOutError(DamagedFile);
    position = textStart + length;
    return std::string(bytes.substr(textStart, length));
}

std::string EncodeShapeRecord(std::string_view text)
{
    const std::string digits = std::to_string(text.size());
    std::string record(1, static_cast<char>(digits.size()));
    for (char c : digits)
        record += static_cast<char>(c - '0');
    record += text;
    return record;
}

ShapesDatabase ShapesDatabase::Load(const std::string& path)
{
    std::string bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const EInOutError& e) {
        throw EInOutError("Cannot open the steel shapes file " + path + ". " + e.what());
    }
    return FromBytes(bytes);
}

ShapesDatabase ShapesDatabase::FromBytes(std::string_view bytes)
{
    ShapesDatabase database;
    database.firstRecord_.fill(-1);
    std::size_t position = 0;
    while (position < bytes.size()) {
        const std::string text = ReadShapeRecord(bytes, position);
        const std::vector<std::string_view> fields = SplitFields(text);
        Row row;
        for (int cell = 0; cell < ShapeCellCount; ++cell) {
            const std::size_t field = cell <= ShapeSiBlock ? cell : cell + (77 - ShapeSiBlock);
            if (field < fields.size())
                row[cell] = std::string(fields[field]);
        }
        const int index = static_cast<int>(database.rows_.size());
        for (int family = 0; family < NumShapeFamilies; ++family)
            if (row[0] == ShapeFamilyNames[family]) {
                if (database.firstRecord_[family] < 0)
                    database.firstRecord_[family] = index;
                break;
            }
        database.rows_.push_back(std::move(row));
    }
    if (database.rows_.empty())
        throw EInOutError(DamagedFile);
    return database;
}

const std::string& ShapesDatabase::Cell(int row, int cell) const
{
    if (row < 0 || row >= ShapeRecordCount() || cell < 0 || cell >= ShapeCellCount)
        throw EListError("List index out of bounds (" + std::to_string(row) + ")");
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(cell)];
}

int ShapesDatabase::FamilyFirstRecord(int family) const
{
    if (family < 0 || family >= NumShapeFamilies)
        return -1;
    return firstRecord_[static_cast<std::size_t>(family)];
}

int ShapesDatabase::FamilyEnd(int family) const
{
    int row = FamilyFirstRecord(family);
    if (row < 0)
        return row;
    while (row < ShapeRecordCount() && rows_[static_cast<std::size_t>(row)][0] == ShapeFamilyNames[family])
        ++row;
    return row;
}

std::vector<std::string> ShapesDatabase::ShapeNames(int family) const
{
    std::vector<std::string> names;
    const int first = FamilyFirstRecord(family);
    if (first < 0)
        return names;
    for (int row = first; row < FamilyEnd(family); ++row)
        names.push_back(rows_[static_cast<std::size_t>(row)][1]);
    return names;
}

int ShapesDatabase::ShapeRow(int family, int nameIndex) const
{
    const int first = FamilyFirstRecord(family);
    if (first < 0 || nameIndex < 0 || first + nameIndex >= FamilyEnd(family))
        throw EListError("List index out of bounds (" + std::to_string(nameIndex) + ")");
    return first + nameIndex;
}

std::optional<int> ShapesDatabase::FindShape(int family, std::string_view name) const
{
    const std::vector<std::string> names = ShapeNames(family);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return std::nullopt;
}

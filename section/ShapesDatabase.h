#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The steel shapes database: a file of records, each a byte n, n bytes holding the decimal digits
// (values 0..9) of the text length L, and L bytes of one comma-separated line in the published
// column order. Of each line the table keeps field 0 (the family), fields 1..43 (customary units)
// and fields 78..120 (their SI values); cell 43 + k holds field 77 + k.
inline constexpr int ShapeCellCount = 87;
inline constexpr int ShapeSiBlock = 43;
inline constexpr int NumShapeFamilies = 13;
inline constexpr int PipeFamily = 12;
inline constexpr int HssFamily = 11;
inline constexpr std::size_t MaxShapeRecordLength = 32768;

// Family names by code: "W", "M", "S", "HP", "C", "MC", "L", "WT", "MT", "ST", "2L", "HSS", "PIPE".
extern const std::array<const char*, NumShapeFamilies> ShapeFamilyNames;
// The families the shape lists offer, in list order: W, M, S, HP, PIPE.
inline constexpr std::array<int, 5> OfferedFamilies = {0, 1, 2, 3, PipeFamily};

// The file name the program ships its database under, beside the executable.
inline constexpr const char* ShapesDatabaseFileName = "steel_shapes.csb";

// One record's text from bytes at position; position moves behind the record. A length digit above 9,
// a record running past the end or one longer than the format allows raises EInOutError.
std::string ReadShapeRecord(std::string_view bytes, std::size_t& position);
// The bytes of one record holding text.
std::string EncodeShapeRecord(std::string_view text);

class ShapesDatabase {
public:
    using Row = std::array<std::string, ShapeCellCount>;

    // Reads a whole database; a file that cannot be read or is damaged raises EInOutError.
    static ShapesDatabase Load(const std::string& path);
    static ShapesDatabase FromBytes(std::string_view bytes);

    int ShapeRecordCount() const { return static_cast<int>(rows_.size()); }
    const std::string& Cell(int row, int cell) const;
    // The first row of the family, or -1.
    int FamilyFirstRecord(int family) const;
    // The shape names of a family: the run of rows from its first record that carry its name, so a
    // family is complete whatever follows it in the file.
    std::vector<std::string> ShapeNames(int family) const;
    // The row of the shape at nameIndex of the family's list; throws when there is none.
    int ShapeRow(int family, int nameIndex) const;
    // The list position of a shape of the family by its name.
    std::optional<int> FindShape(int family, std::string_view name) const;

private:
    int FamilyEnd(int family) const;
    std::vector<Row> rows_;
    std::array<int, NumShapeFamilies> firstRecord_{};
};

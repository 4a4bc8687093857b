#pragma once

#include "model/RebarTables.h"
#include "platform/Real.h"

#include <string>
#include <string_view>
#include <vector>

class TGridTable;

inline constexpr const char* CustomRebarFileName = "Custom_Rebar.dat";
inline constexpr int CustomRebarNameLength = 20;

// One bar of the custom bar sizes file, in the file's own units (inches or metres).
struct CustomRebarEntry {
    Real outerDiameter = 0;
    Real innerDiameter = 0;
    Real area = 0;
    std::string name;
};

struct CustomRebarFile {
    bool uscs = false;  // the unit word is exactly "USCS"; anything else means SI
    std::vector<CustomRebarEntry> bars;
    // Set when the file announced a count outside 0..20; it names what was read instead.
    std::string notice;
};

// Parses the file's text. A missing or malformed number raises EConvertError naming its line; a count
// above 20 keeps the first 20 bars, one below 0 none. Names are trimmed and cut to 20 characters.
CustomRebarFile ParseCustomRebarFile(std::string_view text);

// The file's text for the custom bar table, whose values are in `dataUnits`: "USCS" for US customary
// data, else "SI"; every number with 15 significant digits, so that small SI areas read back whole.
std::string CustomRebarFileText(const TGridTable& table, int dataUnits);

// Puts the bars into the custom bar table, converted into the data's unit system. In data without a unit
// system the numbers are not stored and a row keeps its values; the names are.
void FillCustomRebarTable(TGridTable& table, const CustomRebarFile& file, int dataUnits);

// Copies the table (in `dataUnits`) into the catalogue's custom entries; a table without rows changes nothing.
void LoadCustomBarsFromTable(const TGridTable& table, int dataUnits, RebarCatalogue& catalogue);

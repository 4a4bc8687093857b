#pragma once

#include <filesystem>
#include <optional>

class RebarCatalogue;
class TGridTable;

// Where the custom bar sizes file lives: the user's data folder, which the program writes, and the
// program's folder, whose copy is read when the user has none of their own.
struct CustomBarFolders {
    std::filesystem::path userData;
    std::filesystem::path program;

    std::filesystem::path FileToWrite() const;
    std::optional<std::filesystem::path> FileToRead() const;
};

// The custom bar sizes commands of the Tools menu and the reading at start-up, over the custom bar table
// (values in the data's unit system `units`). Boxes go through the message service; a file that cannot be
// read is reported with its line and leaves the table and the bar catalogue as they were.

// Start-up: reads the file into the table and copies the table into the catalogue, without a message
// unless the file is faulty. False when there was no file to read.
bool ReadCustomBarsAtStartup(const CustomBarFolders& folders, TGridTable& table, int units, RebarCatalogue& catalogue);
// "Edit Custom Reinforcing Steel Bar Sizes": reads the file into the table when there is one, before the
// table's editor opens.
void ReadCustomRebarSizesToEdit(const CustomBarFolders& folders, TGridTable& table, int units);
// "Load Custom Bars Sizes into Memory": copies the table into the catalogue and says where the file is kept.
void LoadCustomBarsIntoMemory(const CustomBarFolders& folders, const TGridTable& table, int units,
                              RebarCatalogue& catalogue);
// "Save Data File of Custom Bar Sizes": writes the table to the user's data folder. False on failure.
bool SaveCustomBarSizesFile(const CustomBarFolders& folders, const TGridTable& table, int units);

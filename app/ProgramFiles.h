#pragma once

#include <filesystem>
#include <string_view>

// Where the program finds the files it ships with. In the build folder they stand beside the executable;
// an installed program keeps them in its data folder, which the build records relative to the program's
// own folder, so that an installation can be moved to another prefix whole.

// The shipped file of that name: beside the program when it is there, else in the installed data folder
// when it is there, else the name beside the program (for the message that it is missing).
std::filesystem::path ProgramDataFile(const std::filesystem::path& programFolder, std::string_view name);

// The installed data folder of a program in that folder.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& programFolder);

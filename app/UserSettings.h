#pragma once

#include "app/RecentFiles.h"

#include <string>

class SettingsService;

// The settings that belong to the user: who runs the program (written into every report), the external
// text editor, the start-up update question, the unit system of new data and the recent files.
struct UserSettings {
    std::string userName;
    std::string userCompany;
    bool userKnown = false;          // both names were stored; otherwise the program asks for them
    std::string wordProcessor;       // a program path; empty: the desktop's program for the file
    bool showUpdateQuery = false;
    int engrUnits = 1;               // 1 USCS, 2 SI
    std::string updateCheckAddress;  // the maker's update page; empty until the user sets one
    RecentFiles recentFiles;
};

// The settings key of this release; the settings service keeps it under the organization and program.
inline constexpr const char* UserSettingsKey = "2018.10.04";

// Reads every value on its own: a missing or unreadable value keeps its default and does not stop the
// reading of the others.
UserSettings LoadUserSettings(SettingsService& store);

// Writes the user's names alone: the program keeps them from the moment they are given, so that a run that
// ends the program (the engine runs inside it) does not ask for them again.
void SaveUserNames(SettingsService& store, const UserSettings& settings);

// Writes every value; `units` is the unit system of the current data. The recent files are merged into the
// list stored at this moment, which another window of the program may have changed since it was read.
void SaveUserSettings(SettingsService& store, const UserSettings& settings, int units);

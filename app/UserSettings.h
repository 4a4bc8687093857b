#pragma once

#include "app/RecentFiles.h"
#include "app/SettingsStore.h"

#include <string>

// The settings that belong to the user: who runs the program (written into every report), the external
// text editor, the start-up update question, the unit system of new data and the recent files.
struct UserSettings {
    std::string userName;
    std::string userCompany;
    bool userKnown = false;        // both names were stored; otherwise the program asks for them
    std::string wordProcessor;     // empty: the system's default program for text files
    bool showUpdateQuery = false;
    int engrUnits = 1;             // 1 USCS, 2 SI
    std::string updateCheckAddress;  // the maker's update page; empty until the user sets one
    RecentFiles recentFiles;
};

// Reads every value on its own: a missing or unreadable value keeps its default and does not stop the
// reading of the others.
UserSettings LoadUserSettings(const SettingsStore& store);

// Writes every value; `units` is the unit system of the current data.
void SaveUserSettings(SettingsStore& store, const UserSettings& settings, int units);

#pragma once

#include <filesystem>

// The names of the temporary files beside a file that is being replaced. Each name carries the process that
// made it and the process space that process ran in (this boot of this machine, this pid namespace), so that
// a later save can tell what a killed save left from the file of a save that still runs, and a random part
// that keeps the name unpredictable: "<name>.~<space>-<pid>-<random>".

// A fresh name beside `target`. Where the long form would pass the longest name a folder takes, the name is
// the short ".~<random>", which no later save can tell from a live one.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target);

// Removes the temporary files beside `target` that a process of this space left and that process no longer
// runs: only names of the long form, regular files of this user. Nothing else is touched, and a failure to
// remove one changes nothing for the save that asks.
void RemoveStaleTemporaries(const std::filesystem::path& target);

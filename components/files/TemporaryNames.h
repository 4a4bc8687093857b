#pragma once

#include <filesystem>
#include <string_view>

// The names of the temporary files beside a file that is being replaced, in the target's folder. Each name
// carries the process that made it and the process space that process ran in (this boot of this machine, this
// pid namespace), so that a later save can tell what a killed save left from the file of a save that still
// runs, and a random part that keeps the name unpredictable: ".kalno~<space>-<pid>-<random>". The name does
// not carry the target's, so that it fits in a folder whatever the length of the target's name (the longest a
// name may have, 255 bytes, included).

// A fresh name in the folder of `target`.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target);

// Whether a file name (without folder) has the form of a temporary file's name.
bool IsTemporaryName(std::string_view fileName);

// Removes the temporary files in the folder of `target` that a process of this space left and that process no
// longer runs: only names of the form above, regular files of this user. Nothing else is touched, and a failure
// to remove one changes nothing for the save that asks.
void RemoveStaleTemporaries(const std::filesystem::path& target);

// The same, once in the life of this process for each folder (told by its device and inode, whatever path
// names it), for writers that save into the same folders again and again: a killed save's temporaries are
// there before this process first writes, and one sweep finds all of them. Safe to call from several
// threads; a thread that finds the folder being swept by another goes on without waiting.
void RemoveStaleTemporariesOnce(const std::filesystem::path& target);

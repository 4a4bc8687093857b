#pragma once

#include "app/CommandTable.h"

#include <array>
#include <string>
#include <vector>

// The File menu's list of the most recently used input files. A slot holds the full file name (empty for a
// free slot) and the tag of the file's format (the open dialog's filter index).
class RecentFiles {
public:
    struct Entry {
        std::string caption;
        int tag = 0;
        bool operator==(const Entry&) const = default;
    };

    // Puts the file at the head; a file already listed moves up without a duplicate, the others keep their
    // order, and an entry pushed out of the last slot is dropped. Names are compared exactly: file names
    // differ by letter case on this system.
    void Add(const std::string& fileName, int tag);

    const Entry& Slot(int index) const { return slots_.at(static_cast<std::size_t>(index)); }
    void SetSlot(int index, Entry entry) { slots_.at(static_cast<std::size_t>(index)) = std::move(entry); }
    static constexpr int Count() { return RecentFileSlots; }

    // The list to store over `stored`, the list as the other windows of the program left it: the files this
    // list was given since it was read go on top of the stored list, the newest first, with no duplicate.
    RecentFiles MergedOver(const RecentFiles& stored) const;

    bool operator==(const RecentFiles& other) const { return slots_ == other.slots_; }

private:
    std::array<Entry, RecentFileSlots> slots_;
    std::vector<Entry> added_; // in the order of Add
};

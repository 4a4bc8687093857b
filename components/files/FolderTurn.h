#pragma once

#include <filesystem>

// The turn of one analysis run in a folder: the engine's file list there has one name, so runs in one folder
// take turns. The turn is an exclusive lock on the folder itself, which the system releases when the process
// that holds it ends, however it ends: no turn outlives its run, and no file is left to mark one. Runs of
// other processes, and other runs of this one, wait for it alike.
class FolderTurn {
public:
    explicit FolderTurn(const std::filesystem::path& folder);
    ~FolderTurn();
    FolderTurn(const FolderTurn&) = delete;
    FolderTurn& operator=(const FolderTurn&) = delete;

    // Takes the turn when no other run holds it, without waiting; true when it is held. A folder whose file
    // system keeps no locks gives the turn at once: there runs are not kept apart.
    bool TryTake();

private:
    int fd_ = -1;
    bool held_ = false;
};

#pragma once

#include "app/BatchRunState.h"
#include "platform/Real.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Batch runs: the list of input files and the run of every one of them, each outcome a line of the log in
// place of a message box.

inline constexpr int MaxBatchFiles = 100;

class BatchFileList {
public:
    const std::vector<std::string>& Files() const { return files_; }
    int BatchFileCount() const { return static_cast<int>(files_.size()); }

    // Appends the names while the list has room; returns how many did not fit.
    int Add(const std::vector<std::string>& names);
    // Removes entry `number` (rounded to the nearest, halves to even); the message when there is no such
    // entry, and the list unchanged.
    std::optional<std::string> DeleteFileNo(Real number);
    void Clear() { files_.clear(); }
    // Replaces the list by the lines of a list file, an empty line included; returns how many lines did
    // not fit. Throws when the file cannot be read.
    int ReadListFile(const std::filesystem::path& fileName);
    void SaveListFile(const std::filesystem::path& fileName) const;

    // "File n : name" for every entry, and "Number of files = n".
    std::vector<std::string> DisplayLines() const;
    std::string CountLabel() const;

private:
    std::vector<std::string> files_;
};

// What a batch run asks of the program for each file.
class BatchRunHost {
public:
    virtual ~BatchRunHost() = default;
    // Makes the file the current data, read with the format its name gives; false when it cannot be read
    // (the reason goes to the messages, which the batch logs).
    virtual bool OpenForBatch(const std::string& fileName) = 0;
    // The Run Analysis command over the current data.
    virtual void RunAnalysis() = 0;
};

// A run of every file of a list, file by file as the batch window asks, so that the window shows its
// progress between them. The log is cleared when the run is made, gets the lines of each file and then the
// totals line. The engine's outcome of each file is a log line; every other box (a file that cannot be read,
// the input checks, the run's errors and questions) appears and waits for the user, and the log keeps a line
// of it. A file that fails never stops the batch, and the batch is active only while a file runs.
class BatchRun {
public:
    // Nothing is run from an empty list or one longer than MaxBatchFiles.
    BatchRun(const BatchFileList& list, BatchRunState& batch, BatchRunHost& host);

    // Opens and runs the next file of the list; false once every file has had its turn.
    bool RunNextFile();
    int FilesDone() const { return done_; }
    // Writes the totals line and clears the file number; returns the closing information text, which names
    // the files that were not processed, empty when nothing was run.
    std::string Finish();

private:
    const BatchFileList& list_;
    BatchRunState& batch_;
    BatchRunHost& host_;
    int count_ = 0;
    int done_ = 0;
    std::chrono::steady_clock::time_point start_;
    std::vector<std::string> notProcessed_;
};

// A message text on one line of the batch log: its line breaks become single blanks.
std::string LogLineText(const std::string& text);

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File dialogs: open, save as, choose a folder.

struct FileFilter {
    std::string description; // "Kalno 10 Data Files (*.kn10d)"
    std::string patterns;    // "*.kn10d", or several joined by ';'
    bool operator==(const FileFilter&) const = default;
};

struct FileDialogOptions {
    std::string caption;
    std::filesystem::path folder;
    std::string fileName;
    std::vector<FileFilter> filters;
    int filterIndex = 1; // 1-based, as the filter list is shown
    std::string defaultExtension; // without the dot; for a name typed without one under a filter that names none
};

struct FileDialogChoice {
    std::filesystem::path fileName;
    int filterIndex = 1; // the filter in force when the user chose
    bool operator==(const FileDialogChoice&) const = default;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen file, or nothing when the user cancels.
    virtual std::optional<FileDialogChoice> OpenFile(const FileDialogOptions& options) = 0;
    // Several existing files chosen at once, in the dialog's order; empty when the user cancels.
    virtual std::vector<std::filesystem::path> OpenFiles(const FileDialogOptions& options) = 0;
    // Asks before replacing an existing file.
    virtual std::optional<FileDialogChoice> SaveFileAs(const FileDialogOptions& options) = 0;
    virtual std::optional<std::filesystem::path> ChooseFolder(const std::string& caption,
                                                              const std::filesystem::path& start) = 0;
};

// The extension (without the dot) that a name typed without one takes in a save dialog when the filter
// `filterIndex` (1-based) is the chosen type: that of the filter's first pattern ("*.png" gives "png"), or
// the options' default extension where the filter names no single extension ("*", "*.*") or there is none.
std::string DefaultExtensionFor(const FileDialogOptions& options, int filterIndex);

// The type (an extension without the dot, lower case) that a save writes for `choice`: the name's own
// extension when one of the filters offers that type, else the chosen filter's, so that "x.v2" saved with
// PNG chosen is a PNG picture and "x.svg" saved with PNG chosen the drawing its name asks for.
std::string SavedTypeOf(const FileDialogOptions& options, const FileDialogChoice& choice);

// Filters from the "description|patterns|description|patterns" form.
std::vector<FileFilter> ParseFileFilters(std::string_view text);

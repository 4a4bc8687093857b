#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

// What a save does with a target that is a symbolic link.
enum class LinkHandling {
    // The link goes and a file of its own takes its name; nothing is written where it pointed. Every file the
    // program or the engine derives from the input writes so, since a link planted at such a name would
    // otherwise aim a save at any file the user may write.
    ReplaceLink,
    // The file the link finally points to is written and the link stays: the input file the user opened.
    WriteThrough,
};

// When a save looks for the temporary files that killed saves left in its target's folder (TemporaryNames.h).
enum class StaleTemporarySweep {
    EachSave,
    // The first save of this process into the folder only: for files written many times a run, and many runs
    // a process, whose every save would otherwise read the whole folder.
    OncePerProcess,
};

// The new bytes of one file of a set that is saved together.
struct FileReplacement {
    std::filesystem::path fileName;
    std::string_view bytes;
    // Whether the new text reaches the disk before it takes the old one's place, so that a crash of the
    // system cannot leave the file empty. Files that can be made again (the engine's outputs) skip the wait.
    bool durable = true;
    LinkHandling links = LinkHandling::ReplaceLink;
    StaleTemporarySweep sweep = StaleTemporarySweep::EachSave;
    // More new bytes after `bytes`, one part after the other: a text made in parts goes to the file as it stands
    // rather than joined first.
    std::span<const std::string_view> parts = {};
};

// Writes a set of files so that each old file stays as it was unless the whole set was written. Every new
// text goes to a temporary file beside its target, created exclusively under an unpredictable name
// (TemporaryNames.h) with the permissions of the plain file it replaces; only when all are complete do they
// take the targets' places, the first file of the set last. A target that is a symbolic link is replaced or
// written through as its LinkHandling says. Temporary files that killed saves left beside a target go first,
// as its StaleTemporarySweep says.
//
// A failure raises EFileWriteError (an EInOutError) naming the file that could not be written, with the system's
// error number; the temporary files are removed.
// Should a replacement fail after others have taken place (the system refusing a rename), the message also
// names the files that were saved.
void ReplaceFiles(const std::vector<FileReplacement>& files);

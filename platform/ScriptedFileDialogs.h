#pragma once

#include "platform/FileDialogs.h"

#include <deque>
#include <string>
#include <vector>

enum class FileDialogKind { Open, OpenMany, SaveAs, Folder };

struct RecordedFileDialog {
    FileDialogKind kind;
    FileDialogOptions options; // for a folder: caption and folder only
};

// Test file dialogs: each dialog takes the next scripted answer, which must be for a dialog of its
// kind; a dialog without one raises UnexpectedServiceCall. An answer of nothing is a cancel.
class ScriptedFileDialogs : public FileDialogService {
public:
    void AnswerOpen(std::optional<FileDialogChoice> choice);
    void AnswerOpenFiles(std::vector<std::filesystem::path> files);
    void AnswerSaveAs(std::optional<FileDialogChoice> choice);
    void AnswerFolder(std::optional<std::filesystem::path> folder);

    std::optional<FileDialogChoice> OpenFile(const FileDialogOptions& options) override;
    std::vector<std::filesystem::path> OpenFiles(const FileDialogOptions& options) override;
    std::optional<FileDialogChoice> SaveFileAs(const FileDialogOptions& options) override;
    std::optional<std::filesystem::path> ChooseFolder(const std::string& caption,
                                                      const std::filesystem::path& start) override;

    const std::vector<RecordedFileDialog>& Dialogs() const { return dialogs_; }
    std::size_t PendingAnswers() const { return answers_.size(); }

private:
    struct Answer {
        FileDialogKind kind;
        std::optional<FileDialogChoice> choice;
        std::vector<std::filesystem::path> files;
    };
    Answer Take(FileDialogKind kind, const FileDialogOptions& options);

    std::deque<Answer> answers_;
    std::vector<RecordedFileDialog> dialogs_;
};

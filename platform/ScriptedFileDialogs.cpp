#include "platform/ScriptedFileDialogs.h"

#include "platform/UnexpectedServiceCall.h"

void ScriptedFileDialogs::AnswerOpen(std::optional<FileDialogChoice> choice)
{
    answers_.push_back({FileDialogKind::Open, std::move(choice), {}});
}

void ScriptedFileDialogs::AnswerOpenFiles(std::vector<std::filesystem::path> files)
{
    answers_.push_back({FileDialogKind::OpenMany, std::nullopt, std::move(files)});
}

void ScriptedFileDialogs::AnswerSaveAs(std::optional<FileDialogChoice> choice)
{
    answers_.push_back({FileDialogKind::SaveAs, std::move(choice), {}});
}

void ScriptedFileDialogs::AnswerFolder(std::optional<std::filesystem::path> folder)
{
    std::optional<FileDialogChoice> choice;
    if (folder)
        choice = FileDialogChoice{*folder, 1};
    answers_.push_back({FileDialogKind::Folder, std::move(choice), {}});
}

ScriptedFileDialogs::Answer ScriptedFileDialogs::Take(FileDialogKind kind, const FileDialogOptions& options)
{
    dialogs_.push_back({kind, options});
    if (answers_.empty() || answers_.front().kind != kind)
        throw UnexpectedServiceCall("Unexpected file dialog: " + options.caption);
    Answer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

std::optional<FileDialogChoice> ScriptedFileDialogs::OpenFile(const FileDialogOptions& options)
{
    return Take(FileDialogKind::Open, options).choice;
}

std::vector<std::filesystem::path> ScriptedFileDialogs::OpenFiles(const FileDialogOptions& options)
{
    return Take(FileDialogKind::OpenMany, options).files;
}

std::optional<FileDialogChoice> ScriptedFileDialogs::SaveFileAs(const FileDialogOptions& options)
{
    return Take(FileDialogKind::SaveAs, options).choice;
}

std::optional<std::filesystem::path> ScriptedFileDialogs::ChooseFolder(const std::string& caption,
                                                                       const std::filesystem::path& start)
{
    FileDialogOptions options;
    options.caption = caption;
    options.folder = start;
    auto choice = Take(FileDialogKind::Folder, options).choice;
    if (!choice)
        return std::nullopt;
    return choice->fileName;
}

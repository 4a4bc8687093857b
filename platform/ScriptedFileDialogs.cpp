#include "platform/ScriptedFileDialogs.h"

#include "platform/UnexpectedServiceCall.h"

void ScriptedFileDialogs::AnswerOpen(std::optional<FileDialogChoice> choice)
{
    answers_.push_back({FileDialogKind::Open, std::move(choice)});
}

void ScriptedFileDialogs::AnswerSaveAs(std::optional<FileDialogChoice> choice)
{
    answers_.push_back({FileDialogKind::SaveAs, std::move(choice)});
}

void ScriptedFileDialogs::AnswerFolder(std::optional<std::filesystem::path> folder)
{
    std::optional<FileDialogChoice> choice;
    if (folder)
        choice = FileDialogChoice{*folder, 1};
    answers_.push_back({FileDialogKind::Folder, std::move(choice)});
}

std::optional<FileDialogChoice> ScriptedFileDialogs::Take(FileDialogKind kind, const FileDialogOptions& options)
{
    dialogs_.push_back({kind, options});
    if (answers_.empty() || answers_.front().kind != kind)
        throw UnexpectedServiceCall("Unexpected file dialog: " + options.caption);
    std::optional<FileDialogChoice> choice = std::move(answers_.front().choice);
    answers_.pop_front();
    return choice;
}

std::optional<FileDialogChoice> ScriptedFileDialogs::OpenFile(const FileDialogOptions& options)
{
    return Take(FileDialogKind::Open, options);
}

std::optional<FileDialogChoice> ScriptedFileDialogs::SaveFileAs(const FileDialogOptions& options)
{
    return Take(FileDialogKind::SaveAs, options);
}

std::optional<std::filesystem::path> ScriptedFileDialogs::ChooseFolder(const std::string& caption,
                                                                       const std::filesystem::path& start)
{
    FileDialogOptions options;
    options.caption = caption;
    options.folder = start;
    auto choice = Take(FileDialogKind::Folder, options);
    if (!choice)
        return std::nullopt;
    return choice->fileName;
}

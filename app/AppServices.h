#pragma once

#include <optional>
#include <string>
#include <vector>

// What the main window's commands need of the operating system: message boxes, file dialogs and the
// shell. The window installs the Qt implementations; tests install scripted ones, so no command blocks.

enum class MessageKind { Error, Warning, Information, Confirmation };
enum class MessageButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessageService {
public:
    virtual ~MessageService() = default;
    // "\r" in the text is a line break. Closing the box answers Cancel (or No where there is no Cancel).
    virtual MessageAnswer Show(MessageKind kind, const std::string& text, MessageButtons buttons) = 0;
};

struct OpenFileRequest {
    std::string title;
    std::vector<std::string> filters;  // "text (*.ext)", the first preselected
    std::string initialName;
};

struct OpenFileAnswer {
    std::string fileName;
    int filterIndex = 1;  // 1-based index of the chosen filter
};

struct SaveFileRequest {
    std::string title;
    std::string filter;
    std::string initialFolder;
    std::string initialName;
    std::string defaultSuffix;  // added when the user types no extension
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual std::optional<OpenFileAnswer> OpenFile(const OpenFileRequest& request) = 0;
    // The dialog asks before an existing file is replaced.
    virtual std::optional<std::string> SaveFile(const SaveFileRequest& request) = 0;
};

class ShellService {
public:
    virtual ~ShellService() = default;
    // Opens a document or an https address in the program the desktop associates with it.
    virtual bool OpenDocument(const std::string& fileName) = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
    // Starts `program` (a program path, optionally followed by its own quoted arguments) without waiting;
    // `arguments` are passed as separate arguments and never pass through a shell.
    virtual bool StartDetached(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

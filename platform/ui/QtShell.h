#pragma once

#include "platform/Shell.h"

// Documents and addresses opened through QDesktopServices; programs started by QProcess with a list of
// arguments, never through a shell.
class QtShell : public ShellService {
public:
    bool OpenDocument(const std::filesystem::path& document) override;
    bool OpenAddress(const std::string& address) override;
    bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments) override;
};

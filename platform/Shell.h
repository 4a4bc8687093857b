#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The desktop shell and external programs.
class ShellService {
public:
    virtual ~ShellService() = default;
    // Opens a document with the program the desktop associates with it; false when that fails.
    virtual bool OpenDocument(const std::filesystem::path& document) = 0;
    // Opens a web or mail address; only addresses that IsOpenableAddress accepts are opened.
    virtual bool OpenAddress(const std::string& address) = 0;
    // Starts a program with its arguments, each passed as one argument and never through a command
    // line, so a file name with blanks or shell characters stays one file name.
    virtual bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments) = 0;
};

// An "http:", "https:" or "mailto:" address; other schemes (file:, javascript:, ...) are refused.
bool IsOpenableAddress(const std::string& address);

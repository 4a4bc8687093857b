#pragma once

#include <string>
#include <vector>

// The options that ask about the program itself. They are answered before any window opens, so they work
// without a display; every other argument that is not an option of the window toolkit is the input file to
// open.

inline constexpr const char* VersionOption = "--version";
inline constexpr const char* HelpOption = "--help";

struct CommandLineRequest {
    enum class Kind {
        StartWindow, // the window opens on the file arguments
        Answer,      // `text` goes to standard output and the program ends
        Refuse,      // an unknown option: `text` names it, with the usage, for standard error
    };
    Kind kind = Kind::StartWindow;
    std::string text;
};

// What `arguments` (without the program's name) ask for. "--help" or "-h" anywhere asks for the usage,
// "--version" for the version; any other argument that starts with a dash before "--" is refused, except
// the window toolkit's own options (one dash or two), which it takes for itself.
CommandLineRequest ReadCommandLine(const std::vector<std::string>& arguments);

// Exit status of a refused command line, as usage errors have.
inline constexpr int RefusedCommandLineStatus = 2;

// The files named by the arguments the toolkit has left (all of them, less the "--" that ends the options):
// the first, which the window opens, since it holds one input at a time; and when more are named, the
// notice for standard error that says which one is opened and which are not.
struct FileArgumentsRead {
    std::vector<std::string> open;
    std::string notice;
};
FileArgumentsRead FileArguments(const std::vector<std::string>& arguments);

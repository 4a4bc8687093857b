#include "platform/RecordingShell.h"

bool RecordingShell::OpenDocument(const std::filesystem::path& document)
{
    calls_.push_back({RecordedShellCall::Kind::Document, document.string(), {}});
    return result_;
}

bool RecordingShell::OpenAddress(const std::string& address)
{
    calls_.push_back({RecordedShellCall::Kind::Address, address, {}});
    return result_ && IsOpenableAddress(address);
}

bool RecordingShell::StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    calls_.push_back({RecordedShellCall::Kind::Program, program.string(), arguments});
    return result_;
}

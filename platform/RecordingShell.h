#pragma once

#include "platform/Shell.h"

#include <string>
#include <vector>

struct RecordedShellCall {
    enum class Kind { Document, Address, Program } kind;
    std::string target; // the document, address or program
    std::vector<std::string> arguments;
};

// Test shell: records each call and opens or starts nothing. Every call succeeds unless the test sets
// the result to false; OpenAddress refuses what IsOpenableAddress refuses, as the real shell does.
class RecordingShell : public ShellService {
public:
    bool OpenDocument(const std::filesystem::path& document) override;
    bool OpenAddress(const std::string& address) override;
    bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments) override;

    void SetResult(bool succeed) { result_ = succeed; }
    const std::vector<RecordedShellCall>& Calls() const { return calls_; }

private:
    std::vector<RecordedShellCall> calls_;
    bool result_ = true;
};

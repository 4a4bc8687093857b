#pragma once

#include "model/InputFileText.h"

#include <string>

class InputTables;
class TProgramData;

enum class ReadMessageKind { Information, Warning, Error };

// Where the reading of an input file sends the messages it gives while going on: format warnings and
// lines it cannot place. "\r" in a text is a line break.
class ReadMessageSink {
public:
    virtual ~ReadMessageSink() = default;
    virtual void Message(ReadMessageKind kind, const std::string& text) = 0;
};

// What a block reader works on: the file's lines, positioned after the block keyword, and the problem
// under construction.
struct BlockReadContext {
    TLineReader& reader;
    TProgramData& data;
    InputTables& tables;
    ReadMessageSink& messages;
};

// What a block writer works on: the file being gathered and the problem being saved.
struct BlockWriteContext {
    TextFileWriter& out;
    const TProgramData& data;
    const InputTables& tables;

    // The comments of the file carry the USCS unit words for unit system 1, the SI words otherwise.
    bool Uscs() const;
    void Line(std::string_view text) const { out.WriteLine(text); }
    void Line(const ValueLine& line) const { line.WriteTo(out); }
};

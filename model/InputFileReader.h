#pragma once

#include "model/InputFileContext.h"
#include "model/InputTables.h"
#include "model/ProgramData.h"

#include <filesystem>
#include <exception>
#include <memory>
#include <string>

// The readers of the earlier formats and the upgrade of what they read to the current model. The
// application supplies them; without them a file of an earlier format is refused.
class LegacyFormatReader {
public:
    virtual ~LegacyFormatReader() = default;
    // Reads the rest of the file, from the reader's position (after a header line that was taken), in
    // format `version`. Raises on a malformed or short file. Gives whether the file held any block of input
    // data: without one it is no input file of that format.
    virtual bool Read(TKalnoVersion version, BlockReadContext& ctx) = 0;
    // Brings data read in an earlier format to the current model.
    virtual void UpgradeOlderVersionData(TProgramData& data, InputTables& tables) = 0;
};

// The SECTIONS block, read and written by the section subsystem of the data model. Without it the
// block is neither read nor written.
class SectionsBlockCodec {
public:
    virtual ~SectionsBlockCodec() = default;
    virtual void Read(BlockReadContext& ctx) const = 0;
    // The block is written in pieces that need nothing of one another, so that a writer may write them apart
    // and join them in order: WritePieces of them for the problem, piece p written by WritePiece.
    virtual int WritePieces(const TProgramData& data) const = 0;
    virtual void WritePiece(const BlockWriteContext& ctx, int piece) const = 0;
};

// The SECTIONS block of the current format (SectionsBlock.h).
const SectionsBlockCodec& CurrentSectionsBlock();

struct InputFileServices {
    ReadMessageSink* messages = nullptr;
    LegacyFormatReader* legacy = nullptr;
    const SectionsBlockCodec* sections = &CurrentSectionsBlock();
};

// A problem read from a file: a fresh data object with its own fresh tables.
struct LoadedInput {
    std::unique_ptr<TProgramData> data;
    std::unique_ptr<InputTables> tables;
    // A file of the current format was read up to its END line, which the program always writes, rather than to
    // the end of the file: false for a file cut short. Files of the earlier formats have no such line.
    bool ended = true;
};

// The format a file name's extension names, compared without regard to case: ".kn10d" 10, ".kn9d" 9,
// ".kn8d" 8, ".kn7d" 7, ".kn6d" 6; anything else the positional format 5.
TKalnoVersion VersionFromExtension(const std::filesystem::path& fileName);

// Reads an input file of the given format into a fresh problem. A file that cannot be read, whose content
// is faulty, that holds binary data or (in the current format) no block at all, raises EInputFileError with
// a message for the user that names the file (and the line);
// nothing is returned then, so the current problem stays as it was. Warnings go to services.messages.
LoadedInput ReadDataFromFile(const std::filesystem::path& fileName, TKalnoVersion version,
                             const InputFileServices& services);
// The same for the bytes of the file, read already by the caller.
LoadedInput ReadDataFromBytes(const std::filesystem::path& fileName, std::string bytes, TKalnoVersion version,
                              const InputFileServices& services);
// The same into tables given as a new set has them (InputTables::Renew), which the problem read then holds.
LoadedInput ReadDataFromBytes(const std::filesystem::path& fileName, std::string bytes, TKalnoVersion version,
                              const InputFileServices& services, std::unique_ptr<InputTables> tables);

// A block keyword line as it is compared: the letters a-z upper-cased, nothing else changed.
std::string UpperLetters(std::string line);
// Whether a line is the keyword as UpperLetters compares them, without a copy of the line.
bool IsKeyword(std::string_view line, std::string_view keyword);

// What went wrong in a reader, for the user: a missing line or word named as such, any other error by its
// own message.
std::string ReadProblemText(const std::exception& error, const TLineReader& reader);

// The keyword loop of the current format, over lines positioned at the start of the data. False when the
// lines hold no block keyword at all; `ended` tells whether the loop stopped at the END line.
bool ReadVersion10Data(BlockReadContext& ctx, const SectionsBlockCodec* sections, bool& ended);

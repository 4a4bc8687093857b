#include "model/InputFileReader.h"

#include "model/OptionSwitches.h"
#include "components/Exceptions.h"
#include "components/files/TextEncoding.h"
#include "components/files/TextFile.h"
#include "model/InputFileBlocks.h"
#include "model/UnitConversion.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace {

// The letter a keyword compares a character as: a-z upper-cased, every other character as it is.
char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

namespace {

class NoMessages : public ReadMessageSink {
public:
    void Message(ReadMessageKind, const std::string&) override {}
};

EInputFileError NotAnInputFile(const std::filesystem::path& fileName, const std::string& reason)
{
    return EInputFileError("The file " + fileName.string() + " is not an input file: " + reason +
                           ".\r\rThe file was not opened.");
}

// Saving or running a file of an earlier format writes its ".kn10d" twin beside it and leaves the file
// itself as it was, so the warning says that rather than that the file is written over.
std::string UpdateWarning(const std::string& formatSentence, const std::string& version)
{
    return "Warning - Possible change in input format\r\r" + formatSentence +
           "\r\rThis input file will be updated to the format for Kalno Version 10 if the input file is saved or "
           "analyzed. The updated data are written to a new file of the same name with the extension \".kn10d\" "
           "beside this one; this input file is left unchanged and stays readable by Kalno Version " +
           version +
           ".\r\rIf a \".kn10d\" file of that name exists already, you are asked before it is replaced.";
}

std::string FormatWarning(int format)
{
    const std::string n = std::to_string(format);
    return UpdateWarning("The input file is written in Kalno file format " + n + ".", n);
}

std::string Version3Warning()
{
    return UpdateWarning("The input file appears to be written in the format for Kalno Version 3.", "3");
}

int FormatNumber(TKalnoVersion version)
{
    switch (version) {
    case TKalnoVersion::KNvPredecessor: return 0;
    case TKalnoVersion::KNvKalno2: return 2;
    case TKalnoVersion::KNvKalno3: return 3;
    case TKalnoVersion::KNvKalno4: return 4;
    case TKalnoVersion::KNvKalno5: return 5;
    case TKalnoVersion::KNvKalno6: return 6;
    case TKalnoVersion::KNvKalno7: return 7;
    case TKalnoVersion::knvKalno8: return 8;
    case TKalnoVersion::KNvKalno9: return 9;
    case TKalnoVersion::KNvKalno10: return 10;
    case TKalnoVersion::KNvKalno11: return 11;
    case TKalnoVersion::KNvKalno12: return 12;
    case TKalnoVersion::knvKalno13: return 13;
    }
    return -1;
}

// The header lines of the earlier keyword formats, and the current format's own mark, which a file
// carries whatever its name.
TKalnoVersion CheckHeader(TLineReader& reader, TKalnoVersion version, ReadMessageSink& messages)
{
    if (version == TKalnoVersion::KNvPredecessor)
        return version;
    if (!reader.Eof() && reader.peekLine() == "KALNOP10")
        return TKalnoVersion::KNvKalno10;
    if (!reader.Eof() && reader.peekLine() == "KALNOP6") {
        version = TKalnoVersion::KNvKalno6;
        reader.readLine();
    }
    if (!reader.Eof() && reader.peekLine() == "KALNOP5") {
        version = TKalnoVersion::KNvKalno5;
        messages.Message(ReadMessageKind::Warning, FormatWarning(5));
        reader.readLine();
    }
    if (!reader.Eof() && reader.peekLine() == "KALNOP4") {
        version = TKalnoVersion::KNvKalno4;
        messages.Message(ReadMessageKind::Warning, FormatWarning(4));
        reader.readLine();
    }
    if (version < TKalnoVersion::KNvKalno4 || version > TKalnoVersion::KNvKalno10) {
        version = TKalnoVersion::KNvKalno3;
        messages.Message(ReadMessageKind::Warning, Version3Warning());
    }
    return version;
}

// The unit system the OPTIONS block of a current-format file names, if any. The file's values are in
// that system wherever they stand, so it is taken before any block is read: a block before OPTIONS in a
// hand-edited file is then not converted as if it had been in USCS.
std::optional<int> UnitsNamedByFile(const std::vector<std::string_view>& lines)
{
    bool inOptions = false;
    for (const std::string_view line : lines) {
        if (!inOptions) {
            inOptions = IsKeyword(line, "OPTIONS");
            continue;
        }
        if (line == "END OPTIONS")
            break;
        if (const std::optional<OptionOfLine> option = FindOptionOfLine(line);
            option && option->name == OptionSwitchName::Units)
            return option->word == OptionWord::Uscs ? USCSUnits : SIUnits;
    }
    return std::nullopt;
}

} // namespace

bool IsKeyword(std::string_view line, std::string_view keyword)
{
    if (line.size() != keyword.size())
        return false;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (UpperLetter(line[i]) != keyword[i])
            return false;
    return true;
}

std::string UpperLetters(std::string line)
{
    for (char& c : line)
        c = UpperLetter(c);
    return line;
}

TKalnoVersion VersionFromExtension(const std::filesystem::path& fileName)
{
    std::string ext = fileName.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".kn10d")
        return TKalnoVersion::KNvKalno10;
    if (ext == ".kn9d")
        return TKalnoVersion::KNvKalno9;
    if (ext == ".kn8d")
        return TKalnoVersion::knvKalno8;
    if (ext == ".kn7d")
        return TKalnoVersion::KNvKalno7;
    if (ext == ".kn6d")
        return TKalnoVersion::KNvKalno6;
    return TKalnoVersion::KNvKalno5;
}

std::string ReadProblemText(const std::exception& error, const TLineReader& reader)
{
    // The readers meet a missing line or a missing word as a list index error.
    if (dynamic_cast<const EListError*>(&error))
        return reader.Eof() ? "The file ends before its data are complete, or its last line lacks a value."
                            : "A value is missing in this line.";
    return error.what();
}

bool ReadVersion10Data(BlockReadContext& ctx, const SectionsBlockCodec* sections, bool& ended)
{
    ctx.data.b_PrintPYCurvesForVerification = false;
    bool anyBlock = false;
    ended = false;
    while (!ctx.reader.Eof()) {
        const std::string line = UpperLetters(ctx.reader.readLine());
        if (line == "END") {
            ended = true;
            break;
        }
        for (const InputFileBlock& block : InputFileBlocks()) {
            if (line != block.keyword)
                continue;
            anyBlock = true;
            if (block.read)
                block.read(ctx);
            else if (block.sections && sections)
                sections->Read(ctx);
            break;
        }
    }
    return anyBlock;
}

LoadedInput ReadDataFromFile(const std::filesystem::path& fileName, TKalnoVersion version,
                             const InputFileServices& services)
{
    const std::filesystem::path fullName = std::filesystem::absolute(fileName);
    std::string bytes;
    try {
        bytes = ReadWholeFile(fullName);
    } catch (const std::exception& e) {
        throw EInputFileError("The file " + fullName.string() + " cannot be read.\r\r" + e.what());
    }
    return ReadDataFromBytes(fileName, std::move(bytes), version, services);
}

LoadedInput ReadDataFromBytes(const std::filesystem::path& fileName, std::string bytes, TKalnoVersion version,
                              const InputFileServices& services)
{
    return ReadDataFromBytes(fileName, std::move(bytes), version, services, std::make_unique<InputTables>());
}

LoadedInput ReadDataFromBytes(const std::filesystem::path& fileName, std::string bytes, TKalnoVersion version,
                              const InputFileServices& services, std::unique_ptr<InputTables> tables)
{
    NoMessages silent;
    ReadMessageSink& messages = services.messages ? *services.messages : silent;
    const std::filesystem::path fullName = std::filesystem::absolute(fileName);

    LoadedInput input{std::make_unique<TProgramData>(fullName.string()), std::move(tables)};
    std::string text = TakeWindows1252AsUtf8(std::move(bytes));
    // Input files are text: a NUL byte marks a program, an archive or some other binary file.
    if (text.find('\0') != std::string::npos)
        throw NotAnInputFile(fullName, "it holds binary data, not text");
    auto reader = std::make_unique<TLineReader>(TLineReader::FromText(std::move(text)));
    const std::optional<int> fileUnits = UnitsNamedByFile(reader->Lines());

    BlockReadContext ctx{*reader, *input.data, *input.tables, messages};
    bool anyBlock = true;
    try {
        version = CheckHeader(*reader, version, messages);
        if (version == TKalnoVersion::KNvKalno10) {
            if (fileUnits)
                SetUnits(*input.data, *input.tables, *fileUnits);
            anyBlock = ReadVersion10Data(ctx, services.sections, input.ended);
        } else {
            if (!services.legacy)
                throw EInputFileError("Input files of format " + std::to_string(FormatNumber(version)) +
                                      " cannot be read by this program.");
            anyBlock = services.legacy->Read(version, ctx);
            services.legacy->UpgradeOlderVersionData(*input.data, *input.tables);
        }
    } catch (const std::exception& e) {
        const long long line = std::max<long long>(reader->CurrentLineIndex(), 1);
        throw EInputFileError("Error in line " + std::to_string(line) + " of the input file " + fullName.string() +
                              ":\r\r" + ReadProblemText(e, *reader));
    }
    // Without a single block the file is no input file (an empty file, a text of some other kind): taking it
    // as new data under its name would let the next save replace it.
    if (!anyBlock)
        throw NotAnInputFile(fullName, "none of the blocks of input data was found in it");

    input.tables->RaiseToMinRows();
    input.tables->ResetChanged();
    input.data->FileVersion = version;
    return input;
}

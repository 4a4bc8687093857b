/*
 * Keeps digests of past runs in one settings string, so that results can be matched to their input
 * by content. Recording takes the digests of both files, then puts the new run at the front of the
 * list and drops the older entry of the same plot path. A lookup finds the entry by the plot
 * file's path, makes sure that the plot file still holds what was recorded, and then compares the
 * input file.
 */
#include "app/AnalysedInputs.h"

#include "app/UserSettings.h"
#include "components/files/TextFile.h"
#include "platform/Settings.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* RecordsName = "AnalysedInputs";
// Bounds the settings string: a record is at most 50 characters, three times 16 digits and two
// colons, so 300 of them with spaces between come to 15299.
constexpr std::size_t MostRecords = 300;

// FNV-1a over 64 bits: a digest to tell changed text from the same text, not a guard against forgery.
std::uint64_t Digest(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        // Without the cast, bytes from 0x80 up would be sign-extended where char is signed and
        // would flip the upper bits of the hash too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// One run: the plot file by its path, what the plot file held and what its input file held.
struct Record {
    std::uint64_t plotPath = 0;
    std::uint64_t plotText = 0;
    std::uint64_t inputText = 0;
};

std::string Hex(std::uint64_t value)
{
    // Sixteen hex digits hold the largest 64-bit value, so to_chars cannot run out of room. It
    // writes no terminator, hence the string built from a range.
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value, 16).ptr;
    return std::string(text, end);
}

std::vector<Record> ReadRecords(SettingsService& store)
{
    std::vector<Record> records;
    std::istringstream words(store.ReadString(UserSettingsKey, RecordsName));
    std::string word;
    while (words >> word && records.size() < MostRecords) {
        Record r;
        std::uint64_t* fields[] = {&r.plotPath, &r.plotText, &r.inputText};
        const char* at = word.data();
        const char* const end = word.data() + word.size();
        bool whole = true;
        // A damaged word is dropped and the rest still read: "1:2" fails because the third field
        // is empty, "1:2:3:4" because text is left after the third.
        for (std::uint64_t* field : fields) {
            const auto [next, error] = std::from_chars(at, end, *field, 16);
            whole = whole && error == std::errc();
            at = next < end && *next == ':' ? next + 1 : next;
        }
        if (whole && at == end)
            records.push_back(r);
    }
    return records;
}

std::string RecordsText(const std::vector<Record>& records)
{
    std::string text;
    for (const Record& r : records) {
        if (!text.empty())
            text += ' ';
        text += Hex(r.plotPath) + ':' + Hex(r.plotText) + ':' + Hex(r.inputText);
    }
    return text;
}

// The plot file named as the same file whichever folder was current when it was named.
std::uint64_t PathDigest(const std::string& plotFile)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(plotFile, error);
    // Normalizing works on the text alone, so "runs/../a" and "a" in one folder give the same
    // digest, while two spellings that differ in letter case do not.
    return Digest((error ? fs::path(plotFile) : absolute).lexically_normal().string());
}

std::optional<std::uint64_t> FileDigest(const std::string& fileName)
{
    try {
        return Digest(ReadWholeFile(fileName));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

void RecordAnalysedInput(SettingsService& store, const std::string& inputFile, const std::string& plotFile)
{
    const std::optional<std::uint64_t> input = FileDigest(inputFile), plot = FileDigest(plotFile);
    if (!input || !plot)
        return;
    const Record run{PathDigest(plotFile), *plot, *input};
    // Other windows of the program record their runs in the same list.
    store.Update([&] {
        // The new run goes first, so a full list loses its last, oldest entry.
        std::vector<Record> records{run};
        for (const Record& r : ReadRecords(store))
            if (r.plotPath != run.plotPath && records.size() < MostRecords)
                records.push_back(r);
        store.WriteString(UserSettingsKey, RecordsName, RecordsText(records));
    });
}

std::optional<bool> HoldsAnalysedInput(SettingsService& store, const std::string& inputFile, const std::string& plotFile)
{
    const std::uint64_t path = PathDigest(plotFile);
    for (const Record& r : ReadRecords(store)) {
        if (r.plotPath != path)
            continue;
        // An unreadable plot file gives an empty optional, which equals no digest, so it ends here
        // as well.
        if (FileDigest(plotFile) != r.plotText)
            return std::nullopt;
        const std::optional<std::uint64_t> input = FileDigest(inputFile);
        if (!input)
            return std::nullopt;
        return *input == r.inputText;
    }
    return std::nullopt;
}

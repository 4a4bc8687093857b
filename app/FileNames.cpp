/*
 * Works out captions, companion file names and format versions from an input file's name; no file
 * is opened here. Formats travel as 1-based indexes: an extension is matched against the filter
 * table to give an index, and a second table turns that index into a version. The two tables share
 * no key but position, so their first six entries must stay in the same order. Companion names all
 * come from swapping the extension, both when their lengths are checked before saving and when
 * they are shown as labels.
 */
#include "app/FileNames.h"

#include "model/EngineInterface.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <filesystem>

namespace {

// Position plus one is the filter index, and each pattern must stay a lower-case "*" plus one
// extension, because the lookup compares the text after the "*".
constexpr std::array filters{
    OpenFilter{"Kalno 2018-10 (*.kn10d)", "*.kn10d"}, OpenFilter{"Kalno 2016-9 (*.kn9d)", "*.kn9d"},
    OpenFilter{"Kalno 2015-8 (*.kn8d)", "*.kn8d"},    OpenFilter{"Kalno 2013-7 (*.kn7d)", "*.kn7d"},
    OpenFilter{"Kalno 2012-6 (*.kn6d)", "*.kn6d"},    OpenFilter{"Kalno Plus 5 (*.knd)", "*.knd"},
};

std::string Lower(std::string text)
{
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which bytes of non-ASCII names can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::string FileNameForCaption(const std::string& fileName)
{
    return std::filesystem::path(fileName).filename().string();
}

std::string MainCaption(const std::string& fileName)
{
    return std::string(CaptionPrefix) + FileNameForCaption(fileName);
}

std::string DefaultNewFileName(int units)
{
    return units == 1 ? "New Kalno (USCS units).kn10d" : "New Kalno (SI units).kn10d";
}

std::string CommandLineFileName(const std::string& argument)
{
    // The whole argument is searched, folders included, so "../pile" is left without an ending.
    return argument.find('.') == std::string::npos ? argument + InputFileEnding : argument;
}

std::string ChangeFileExt(const std::string& fileName, std::string_view extension)
{
    std::filesystem::path path(fileName);
    path.replace_extension(extension);
    return path.string();
}

std::optional<std::string> DerivedNamesProblem(const std::string& inputFile)
{
    const std::filesystem::path folder = std::filesystem::path(inputFile).parent_path();
    // A bare file name has an empty parent, so the current folder is asked. pathconf gives -1 on
    // failure or when there is no limit, and 255 then applies.
    const long named = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    const std::size_t longest = named > 0 ? static_cast<std::size_t>(named) : 255;
    for (const std::string_view extension : {ReportFileEnding, PlotFileEnding, RunNotesFileEnding, ".kn10t"}) {
        const std::filesystem::path derived = ChangeFileExt(inputFile, extension);
        // Sizes are in bytes, not characters. PATH_MAX includes the terminating null, hence >=
        // here but > for the name.
        if (derived.filename().native().size() > longest || derived.native().size() >= PATH_MAX)
            return "The data cannot be saved as " + inputFile + ": the name of the file " + derived.string() +
                   ", which the program keeps beside it, would be longer than the " + std::to_string(longest) +
                   " bytes a file name may have there.\r\rPlease choose a shorter name.";
    }
    return std::nullopt;
}

std::span<const OpenFilter> OpenFilters() { return filters; }

namespace {

// The filter index of the format the extension names; 0 for an extension no format has.
int NamedFormatIndex(const std::string& fileName)
{
    const std::string ext = Lower(std::filesystem::path(fileName).extension().string());
    for (std::size_t i = 0; i < filters.size(); ++i)
        if (ext == filters[i].pattern.substr(1))
            return static_cast<int>(i) + 1;
    return 0;
}

} // namespace

int FileNameToFormatIndex(const std::string& fileName)
{
    const int named = NamedFormatIndex(fileName);
    return named == 0 ? 6 : named;
}

namespace {

constexpr std::array<TKalnoVersion, FormatIndexCount> versionsByIndex{
    TKalnoVersion::KNvKalno10, TKalnoVersion::KNvKalno9, TKalnoVersion::knvKalno8, TKalnoVersion::KNvKalno7,
    TKalnoVersion::KNvKalno6,  TKalnoVersion::KNvKalno5, TKalnoVersion::KNvKalno4, TKalnoVersion::KNvPredecessor,
};

} // namespace

TKalnoVersion IntToVersion(int index)
{
    if (index < 1 || index > FormatIndexCount)
        return TKalnoVersion::KNvKalno10;
    return versionsByIndex[static_cast<std::size_t>(index - 1)];
}

int VersionToInt(TKalnoVersion version)
{
    auto it = std::find(versionsByIndex.begin(), versionsByIndex.end(), version);
    return it == versionsByIndex.end() ? 1 : static_cast<int>(it - versionsByIndex.begin()) + 1;
}

TKalnoVersion FileNameToVersion(const std::string& fileName) { return IntToVersion(FileNameToFormatIndex(fileName)); }

TKalnoVersion OpenedFileVersion(const std::string& fileName, int filterIndex)
{
    const int named = NamedFormatIndex(fileName);
    // Both 0 (unknown extension) and 1 (current format) leave the choice to the filter: "a.kn8d"
    // under filter 1 gives index 3, while "a.kn10d" under filter 2 stays 2.
    return IntToVersion(named > CurrentFormatIndex ? named : filterIndex);
}

ProjectFileLabels FileLabelsFor(const std::string& fileName)
{
    // Normalising is purely textual, so the file need not exist and symbolic links are not
    // resolved.
    const std::filesystem::path full = std::filesystem::absolute(fileName).lexically_normal();
    ProjectFileLabels labels;
    labels.folder = full.parent_path().string();
    labels.input = full.filename().string();
    labels.output = ChangeFileExt(labels.input, ReportFileEnding);
    labels.plot = ChangeFileExt(labels.input, PlotFileEnding);
    return labels;
}

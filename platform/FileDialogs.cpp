#include "platform/FileDialogs.h"

#include <algorithm>
#include <cctype>

std::vector<FileFilter> ParseFileFilters(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t bar = text.find('|', start);
        if (bar == std::string_view::npos)
            bar = text.size();
        parts.emplace_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<FileFilter> filters;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        filters.push_back({parts[i], parts[i + 1]});
    return filters;
}

std::string DefaultExtensionFor(const FileDialogOptions& options, int filterIndex)
{
    if (filterIndex < 1 || filterIndex > static_cast<int>(options.filters.size()))
        return options.defaultExtension;
    const std::string& patterns = options.filters[static_cast<std::size_t>(filterIndex - 1)].patterns;
    const std::size_t start = std::min(patterns.find_first_not_of("; "), patterns.size());
    const std::string first = patterns.substr(start, patterns.find_first_of("; ", start) - start);
    if (!first.starts_with("*."))
        return options.defaultExtension;
    const std::string extension = first.substr(2);
    if (extension.empty() || extension.find_first_of("*?[].") != std::string::npos)
        return options.defaultExtension;
    return extension;
}

std::string SavedTypeOf(const FileDialogOptions& options, const FileDialogChoice& choice)
{
    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    const std::string extension = choice.fileName.extension().string();
    if (extension.size() > 1) {
        const std::string named = lower(extension.substr(1));
        for (int i = 1; i <= static_cast<int>(options.filters.size()); ++i)
            if (lower(DefaultExtensionFor(options, i)) == named)
                return named;
    }
    return lower(DefaultExtensionFor(options, choice.filterIndex));
}

#include "app/ProjectTitles.h"

#include <algorithm>

TitleLine SplitTitleLine(std::string_view line, std::string_view name)
{
    if (!line.starts_with(name))
        return {false, std::string(line)};
    std::string_view text = line.substr(name.size());
    if (text.starts_with(' '))
        text.remove_prefix(1);
    return {true, std::string(text)};
}

std::string JoinTitleLine(bool named, std::string_view name, std::string_view text)
{
    return named ? std::string(name) + " " + std::string(text) : std::string(text);
}

int TitleTextLimit(bool named, std::string_view name, int lineLimit)
{
    return named ? std::max(0, lineLimit - static_cast<int>(name.size()) - 1) : lineLimit;
}

#include "components/AccessKeys.h"

#include <cctype>
#include <set>

namespace {

bool IsKeyCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

char KeyOf(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

} // namespace

std::vector<int> AccessKeyPositions(const std::vector<std::string>& captions, const std::string& taken)
{
    std::set<char> used;
    for (char c : taken)
        used.insert(KeyOf(c));
    std::vector<int> positions;
    for (const std::string& caption : captions) {
        int chosen = -1;
        for (int pass = 0; pass < 2 && chosen < 0; ++pass)
            for (std::size_t i = 0; i < caption.size() && chosen < 0; ++i) {
                const bool startsWord = i == 0 || !IsKeyCharacter(caption[i - 1]);
                if (IsKeyCharacter(caption[i]) && (pass == 1 || startsWord) && !used.count(KeyOf(caption[i])))
                    chosen = static_cast<int>(i);
            }
        if (chosen >= 0)
            used.insert(KeyOf(caption[static_cast<std::size_t>(chosen)]));
        positions.push_back(chosen);
    }
    return positions;
}

std::string WithAccessKey(const std::string& caption, int position)
{
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (static_cast<int>(i) == position)
            shown += '&';
        shown += caption[i];
        if (caption[i] == '&')
            shown += '&';
    }
    return shown;
}

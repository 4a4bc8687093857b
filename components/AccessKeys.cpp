#include "components/AccessKeys.h"

#include <cctype>
#include <map>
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

bool StartsWord(const std::string& caption, std::size_t i)
{
    return i == 0 || !IsKeyCharacter(caption[i - 1]);
}

// A menu text as the menu shows it, and the position there of the key it marks (-1 for none).
struct ShownMenuText {
    std::string shown;
    int key = -1;
};

ShownMenuText ParseMenuText(const std::string& text)
{
    ShownMenuText parsed;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            parsed.shown += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            parsed.shown += '&';
            ++i;
        } else if (i + 1 < text.size() && parsed.key < 0) {
            parsed.key = static_cast<int>(parsed.shown.size());
        }
    }
    return parsed;
}

// The word-initial key character of the caption that the fewest items hold, the first of them on a tie.
int LeastSharedKey(const std::string& caption, const std::map<char, int>& holders)
{
    int chosen = -1;
    int fewest = 0;
    for (int pass = 0; pass < 2 && chosen < 0; ++pass)
        for (std::size_t i = 0; i < caption.size(); ++i) {
            if (!IsKeyCharacter(caption[i]) || (pass == 0 && !StartsWord(caption, i)))
                continue;
            const auto found = holders.find(KeyOf(caption[i]));
            const int count = found == holders.end() ? 0 : found->second;
            if (chosen < 0 || count < fewest) {
                chosen = static_cast<int>(i);
                fewest = count;
            }
        }
    return chosen;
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
                if (IsKeyCharacter(caption[i]) && (pass == 1 || StartsWord(caption, i)) && !used.count(KeyOf(caption[i])))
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

std::vector<std::string> MenuTextsWithAccessKeys(const std::vector<std::string>& texts)
{
    std::vector<ShownMenuText> parsed;
    std::string taken;
    std::map<char, int> holders;
    std::vector<std::string> open;
    for (const std::string& text : texts) {
        parsed.push_back(ParseMenuText(text));
        const ShownMenuText& item = parsed.back();
        if (item.key >= 0) {
            const char key = KeyOf(item.shown[static_cast<std::size_t>(item.key)]);
            taken += key;
            ++holders[key];
        } else {
            open.push_back(item.shown);
        }
    }
    const std::vector<int> positions = AccessKeyPositions(open, taken);
    for (std::size_t i = 0; i < open.size(); ++i)
        if (positions[i] >= 0)
            ++holders[KeyOf(open[i][static_cast<std::size_t>(positions[i])])];
    std::vector<std::string> keyed;
    std::size_t next = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (parsed[i].key >= 0) {
            keyed.push_back(texts[i]);
            continue;
        }
        int position = positions[next++];
        if (position < 0 && (position = LeastSharedKey(parsed[i].shown, holders)) >= 0)
            ++holders[KeyOf(parsed[i].shown[static_cast<std::size_t>(position)])];
        keyed.push_back(WithAccessKey(parsed[i].shown, position));
    }
    return keyed;
}

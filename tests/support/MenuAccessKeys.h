#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// The access keys of a menu's items: each item's key, and how many items could have one of their own at
// most, given the letters and digits of their texts (a menu with more items than its texts have
// distinct characters to go round cannot give every item one).
struct MenuAccessKeys {
    std::vector<std::string> problems; // duplicate keys, with the menu and the items that share them
    int items = 0;                     // items with a fixed text
    int keyed = 0;                     // items that have an access key
    int distinct = 0;                  // keys the items hold
    int attainable = 0;                // the most items that could have keys of their own
};

inline std::set<QChar> KeyCandidates(const QString& text)
{
    std::set<QChar> candidates;
    QString plain = text;
    plain.remove('&');
    for (const QChar c : plain)
        if (c.isLetterOrNumber())
            candidates.insert(c.toLower());
    return candidates;
}

// The largest number of items that can each take a different character of their own text.
inline int LargestKeyAssignment(const std::vector<std::set<QChar>>& candidates)
{
    std::map<QChar, int> owner;
    std::function<bool(int, std::set<QChar>&)> assign = [&](int item, std::set<QChar>& seen) {
        for (const QChar c : candidates[static_cast<std::size_t>(item)]) {
            if (!seen.insert(c).second)
                continue;
            auto it = owner.find(c);
            if (it == owner.end() || assign(it->second, seen)) {
                owner[c] = item;
                return true;
            }
        }
        return false;
    };
    int assigned = 0;
    for (int item = 0; item < static_cast<int>(candidates.size()); ++item) {
        std::set<QChar> seen;
        if (assign(item, seen))
            ++assigned;
    }
    return assigned;
}

// The text a menu shows for an item's text: a doubled '&' stands for itself, a single one marks the next
// character as the access key and is not shown.
inline QString ShownMenuText(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '&')
            shown += text[i];
        else if (i + 1 < text.size() && text[i + 1] == '&')
            shown += text[++i];
    }
    return shown;
}

// The items of the menu that carry fixed texts: separators, hidden items without text and the items
// that `dynamic` names (recent files, window lists, curve names) are left out.
inline MenuAccessKeys AccessKeysOf(const QMenu& menu, const std::function<bool(const QAction&)>& dynamic = {})
{
    MenuAccessKeys result;
    std::map<int, QStringList> byKey;
    std::vector<std::set<QChar>> candidates;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator() || action->text().isEmpty() || (dynamic && dynamic(*action)))
            continue;
        ++result.items;
        candidates.push_back(KeyCandidates(action->text()));
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty())
            continue;
        ++result.keyed;
        byKey[key[0].toCombined()] << action->text();
    }
    result.distinct = static_cast<int>(byKey.size());
    for (const auto& [key, texts] : byKey)
        if (texts.size() > 1)
            result.problems.push_back(menu.title().toStdString() + ": " + texts.join(" | ").toStdString());
    result.attainable = LargestKeyAssignment(candidates);
    return result;
}

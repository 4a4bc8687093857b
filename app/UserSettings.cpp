#include "app/UserSettings.h"

#include "platform/Settings.h"

#include <charconv>

namespace {

std::string Numbered(const char* stem, int index) { return stem + std::to_string(index); }

int ParseUnits(const std::string& text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || (value != 1 && value != 2))
        return 1;
    return value;
}

RecentFiles LoadRecentFiles(SettingsService& store, const std::string& key)
{
    RecentFiles list;
    for (int d = 0; d < RecentFiles::Count(); ++d)
        list.SetSlot(d, {store.ReadString(key, Numbered("MRUitem", d)), store.ReadInteger(key, Numbered("MRUtag", d), 0)});
    return list;
}

} // namespace

UserSettings LoadUserSettings(SettingsService& store)
{
    const std::string key = UserSettingsKey;
    UserSettings s;
    auto name = store.ReadValue(key, "Name");
    auto company = store.ReadValue(key, "Company");
    if (name && company) {
        s.userName = *name;
        s.userCompany = *company;
        s.userKnown = true;
    }
    s.wordProcessor = store.ReadString(key, "Word Processor");
    s.showUpdateQuery = store.ReadBool(key, "ShowUpdateQuery", false);
    s.engrUnits = ParseUnits(store.ReadString(key, "EngrUnits", "1"));
    s.updateCheckAddress = store.ReadString(key, "UpdateCheckAddress");
    s.recentFiles = LoadRecentFiles(store, key);
    return s;
}

void SaveUserNames(SettingsService& store, const UserSettings& s)
{
    store.WriteString(UserSettingsKey, "Name", s.userName);
    store.WriteString(UserSettingsKey, "Company", s.userCompany);
}

void SaveUserSettings(SettingsService& store, const UserSettings& s, int units)
{
    const std::string key = UserSettingsKey;
    store.WriteString(key, "Word Processor", s.wordProcessor);
    SaveUserNames(store, s);
    store.WriteBool(key, "ShowUpdateQuery", s.showUpdateQuery);
    store.WriteString(key, "EngrUnits", std::to_string(units));
    store.WriteString(key, "UpdateCheckAddress", s.updateCheckAddress);
    store.Update([&] {
        const RecentFiles merged = s.recentFiles.MergedOver(LoadRecentFiles(store, key));
        for (int d = 0; d < RecentFiles::Count(); ++d) {
            store.WriteString(key, Numbered("MRUitem", d), merged.Slot(d).caption);
            store.WriteInteger(key, Numbered("MRUtag", d), merged.Slot(d).tag);
        }
    });
}

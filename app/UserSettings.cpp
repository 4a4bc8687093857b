#include "app/UserSettings.h"

#include <charconv>

namespace {

std::string Numbered(const char* stem, int index) { return stem + std::to_string(index); }

std::optional<int> ParseUnits(const std::string& text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || (value != 1 && value != 2))
        return std::nullopt;
    return value;
}

} // namespace

UserSettings LoadUserSettings(const SettingsStore& store)
{
    UserSettings s;
    auto name = store.ReadString("Name");
    auto company = store.ReadString("Company");
    if (name && company) {
        s.userName = *name;
        s.userCompany = *company;
        s.userKnown = true;
    }
    s.wordProcessor = store.ReadString("Word Processor").value_or("");
    s.showUpdateQuery = store.ReadBool("ShowUpdateQuery").value_or(false);
    if (auto units = store.ReadString("EngrUnits"))
        s.engrUnits = ParseUnits(*units).value_or(1);
    s.updateCheckAddress = store.ReadString("UpdateCheckAddress").value_or("");
    for (int d = 0; d < RecentFiles::Count(); ++d) {
        RecentFiles::Entry entry;
        entry.caption = store.ReadString(Numbered("MRUitem", d)).value_or("");
        entry.tag = store.ReadInt(Numbered("MRUtag", d)).value_or(0);
        s.recentFiles.SetSlot(d, entry);
    }
    return s;
}

void SaveUserSettings(SettingsStore& store, const UserSettings& s, int units)
{
    store.WriteString("Word Processor", s.wordProcessor);
    store.WriteString("Name", s.userName);
    store.WriteString("Company", s.userCompany);
    store.WriteBool("ShowUpdateQuery", s.showUpdateQuery);
    store.WriteString("EngrUnits", std::to_string(units));
    store.WriteString("UpdateCheckAddress", s.updateCheckAddress);
    for (int d = 0; d < RecentFiles::Count(); ++d) {
        store.WriteString(Numbered("MRUitem", d), s.recentFiles.Slot(d).caption);
        store.WriteInt(Numbered("MRUtag", d), s.recentFiles.Slot(d).tag);
    }
}

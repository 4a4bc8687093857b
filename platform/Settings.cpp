#include "platform/Settings.h"

#include <charconv>

std::string SettingsService::ReadString(const std::string& key, const std::string& name, const std::string& fallback)
{
    return ReadValue(key, name).value_or(fallback);
}

int SettingsService::ReadInteger(const std::string& key, const std::string& name, int fallback)
{
    auto text = ReadValue(key, name);
    if (!text)
        return fallback;
    int value = 0;
    const char* last = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), last, value);
    return ec == std::errc() && ptr == last && !text->empty() ? value : fallback;
}

bool SettingsService::ReadBool(const std::string& key, const std::string& name, bool fallback)
{
    auto text = ReadValue(key, name);
    if (text == "1" || text == "true")
        return true;
    if (text == "0" || text == "false")
        return false;
    return fallback;
}

void SettingsService::WriteInteger(const std::string& key, const std::string& name, int value)
{
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    WriteValue(key, name, std::string(buffer, end));
}

void SettingsService::WriteBool(const std::string& key, const std::string& name, bool value)
{
    WriteValue(key, name, value ? "1" : "0");
}

std::optional<std::string> MemorySettings::ReadValue(const std::string& key, const std::string& name)
{
    auto found = values_.find({key, name});
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

void MemorySettings::WriteValue(const std::string& key, const std::string& name, const std::string& value)
{
    values_[{key, name}] = value;
}

void MemorySettings::DeleteValue(const std::string& key, const std::string& name) { values_.erase({key, name}); }

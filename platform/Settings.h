#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

// Settings of the user, as named values under keys ("SOFTWARE\Tolvan\Kalno\2018.10.04", "UserName").
class SettingsService {
public:
    virtual ~SettingsService() = default;
    virtual std::optional<std::string> ReadValue(const std::string& key, const std::string& name) = 0;
    virtual void WriteValue(const std::string& key, const std::string& name, const std::string& value) = 0;
    virtual void DeleteValue(const std::string& key, const std::string& name) = 0;

    bool ValueExists(const std::string& key, const std::string& name) { return ReadValue(key, name).has_value(); }
    std::string ReadString(const std::string& key, const std::string& name, const std::string& fallback = {});
    // A missing value, or one that is no whole number, gives the fallback.
    int ReadInteger(const std::string& key, const std::string& name, int fallback = 0);
    // "1"/"true" and "0"/"false"; anything else gives the fallback.
    bool ReadBool(const std::string& key, const std::string& name, bool fallback = false);
    void WriteString(const std::string& key, const std::string& name, const std::string& value)
    {
        WriteValue(key, name, value);
    }
    void WriteInteger(const std::string& key, const std::string& name, int value);
    void WriteBool(const std::string& key, const std::string& name, bool value);

    // Runs `change` on the values as they are stored at this moment, and stores what it writes before any
    // other program window may read or write them: for values that several windows of the program share
    // (the recent files), which each window merges into what the others left.
    virtual void Update(const std::function<void()>& change) { change(); }

    // A folder of the user's own where the program may keep its files (the custom bar sizes); empty when
    // the store has none.
    virtual std::string UserDataFolder() const { return {}; }
};

// Settings held in memory, for tests.
class MemorySettings : public SettingsService {
public:
    std::optional<std::string> ReadValue(const std::string& key, const std::string& name) override;
    void WriteValue(const std::string& key, const std::string& name, const std::string& value) override;
    void DeleteValue(const std::string& key, const std::string& name) override;
    std::string UserDataFolder() const override { return userDataFolder; }

    std::string userDataFolder;

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

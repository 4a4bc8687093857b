#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

// The user's stored settings, one named value each. A value that is missing or of another type reads as
// nothing. The production store keeps them in the user's configuration; tests use MemorySettingsStore.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> ReadString(const std::string& key) const = 0;
    virtual std::optional<int> ReadInt(const std::string& key) const = 0;
    virtual std::optional<bool> ReadBool(const std::string& key) const = 0;
    virtual void WriteString(const std::string& key, const std::string& value) = 0;
    virtual void WriteInt(const std::string& key, int value) = 0;
    virtual void WriteBool(const std::string& key, bool value) = 0;
};

// Settings held in memory, typed as written.
class MemorySettingsStore : public SettingsStore {
public:
    using Value = std::variant<std::string, int, bool>;

    std::optional<std::string> ReadString(const std::string& key) const override { return Get<std::string>(key); }
    std::optional<int> ReadInt(const std::string& key) const override { return Get<int>(key); }
    std::optional<bool> ReadBool(const std::string& key) const override { return Get<bool>(key); }
    void WriteString(const std::string& key, const std::string& value) override { values[key] = value; }
    void WriteInt(const std::string& key, int value) override { values[key] = value; }
    void WriteBool(const std::string& key, bool value) override { values[key] = value; }

    std::map<std::string, Value> values;

private:
    template <class T>
    std::optional<T> Get(const std::string& key) const
    {
        auto it = values.find(key);
        if (it == values.end() || !std::holds_alternative<T>(it->second))
            return std::nullopt;
        return std::get<T>(it->second);
    }
};

#pragma once

#include "platform/Settings.h"

#include <QSettings>

#include <memory>

// Settings of the user kept by QSettings. A key such as "SOFTWARE\Tolvan\Kalno\2018.10.04" becomes the
// group "SOFTWARE/Tolvan/Kalno/2018.10.04".
class QtSettings : public SettingsService {
public:
    // The user's native settings store of the organization and application.
    QtSettings(const QString& organization, const QString& application);
    // A settings file of the INI format (for tests and portable use).
    explicit QtSettings(const QString& iniFile);

    std::optional<std::string> ReadValue(const std::string& key, const std::string& name) override;
    void WriteValue(const std::string& key, const std::string& name, const std::string& value) override;
    void DeleteValue(const std::string& key, const std::string& name) override;
    // The application's writable data location; for an INI file, the file's folder.
    std::string UserDataFolder() const override;
    // Under a lock file beside the store, so that two windows that quit at once take turns; the store is
    // read again first, since another program may have written it since this one read it.
    void Update(const std::function<void()>& change) override;
    void Sync() { settings_->sync(); }

private:
    static QString PathOf(const std::string& key, const std::string& name);
    std::unique_ptr<QSettings> settings_;
};

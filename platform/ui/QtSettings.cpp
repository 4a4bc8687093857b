#include "platform/ui/QtSettings.h"

#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

QtSettings::QtSettings(const QString& organization, const QString& application)
    : settings_(std::make_unique<QSettings>(organization, application))
{
}

QtSettings::QtSettings(const QString& iniFile) : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

QString QtSettings::PathOf(const std::string& key, const std::string& name)
{
    QString group = QString::fromStdString(key).replace('\\', '/');
    while (group.endsWith('/'))
        group.chop(1);
    // A '/' inside a value name would open a subgroup; a value name is one name.
    QString value = QString::fromStdString(name).replace('/', '_').replace('\\', '_');
    return group.isEmpty() ? value : group + '/' + value;
}

std::optional<std::string> QtSettings::ReadValue(const std::string& key, const std::string& name)
{
    QVariant value = settings_->value(PathOf(key, name));
    if (!value.isValid())
        return std::nullopt;
    return value.toString().toStdString();
}

void QtSettings::WriteValue(const std::string& key, const std::string& name, const std::string& value)
{
    settings_->setValue(PathOf(key, name), QString::fromStdString(value));
}

void QtSettings::DeleteValue(const std::string& key, const std::string& name) { settings_->remove(PathOf(key, name)); }

std::string QtSettings::UserDataFolder() const
{
    if (settings_->format() == QSettings::IniFormat)
        return QFileInfo(settings_->fileName()).absolutePath().toStdString();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

void QtSettings::Update(const std::function<void()>& change)
{
    // The store's own lock guards one write; this one guards the read, the merge and the write together. A
    // lock that cannot be had in time (a store on a folder without locks) leaves the update unguarded rather
    // than losing it.
    QLockFile lock(settings_->fileName() + ".update.lock");
    lock.setStaleLockTime(10000);
    const bool locked = lock.tryLock(10000);
    settings_->sync();
    change();
    settings_->sync();
    if (locked)
        lock.unlock();
}

#include "platform/ui/QtSettings.h"

#include <QFileInfo>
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

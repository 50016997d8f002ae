/*
 * Keeps the program's per-user settings in one section of a MachineSettings IniFile. Its path
 * comes from KVASNIK_SETTINGS, or else from XDG_CONFIG_HOME, or else from ~/.config, and each call
 * opens the file anew.
 */
#include "machinesettings.h"

#include "inifile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace machinesettings {

namespace {
const QString section = QStringLiteral("Kvasnik V3");

IniFile file() {
    return IniFile(filePath(), IniFile::Kind::MachineSettings);
}
} // namespace

QString filePath() {
    const QString fromEnvironment = qEnvironmentVariable("KVASNIK_SETTINGS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/Kordamex/Kvasnik V3.ini");
}

bool exists() {
    // A file without the section counts as missing.
    return QFileInfo::exists(filePath()) && file().hasSection(section);
}

bool hasValue(const QString& name) {
    return file().hasKey(section, name);
}

QString value(const QString& name) {
    return file().readString(section, name, QString());
}

bool boolValue(const QString& name, bool defaultValue) {
    if (!hasValue(name))
        return defaultValue;
    const QString text = value(name);
    // A present value counts as true only for true in any case or for 1, and any other text is
    // false.
    return text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1");
}

bool setValue(const QString& name, const QString& text) {
    // The parent directory is created first so that the first write on a new account can make the
    // file. The result of mkpath is not checked, and a failure shows up as writeString returning
    // false.
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    IniFile settings = file();
    return settings.writeString(section, name, text);
}

bool setBoolValue(const QString& name, bool flag) {
    return setValue(name, flag ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace machinesettings

#pragma once

#include "kvstore_export.h"

#include <QString>

// The machine-wide settings of the installation: one ini file, by default
// $XDG_CONFIG_HOME/Kordamex/Kvasnik V3.ini, or the file named by the
// environment variable KVASNIK_SETTINGS. Values live in section "Kvasnik V3".
namespace machinesettings {

KVSTORE_EXPORT QString filePath();
// The settings exist when the file holds the section.
KVSTORE_EXPORT bool exists();

KVSTORE_EXPORT bool hasValue(const QString& name);
// A missing value gives an empty text.
KVSTORE_EXPORT QString value(const QString& name);
KVSTORE_EXPORT bool boolValue(const QString& name, bool defaultValue);
// Creates the file, its directory and the section when missing.
KVSTORE_EXPORT bool setValue(const QString& name, const QString& value);
KVSTORE_EXPORT bool setBoolValue(const QString& name, bool value);

inline const QString directory = QStringLiteral("Directory");
inline const QString dataDir = QStringLiteral("DataDir");
inline const QString password = QStringLiteral("Password");
inline const QString adminPassword = QStringLiteral("AdminPassword");
inline const QString bigInfo = QStringLiteral("BigInfo");
inline const QString masterPassword = QStringLiteral("MasterPassword");
// The printer chosen in printer setup, used again at the next start.
inline const QString printer = QStringLiteral("Printer");
// The layout of the bottle labels last printed (a label sheet or a roll).
inline const QString labelLayout = QStringLiteral("LabelLayout");

} // namespace machinesettings

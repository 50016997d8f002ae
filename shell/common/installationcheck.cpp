/*
 * Checks the installation at start-up and carries the machine settings it reads. run reads the
 * stored settings and records a step for each check: settings presence, program directory,
 * executable and libraries. Failing steps get an error caption and text, except the
 * settings-presence step. failed() reports whether any step has a caption. storeInGlobalState
 * copies the directories, passwords and info flag into AppState.
 */
#include "installationcheck.h"

#include "common/appstate.h"
#include "machinesettings.h"
#include "paths.h"

#include <QFileInfo>

const QString InstallationCheck::executableName = QStringLiteral("KvasnikV3");

// The module libraries Odrudar, Dodavar and Tiskovac and the stand-in Aktovac
// are not looked for, as the original list never named them.
const QStringList InstallationCheck::libraryNames{
    QStringLiteral("libInfovac.so"),  QStringLiteral("libVerzovac.so"), QStringLiteral("libStatovac.so"),
    QStringLiteral("libZamkovac.so"), QStringLiteral("libListovac.so"), QStringLiteral("libObodovani.so"),
    QStringLiteral("libKatalog.so"),  QStringLiteral("libPopisnik.so")};

namespace {
const QString ok = QStringLiteral(" ... OK");
const QString failure = QStringLiteral(" ... CHYBA");
const QString settingsWrong = QStringLiteral("Nastavení programu není v pořádku!");

// A passed step has an empty caption and text; failed() treats an empty caption as success.
InstallationCheck::Step passed(const QString& what) {
    return {what + ok, {}, {}};
}
} // namespace

bool InstallationCheck::failed() const {
    for (const Step& step : steps) {
        if (!step.errorCaption.isEmpty())
            return true;
    }
    return false;
}

InstallationCheck InstallationCheck::run() {
    namespace ms = machinesettings;
    InstallationCheck check;
    check.settingsFound = ms::exists();
    // Missing settings show as a failing line but carry no caption, so on their own they do not
    // make failed() true.
    check.steps.append(
        {QStringLiteral("Programové registry") + (check.settingsFound ? ok : failure), {}, {}});
    const QString directory = ms::value(ms::directory);
    check.dataRoot = ms::value(ms::dataDir);
    // An empty data root stays empty rather than being given a separator.
    if (!check.dataRoot.isEmpty())
        check.dataRoot = paths::withSeparator(check.dataRoot);
    check.password = ms::value(ms::password);
    check.adminPassword = ms::value(ms::adminPassword);
    check.masterPassword = ms::value(ms::masterPassword);
    check.bigInfo = ms::boolValue(ms::bigInfo, false);

    const QString what = QStringLiteral("Adresářová struktura");
    if (directory.isEmpty())
        check.steps.append({what + failure, QStringLiteral("Chyba FIRST-3"),
                            QStringLiteral("Program je nutno přeinstalovat.")});
    else
        check.steps.append(passed(what));
    // With no stored directory, a placeholder name is used, so the file checks below look under a
    // path that normally does not exist.
    check.programDir = paths::withSeparator(directory.isEmpty() ? QStringLiteral("xxx") : directory);

    if (QFileInfo(check.programDir + executableName).isFile())
        check.steps.append(passed(QStringLiteral("Spustitelné soubory")));
    else
        check.steps.append({QStringLiteral("Spustitelné soubory") + failure, QStringLiteral("Chyba FIRST-2"),
                            settingsWrong});

    QString missing;
    // Each missing library is named in brackets, for example [libKatalog.so][libPopisnik.so], and
    // all of them go into one step.
    for (const QString& library : libraryNames) {
        if (!QFileInfo(check.programDir + library).isFile())
            missing += QLatin1Char('[') + library + QLatin1Char(']');
    }
    const QString libraries = QStringLiteral("Dynamicky linkované knihovny");
    if (missing.isEmpty())
        check.steps.append(passed(libraries));
    else
        check.steps.append({libraries + failure + QLatin1Char(' ') + missing, QStringLiteral("Chyba FIRST-4"),
                            settingsWrong});
    return check;
}

void InstallationCheck::storeInGlobalState() const {
    // Only values read from the settings are copied; the steps stay with the caller.
    AppState& state = appState();
    state.programDir = programDir;
    state.dataRoot = dataRoot;
    state.storedPassword = password;
    state.storedAdminPassword = adminPassword;
    state.storedMasterPassword = masterPassword;
    state.bigInfo = bigInfo;
}

/*
 * Creates exhibition and template directories on disk and sets the exhibition paths in the global
 * state. Both makers rely on copyInstallFiles, which follows the file list of Install.db in the
 * program's install data directory. makeExhibition copies from the data root's templates and keeps
 * tables that already exist; makeTemplateDirectory copies from the program's templates.
 * makeExhibition expects appState().exhibitionDir to already name the target, and calls selectYear
 * itself afterwards. selectYear must run before loadSettings, because it sets the settings file.
 */
#include "exhibitionfiles.h"

#include "common/appstate.h"
#include "exhibitionmove.h"
#include "exhibitionsettings.h"
#include "fatal.h"
#include "paths.h"
#include "serverinfo.h"
#include "tablefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace exhibitionfiles {

namespace {

const QString installTable = QStringLiteral("Install.db");

// Copies the files that Install.db names from one directory into another, in
// its order. Files already in the target are kept when `keep` is given, and
// replaced otherwise. A file that cannot be copied is skipped; on a database
// server it is named in `failed` with the reason. A template is copied at its
// last commit, never with a journal left by a crash.
bool copyInstallFiles(const QString& from, const QString& to, int fatalNumber, const Progress& progress,
                      QStringList* keep, QStringList* failed = nullptr) {
    // On a database server, whether a table exists is asked through TableFile rather than checked
    // as a file on disk.
    const bool onServer = ServerInfo::forExhibition(to).isSet();
    TableFile install;
    if (!fatal::openTable(install, paths::installDataDir(appState().programDir), installTable,
                          QStringLiteral("NEWROK"), fatalNumber))
        return false;
    QSqlQuery rows = install.prepare(QStringLiteral("SELECT File, Popis FROM Install ORDER BY rowid"));
    rows.exec();
    while (rows.next()) {
        const QString file = rows.value(0).toString();
        // Entries that are not a single plain name are skipped, so no copy can reach outside the
        // target directory.
        if (!isPlainDirectoryName(file))
            continue;
        if (progress)
            progress(rows.value(1).toString());
        // With keep null every file is copied and replaces what is there. With keep given,
        // existing ones are listed and left alone.
        if (keep && (onServer ? TableFile::exists(to, file) : QFileInfo::exists(paths::resolve(to, file)))) {
            keep->append(file);
            continue;
        }
        // An empty error means the copy succeeded. Off a server, errors are dropped and the file
        // is silently skipped.
        const QString error = exhibitionmove::copyTable(from, to, file);
        if (onServer && failed && !error.isEmpty())
            failed->append(file + QStringLiteral(": ") + error);
    }
    return true;
}

bool makeDirectory(const QString& path) {
    // mkpath also succeeds for a directory that already exists, and the isDir check then confirms
    // that the path really is a directory.
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

} // namespace

bool isPlainDirectoryName(const QString& name) {
    // Rejects empty names, "." and "..", both separators and NUL, so the name can only be one
    // entry inside its parent.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString scanYears(const QString& dataRoot) {
    QStringList years;
    for (int year : paths::existingExhibitionYears(dataRoot))
        years.append(QString::number(year));
    // For example, years 2019 and 2021 give "2019,2021", in the order existingExhibitionYears
    // returns them.
    return years.join(QLatin1Char(','));
}

void selectYear(int year) {
    AppState& state = appState();
    state.exhibitionDir = paths::resolvePath(paths::exhibitionDir(state.dataRoot, year));
    state.textsDir = paths::resolvePath(paths::textsDir(state.exhibitionDir));
    state.settingsFile = paths::resolve(state.exhibitionDir, QStringLiteral("Kvasnik.ini"));
}

void loadSettings() {
    AppState& state = appState();
    state.exhibition = ExhibitionSettings::read(state.settingsFile);
}

MadeExhibition makeExhibition(int year, const Progress& progress) {
    AppState& state = appState();
    MadeExhibition made;
    const QString exhibition = state.exhibitionDir;
    const QString texts = paths::resolvePath(paths::textsDir(exhibition));
    const bool made_directories =
        makeDirectory(exhibition) &&
        makeDirectory(QFileInfo::exists(texts) ? texts : exhibition + QStringLiteral("Texty"));
    const ServerInfo server = ServerInfo::forExhibition(exhibition);
    QString schemaError;
    // A failed schema on the server is recorded in failedTables, but copying still goes on.
    if (made_directories && server.isSet() && !serverstore::createSchema(server, exhibition, &schemaError))
        made.failedTables.append(schemaError);
    if (made_directories) {
        if (!copyInstallFiles(paths::resolvePath(paths::templateDir(state.dataRoot)), exhibition, 4, progress,
                              &made.keptTables, &made.failedTables)) {
            // Install.db could not be opened, so nothing else is done: no paths are set and no
            // settings file is written.
            made.ended = true;
            return made;
        }
    } else {
        // Even without directories, the paths are set and a settings file is attempted below.
        made.directoryFailed = true;
    }
    selectYear(year);

    const QString css = paths::resolve(paths::supportDir(state.programDir), QStringLiteral("Print.css"));
    if (QFileInfo::exists(css)) {
        const QString target = paths::resolve(state.textsDir, QStringLiteral("Print.css"));
        // The old copy is removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(target);
        QFile::copy(css, target);
    }
    kvasnikini::writeNew(state.settingsFile, year);
    return made;
}

TemplateResult makeTemplateDirectory(const Progress& progress) {
    const AppState& state = appState();
    const QString templates = paths::resolvePath(paths::templateDir(state.dataRoot));
    if (!makeDirectory(templates))
        return TemplateResult::DirectoryFailed;
    if (!copyInstallFiles(paths::resolvePath(paths::templateDir(state.programDir)), templates, 31, progress,
                          nullptr))
        return TemplateResult::Ended;
    return TemplateResult::Done;
}

} // namespace exhibitionfiles

/*
 * Builds a throwaway installation in a temporary directory. The constructor copies the build's
 * Support and Data.Tmpl trees and creates empty files under the program's and libraries' names. It
 * then writes Data.info and the machine settings, folding each step into valid_, which callers
 * check through isValid. KVASNIK_SETTINGS is switched to the installation's own file and restored
 * by the destructor. createExhibition then lays out one year's exhibition from the copied
 * templates. The testfiles helpers copy trees and read or write raw bytes.
 */
#include "testinstallation.h"

#include "codepage.h"
#include "datainfo.h"
#include "exhibitionsettings.h"
#include "machinesettings.h"
#include "paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testfiles {

bool copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    // Lists files only, recursively, so empty directories are not reproduced.
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = paths::withSeparator(to) + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        // QFile::copy does not overwrite, so an existing target is removed first.
        QFile::remove(target);
        if (!QFile::copy(source, target))
            return false;
        // Each copy becomes owner read-write, group and others read-only, whatever the source's
        // mode was.
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                     QFile::ReadOther);
    }
    return true;
}

QByteArray read(const QString& path) {
    QFile file(path);
    // An unreadable file and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray cp1250Lines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += codepage::encode(line) + "\r\n";
    return bytes;
}

} // namespace testfiles

TestInstallation::TestInstallation() {
    // Without a temporary directory, every path stays empty and valid_ stays false.
    if (!dir_.isValid())
        return;
    paths_root_ = paths::withSeparator(dir_.path());
    programDir_ = paths_root_ + QStringLiteral("program/");
    dataRoot_ = paths_root_ + QStringLiteral("data/");
    settingsFile_ = paths_root_ + QStringLiteral("Kvasnik V3.ini");
    const QString build = QStringLiteral(KV_BUILD_PROGRAM_DIR);
    valid_ =
        testfiles::copyTree(build + QStringLiteral("Support"), programDir_ + QStringLiteral("Support")) &&
        testfiles::copyTree(build + QStringLiteral("Data.Tmpl"), programDir_ + QStringLiteral("Data.Tmpl")) &&
        testfiles::copyTree(build + QStringLiteral("Data.Tmpl"), dataRoot_ + QStringLiteral("Data.Tmpl"));
    // The start-up check looks for the program and its libraries by name.
    const QStringList binaries{QStringLiteral("KvasnikV3"),       QStringLiteral("libInfovac.so"),
                               QStringLiteral("libVerzovac.so"),  QStringLiteral("libStatovac.so"),
                               QStringLiteral("libZamkovac.so"),  QStringLiteral("libListovac.so"),
                               QStringLiteral("libObodovani.so"), QStringLiteral("libKatalog.so"),
                               QStringLiteral("libPopisnik.so")};
    for (const QString& name : binaries) {
        QFile file(programDir_ + name);
        // Opening for writing creates each file empty. After a failure, the && stops any further
        // opens.
        valid_ = valid_ && file.open(QIODevice::WriteOnly);
    }
    valid_ = valid_ && DataInfo{QStringLiteral("Kvasice"), QStringLiteral("Výstava vín Kvasice"),
                                QStringLiteral("Vinařský spolek Kvasice")}
                           .write(dataRoot_);
    // Kept so the destructor can restore it, since the next line points the variable at this
    // installation's settings file.
    previousSettings_ = qgetenv("KVASNIK_SETTINGS");
    qputenv("KVASNIK_SETTINGS", settingsFile_.toLocal8Bit());
    // Written only after the variable is switched, so the values go to the settings file this
    // installation names in KVASNIK_SETTINGS.
    valid_ = valid_ && machinesettings::setValue(machinesettings::directory, programDir_) &&
             machinesettings::setValue(machinesettings::dataDir, dataRoot_);
}

TestInstallation::~TestInstallation() {
    // A variable that was set but empty is unset here, not restored.
    if (previousSettings_.isEmpty())
        qunsetenv("KVASNIK_SETTINGS");
    else
        qputenv("KVASNIK_SETTINGS", previousSettings_);
}

QString TestInstallation::createExhibition(int year) {
    // For example, year 2024 gives dataRoot_ + "DATA.2024/".
    const QString exhibition = dataRoot_ + QStringLiteral("DATA.%1/").arg(year);
    const QString texts = exhibition + QStringLiteral("TEXTY/");
    // TEXTY is made first so that the Print.css copy has a directory to land in.
    QDir().mkpath(texts);
    testfiles::copyTree(dataRoot_ + QStringLiteral("Data.Tmpl"), exhibition);
    QFile::copy(programDir_ + QStringLiteral("Support/Print.css"), texts + QStringLiteral("Print.css"));
    kvasnikini::writeNew(exhibition + QStringLiteral("Kvasnik.ini"), year);
    return exhibition;
}

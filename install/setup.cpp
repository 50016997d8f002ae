// The installer step: writes the machine settings that are still missing
// (Directory, DataDir, MasterPassword) and never overwrites a value a user set.
// The master password comes from a file holding either its base64 form (a
// build tree) or its hash (a package, which carries no readable form); the
// build makes that hash with --hash.
#include "machinesettings.h"
#include "password.h"
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

QString fileText(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).trimmed();
}

QString masterPasswordHash(const QString& stored) {
    if (stored.isEmpty() || password::isHash(stored))
        return stored;
    return password::hash(password::decodeLegacy(stored));
}

int writeHash(const char* from, const char* to) {
    const QString hashed = masterPasswordHash(fileText(from));
    QFile file(QString::fromLocal8Bit(to));
    if (hashed.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(hashed.toLatin1() + '\n') < 0) {
        std::fprintf(stderr, "cannot hash %s into %s\n", from, to);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--hash")
        return writeHash(argv[2], argv[3]);
    if (argc < 2) {
        std::fprintf(stderr, "usage: KvasnikV3Setup PROGRAM_DIR [MASTER_PASSWORD_FILE]\n"
                             "       KvasnikV3Setup --hash MASTER_PASSWORD_BASE64_FILE HASH_FILE\n");
        return 2;
    }
    const QString program = paths::withSeparator(QDir(QString::fromLocal8Bit(argv[1])).absolutePath());
    bool ok = true;
    if (machinesettings::value(machinesettings::directory).isEmpty())
        ok = machinesettings::setValue(machinesettings::directory, program) && ok;
    if (machinesettings::value(machinesettings::dataDir).isEmpty()) {
        const QString dataRoot = program + QStringLiteral("Vystavy/");
        QDir().mkpath(dataRoot);
        ok = machinesettings::setValue(machinesettings::dataDir, dataRoot) && ok;
    }
    if (argc >= 3 && machinesettings::value(machinesettings::masterPassword).isEmpty()) {
        if (const QString hashed = masterPasswordHash(fileText(argv[2])); !hashed.isEmpty())
            ok = machinesettings::setValue(machinesettings::masterPassword, hashed) && ok;
    }
    if (!ok) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(machinesettings::filePath()));
        return 1;
    }
    std::printf("Machine settings: %s\n", qPrintable(machinesettings::filePath()));
    return 0;
}

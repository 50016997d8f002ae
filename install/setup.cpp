// The installer step: writes the machine settings that are still missing
// (Directory, DataDir, MasterPassword) and never overwrites a value a user set.
#include "machinesettings.h"
#include "password.h"
#include "paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: KvasnikV3Setup PROGRAM_DIR [MASTER_PASSWORD_BASE64_FILE]\n");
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
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (file.open(QIODevice::ReadOnly)) {
            const QString encoded = QString::fromLatin1(file.readAll()).trimmed();
            ok = machinesettings::setValue(machinesettings::masterPassword,
                                           password::hash(password::decodeLegacy(encoded))) &&
                 ok;
        }
    }
    if (!ok) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(machinesettings::filePath()));
        return 1;
    }
    std::printf("Machine settings: %s\n", qPrintable(machinesettings::filePath()));
    return 0;
}

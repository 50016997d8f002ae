/*
 * Checks the path helpers against a scratch directory tree. withSeparator is table-driven. The
 * other tests build real directories and files under a QTemporaryDir, which removes them when the
 * test returns, and expect names to be found on disk whatever case the caller writes them in.
 */
#include "paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestPaths : public QObject {
    Q_OBJECT

private slots:
    void withSeparator_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // An empty path still comes back as a lone separator.
        QTest::newRow("empty") << ""
                               << "/";
        QTest::newRow("without") << "/opt/KvasnikV3"
                                 << "/opt/KvasnikV3/";
        QTest::newRow("with") << "/opt/KvasnikV3/"
                              << "/opt/KvasnikV3/";
    }
    void withSeparator() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(paths::withSeparator(path), expected);
    }

    void namesResolveWithoutRegardToCase() {
        QTemporaryDir dir;
        const QString root = paths::withSeparator(dir.path());
        QDir(root).mkpath(QStringLiteral("Data.2008/Texty"));
        // The temporary QFile is closed when the statement ends, which leaves an empty file
        // behind.
        QFile(root + QStringLiteral("Data.2008/Vzorek.db")).open(QIODevice::WriteOnly);

        // The year is matched against the Data.2008 directory regardless of case. The result
        // carries the name as it is on disk, with a trailing separator.
        const QString exhibition = paths::exhibitionDir(root, 2008);
        QCOMPARE(exhibition, root + QStringLiteral("Data.2008/"));
        QCOMPARE(paths::textsDir(exhibition), root + QStringLiteral("Data.2008/Texty/"));
        QCOMPARE(paths::resolve(exhibition, QStringLiteral("vzorek.DB")),
                 exhibition + QStringLiteral("Vzorek.db"));
        // Every component of the path is matched on its own, so both DATA.2008 and TEXTY come back
        // in their on-disk case.
        QCOMPARE(paths::resolvePath(root + QStringLiteral("DATA.2008/TEXTY/")),
                 root + QStringLiteral("Data.2008/Texty/"));
        // A name that does not exist stays as written, so that a new file gets that name.
        QCOMPARE(paths::resolve(exhibition, QStringLiteral("Nový.txt")),
                 exhibition + QStringLiteral("Nový.txt"));
        QVERIFY(paths::fileExists(exhibition, QStringLiteral("VZOREK.db")));
        QVERIFY(!paths::fileExists(exhibition, QStringLiteral("Osoba.db")));
    }

    void exhibitionsAreListedByTheirSettingsFile() {
        QTemporaryDir dir;
        const QString root = paths::withSeparator(dir.path());
        for (const char* name : {"DATA.1999", "Data.2008", "DATA.2010", "DATA.1989", "DATA.2100"})
            QDir(root).mkpath(QString::fromLatin1(name));
        for (const char* name : {"DATA.1999/Kvasnik.ini", "Data.2008/kvasnik.INI", "DATA.1989/Kvasnik.ini",
                                 "DATA.2100/Kvasnik.ini"})
            QFile(root + QString::fromLatin1(name)).open(QIODevice::WriteOnly);
        // DATA.2010 holds tables but no Kvasnik.ini: not an exhibition.
        QFile(root + QStringLiteral("DATA.2010/Vzorek.db")).open(QIODevice::WriteOnly);
        // 1989 and 2100 have the settings file yet are left out, so years outside some range are
        // not listed. The comparison also fixes the order as 1999, then 2008.
        QCOMPARE(paths::existingExhibitionYears(root), (QList<int>{1999, 2008}));
    }
};

QTEST_GUILESS_MAIN(TestPaths)
#include "tst_paths.moc"

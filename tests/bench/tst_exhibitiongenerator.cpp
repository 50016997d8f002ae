/*
 * Checks that generating an exhibition keeps the preferred first special number when the ordinary
 * samples fit below it, and moves it by whole thousands when they do not. Each data row makes a
 * demo list in a fresh test installation and generates a 2020 exhibition with the asked number of
 * samples over three tables and two varieties. The test then reads the stored first special number
 * back from the exhibition's settings file. It checks the sample table against that number: the
 * count, which side of it each kind of sample lies on, and that no mark repeats.
 */
#include "exhibitiongenerator.h"
#include "exhibitionsettings.h"
#include "inifile.h"
#include "paths.h"
#include "tablefile.h"
#include "testinstallation.h"

#include <QSqlQuery>
#include <QTest>

// The generated exhibitions of the benchmark and the demo tool: the first
// special number fits however many samples are asked for.
class TestExhibitionGenerator : public QObject {
    Q_OBJECT

private slots:
    void firstSpecialNumberFitsTheSamples_data() {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("preferred");
        QTest::addColumn<bool>("kept");
        QTest::newRow("few samples keep the preferred number") << 60 << 101 << true;
        // Two varieties: a letter holds far more than 101 ordinary samples.
        QTest::newRow("many samples move it above them") << 500 << 101 << false;
    }
    void firstSpecialNumberFitsTheSamples() {
        QFETCH(int, samples);
        QFETCH(int, preferred);
        QFETCH(bool, kept);
        TestInstallation installation;
        QVERIFY(installation.isValid());
        QCOMPARE(exhibitiongenerator::makeList(
                     installation.programDir(), installation.root() + QStringLiteral("demo/"),
                     {QStringLiteral("Perná"), QStringLiteral("Výstava vín"), QStringLiteral("Spolek")}),
                 QString());
        exhibitiongenerator::Options options;
        options.samples = samples;
        options.tables = 3;
        options.varieties = 2;
        options.specialPermille = 100;
        options.firstSpecial = preferred;
        const exhibitiongenerator::Made made = exhibitiongenerator::makeExhibition(2020, options);
        QCOMPARE(made.error, QString());

        const int first = IniFile(paths::settingsFile(made.exhibitionDir))
                              .readInt(kvasnikini::settings, kvasnikini::firstSpecial, 0);
        // The row's kept flag decides the case: with 60 samples the number must stay 101, with 500
        // it must differ.
        QCOMPARE(first == preferred, kept);
        // A moved number keeps its last three digits, so a preferred 101 may only become a value
        // such as 1101 or 2101.
        QCOMPARE(first % 1000, preferred % 1000);
        TableFile vzorek(made.exhibitionDir, QStringLiteral("Vzorek.db"));
        QCOMPARE(vzorek.scalar(QStringLiteral("SELECT COUNT(*) FROM Vzorek"), {}, 0).toInt(), samples);
        // Ordinary samples, stored with Prirodni = 1, must all be numbered below the first special
        // number.
        QVERIFY(
            vzorek.scalar(QStringLiteral("SELECT MAX(Cislo) FROM Vzorek WHERE Prirodni = 1"), {}, 0).toInt() <
            first);
        // Special samples, stored with Prirodni = 0, must all be numbered above the first special
        // number.
        QVERIFY(
            vzorek.scalar(QStringLiteral("SELECT MIN(Cislo) FROM Vzorek WHERE Prirodni = 0"), {}, 0).toInt() >
            first);
        // Counting distinct letter and number pairs against the sample count proves that no two
        // samples share a mark.
        QCOMPARE(
            vzorek
                .scalar(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT Pismeno, Cislo FROM Vzorek)"),
                        {}, 0)
                .toInt(),
            samples);
    }
};

QTEST_MAIN(TestExhibitionGenerator)
#include "tst_exhibitiongenerator.moc"

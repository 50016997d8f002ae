// Four stations on one exhibition on a server at once, each a program of its
// own: two desks register samples, one station confirms the distribution of
// the crates to the tables again and again while they arrive, and one saves
// score sheets of every table through the scoring save. Nothing is lost or
// numbered twice, the distribution and the scores are what was last committed;
// then the exhibition moves back to files with the move tool, and every report
// of the main menu's windows is the same bytes as it was on the server.
#include "../shell/registration/deskrun.h"
#include "common/appstate.h"
#include "common/installationcheck.h"
#include "exhibitionbuilder.h"
#include "exhibitionsettings.h"
#include "inifile.h"
#include "mainwindow/tfmain.h"
#include "messagerecorder.h"
#include "paths.h"
#include "reportwindows.h"
#include "serverinfo.h"
#include "tablefile.h"
#include "tablerows.h"
#include "testinstallation.h"
#include "testpostgres.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {

constexpr int samplesPerCrate = 3;
constexpr int tables = 3;
constexpr int wineYear = 2024;
constexpr int eachDesk = 300;
constexpr int samples = 2 * eachDesk;

} // namespace

class TestFourStations : public QObject {
    Q_OBJECT

    std::unique_ptr<TestInstallation> installation_;
    std::unique_ptr<TestPostgres> server_;
    QString dir_;
    QString texts_;

    // The main window of the exhibition moved to a state (internal code).
    std::unique_ptr<TFMain> mainWindowIn(int state) {
        IniFile(appState().settingsFile)
            .writeInt(kvasnikini::settings, kvasnikini::state, exhibitionstate::toFile(state));
        appState().exhibition.state = state;
        auto main = std::make_unique<TFMain>();
        main->show();
        return main;
    }

    // Every report window of the main menu writes its files: the outputs for
    // scoring while the crates are prepared, the rest after scoring. What they
    // wrote, by name.
    QMap<QString, QByteArray> writeEveryReport() {
        const QMap<QString, QByteArray> before = reportwindows::filesIn(texts_);
        MessageRecorder recorder;
        bool shown = reportwindows::outputsForScoring(mainWindowIn(2).get());
        const std::unique_ptr<TFMain> afterScoring = mainWindowIn(3);
        shown = shown && reportwindows::catalogue(afterScoring.get()) &&
                reportwindows::generalStatistics(afterScoring.get());
        for (const reportwindows::StatisticsWindow& window : reportwindows::shellStatistics())
            shown = shown && reportwindows::statistics(afterScoring.get(), window);
        if (!shown)
            qWarning("%s", qPrintable(recorder.texts().join(QLatin1Char('\n'))));
        QMap<QString, QByteArray> written;
        const QMap<QString, QByteArray> after = reportwindows::filesIn(texts_);
        for (auto file = after.cbegin(); file != after.cend(); ++file) {
            if (!before.contains(file.key()))
                written.insert(file.key(), file.value());
        }
        return written;
    }

private slots:
    // An empty exhibition of 2025 on a server of the test's own.
    void initTestCase() {
        installation_ = std::make_unique<TestInstallation>();
        QVERIFY(installation_->isValid());
        dir_ = installation_->createExhibition(wineYear + 1);
        texts_ = paths::textsDir(dir_);
        ExhibitionBuilder builder(dir_);
        QVERIFY(builder.clear(QStringLiteral("Vzorek.db")) && builder.clear(QStringLiteral("Osoba.db")));
        IniFile settings(paths::settingsFile(dir_));
        QVERIFY(settings.writeInt(kvasnikini::settings, kvasnikini::bottles, samplesPerCrate) &&
                settings.writeInt(kvasnikini::settings, kvasnikini::tables, tables) &&
                settings.writeInt(kvasnikini::settings, kvasnikini::firstSpecial, 1001));

        server_ = std::make_unique<TestPostgres>();
        QVERIFY2(server_->lastError().isEmpty() && server_->moveToServer(installation_->dataRoot()),
                 qPrintable(server_->lastError()));

        InstallationCheck::run().storeInGlobalState();
        AppState& state = appState();
        state.administrator = true;
        state.exhibitionDir = dir_;
        state.textsDir = texts_;
        state.settingsFile = paths::settingsFile(dir_);
        state.exhibition = ExhibitionSettings::read(state.settingsFile);
    }

    void fourStationsWorkAtOnce() {
        const QProcessEnvironment environment = server_->clientEnvironment();
        QProcess desks[2];
        deskrun::start(desks[0], QStringLiteral("kvsavingcopy"),
                       {dir_, QString::number(eachDesk), QStringLiteral("Vinař")}, environment);
        deskrun::start(desks[1], QStringLiteral("kvsavingcopy"),
                       {dir_, QString::number(eachDesk), QStringLiteral("Sklepník")}, environment);
        QProcess distribution;
        deskrun::start(distribution, QStringLiteral("kvstationcopy"),
                       {QStringLiteral("rozdeleni"), dir_, QString::number(samples), QString::number(tables)},
                       environment);
        QProcess scoring;
        deskrun::start(
            scoring, QStringLiteral("kvstationcopy"),
            {QStringLiteral("bodovani"), dir_, QString::number(samples), QString::number(wineYear)},
            environment);

        QStringList registered;
        QStringList rounds;
        QStringList scores;
        int retries = 0;
        for (QProcess& desk : desks)
            deskrun::finish(desk, &registered, &retries);
        deskrun::finish(distribution, &rounds, &retries);
        deskrun::finish(scoring, &scores, &retries);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(retries, 0);
        QCOMPARE(registered.size(), samples);
        int count = 0;
        deskrun::checkRegistered(dir_, registered, samplesPerCrate, &count);
        QCOMPARE(count, samples);
        // Both stations worked while the desks did, not only after them.
        QVERIFY2(rounds.size() >= 2, qPrintable(rounds.join(QLatin1Char('\n'))));
        QVERIFY(rounds.constFirst().split(QLatin1Char(' ')).value(1).toInt() < samples / samplesPerCrate);

        // The last distribution began with every sample there: each crate has one
        // row with all its samples, and every sample sits at its crate's table.
        TableFile crateTable(dir_, QStringLiteral("Bodovani.db"));
        QHash<int, QVariantList> crates;
        for (const QVariantList& row :
             deskrun::rows(crateTable, QStringLiteral("SELECT Bedna, Stul, Vzorku FROM Bodovani"))) {
            QVERIFY2(!crates.contains(row.value(0).toInt()), "a crate twice in the crate table");
            crates.insert(row.value(0).toInt(), row);
        }
        TableFile sampleTable(dir_, QStringLiteral("Vzorek.db"));
        const QList<QVariantList> perCrate = deskrun::rows(
            sampleTable,
            QStringLiteral("SELECT Bedna, MIN(Stul), MAX(Stul), COUNT(*) FROM Vzorek GROUP BY Bedna"));
        QCOMPARE(perCrate.size(), crates.size());
        for (const QVariantList& crate : perCrate) {
            const QVariantList row = crates.value(crate.value(0).toInt());
            const QString which = QStringLiteral("crate %1").arg(crate.value(0).toInt());
            QVERIFY2(row.value(1).toInt() >= 1 && row.value(1).toInt() <= tables, qPrintable(which));
            QVERIFY2(crate.value(1).toInt() == row.value(1).toInt() &&
                         crate.value(2).toInt() == row.value(1).toInt(),
                     qPrintable(which));
            QVERIFY2(crate.value(3).toInt() == row.value(2).toInt(), qPrintable(which));
        }

        // Every sample holds the result last announced for it, and three judges' points around it.
        QHash<int, QString> lastScore;
        for (const QString& score : std::as_const(scores))
            lastScore.insert(score.section(QLatin1Char(' '), 0, 0).toInt(),
                             score.section(QLatin1Char(' '), 1));
        QVERIFY(!lastScore.isEmpty());
        TableFile judged(dir_, QStringLiteral("Hodnoceni.db"));
        QHash<int, QVariantList> points;
        for (const QVariantList& row : deskrun::rows(
                 judged, QStringLiteral("SELECT Kod_Vzorku, COUNT(*), MIN(Body), MAX(Body) FROM Hodnoceni "
                                        "GROUP BY Kod_Vzorku")))
            points.insert(row.value(0).toInt(), row);
        for (const QVariantList& sample :
             deskrun::rows(sampleTable, QStringLiteral("SELECT Kod, Body FROM Vzorek ORDER BY Kod"))) {
            const int code = sample.value(0).toInt();
            const double result = sample.value(1).toDouble();
            QCOMPARE(QString::number(result, 'f', 2), lastScore.value(code, QStringLiteral("0.00")));
            if (!lastScore.contains(code))
                continue;
            const QVariantList ofJudges = points.value(code);
            QCOMPARE(ofJudges.value(1).toInt(), 3);
            QCOMPARE(ofJudges.value(2).toDouble(), result - 1);
            QCOMPARE(ofJudges.value(3).toDouble(), result + 1);
        }
    }

    // The reports written on the server, then the exhibition moved back to
    // files by the move tool, every table the same rows, every report the same bytes.
    void movesBackToFilesWithTheSameReports() {
        const QMap<QString, QByteArray> onServer = writeEveryReport();
        QVERIFY(onServer.contains(QStringLiteral("Katalog4.txt")));
        QVERIFY(onServer.contains(QStringLiteral("Bod-3.vys")));
        const QStringList tablesOnServer = tablerows::ofAll(dir_);

        QProcess move;
        move.setProcessEnvironment(server_->clientEnvironment());
        move.start(QStringLiteral(KV_MOVE_TOOL), {QStringLiteral("--do-souboru"), installation_->dataRoot()});
        QVERIFY(move.waitForFinished(600000));
        QVERIFY2(move.exitStatus() == QProcess::NormalExit && move.exitCode() == 0,
                 qPrintable(QString::fromUtf8(move.readAllStandardError())));
        QVERIFY(!ServerInfo::forExhibition(dir_).isSet());
        QVERIFY(QFile::exists(paths::resolve(dir_, QStringLiteral("Vzorek.db"))));
        QCOMPARE(tablerows::ofAll(dir_), tablesOnServer);

        for (const QString& name : onServer.keys())
            QVERIFY(QFile::remove(texts_ + name));
        const QMap<QString, QByteArray> onFiles = writeEveryReport();
        QCOMPARE(onFiles.keys(), onServer.keys());
        for (auto file = onFiles.cbegin(); file != onFiles.cend(); ++file)
            QVERIFY2(file.value() == onServer.value(file.key()), qPrintable(file.key()));
    }

    void cleanupTestCase() {
        installation_.reset();
        server_.reset();
    }
};

QTEST_MAIN(TestFourStations)
#include "tst_fourstations.moc"

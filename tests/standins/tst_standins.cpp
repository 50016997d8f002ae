/*
 * Checks the helpers around the main program: reading a binary's version, listing component
 * versions, and copying an exhibition's master tables into the shared templates after a question.
 * Each test builds its own TestInstallation, and the copy runs through the C entry DLLAktovac,
 * with answers queued on a MessageRecorder.
 */
#include "aktovac.h"
#include "exhibitionbuilder.h"
#include "infovac.h"
#include "messagerecorder.h"
#include "tablefile.h"
#include "testinstallation.h"
#include "verzovac.h"

#include <QTest>

namespace {
// Counts supplier rows in a directory's Osoba.db; -1 is returned when the query yields no value,
// which keeps it apart from an empty table's 0.
int suppliers(const QString& dir) {
    TableFile table(dir, "Osoba.db");
    return table.scalar("SELECT COUNT(*) FROM Osoba", {}, -1).toInt();
}
} // namespace

class TestStandins : public QObject {
    Q_OBJECT

private slots:
    void versionOfAnExistingFileOnly() {
        TestInstallation installation;
        const QString program = installation.programDir() + "KvasnikV3";
        // True selects the short form, equal to KV_TEST_VERSION; false gives a longer form that
        // starts with it followed by a dot.
        QCOMPARE(binaryFileVersionShort(program, true), QString::fromLatin1(KV_TEST_VERSION));
        QVERIFY(
            binaryFileVersionShort(program, false).startsWith(QString::fromLatin1(KV_TEST_VERSION) + '.'));
        QCOMPARE(binaryFileVersionShort(installation.programDir() + "missing", true), QString());
        // The C entry writes into a 4-byte buffer, so the version comes back cut to 3 characters
        // plus the terminator.
        char small[4];
        BinaryFileVersionShort(program.toUtf8().constData(), 1, small, sizeof small);
        QCOMPARE(QByteArray(small).size(), 3);
    }

    void componentsListed() {
        TestInstallation installation;
        const QStringList lines = verzovac::componentLines(installation.programDir(), true);
        QCOMPARE(lines.first(), "KvasnikV3\t" + QString::fromLatin1(KV_TEST_VERSION));
        QVERIFY(lines.contains("libStatovac.so\t" + QString::fromLatin1(KV_TEST_VERSION)));
        // Qt and then SQLite close the list, in that order.
        QCOMPARE(lines.at(lines.size() - 2), "Qt\t" + QString::fromLatin1(qVersion()));
        QVERIFY(lines.last().startsWith("SQLite\t3."));
    }

    void updateCopiesTheMasterTablesAfterConfirmation_data() {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << true;
        QTest::newRow("declined") << false;
    }
    void updateCopiesTheMasterTablesAfterConfirmation() {
        QFETCH(bool, confirmed);
        TestInstallation installation;
        const QString exhibition = installation.createExhibition(2009);
        ExhibitionBuilder(exhibition).supplier(1, "Novák", "Jan", "Hlavní 1", "Kvasice");
        const QString templates = installation.dataRoot() + "Data.Tmpl/";
        // The templates start with no suppliers, so the count after the call shows whether the
        // copy ran.
        QCOMPARE(suppliers(templates), 0);
        MessageRecorder recorder;
        // The queued answer meets the question DLLAktovac asks. Declining leaves that one message;
        // confirming adds the information listing the four copied tables.
        recorder.answer(confirmed ? messages::Answer::Yes : messages::Answer::No);
        DLLAktovac(nullptr, exhibition.toUtf8().constData(), installation.dataRoot().toUtf8().constData());
        QCOMPARE(suppliers(templates), confirmed ? 1 : 0);
        QCOMPARE(recorder.shown().size(), confirmed ? 2 : 1);
        if (confirmed)
            QCOMPARE(recorder.texts().last(),
                     "Informace|Aktualizovány globální databáze: Osoba.db, Vino.db, Typy.db, Poznamka.db");
    }

    void damagedTableDoesNotReplaceItsTemplate() {
        TestInstallation installation;
        const QString exhibition = installation.createExhibition(2009);
        // Overwriting Vino.db with bytes that are not a table makes its copy fail. The template
        // must still open afterwards, and an AKTOVAC-1 error names the table.
        QFile damaged(exhibition + "Vino.db");
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("not a table");
        damaged.close();
        MessageRecorder recorder;
        DLLAktovac(nullptr, exhibition.toUtf8().constData(), installation.dataRoot().toUtf8().constData());
        QVERIFY(TableFile(installation.dataRoot() + "Data.Tmpl/", "Vino.db").isOpen());
        QVERIFY(recorder.texts().contains(
            "Chyba AKTOVAC-1|Globální databáze se nepodařilo aktualizovat: Vino.db"));
    }
};

QTEST_MAIN(TestStandins)
#include "tst_standins.moc"

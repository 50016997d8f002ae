/*
 * Checks the readers and writers of the settings files, the password checks and the Windows-1250
 * conversion. Exhibition and INI files are compared byte for byte against lines built by
 * testfiles::cp1250Lines, then read back through IniFile and ExhibitionSettings. The machine
 * settings tests point the settings variable at a file in the temporary directory, write through
 * machinesettings and look at the bytes and permissions left on disk. Password rows mix fresh
 * hashes, the old Base64 form and hashes taken the older way by olderHash. The code page tests
 * hold codepage's own tables against QStringEncoder and QStringDecoder.
 */
#include "codepage.h"
#include "datainfo.h"
#include "exhibitionsettings.h"
#include "inifile.h"
#include "machinesettings.h"
#include "password.h"
#include "testinstallation.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sodium.h>

namespace {
// A hash as stored before hashes were taken of the UTF-8 bytes.
QString olderHash(const QString& plain) {
    // The older hash was taken of the Windows-1250 bytes rather than the UTF-8 bytes, so the same
    // letters give the hash a different input.
    const QByteArray bytes = codepage::encode(plain);
    // crypto_pwhash_str writes a NUL-terminated string that fits in crypto_pwhash_STRBYTES, and
    // fromLatin1 reads it up to that NUL.
    char out[crypto_pwhash_STRBYTES];
    // If libsodium fails to initialise or to hash, the helper returns an empty string.
    if (sodium_init() < 0 ||
        crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(out);
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // QVERIFY returns from this helper only. The calling test keeps running after the failure is
    // recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TestSettingsFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString file(const char* name) const { return dir.path() + QLatin1Char('/') + QString::fromLatin1(name); }

private slots:
    void iniRoundTripIsWindows1250WithCrLf() {
        IniFile ini(file("roundtrip.ini"));
        QVERIFY(ini.writeString(QStringLiteral("Data"), QStringLiteral("Obec"), QStringLiteral("Čejkovice")));
        QVERIFY(
            ini.writeString(QStringLiteral("Data"), QStringLiteral("Nazev"), QStringLiteral("Výstava vín")));
        // Writing to a section that does not exist yet appends it after the existing ones.
        QVERIFY(ini.writeInt(QStringLiteral("Settings"), QStringLiteral("Wine year"), 2008));
        // A key written in another case replaces the existing one in place.
        QVERIFY(ini.writeString(QStringLiteral("data"), QStringLiteral("OBEC"), QStringLiteral("Šardice")));
        QCOMPARE(testfiles::read(ini.path()),
                 testfiles::cp1250Lines(
                     {"[Data]", "Obec=Šardice", "Nazev=Výstava vín", "[Settings]", "Wine year=2008"}));
        QCOMPARE(ini.readString(QStringLiteral("DATA"), QStringLiteral("nazev"), QString()),
                 QStringLiteral("Výstava vín"));
        // keys returns the spelling and order found in the file.
        QCOMPARE(ini.keys(QStringLiteral("Data")), (QStringList{"Obec", "Nazev"}));
    }

    void newExhibitionSettingsInTheirOrder() {
        const QString path = file("new.ini");
        // Called with 2009, the expected file holds Wine year=2008, one less. Every key comes in a
        // fixed order, each section written in full.
        QVERIFY(kvasnikini::writeNew(path, 2009));
        QCOMPARE(testfiles::read(path), testfiles::cp1250Lines({"[Program states]",
                                                                "Maximize Window=No",
                                                                "[Settings]",
                                                                "Wine year=2008",
                                                                "Bottles in transport box=12",
                                                                "Degustation tables=1",
                                                                "State=1",
                                                                "First Special=1001",
                                                                "NaturalWine=false",
                                                                "WhatSpec=",
                                                                "SpecSgn=X",
                                                                "System=20",
                                                                "[Catalog]",
                                                                "Min=400",
                                                                "Des=0",
                                                                "Star=185",
                                                                "DStar=190",
                                                                "Special text=Nedodán",
                                                                "Print actual year=Ne",
                                                                "MarkStar=0",
                                                                "BronzeStar=100",
                                                                "SilverStar=150",
                                                                "GoldStar=200",
                                                                "BronzeStarM=*",
                                                                "SilverStarM=**",
                                                                "GoldStarM=***",
                                                                "AllStars=1"}));
        const ExhibitionSettings s = ExhibitionSettings::read(path);
        QCOMPARE(s.wineYear, 2008);
        // State=1 in the file reads as internal state 0. See readingSettings for the whole
        // mapping.
        QCOMPARE(s.state, 0);
        QCOMPARE(s.firstSpecial, 1001);
        QCOMPARE(s.specialMark, QLatin1Char('X'));
        QCOMPARE(s.maximizeWindow, false);
    }

    void readingSettings_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("firstSpecial");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("specialsApart");
        // File codes 1 to 4 read as internal states 0 to 3, and 0 or a missing key reads as 4. A
        // code out of range, such as 7, reads as 0. firstSpecial defaults to 10000 and the mark
        // defaults to X.
        QTest::newRow("no state key is a closed exhibition")
            << QStringList{"[Settings]"} << 4 << 10000 << "X" << false;
        QTest::newRow("state 1 is receiving")
            << QStringList{"[Settings]", "State=1"} << 0 << 10000 << "X" << false;
        QTest::newRow("state 0 is closed")
            << QStringList{"[Settings]", "State=0"} << 4 << 10000 << "X" << false;
        QTest::newRow("state 4") << QStringList{"[Settings]", "State=4"} << 3 << 10000 << "X" << false;
        QTest::newRow("state out of range")
            << QStringList{"[Settings]", "State=7"} << 0 << 10000 << "X" << false;
        QTest::newRow("key in any case")
            << QStringList{"[settings]", "FIRST SPECIAL=501", "state=2"} << 1 << 501 << "X" << false;
        QTest::newRow("empty mark") << QStringList{"[Settings]", "SpecSgn="} << 4 << 10000 << "X" << false;
        // Only the first character of the value is kept, so SpecSgn=Př gives P. An empty value
        // keeps the default X.
        QTest::newRow("mark is first character")
            << QStringList{"[Settings]", "SpecSgn=Př"} << 4 << 10000 << "P" << false;
        QTest::newRow("specials apart when true")
            << QStringList{"[Settings]", "NaturalWine=true"} << 4 << 10000 << "X" << true;
        // The value must equal "true"; another spelling is not true.
        QTest::newRow("TRUE is not true")
            << QStringList{"[Settings]", "NaturalWine=TRUE"} << 4 << 10000 << "X" << false;
        QTest::newRow("True is not true")
            << QStringList{"[Settings]", "NaturalWine=True"} << 4 << 10000 << "X" << false;
    }
    void readingSettings() {
        QFETCH(QStringList, lines);
        const QString path = file("read.ini");
        writeBytes(path, testfiles::cp1250Lines(lines));
        const ExhibitionSettings s = ExhibitionSettings::read(path);
        QTEST(s.state, "state");
        QTEST(s.firstSpecial, "firstSpecial");
        QTEST(QString(s.specialMark), "mark");
        QTEST(s.specialsApart, "specialsApart");
    }

    // Each internal state survives the trip to a file code and back. Internal 4 is written as 0,
    // which is also what a missing key reads as.
    void stateCodesRoundTrip() {
        for (int internal = 0; internal <= 4; ++internal)
            QCOMPARE(exhibitionstate::fromFile(exhibitionstate::toFile(internal)), internal);
        QCOMPARE(exhibitionstate::toFile(4), 0);
    }

    void missingDataInfoIsUnknown() {
        // A directory that does not exist gives neznámá in each field instead of failing.
        const DataInfo info = DataInfo::read(dir.path() + QStringLiteral("/nowhere/"));
        QCOMPARE(info.obec, QStringLiteral("neznámá"));
        QCOMPARE(info.nazev, QStringLiteral("neznámá"));
        QCOMPARE(info.spolek, QStringLiteral("neznámá"));
    }

    void machineSettingsFollowTheEnvironment() {
        const QString path = file("machine.ini");
        qputenv("KVASNIK_SETTINGS", path.toLocal8Bit());
        // Reading does not create the file. It exists only after the first write.
        QVERIFY(!machinesettings::exists());
        QCOMPARE(machinesettings::value(machinesettings::password), QString());
        // With no file present, boolValue returns the given default, here false.
        QVERIFY(!machinesettings::boolValue(machinesettings::bigInfo, false));
        QVERIFY(machinesettings::setBoolValue(machinesettings::bigInfo, true));
        QVERIFY(machinesettings::exists());
        QVERIFY(machinesettings::boolValue(machinesettings::bigInfo, false));
        qunsetenv("KVASNIK_SETTINGS");
    }

    // The program's own settings hold any path, in UTF-8, readable by the
    // owner only; an older Windows-1250 file still reads as it was written.
    void machineSettingsAreUtf8AndPrivate() {
        const QString path = file("utf8.ini");
        qputenv("KVASNIK_SETTINGS", path.toLocal8Bit());
        const QString program = QStringLiteral("/opt/Kvasník Año/");
        QVERIFY(machinesettings::setValue(machinesettings::directory, program));
        QCOMPARE(machinesettings::value(machinesettings::directory), program);
        // The whole file is expected byte for byte: the section, then the key with the path in
        // UTF-8, each line ending in CRLF.
        QCOMPARE(testfiles::read(path), QByteArray("[Kvasnik V3]\r\nDirectory=") + program.toUtf8() + "\r\n");
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // Masking every permission bit and requiring owner read and write alone means mode 0600,
        // with nothing for group or others.
        QCOMPARE(QFile::permissions(path) & (others | QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
                 QFile::ReadOwner | QFile::WriteOwner);

        // An older file holds the path in Windows-1250. The next check expects that single byte to
        // read back as the ý of Výstavy.
        writeBytes(path, "[Kvasnik V3]\r\nDataDir=/srv/V\xfdstavy/\r\n");
        QCOMPARE(machinesettings::value(machinesettings::dataDir), QStringLiteral("/srv/Výstavy/"));
        // Writing another key rewrites the file. DataDir must keep its value and is now stored as
        // the UTF-8 bytes of the same letter.
        QVERIFY(machinesettings::setValue(machinesettings::bigInfo, QStringLiteral("true")));
        QCOMPARE(machinesettings::value(machinesettings::dataDir), QStringLiteral("/srv/Výstavy/"));
        QVERIFY(testfiles::read(path).contains("/srv/V\xc3\xbdstavy/"));
        qunsetenv("KVASNIK_SETTINGS");
    }

    void passwords_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        // Each hash is taken once in this data function, so rows sharing it check one stored value
        // against different typed passwords.
        const QString hashed = password::hash(QStringLiteral("Řízek1"));
        QTest::newRow("hash, right") << hashed << "Řízek1" << true;
        QTest::newRow("hash, case differs") << hashed << "řízek1" << false;
        // An empty stored value matches only an empty typed password.
        QTest::newRow("missing value is the empty password") << ""
                                                             << "" << true;
        QTest::newRow("missing value, typed") << ""
                                              << "x" << false;
        // The old form is Base64 of the password's Windows-1250 bytes, as
        // oldFormIsBase64OfWindows1250 checks.
        QTest::newRow("old form, right") << "Zk9xTmJ3cA=="
                                         << "fOqNbwp" << true;
        QTest::newRow("old form, wrong") << "Zk9xTmJ3cA=="
                                         << "fOqNbw" << false;
        QTest::newRow("hash of the empty password") << password::hash(QString()) << "" << true;
        const QString cyrillic = password::hash(QStringLiteral("Привет"));
        QTest::newRow("hash, beyond the code page, right") << cyrillic << "Привет" << true;
        // Both words have six letters outside Windows-1250, so their code-page bytes would be the
        // same substitutes. The hash must be taken of something that tells them apart.
        QTest::newRow("hash, beyond the code page, another word of that length")
            << cyrillic << "Пароль" << false;
        // Hashes of the Windows-1250 bytes, stored before hashes were taken of UTF-8, must still
        // match.
        QTest::newRow("older hash of the Windows-1250 bytes")
            << olderHash(QStringLiteral("Řízek1")) << "Řízek1" << true;
        QTest::newRow("older hash, case differs") << olderHash(QStringLiteral("Řízek1")) << "řízek1" << false;
        // The two words give equal Windows-1250 bytes, so an old form built from those bytes would
        // fit both. matches is expected to refuse it.
        QTest::newRow("old form never takes letters beyond the code page")
            << password::legacyEncoding(QStringLiteral("Привет")) << "Пароль" << false;
    }
    void passwords() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QTEST(password::matches(stored, typed), "matches");
    }

    void oldFormIsBase64OfWindows1250() {
        QCOMPARE(password::legacyEncoding(QStringLiteral("fOqNbwp")), QStringLiteral("Zk9xTmJ3cA=="));
        // č is the single byte 0xE8 in Windows-1250, so its old form is that one byte in Base64.
        QCOMPARE(password::legacyEncoding(QStringLiteral("č")),
                 QString::fromLatin1(QByteArray("\xe8").toBase64()));
        QCOMPARE(password::decodeLegacy(QStringLiteral("Zk9xTmJ3cA==")), QStringLiteral("fOqNbwp"));
    }

    void codePageKeepsCzechLetters() {
        // Every Czech accented letter in both cases, plus ™ and ®, must survive encoding and
        // decoding unchanged.
        const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy ČŘŠŽÝÁÍÉÚŮĎŤŇ™®");
        QCOMPARE(codepage::decode(codepage::encode(text)), text);
        QCOMPARE(codepage::encode(QStringLiteral("č")), QByteArray("\xe8"));
    }

    // The quick tables give the converter's bytes, its substitutes included.
    void codePageConvertsAsTheConverter_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("czech") << QStringLiteral("Vinařský spolek Šardice, Žernoseky ™ „výběr“ – 12,5");
        // Letters outside the code page, including an emoji beyond the basic plane, must become
        // the same substitute bytes the converter produces.
        QTest::newRow("outside the code page") << QStringLiteral("Müller Жданов Ω 🍷 end");
        QTest::newRow("control characters") << QStringLiteral("a\tb\r\n\x01");
        QTest::newRow("empty") << QString();
    }
    void codePageConvertsAsTheConverter() {
        QFETCH(QString, text);
        QStringEncoder encoder("windows-1250");
        QCOMPARE(codepage::encode(text), QByteArray(encoder.encode(text)));
    }
    void codePageDecodesEveryByteAsTheConverter() {
        // All 256 byte values in order, so every entry of the decoding table is compared,
        // including bytes the code page leaves undefined.
        QByteArray every;
        for (int byte = 0; byte < 256; ++byte)
            every.append(static_cast<char>(byte));
        QStringDecoder decoder("windows-1250");
        QCOMPARE(codepage::decode(every), QString(decoder.decode(every)));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"

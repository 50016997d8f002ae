/*
 * Tests the login rules, the password window TFHeslo and the password change in TFNastav. The
 * rules test gives loginrules::check stored values built by stored(). The window tests type into
 * widgets found by object name, and MessageRecorder collects the message boxes and program ends.
 * Tests that touch machine settings create a TestInstallation, write the settings, then call
 * readSettingsAsAtStart, because the login reads the global state filled at start.
 * appState().relogin picks between the start login, which ends after the third wrong try, and the
 * relogin, which never ends the program.
 */
#include "common/appstate.h"
#include "common/installationcheck.h"
#include "common/loginrules.h"
#include "machinesettings.h"
#include "mainwindow/tfnastav.h"
#include "messagerecorder.h"
#include "password.h"
#include "start/tfheslo.h"
#include "testinstallation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {
// "hash:x" stores the hash of x, "old:x" the old Base64 form, anything else as is.
QString stored(const QString& spec) {
    // mid(5) drops the five-character prefix, so "hash:uziv" is stored as password::hash("uziv").
    if (spec.startsWith("hash:"))
        return password::hash(spec.mid(5));
    // mid(4) drops "old:", so "old:uziv" is stored as the legacy encoding of "uziv".
    if (spec.startsWith("old:"))
        return password::legacyEncoding(spec.mid(4));
    // An empty spec stays empty; the rules rows use this for "no stored password".
    return spec;
}

// What the start-up reads from the machine settings.
void readSettingsAsAtStart() {
    // Runs the installation check and copies its results into appState. Writing a machine setting
    // alone does not reach the login until this runs again, as the password change test shows.
    InstallationCheck::run().storeInGlobalState();
}

// kind is the combo index (loginrules::User, loginrules::Administrator, or -1 for none). The field
// is cleared first so that the typed text replaces any earlier attempt.
void typeAndLogIn(TFHeslo& login, int kind, const QString& typed) {
    login.findChild<QComboBox*>("CBUser")->setCurrentIndex(kind);
    auto* field = login.findChild<QLineEdit*>("EHeslo");
    field->clear();
    QTest::keyClicks(field, typed);
    QTest::mouseClick(login.findChild<QPushButton*>("BOK"), Qt::LeftButton);
}

// With relogin set, a wrong password only warns and never ends the program. The recorder lives
// only for this call, so the joined result holds this attempt's messages, e.g. "Chyba
// HESLO-1|Nesprávné heslo!/Upozornění|Přihlášen je ADMINISTRÁTOR" for a wrong try while the
// administrator stays logged in.
QString relogin(int kind, const QString& typed) {
    appState().relogin = true;
    MessageRecorder recorder;
    TFHeslo login;
    login.show();
    typeAndLogIn(login, kind, typed);
    return recorder.texts().join('/');
}
} // namespace

class TestLogin : public QObject {
    Q_OBJECT

private slots:
    // Each row holds three stored specs (user, administrator, master), the chosen kind, the typed
    // text and the expected Result as an int. The rows pin down these rules: the administrator's
    // password does not log in the user kind, and case matters. The master password works only for
    // the administrator kind. An empty stored master is not matched by an empty typed password.
    // Kind -1 always gives None.
    void rules_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("admin");
        QTest::addColumn<QString>("master");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("result");
        const int none = int(loginrules::Result::None);
        const int user = int(loginrules::Result::User);
        const int admin = int(loginrules::Result::Administrator);
        const int asUser = loginrules::User;
        const int asAdmin = loginrules::Administrator;
        QTest::newRow("no stored password: empty logs in") << ""
                                                           << ""
                                                           << "" << asUser << "" << user;
        QTest::newRow("no stored password: administrator too") << ""
                                                               << ""
                                                               << "" << asAdmin << "" << admin;
        QTest::newRow("user kind with the administrator's password") << "hash:uziv"
                                                                     << "hash:spravce"
                                                                     << "" << asUser << "spravce" << none;
        QTest::newRow("administrator's own password") << "hash:uziv"
                                                      << "hash:spravce"
                                                      << "" << asAdmin << "spravce" << admin;
        QTest::newRow("case matters") << "hash:uziv"
                                      << ""
                                      << "" << asUser << "UZIV" << none;
        QTest::newRow("old Base64 value still accepted") << "old:uziv"
                                                         << ""
                                                         << "" << asUser << "uziv" << user;
        QTest::newRow("master password for the administrator") << "hash:uziv"
                                                               << "hash:spravce"
                                                               << "hash:mistr" << asAdmin << "mistr" << admin;
        QTest::newRow("master password not for the user") << "hash:uziv"
                                                          << "hash:spravce"
                                                          << "hash:mistr" << asUser << "mistr" << none;
        QTest::newRow("without a master value an empty password is no master") << "hash:uziv"
                                                                               << "hash:spravce"
                                                                               << "" << asAdmin << "" << none;
        QTest::newRow("no kind chosen") << ""
                                        << ""
                                        << "" << -1 << "" << none;
    }
    void rules() {
        QFETCH(QString, user);
        QFETCH(QString, admin);
        QFETCH(QString, master);
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(int, result);
        // The Result is compared as an int because the data column is an int.
        QCOMPARE(int(loginrules::check(kind, typed, {stored(user), stored(admin), stored(master)})), result);
    }

    void windowOpensForTheOrdinaryUser() {
        TFHeslo login;
        QCOMPARE(login.windowTitle(), "Ověření hesla");
        QCOMPARE(login.findChild<QComboBox*>("CBUser")->currentText(), "Běžný uživatel");
        QCOMPARE(login.findChild<QLineEdit*>("EHeslo")->echoMode(), QLineEdit::Password);
    }

    // Two wrong tries give two HESLO-1 messages, no end, and an empty field. The third try adds
    // HESLO-2 and exactly one program end; mid(2) skips the first two messages.
    void thirdWrongPasswordAtStartEndsTheProgram() {
        TestInstallation installation;
        machinesettings::setValue(machinesettings::password, password::hash("uziv"));
        readSettingsAsAtStart();
        appState().relogin = false;
        MessageRecorder recorder;
        TFHeslo login;
        login.show();
        typeAndLogIn(login, loginrules::User, "spatne");
        typeAndLogIn(login, loginrules::User, "spatne");
        QCOMPARE(recorder.texts(), QStringList(2, "Chyba HESLO-1|Nesprávné heslo!"));
        QCOMPARE(recorder.endCount(), 0);
        QVERIFY(login.findChild<QLineEdit*>("EHeslo")->text().isEmpty());
        typeAndLogIn(login, loginrules::User, "spatne");
        QCOMPARE(recorder.texts().mid(2),
                 (QStringList{"Chyba HESLO-1|Nesprávné heslo!", "Chyba HESLO-2|Pokusy vyčerpány!"}));
        QCOMPARE(recorder.endCount(), 1);
    }

    // The administrator flag is set before the relogin, so each of the five wrong tries reports
    // the error and then the still-logged-in administrator, and the window stays open. The correct
    // user password then accepts the dialog, clears both the administrator flag and relogin, and
    // announces the user.
    void reloginNeverEnds() {
        TestInstallation installation;
        machinesettings::setValue(machinesettings::password, password::hash("uziv"));
        readSettingsAsAtStart();
        appState().administrator = true;
        appState().relogin = true;
        MessageRecorder recorder;
        TFHeslo login;
        login.show();
        for (int attempt = 0; attempt < 5; ++attempt)
            typeAndLogIn(login, loginrules::User, "spatne");
        QStringList expected;
        for (int attempt = 0; attempt < 5; ++attempt)
            expected << "Chyba HESLO-1|Nesprávné heslo!"
                     << "Upozornění|Přihlášen je ADMINISTRÁTOR";
        QCOMPARE(recorder.texts(), expected);
        QCOMPARE(recorder.endCount(), 0);
        QVERIFY(login.isVisible());
        QVERIFY(appState().administrator);

        recorder.clear();
        typeAndLogIn(login, loginrules::User, "uziv");
        QCOMPARE(recorder.texts(), QStringList{"Upozornění|Přihlášen je UŽIVATEL"});
        QCOMPARE(login.result(), int(QDialog::Accepted));
        QVERIFY(!appState().administrator);
        QVERIFY(!appState().relogin);
    }

    // BKonec ends the program even when relogin is set, unlike a wrong password.
    void konecEndsAlsoInARelogin() {
        TestInstallation installation;
        readSettingsAsAtStart();
        appState().relogin = true;
        MessageRecorder recorder;
        TFHeslo login;
        login.show();
        QTest::mouseClick(login.findChild<QPushButton*>("BKonec"), Qt::LeftButton);
        QCOMPARE(recorder.endCount(), 1);
    }

    // A changed password is written to the machine settings only: the login
    // of this run still takes the old one, the next start the new one.
    void changedPasswordTakesEffectAtTheNextStart_data() {
        QTest::addColumn<QString>("newPassword");
        QTest::newRow("new password") << "nove";
        QTest::newRow("empty new password") << "";
    }
    // EU takes the current password, EU1 the new one and EU2 its repetition. The written value is
    // a hash matching the new password even when that is empty. Before the settings are read
    // again, the new password fails and the old one works; after readSettingsAsAtStart the reverse
    // holds. A failed relogin leaves the administrator flag set, so it still reports
    // ADMINISTRÁTOR.
    void changedPasswordTakesEffectAtTheNextStart() {
        QFETCH(QString, newPassword);
        TestInstallation installation;
        machinesettings::setValue(machinesettings::adminPassword, password::hash("stare"));
        readSettingsAsAtStart();
        appState().administrator = true;
        {
            MessageRecorder recorder;
            TFNastav settings;
            QTest::keyClicks(settings.findChild<QLineEdit*>("EU"), "stare");
            QTest::keyClicks(settings.findChild<QLineEdit*>("EU1"), newPassword);
            QTest::keyClicks(settings.findChild<QLineEdit*>("EU2"), newPassword);
            QTest::mouseClick(settings.findChild<QPushButton*>("BHeslo"), Qt::LeftButton);
            QCOMPARE(recorder.texts(), QStringList{"Upozornění|Heslo změněno"});
        }
        const QString written = machinesettings::value(machinesettings::adminPassword);
        QVERIFY(password::isHash(written));
        QVERIFY(password::matches(written, newPassword));

        QCOMPARE(relogin(loginrules::Administrator, newPassword),
                 "Chyba HESLO-1|Nesprávné heslo!/Upozornění|Přihlášen je ADMINISTRÁTOR");
        QCOMPARE(relogin(loginrules::Administrator, "stare"), "Upozornění|Přihlášen je ADMINISTRÁTOR");

        readSettingsAsAtStart();
        QCOMPARE(relogin(loginrules::Administrator, "stare"),
                 "Chyba HESLO-1|Nesprávné heslo!/Upozornění|Přihlášen je ADMINISTRÁTOR");
        QCOMPARE(relogin(loginrules::Administrator, newPassword), "Upozornění|Přihlášen je ADMINISTRÁTOR");
    }

    // A wrong current password empties only EU; a repetition that differs empties EU1 and EU2.
    void changeErrorsStoreNothing_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("emptied");
        QTest::newRow("wrong current password") << "spatne"
                                                << "nove"
                                                << "Chyba NASTAV-2|Nesprávné původní heslo!"
                                                << "EU";
        QTest::newRow("repetition differs") << "uziv"
                                            << "jine"
                                            << "Chyba NASTAV-1|Hesla nesouhlasí!"
                                            << "EU1 EU2";
    }
    void changeErrorsStoreNothing() {
        QFETCH(QString, current);
        QFETCH(QString, repeated);
        QFETCH(QString, message);
        QFETCH(QString, emptied);
        TestInstallation installation;
        // The stored password is in the legacy form, so the row typing "uziv" as the current
        // password shows that the change check also accepts that form.
        const QString before = password::legacyEncoding("uziv");
        machinesettings::setValue(machinesettings::password, before);
        readSettingsAsAtStart();
        appState().administrator = false;
        MessageRecorder recorder;
        TFNastav settings;
        QTest::keyClicks(settings.findChild<QLineEdit*>("EU"), current);
        QTest::keyClicks(settings.findChild<QLineEdit*>("EU1"), "nove");
        QTest::keyClicks(settings.findChild<QLineEdit*>("EU2"), repeated);
        QTest::mouseClick(settings.findChild<QPushButton*>("BHeslo"), Qt::LeftButton);
        QCOMPARE(recorder.texts(), QStringList{message});
        // The setting must keep its earlier value after either error.
        QCOMPARE(machinesettings::value(machinesettings::password), before);
        // Each field must be empty exactly when its name appears in the space-separated emptied
        // column; e.g. "EU1 EU2" leaves EU filled.
        for (const char* name : {"EU", "EU1", "EU2"})
            QCOMPARE(settings.findChild<QLineEdit*>(name)->text().isEmpty(),
                     emptied.split(QLatin1Char(' ')).contains(QLatin1String(name)));
    }

    // At start a successful login runs the program inside the login window:
    // the exhibition selection comes next.
    void loginAtStartOpensTheSelection() {
        // The fresh installation has no stored password, so an empty password logs in (see the
        // first rules row).
        TestInstallation installation;
        readSettingsAsAtStart();
        appState().relogin = false;
        MessageRecorder recorder;
        TFHeslo login;
        login.show();
        QString opened;
        // The zero timer fires only once the event loop runs again, which happens inside the modal
        // window opened by the successful login. It records that window's name and clicks its
        // BKonec, so the test expects FNovyRok, one end and a hidden login window.
        QTimer::singleShot(0, [&opened] {
            QWidget* modal = QApplication::activeModalWidget();
            opened = modal ? modal->objectName() : QString();
            if (modal)
                QTest::mouseClick(modal->findChild<QPushButton*>("BKonec"), Qt::LeftButton);
        });
        typeAndLogIn(login, loginrules::User, "");
        QCOMPARE(opened, "FNovyRok");
        QCOMPARE(recorder.endCount(), 1);
        QVERIFY(!login.isVisible());
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"

/*
 * Runs the login. The constructor builds the user choice and the masked password field and resets
 * the attempt counter in the shared AppState. BOKClick checks the entered password against the
 * three stored passwords through loginrules::check. On success it sets the administrator flag.
 * When appState().relogin is set, the dialog only says who is logged in and accepts; otherwise
 * runProgram hides it and runs the exhibition choice, the settings and the main window from inside
 * the click. Wrong passwords are counted in AppState, and outside a re-login the program ends
 * after the third.
 */
#include "tfheslo.h"

#include "common/appstate.h"
#include "common/loginrules.h"
#include "exhibitions/exhibitions.h"
#include "fatal.h"
#include "hints.h"
#include "mainwindow/mainwindow.h"
#include "messages.h"
#include "session.h"
#include "windowfit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QLabel* boldLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
} // namespace

TFHeslo::TFHeslo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FHeslo"));
    setWindowTitle(QStringLiteral("Ověření hesla"));
    windowfit::fixOnShow(this, QSize(289, 171));
    // Counting starts at 1 so the check after each failure in BOKClick trips on the third wrong
    // password: 1 becomes 2, then 3, then 4, which is above 3.
    appState().loginAttempts = 1;

    Label2 = boldLabel(QStringLiteral("Uživatel"), "Label2", this);
    CBUser = new QComboBox(this);
    CBUser->setObjectName(QStringLiteral("CBUser"));
    CBUser->addItems({QStringLiteral("Administrátor"), QStringLiteral("Běžný uživatel")});
    CBUser->setCurrentIndex(loginrules::User);
    hints::set(CBUser, 14);

    Label1 = boldLabel(QStringLiteral("Zadejte heslo"), "Label1", this);
    EHeslo = new QLineEdit(this);
    EHeslo->setObjectName(QStringLiteral("EHeslo"));
    EHeslo->setEchoMode(QLineEdit::Password);
    EHeslo->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 35; }"));
    hints::set(EHeslo, 101);

    BOK = new QPushButton(QStringLiteral("&OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    hints::set(BOK, 1);
    connect(BOK, &QPushButton::clicked, this, &TFHeslo::BOKClick);
    BKonec = new QPushButton(QStringLiteral("&Konec"), this);
    BKonec->setObjectName(QStringLiteral("BKonec"));
    BKonec->setAutoDefault(false);
    hints::set(BKonec, 2);
    connect(BKonec, &QPushButton::clicked, this, &TFHeslo::BKonecClick);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label2, 0, 0);
    layout->addWidget(CBUser, 0, 1);
    layout->addWidget(Label1, 1, 0);
    layout->addWidget(EHeslo, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BOK);
    buttons->addWidget(BKonec);
    layout->addLayout(buttons, 2, 0, 1, 2);
    EHeslo->setFocus();
}

void TFHeslo::BOKClick() {
    // With no user chosen nothing is checked and the attempt is not counted.
    if (CBUser->currentIndex() < 0)
        return;
    AppState& state = appState();
    const loginrules::Result result =
        loginrules::check(CBUser->currentIndex(), EHeslo->text(),
                          {state.storedPassword, state.storedAdminPassword, state.storedMasterPassword});
    if (result != loginrules::Result::None)
        state.loginAttempts = 1;
    ++state.loginAttempts;
    // The field is emptied after every check, so each retry starts from a blank password.
    EHeslo->clear();

    if (result != loginrules::Result::None) {
        state.administrator = result == loginrules::Result::Administrator;
        // A re-login only changes the administrator flag; the main window is already open, so
        // runProgram must not start it again.
        if (state.relogin) {
            noticeWhoIsLoggedIn();
            state.relogin = false;
            accept();
            return;
        }
        runProgram();
        return;
    }

    messages::error(QStringLiteral("Chyba HESLO-1"), QStringLiteral("Nesprávné heslo!"));
    // In a re-login the counter goes back to 1 after the increment, so the limit below is never
    // reached and a wrong password only reminds who is still logged in.
    if (state.relogin) {
        state.loginAttempts = 1;
        noticeWhoIsLoggedIn();
    }
    if (state.loginAttempts > 3) {
        messages::error(QStringLiteral("Chyba HESLO-2"), QStringLiteral("Pokusy vyčerpány!"));
        // Exit code 1 here, against 0 for the Konec button.
        fatal::endProgram(1);
        reject();
    }
}

void TFHeslo::BKonecClick() {
    fatal::endProgram(0);
    reject();
}

void TFHeslo::noticeWhoIsLoggedIn() {
    messages::notice(QStringLiteral("Upozornění"), appState().administrator
                                                       ? QStringLiteral("Přihlášen je ADMINISTRÁTOR")
                                                       : QStringLiteral("Přihlášen je UŽIVATEL"));
}

void TFHeslo::runProgram() {
    // Hidden before the exhibition choice so the login window does not stay on screen behind the
    // windows that follow.
    hide();
    if (chooseExhibition()) {
        if (appState().newExhibition)
            openSettings();
        runMainWindow();
    }
    // Reached also when no exhibition is chosen; the dialog is accepted either way, after
    // runMainWindow returns.
    accept();
}

void loginAgain(QWidget* parent) {
    TFHeslo login(parent);
    // exec blocks until the dialog accepts or rejects; appState().relogin decides which OK path
    // runs, and this function leaves it as it is.
    login.exec();
}

/*
 * A small modal prompt for the password of one database server, naming its user, database and
 * host. The caller runs exec and, once it is accepted, reads password().
 */
#include "tfserverheslo.h"

#include "serverinfo.h"
#include "windowfit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFServerHeslo::TFServerHeslo(const ServerInfo& server, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FServerHeslo"));
    setWindowTitle(QStringLiteral("Heslo k databázovému serveru"));
    windowfit::fixOnShow(this, QSize(330, 150));

    // The three-argument arg fills %1 to %3 in one pass, so a percent sign inside the user name is
    // not substituted again.
    LServer = new QLabel(QStringLiteral("Uživatel %1, databáze %2 na serveru %3")
                             .arg(server.user, server.database, server.host),
                         this);
    LServer->setObjectName(QStringLiteral("LServer"));
    LServer->setWordWrap(true);
    EHeslo = new QLineEdit(this);
    EHeslo->setObjectName(QStringLiteral("EHeslo"));
    EHeslo->setEchoMode(QLineEdit::Password);
    EHeslo->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 35; }"));

    BOK = new QPushButton(QStringLiteral("&OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    connect(BOK, &QPushButton::clicked, this, &TFServerHeslo::BOKClick);
    BZrus = new QPushButton(QStringLiteral("&Zrušit"), this);
    BZrus->setObjectName(QStringLiteral("BZrus"));
    // Cancel is not an autoDefault button, so Enter in the password field presses OK, the default.
    BZrus->setAutoDefault(false);
    connect(BZrus, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(LServer);
    auto* label = new QLabel(QStringLiteral("&Heslo"), this);
    label->setBuddy(EHeslo);
    form->addRow(label, EHeslo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BOK);
    buttons->addWidget(BZrus);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    EHeslo->setFocus();
}

QString TFServerHeslo::password() const {
    // The text is returned exactly as typed, untrimmed, and may be empty.
    return EHeslo->text();
}

void TFServerHeslo::BOKClick() {
    // OK accepts without checking the password, even an empty one.
    accept();
}

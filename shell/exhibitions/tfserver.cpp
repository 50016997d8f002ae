/*
 * A dialog that holds where one list of exhibitions keeps its tables, and moves them between files
 * and a database server. The data root is copied at construction, so every action works on that
 * list. The fields start from the list's stored ServerInfo, and showPlace enables the move and
 * save buttons from the stored state, not from the fields. Each action validates the fields
 * through typedServer or uses the stored server, connects, asks when needed and reports progress
 * through showStatus.
 */
#include "tfserver.h"
#include "exhibitions.h"

#include "common/appstate.h"
#include "common/shellwidgets.h"
#include "exhibitionmove.h"
#include "messages.h"
#include "serverinfo.h"
#include "serverlogin.h"
#include "textguard.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Every error of this dialog gets a caption with the SERVER prefix and its number.
QString caption(int number) {
    return messages::errorCaption(QStringLiteral("SERVER"), number);
}
} // namespace

// dataRoot_ is set in the initializer list because the body already shows it and reads ServerInfo
// from it.
TFServer::TFServer(QWidget* parent) : QDialog(parent), dataRoot_(appState().dataRoot) {
    shellwidgets::setUpDialog(this, QStringLiteral("FServer"),
                              QStringLiteral("Databázový server seznamu výstav"), 470, 400, true);
    LDataDir = new QLabel(dataRoot_, this);
    LDataDir->setObjectName(QStringLiteral("LDataDir"));
    LDataDir->setStyleSheet(QStringLiteral("QLabel { text-decoration: underline; }"));
    LStav = new QLabel(this);
    LStav->setObjectName(QStringLiteral("LStav"));
    LStav->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    LStav->setWordWrap(true);

    const auto field = [this](const char* name, int maxLength) {
        QLineEdit* edit = shellwidgets::edit(this, QString::fromLatin1(name), maxLength, 0);
        // Names of a server, a database and a user are never printed.
        textguard::allowAnyCharacter(edit);
        return edit;
    };
    EServer = field("EServer", 255);
    // Five characters with a 1 to 65535 validator. Text the validator still lets through, such as
    // an empty field, is checked again in typedServer.
    EPort = field("EPort", 5);
    EPort->setValidator(new QIntValidator(1, 65535, EPort));
    EDatabaze = field("EDatabaze", 63);
    EUzivatel = field("EUzivatel", 63);
    ESchema = field("ESchema", 40);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Server (adresa nebo adresář soketu)"), EServer);
    form->addRow(QStringLiteral("&Port"), EPort);
    form->addRow(QStringLiteral("&Databáze"), EDatabaze);
    form->addRow(QStringLiteral("&Uživatel"), EUzivatel);
    form->addRow(QStringLiteral("Předpona s&chémat výstav"), ESchema);

    BTest = shellwidgets::button(this, QStringLiteral("BTest"), QStringLiteral("&Vyzkoušet spojení"), 0);
    BNaServer =
        shellwidgets::button(this, QStringLiteral("BNaServer"), QStringLiteral("Přesunout &na server"), 0);
    BUlozit = shellwidgets::button(this, QStringLiteral("BUlozit"), QStringLiteral("Ul&ožit"), 0);
    BDoSouboru =
        shellwidgets::button(this, QStringLiteral("BDoSouboru"), QStringLiteral("Přesunout do sou&borů"), 0);
    BZavrit = shellwidgets::button(this, QStringLiteral("BZavrit"), QStringLiteral("&Zavřít"), 0);
    connect(BTest, &QPushButton::clicked, this, &TFServer::BTestClick);
    connect(BNaServer, &QPushButton::clicked, this, &TFServer::BNaServerClick);
    connect(BUlozit, &QPushButton::clicked, this, &TFServer::BUlozitClick);
    connect(BDoSouboru, &QPushButton::clicked, this, &TFServer::BDoSouboruClick);
    // Closing accepts the dialog, but openServerSettings ignores the result.
    connect(BZavrit, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {BTest, BNaServer, BUlozit, BDoSouboru})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(BZavrit);

    PanelText = new QLabel(this);
    PanelText->setObjectName(QStringLiteral("PanelText"));
    PanelText->setFrameShape(QFrame::StyledPanel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Adresář databází:"), this));
    layout->addWidget(LDataDir);
    layout->addWidget(LStav);
    layout->addLayout(form);
    layout->addWidget(shellwidgets::infoGroup(
        this, {QStringLiteral("Heslo se nikam neukládá. Dá ho soubor ~/.pgpass uživatele (práva 0600, řádek "
                              "server:port:databáze:uživatel:heslo), jinak se program na heslo zeptá při "
                              "otevření výstavy."),
               QStringLiteral("Při přesunu nesmí s výstavami tohoto seznamu pracovat žádná jiná stanice.")}));
    layout->addLayout(buttons);
    layout->addWidget(PanelText);

    const ServerInfo server = ServerInfo::read(dataRoot_);
    EServer->setText(server.host);
    EPort->setText(QString::number(server.port));
    EDatabaze->setText(server.database);
    EUzivatel->setText(server.user);
    ESchema->setText(server.schemaPrefix);
    // showPlace reads Data.info again to set the status text and the three dependent buttons.
    showPlace();
    EServer->setFocus();
}

void TFServer::showPlace() {
    // The stored Data.info, not the edited fields, decides the place. After a move, the buttons
    // therefore follow what was actually written.
    const bool onServer = ServerInfo::read(dataRoot_).isSet();
    LStav->setText(onServer ? QStringLiteral("Výstavy seznamu jsou na databázovém serveru.")
                            : QStringLiteral("Výstavy seznamu jsou v souborech."));
    BNaServer->setEnabled(!onServer);
    BUlozit->setEnabled(onServer);
    BDoSouboru->setEnabled(onServer);
    showStatus(QString());
}

void TFServer::showStatus(const QString& text) {
    PanelText->setText(text);
    PanelText->repaint();
}

// Every text field is trimmed, so " db " becomes "db", and an empty or non-numeric port becomes 0,
// which fails the range test. isSet, a port from 1 to 65535 and a non-empty schema prefix must all
// hold.
bool TFServer::typedServer(ServerInfo* server) {
    server->host = EServer->text().trimmed();
    server->port = EPort->text().toInt();
    server->database = EDatabaze->text().trimmed();
    server->user = EUzivatel->text().trimmed();
    server->schemaPrefix = ESchema->text().trimmed();
    if (server->isSet() && server->port >= 1 && server->port <= 65535 && !server->schemaPrefix.isEmpty())
        return true;
    messages::error(caption(3),
                    QStringLiteral("Zadejte server, port (1 až 65535), databázi a předponu schémat."));
    return false;
}

void TFServer::BTestClick() {
    ServerInfo server;
    // Short-circuit evaluation means the connection is tried only with complete fields.
    if (typedServer(&server) && serverlogin::connect(this, server))
        messages::notice(QStringLiteral("Informace"), QStringLiteral("Spojení s databázovým serverem ") +
                                                          server.host + QStringLiteral(" je v pořádku."));
}

void TFServer::BNaServerClick() {
    ServerInfo server;
    if (!typedServer(&server) || !serverlogin::connect(this, server))
        return;
    // Schemas on the server that are already taken by this list's exhibitions switch the question
    // from moving a given count to overwriting the listed schemas.
    const QStringList occupied = exhibitionmove::occupiedSchemas(dataRoot_, server);
    const QString question =
        occupied.isEmpty()
            ? QStringLiteral("Výstavy seznamu (počet: %1) se přesunou na databázový server %2. Pokračovat?")
                  .arg(exhibitionmove::exhibitionsOf(dataRoot_).size())
                  .arg(server.host)
            : QStringLiteral("Na serveru již jsou výstavy ve schématech %1. Přepsat je výstavami tohoto "
                             "seznamu?")
                  .arg(occupied.join(QStringLiteral(", ")));
    if (!messages::ask(QStringLiteral("Dotaz"), question))
        return;
    const QString error = exhibitionmove::toServer(
        dataRoot_, server, [this](const QString& line) { showStatus(QStringLiteral("Přesouvám ") + line); });
    // The place is refreshed before the error check, so the buttons match what the move left
    // stored even when it failed.
    showPlace();
    if (!error.isEmpty()) {
        messages::error(caption(4),
                        QStringLiteral("Přesun nebyl proveden! Výstavy zůstaly v souborech.\n") + error);
        return;
    }
    messages::notice(QStringLiteral("Informace"),
                     QStringLiteral("Výstavy seznamu jsou na databázovém serveru ") + server.host +
                         QStringLiteral("."));
}

// A server that moved to another address, or another user: the list's
// exhibitions must be found there before the list points to it.
void TFServer::BUlozitClick() {
    ServerInfo server;
    if (!typedServer(&server) || !serverlogin::connect(this, server))
        return;
    const qsizetype found = exhibitionmove::occupiedSchemas(dataRoot_, server).size();
    const qsizetype exhibitions = exhibitionmove::exhibitionsOf(dataRoot_).size();
    // For example, finding 3 of 5 exhibitions refuses the save with "je jen 3 z 5". Only when all
    // of them are found is Data.info rewritten.
    if (found < exhibitions) {
        messages::error(caption(5), QStringLiteral("Na serveru %1 je jen %2 z %3 výstav seznamu. Nastavení "
                                                   "nebylo uloženo.")
                                        .arg(server.host)
                                        .arg(found)
                                        .arg(exhibitions));
        return;
    }
    if (!server.write(dataRoot_)) {
        messages::error(caption(6), QStringLiteral("Nastavení nelze zapsat do souboru Data.info."));
        return;
    }
    messages::notice(QStringLiteral("Informace"), QStringLiteral("Nastavení serveru uloženo."));
}

void TFServer::BDoSouboruClick() {
    // Unlike the other actions, this one connects with the server stored for the list, not with
    // the edited fields.
    if (!serverlogin::connectList(this, dataRoot_))
        return;
    if (!messages::ask(QStringLiteral("Dotaz"),
                       QStringLiteral("Výstavy seznamu se přesunou z databázového serveru do souborů. "
                                      "Pokračovat?")))
        return;
    const QString error = exhibitionmove::toFiles(
        dataRoot_, [this](const QString& line) { showStatus(QStringLiteral("Přesouvám ") + line); });
    showPlace();
    if (!error.isEmpty()) {
        messages::error(caption(4),
                        QStringLiteral("Přesun nebyl proveden! Výstavy zůstaly na serveru.\n") + error);
        return;
    }
    messages::notice(QStringLiteral("Informace"), QStringLiteral("Výstavy seznamu jsou v souborech."));
}

void openServerSettings(QWidget* parent) {
    TFServer window(parent);
    window.exec();
}

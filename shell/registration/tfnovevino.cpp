/*
 * Registers a new wine variety. The form proposes an abbreviation and a code from the variety's
 * name. It offers the full names from the Typy table as the only wine types that can be chosen.
 * Whenever the code or abbreviation changes, it checks them against the Vino table. OK is enabled
 * only while all four fields are filled; pressing it writes one Vino row with the chosen type's
 * short code and keeps the new variety for the caller.
 */
#include "tfnovevino.h"

#include "fatal.h"
#include "hints.h"
#include "messages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

TFNoveVino::TFNoveVino(QWidget* parent, const QString& varietyName, TableFile& varieties,
                       const QString& exhibitionDir)
    : QDialog(parent), varieties_(varieties) {
    setObjectName(QStringLiteral("FNoveVino"));
    setWindowTitle(QStringLiteral("Registrace nové odrůdy"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(377, 215);
    // The form is built before the types' table is opened, so the widgets exist even when opening
    // fails; the constructor then returns early with opened_ left false and the type list empty.
    buildForm(varietyName);

    if (!fatal::openTable(types_, exhibitionDir, QStringLiteral("Typy.db"), QStringLiteral("NOVEVINO"), 1))
        return;
    QSqlQuery names =
        types_.prepare(QStringLiteral("SELECT Cely_Nazev FROM Typy ORDER BY Cely_Nazev COLLATE CZECH"));
    names.exec();
    {
        // Blocked so that adding items and clearing the text does not reach CBETypChange; index -1
        // with empty text leaves no type chosen.
        const QSignalBlocker blocker(CBETyp);
        while (names.next())
            CBETyp->addItem(names.value(0).toString());
        CBETyp->setCurrentIndex(-1);
        CBETyp->setEditText(QString());
    }
    opened_ = true;
    // Checks the proposed code and abbreviation before the user types anything.
    checkDuplicates();
}

void TFNoveVino::buildForm(const QString& varietyName) {
    LVino = new QLabel(varietyName);
    LVino->setObjectName(QStringLiteral("LVino"));
    QFont bold = LVino->font();
    bold.setBold(true);
    LVino->setFont(bold);
    QPalette navy = LVino->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    LVino->setPalette(navy);

    const auto edit = [](const char* name, int maxLength, const QString& text) {
        auto* field = new QLineEdit;
        field->setObjectName(QLatin1String(name));
        field->setMaxLength(maxLength);
        field->setText(text);
        hints::set(field, 3);
        return field;
    };
    // Proposals: "Veltlínské" gives the abbreviation "Veltlí." (six letters and a dot, within the
    // limit of 7) and the code "Vel".
    EZkratka = edit("EZkratka", 7, varietyName.left(6) + QLatin1Char('.'));
    EKod = edit("EKod", 3, varietyName.left(3));
    EPismeno = edit("EPismeno", 3, QString());

    CBETyp = new QComboBox;
    CBETyp->setObjectName(QStringLiteral("CBETyp"));
    CBETyp->setEditable(true);
    CBETyp->setInsertPolicy(QComboBox::NoInsert);
    // Only a full type name may stay in the field, so nothing is completed while typing.
    CBETyp->setCompleter(nullptr);
    CBETyp->lineEdit()->setMaxLength(10);
    hints::set(CBETyp, 4);

    BOK = new QPushButton(QStringLiteral("OK"));
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    // Disabled until setOkAvailability finds all four fields filled.
    BOK->setEnabled(false);
    hints::set(BOK, 9);
    BZrus = new QPushButton(QStringLiteral("Zruš"));
    BZrus->setObjectName(QStringLiteral("BZrus"));
    hints::set(BZrus, 8);

    auto* form = new QFormLayout;
    form->addRow(LVino);
    form->addRow(QStringLiteral("Zadej zkratkové slovo pro víno"), EZkratka);
    form->addRow(QStringLiteral("Zadej zkratku nově zadaného vína :"), EKod);
    form->addRow(QStringLiteral("Zadej kódové písmeno vína :"), EPismeno);
    form->addRow(QStringLiteral("Zadej typ vína :"), CBETyp);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BOK);
    buttons->addWidget(BZrus);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(EKod, &QLineEdit::textChanged, this, &TFNoveVino::EKodChange);
    connect(EZkratka, &QLineEdit::textChanged, this, &TFNoveVino::EZkratkaChange);
    connect(EPismeno, &QLineEdit::textChanged, this, &TFNoveVino::EPismenoChange);
    connect(CBETyp, &QComboBox::editTextChanged, this, &TFNoveVino::CBETypChange);
    connect(BOK, &QPushButton::clicked, this, &TFNoveVino::BOKClick);
    connect(BZrus, &QPushButton::clicked, this, &TFNoveVino::BZrusClick);
}

void TFNoveVino::EKodChange() {
    checkDuplicates();
}

void TFNoveVino::EZkratkaChange() {
    checkDuplicates();
}

void TFNoveVino::EPismenoChange() {
    setOkAvailability();
}

void TFNoveVino::checkDuplicates() {
    const bool codeTaken =
        varieties_.scalar(QStringLiteral("SELECT 1 FROM Vino WHERE Kod = ?"), {EKod->text()}).isValid();
    // The abbreviation is looked up only when the code is free, so one change raises at most one
    // notice.
    const bool abbreviationTaken =
        !codeTaken &&
        varieties_.scalar(QStringLiteral("SELECT 1 FROM Vino WHERE Zkratka = ?"), {EZkratka->text()})
            .isValid();
    if (codeTaken)
        messages::notice(QStringLiteral("Upozornění"), QStringLiteral("Tato zkratka vína již existuje."));
    else if (abbreviationTaken)
        messages::notice(QStringLiteral("Upozornění"),
                         QStringLiteral("Takový zkratkový název vína už existuje."));
    // The code is cleared for either duplicate, which leaves OK disabled until another code is
    // typed.
    if (codeTaken || abbreviationTaken) {
        // Emptying the code is no new change to check: one notice per change.
        const QSignalBlocker blocker(EKod);
        EKod->clear();
    }
    setOkAvailability();
}

void TFNoveVino::CBETypChange() {
    const QString text = CBETyp->currentText();
    // Any text that is not exactly the name of a listed type is erased at once. Only such a name
    // can stay in the field, so the type lookup in BOKClick finds a row.
    if (!text.isEmpty() && CBETyp->findText(text, Qt::MatchExactly) < 0) {
        const QSignalBlocker blocker(CBETyp);
        CBETyp->setEditText(QString());
    }
    setOkAvailability();
}

void TFNoveVino::setOkAvailability() {
    BOK->setEnabled(!EKod->text().isEmpty() && !EPismeno->text().isEmpty() &&
                    !CBETyp->currentText().isEmpty() && !EZkratka->text().isEmpty());
}

void TFNoveVino::BOKClick() {
    // The stored type is the Typ_Vina of the row whose full name was chosen, not the name shown.
    const QString type =
        types_
            .scalar(QStringLiteral("SELECT Typ_Vina FROM Typy WHERE Cely_Nazev = ?"), {CBETyp->currentText()})
            .toString();
    if (!varieties_.exec(
            QStringLiteral("INSERT INTO Vino (Kod, Odruda, Pismeno, Typ, Zkratka) VALUES (?, ?, ?, ?, ?)"),
            {EKod->text(), LVino->text(), EPismeno->text(), type, EZkratka->text()})) {
        // On a failed insert the dialog stays open, so the user can change the fields and press OK
        // again.
        messages::error(
            QStringLiteral("Chyba"),
            QStringLiteral("Odrůdu nelze zapsat do databáze odrůd!\n%1").arg(varieties_.errorText()));
        return;
    }
    // Code, letter and type of the written variety, read by the caller after the dialog is
    // accepted.
    created_ = {EKod->text(), EPismeno->text(), type};
    accept();
}

// Closes without writing anything; created_ keeps its default.
void TFNoveVino::BZrusClick() {
    reject();
}

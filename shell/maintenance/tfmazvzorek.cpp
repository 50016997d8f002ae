/*
 * Shows the exhibition's samples sorted by code and lets the user delete only the one with the
 * highest code, and only while its score is 0. The constructor records that highest code in the
 * shared application state. BSmazClick reads it again from the table before deleting and
 * afterwards lowers the shared value by one. A code typed in the search box selects the matching
 * row, and openDeleteLastSample shows the window only when the table opened.
 */
#include "tfmazvzorek.h"
#include "maintenance.h"

#include "common/appstate.h"
#include "common/shellwidgets.h"
#include "dialogkeys.h"
#include "fatal.h"
#include "gridfit.h"
#include "hints.h"
#include "messages.h"
#include "sortedtablemodel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

// Counts the run of ASCII digits at the start: "123ab" gives length 3 and so 123, while " 7" or
// "x" give an empty prefix and so 0. A digit run too large for int also yields 0 from toInt.
int leadingNumber(const QString& text) {
    qsizetype length = 0;
    while (length < text.size() && text[length] >= QLatin1Char('0') && text[length] <= QLatin1Char('9'))
        ++length;
    return text.left(length).toInt();
}

TFMazVzorek::TFMazVzorek(QWidget* parent) : QDialog(parent) {
    shellwidgets::setUpDialog(this, QStringLiteral("FMazVzorek"), QStringLiteral("Mazání vzorku z databáze"),
                              792, 417, false);
    dialogkeys::closeOnlyThroughButtons(this);
    // On failure the window stays unready and is never shown, since ready_ is set only at the end.
    if (!fatal::openTable(samples_, appState().exhibitionDir, QStringLiteral("vzorek.db"),
                          QStringLiteral("MAZ_VZ"), 1))
        return;
    // Kept in the shared state so that BSmazClick can return without asking when it is not above
    // 0.
    appState().lastSampleCode = samples_.scalar(QStringLiteral("SELECT MAX(Kod) FROM Vzorek"), {}, 0).toInt();
    model_ = std::make_unique<SortedTableModel>(samples_.database(), samples_.name());
    model_->setOrder({QStringLiteral("Kod")});
    model_->selectAll();
    buildControls();
    ready_ = true;
}

void TFMazVzorek::buildControls() {
    using namespace shellwidgets;
    auto* layout = new QGridLayout(this);
    DBGVzorek = grid(this, QStringLiteral("DBGVzorek"), hints::text(109));
    DBGVzorek->setFocusPolicy(Qt::ClickFocus);
    DBGVzorek->setModel(model_.get());
    DBGVzorek->selectRow(0);
    gridfit::fitColumns(DBGVzorek, gridfit::Width::Scroll);
    layout->addWidget(DBGVzorek, 0, 0, 1, 3);

    auto* search = new QGroupBox(QStringLiteral(" Vyhledání vzorku "), this);
    auto* searchLayout = new QGridLayout(search);
    ECislo = edit(search, QStringLiteral("ECislo"), 3, 3);
    auto* find = button(search, QStringLiteral("BHledej"), QStringLiteral("Hledej"), 12);
    searchLayout->addWidget(new QLabel(QStringLiteral("Hledej vzorek číslo"), search), 0, 0);
    searchLayout->addWidget(ECislo, 0, 1);
    searchLayout->addWidget(find, 0, 2);
    connect(ECislo, &QLineEdit::editingFinished, this, &TFMazVzorek::ECisloExit);
    layout->addWidget(search, 1, 0);

    auto* deletion = new QGroupBox(QStringLiteral("Mazání"), this);
    auto* deletionLayout = new QGridLayout(deletion);
    auto* remove =
        button(deletion, QStringLiteral("BSmaz"), QStringLiteral("&Smaž poslední vzorek v databázi"), 110);
    deletionLayout->addWidget(remove, 0, 0);
    connect(remove, &QPushButton::clicked, this, &TFMazVzorek::BSmazClick);
    layout->addWidget(deletion, 1, 1);

    auto* close = button(this, QStringLiteral("BKonec"), QStringLiteral("&Konec"), 13);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &TFMazVzorek::BKonecClick);
    layout->addWidget(close, 1, 2);

    layout->addWidget(
        infoGroup(this,
                  {QStringLiteral("1. Vzorek nelze opravit, lze jej pouze smazat a vytvořit znovu."),
                   QStringLiteral(
                       "2. V této chvíli je dodavatel vína uveřejněn pouze pod číslem. Tím je zajištěna jeho "
                       "anonymita při bodování."),
                   QStringLiteral(
                       "3. Vzorek lze smazat jen do doby, než bude obodován. Přiřazením bodové hodnoty 0.00 "
                       "bude při hodnocení ignorován.")}),
        2, 0, 1, 3);
}

void TFMazVzorek::ECisloExit() {
    // The field is rewritten with the parsed number, so "15a" shows as 15; the grid moves only
    // when a row has that code.
    const int code = leadingNumber(ECislo->text());
    ECislo->setText(QString::number(code));
    const int row = model_->findRow(QStringLiteral("Kod"), code);
    if (row >= 0)
        DBGVzorek->selectRow(row);
}

void TFMazVzorek::BSmazClick() {
    if (appState().lastSampleCode <= 0)
        return;
    messages::error(QStringLiteral("Upozornění"), QStringLiteral("Vzorek nebude možno obnovit !"));
    if (!messages::ask(QStringLiteral("Ověření"), QStringLiteral("Chcete opravdu smazat poslední vzorek ?")))
        return;
    // The code to delete is taken from the table again, not from the shared state, and nothing
    // happens if the table has no rows left.
    const QVariant last = samples_.scalar(QStringLiteral("SELECT MAX(Kod) FROM Vzorek"));
    if (last.isNull())
        return;
    // A null or 0 score counts as unscored; any other value blocks the deletion.
    if (samples_.scalar(QStringLiteral("SELECT Body FROM Vzorek WHERE Kod = ?"), {last}).toDouble() != 0) {
        messages::notice(QStringLiteral("Upozornění"),
                         QStringLiteral("Vzorek je již obodován. Nelze jej smazat!"));
        return;
    }
    if (!samples_.exec(QStringLiteral("DELETE FROM Vzorek WHERE Kod = ?"), {last})) {
        messages::error(QStringLiteral("Chyba"),
                        QStringLiteral("Vzorek nebyl smazán: ") + samples_.errorText());
        return;
    }
    // The rows are read again so that the deleted sample leaves the grid.
    model_->selectAll();
    DBGVzorek->selectRow(0);
    // The next registration offers the freed code again.
    appState().lastSampleCode = last.toInt() - 1;
}

void TFMazVzorek::BKonecClick() {
    close();
}

void openDeleteLastSample(QWidget* parent) {
    // The window lives only for this call, and exec runs only when the constructor got through to
    // the end.
    TFMazVzorek window(parent);
    if (window.isReady())
        window.exec();
}

/*
 * Lists the suppliers from the exhibition's osoba table, sorted by surname and then first name,
 * and lets the user mark one as supplying samples or not. The radio buttons show the Aktivni field
 * of the current row through showState, which runs after a search, after a click and after the
 * first selection. BNastavClick writes the checked state back to the table and reloads the rows.
 */
#include "tfzrusosobu.h"
#include "maintenance.h"

#include "common/appstate.h"
#include "common/shellwidgets.h"
#include "fatal.h"
#include "gridfit.h"
#include "sortedtablemodel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

TFZrusOsobu::TFZrusOsobu(QWidget* parent) : QDialog(parent) {
    shellwidgets::setUpDialog(this, QStringLiteral("FZrusOsobu"), QStringLiteral("Zrušení neaktivních osob"),
                              536, 331, true);
    QFont small = font();
    small.setPointSize(8);
    // Set before the controls are built so that they inherit the 8-point font.
    setFont(small);
    if (!fatal::openTable(suppliers_, appState().exhibitionDir, QStringLiteral("osoba.db"),
                          QStringLiteral("ZRUSOSOBU"), 1))
        return;
    model_ = std::make_unique<SortedTableModel>(suppliers_.database(), suppliers_.name());
    model_->setOrder({QStringLiteral("Prijmeni"), QStringLiteral("Jmeno")});
    model_->selectAll();
    buildControls();
    // The first row is selected before showState so that the radio buttons start from a real
    // record.
    DBGOsoba->selectRow(0);
    showState();
    ready_ = true;
}

void TFZrusOsobu::buildControls() {
    auto* layout = new QVBoxLayout(this);
    shellwidgets::closingMenu(this, layout, QStringLiteral("&Zavřít"));

    DBGOsoba = shellwidgets::grid(this, QStringLiteral("DBGOsoba"), QString());
    DBGOsoba->setModel(model_.get());
    // Each entry gives a field name, a header title and a width; columns are found by field name,
    // so their order in the table does not matter.
    const QList<std::tuple<const char*, const char*, int>> columns{{"Kod", "Kód", 50},
                                                                   {"Prijmeni", "Příjmení/Název", 120},
                                                                   {"Jmeno", "Jméno", 120},
                                                                   {"Adresa", "Ulice", 120},
                                                                   {"Obec", "Obec", 100}};
    for (const auto& [field, title, width] : columns) {
        const int column = model_->record().indexOf(QString::fromLatin1(field));
        model_->setHeaderData(column, Qt::Horizontal, QString::fromUtf8(title));
        DBGOsoba->setColumnWidth(column, width);
    }
    // Kod stays in the model though hidden, since BNastavClick reads it to build the UPDATE.
    DBGOsoba->setColumnHidden(model_->record().indexOf(QStringLiteral("Kod")), true);
    gridfit::fitColumns(DBGOsoba);
    connect(DBGOsoba, &QTableView::clicked, this, &TFZrusOsobu::DBGOsobaCellClick);
    layout->addWidget(DBGOsoba);

    auto* row = new QGridLayout;
    row->addWidget(new QLabel(QStringLiteral("Najdi příjmeni / název:"), this), 0, 0);
    ENajdi = new QLineEdit(this);
    ENajdi->setObjectName(QStringLiteral("ENajdi"));
    connect(ENajdi, &QLineEdit::textChanged, this, &TFZrusOsobu::ENajdiChange);
    row->addWidget(ENajdi, 1, 0);

    auto* state = new QGroupBox(QStringLiteral(" Stav "), this);
    auto* stateLayout = new QVBoxLayout(state);
    RBAktivni = new QRadioButton(QStringLiteral("Dodavatel dodává vzorky"), state);
    RBAktivni->setObjectName(QStringLiteral("RBAktivni"));
    RBNeaktivni = new QRadioButton(QStringLiteral("Dodavatel nedodává vzorky (úmrtí, zrušení)"), state);
    RBNeaktivni->setObjectName(QStringLiteral("RBNeaktivni"));
    auto* set = new QPushButton(QStringLiteral("Nastav"), state);
    set->setObjectName(QStringLiteral("BNastav"));
    set->setAutoDefault(false);
    connect(set, &QPushButton::clicked, this, &TFZrusOsobu::BNastavClick);
    stateLayout->addWidget(RBAktivni);
    stateLayout->addWidget(RBNeaktivni);
    stateLayout->addWidget(set);
    row->addWidget(state, 0, 1, 2, 1);
    layout->addLayout(row);
}

void TFZrusOsobu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus goes to the search box each time the window appears, after the base class has handled
    // the event.
    ENajdi->setFocus();
}

void TFZrusOsobu::showState() {
    const int row = DBGOsoba->currentIndex().row();
    // With no current row, or with an Aktivni of 0, RBNeaktivni is checked; any other value, such
    // as 1, checks RBAktivni.
    const bool active =
        row >= 0 &&
        model_->data(model_->index(row, model_->record().indexOf(QStringLiteral("Aktivni")))).toInt() != 0;
    (active ? RBAktivni : RBNeaktivni)->setChecked(true);
}

void TFZrusOsobu::ENajdiChange() {
    // When no surname matches, the selection stays where it was, but the radio buttons are still
    // refreshed.
    const int row = model_->findRow(QStringLiteral("Prijmeni"), ENajdi->text());
    if (row >= 0)
        DBGOsoba->selectRow(row);
    showState();
}

void TFZrusOsobu::DBGOsobaCellClick() {
    showState();
}

void TFZrusOsobu::BNastavClick() {
    const int row = DBGOsoba->currentIndex().row();
    if (row < 0)
        return;
    // The code from the hidden Kod column identifies the supplier, and the checked button decides
    // the value: 1 for RBAktivni, otherwise 0.
    const int kod = model_->data(model_->index(row, model_->record().indexOf(QStringLiteral("Kod")))).toInt();
    suppliers_.exec(QStringLiteral("UPDATE Osoba SET Aktivni = ? WHERE Kod = ?"),
                    {RBAktivni->isChecked() ? 1 : 0, kod});
    model_->selectAll();
    // Rows are sorted by name, which the update does not change, so the same row index is the same
    // supplier after the reload.
    DBGOsoba->selectRow(row);
}

void openInactiveSuppliers(QWidget* parent) {
    TFZrusOsobu window(parent);
    if (window.isReady())
        window.exec();
}

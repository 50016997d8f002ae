/*
 * A group box holding a search field, a six-column grid of matching pending bottles, a status
 * label and a confirm button. load fills rows_ from the pending table and hides the panel when
 * nothing is pending. Each user edit of the search recomputes shown_ through
 * preregistration::matching and rebuilds the grid. Enter in the search or the grid, or a
 * double-click, emits chosen with a row of shown_. setCurrent then updates the label and the
 * button, and brought drops a saved code from both lists.
 */
#include "pendingpanel.h"

#include "gridfit.h"
#include "messages.h"
#include "tablefile.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Counts both Return on the main keyboard and Enter on the keypad, and only on key presses.
bool isEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

PendingPanel::PendingPanel(QWidget* parent) : QGroupBox(QStringLiteral(" Přihlášky - nedodáno "), parent) {
    setObjectName(QStringLiteral("GBPrihlasky"));
    EPrihlaska = new QLineEdit;
    EPrihlaska->setObjectName(QStringLiteral("EPrihlaska"));
    EPrihlaska->setToolTip(QStringLiteral("Příjmení dodavatele nebo kód přihlášky (čtečka kódů)"));
    // The six columns match the six texts written for each row in EPrihlaskaChange.
    DBGPrihlasky = new QTableWidget(0, 6);
    DBGPrihlasky->setObjectName(QStringLiteral("DBGPrihlasky"));
    DBGPrihlasky->setHorizontalHeaderLabels({QStringLiteral("Kód"), QStringLiteral("Příjmení/Název"),
                                             QStringLiteral("Jméno"), QStringLiteral("Obec"),
                                             QStringLiteral("Odrůda"), QStringLiteral("Ročník")});
    // Read-only, whole-row, single selection, so currentRow always names one bottle.
    DBGPrihlasky->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGPrihlasky->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGPrihlasky->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGPrihlasky->verticalHeader()->hide();
    LPrihlaska = new QLabel;
    LPrihlaska->setObjectName(QStringLiteral("LPrihlaska"));
    BPrevzit = new QPushButton(QStringLiteral("Převzít láhev (F9)"));
    BPrevzit->setObjectName(QStringLiteral("BPrevzit"));
    // Pressed like the save buttons: the focus stays where it is.
    BPrevzit->setFocusPolicy(Qt::TabFocus);
    // Stays disabled until setCurrent receives a row.
    BPrevzit->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    auto* search = new QHBoxLayout;
    auto* searchLabel = new QLabel(QStringLiteral("&Hledat (příjmení nebo kód, F3) :"));
    // The buddy lets the label's mnemonic move focus to the search field.
    searchLabel->setBuddy(EPrihlaska);
    search->addWidget(searchLabel);
    search->addWidget(EPrihlaska, 1);
    layout->addLayout(search);
    layout->addWidget(DBGPrihlasky, 1);
    auto* current = new QHBoxLayout;
    current->addWidget(LPrihlaska, 1);
    current->addWidget(BPrevzit);
    layout->addLayout(current);

    // Both filters route Enter through eventFilter, which consumes it.
    EPrihlaska->installEventFilter(this);
    DBGPrihlasky->installEventFilter(this);
    // textEdited fires only for the user's edits, not for setText, so programmatic changes leave
    // the list as it is.
    connect(EPrihlaska, &QLineEdit::textEdited, this, &PendingPanel::EPrihlaskaChange);
    // A double-click passes only the row; the clicked column does not matter.
    connect(DBGPrihlasky, &QTableWidget::cellDoubleClicked, this, [this](int row) { chooseRow(row); });
    gridfit::fitColumns(DBGPrihlasky, gridfit::Width::Scroll);
    gridfit::showRows(DBGPrihlasky, 3);
}

void PendingPanel::load(const QString& exhibitionDir, QHash<QString, QString> varietyNames) {
    varietyNames_ = std::move(varietyNames);
    // Clearing first means a missing or unopenable file leaves no pending rows, and the panel
    // hidden.
    rows_.clear();
    if (TableFile::exists(exhibitionDir, preregistration::pendingFile())) {
        TableFile pending;
        if (pending.open(exhibitionDir, preregistration::pendingFile()))
            rows_ = preregistration::notBrought(pending);
    }
    setVisible(hasPending());
}

void PendingPanel::EPrihlaskaChange() {
    // A blank search matches nothing, so clearing the field empties the grid.
    shown_ = preregistration::matching(rows_, EPrihlaska->text());
    DBGPrihlasky->setRowCount(static_cast<int>(shown_.size()));
    // setRowCount drops any surplus rows from the previous search. The variety shows its name, or
    // its code when varietyNames lacks that code.
    for (int at = 0; at < shown_.size(); ++at) {
        const PendingRow& row = shown_.at(at);
        const QStringList texts{QString::number(row.code),
                                row.supplier.surname,
                                row.supplier.firstName,
                                row.supplier.municipality,
                                varietyNames_.value(row.varietyCode, row.varietyCode),
                                QString::number(row.vintage)};
        for (int column = 0; column < texts.size(); ++column)
            DBGPrihlasky->setItem(at, column, new QTableWidgetItem(texts.at(column)));
    }
    // Setting the current cell to row 0 lets Enter in the grid pick the first match without any
    // navigation.
    if (!shown_.isEmpty())
        DBGPrihlasky->setCurrentCell(0, 1);
    gridfit::fitColumns(DBGPrihlasky, gridfit::Width::Scroll);
}

// Enter in the search takes the bottle of a scanned code, or the first
// bottle when all that match are one supplier's; otherwise the desk picks
// from the list.
void PendingPanel::searchEntered() {
    if (shown_.isEmpty()) {
        // A scanned code that finds nothing must not pass unnoticed.
        if (!EPrihlaska->text().trimmed().isEmpty())
            messages::notice(QStringLiteral("Upozornění"),
                             QStringLiteral("Nedodaná přihláška \u201E%1\u201C nebyla nalezena.")
                                 .arg(EPrihlaska->text().trimmed()));
        // Selecting the text lets the next scan overwrite it.
        EPrihlaska->selectAll();
        return;
    }
    const SupplierEntry& first = shown_.first().supplier;
    // shown_ keeps the order of rows_, which notBrought sorts by supplier and then by code. So
    // when every match belongs to one supplier, row 0 is that supplier's lowest code. A single
    // match always counts as one supplier.
    const bool oneSupplier = std::all_of(shown_.cbegin(), shown_.cend(), [&first](const PendingRow& row) {
        return preregistration::sameSupplier(row.supplier, first);
    });
    if (oneSupplier) {
        chooseRow(0);
        return;
    }
    // With several suppliers the grid takes focus, and Enter there chooses its current row.
    DBGPrihlasky->setFocus(Qt::OtherFocusReason);
}

void PendingPanel::chooseRow(int row) {
    // currentRow() is -1 when the grid has no current cell; this guard ignores that case.
    if (row < 0 || row >= shown_.size())
        return;
    emit chosen(shown_.at(row));
}

bool PendingPanel::eventFilter(QObject* watched, QEvent* event) {
    // Enter here picks a bottle; it never presses the window's default button.
    if (isEnter(event)) {
        if (watched == EPrihlaska)
            searchEntered();
        else
            chooseRow(DBGPrihlasky->currentRow());
        // Enter is consumed even when nothing is chosen, so a dialog's default button never sees
        // it.
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

void PendingPanel::setCurrent(const std::optional<PendingRow>& row) {
    current_ = row;
    BPrevzit->setEnabled(row.has_value());
    if (!row) {
        LPrihlaska->clear();
        return;
    }
    // Counts in rows_, not shown_, so the number includes the current bottle until brought removes
    // it. A supplier with three pending bottles shows 3.
    const auto left = std::count_if(rows_.cbegin(), rows_.cend(), [&row](const PendingRow& candidate) {
        return preregistration::sameSupplier(candidate.supplier, row->supplier);
    });
    LPrihlaska->setText(QStringLiteral("Přihláška %1, dodavatel má nedodáno: %2").arg(row->code).arg(left));
}

void PendingPanel::brought(int pendingCode) {
    const auto taken = [pendingCode](const PendingRow& row) { return row.code == pendingCode; };
    rows_.removeIf(taken);
    // The grid is rebuilt only when the list shown held the code, and the rebuild reruns the
    // search on the field's current text.
    if (shown_.removeIf(taken) > 0)
        EPrihlaskaChange();
}

// Returns the first match in rows_ order, which is the supplier's lowest remaining code.
std::optional<PendingPanel::PendingRow> PendingPanel::nextOf(const SupplierEntry& supplier) const {
    for (const PendingRow& row : rows_) {
        if (preregistration::sameSupplier(row.supplier, supplier))
            return row;
    }
    return std::nullopt;
}

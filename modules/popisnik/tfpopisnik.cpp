/*
 * Implements the descriptions editor: a two-column grid of code and description cells filled from
 * the starting rows, with buttons to add, delete and copy rows. The grid is the only store of the
 * edited data, and rows() reads it back cell by cell. Every close goes through reject. reject
 * commits an open cell editor, asks whether to save, checks the codes for duplicates and writes
 * the file. The window stays open on Cancel or on a failed save.
 */
#include "tfpopisnik.h"

#include "gridfit.h"
#include "messages.h"
#include "windowfit.h"

#include <QAbstractItemDelegate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Column { CodeColumn = 0, DescriptionColumn = 1 };

// autoDefault is off so these buttons do not take over the dialog's Enter key while the grid is
// being edited.
QPushButton* button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFPopisnik::TFPopisnik(const QString& path, const QList<descriptionsfile::Entry>& rows, QWidget* parent)
    : QDialog(parent), path_(path), LSoubor(new QLabel(path)), SGPopisy(new QTableWidget(0, 2)) {
    setObjectName(QStringLiteral("FPopisnik"));
    setWindowTitle(QStringLiteral("Popisy odrůd"));
    windowfit::fixOnShow(this, QSize(800, 600));

    auto* menu = new QMenuBar;
    QAction* konec = menu->addAction(QStringLiteral("&Konec"));
    konec->setObjectName(QStringLiteral("Konec"));
    connect(konec, &QAction::triggered, this, &TFPopisnik::KonecClick);

    LSoubor->setObjectName(QStringLiteral("LSoubor"));
    QFont bold = LSoubor->font();
    bold.setBold(true);
    LSoubor->setFont(bold);
    auto* fileLine = new QHBoxLayout;
    fileLine->addWidget(new QLabel(QStringLiteral("Soubor:")));
    fileLine->addWidget(LSoubor, 1);

    QPushButton* pridat = button("BPridat", QStringLiteral("Přidat řádek"));
    QPushButton* smazat = button("BSmazat", QStringLiteral("Smazat řádek"));
    QPushButton* kopie = button("BKopie", QStringLiteral("Kopírovat řádek"));
    connect(pridat, &QPushButton::clicked, this, &TFPopisnik::BPridatClick);
    connect(smazat, &QPushButton::clicked, this, &TFPopisnik::BSmazatClick);
    connect(kopie, &QPushButton::clicked, this, &TFPopisnik::BKopieClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pridat);
    buttons->addWidget(smazat);
    buttons->addWidget(kopie);
    buttons->addStretch();

    SGPopisy->setObjectName(QStringLiteral("SGPopisy"));
    SGPopisy->setHorizontalHeaderLabels({QStringLiteral("kód odrůdy"), QStringLiteral("popis")});
    SGPopisy->setColumnWidth(CodeColumn, 64);
    SGPopisy->verticalHeader()->setDefaultSectionSize(20);
    SGPopisy->horizontalHeader()->setStretchLastSection(true);
    gridfit::fitColumns(SGPopisy, gridfit::Width::Scroll);
    SGPopisy->verticalHeader()->hide();
    SGPopisy->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any edit trigger opens a cell editor, so typing starts editing at once; commitEditing later
    // flushes such an editor.
    SGPopisy->setEditTriggers(QAbstractItemView::AllEditTriggers);
    SGPopisy->setTabKeyNavigation(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setMenuBar(menu);
    layout->addLayout(fileLine);
    layout->addLayout(buttons);
    layout->addWidget(SGPopisy, 1);

    setRows(rows);
}

void TFPopisnik::setRows(const QList<descriptionsfile::Entry>& rows) {
    // Clearing first makes setRows a full replacement of the grid.
    SGPopisy->setRowCount(0);
    for (const descriptionsfile::Entry& entry : rows)
        appendRow(entry);
    // The grid always starts with at least one data row.
    if (rows.isEmpty())
        appendRow({});
    // The first cell is made current so Delete and Copy have a row to act on at once.
    SGPopisy->setCurrentCell(0, CodeColumn);
}

void TFPopisnik::appendRow(const descriptionsfile::Entry& entry) {
    // New rows always go at the end, with items in both cells.
    const int row = SGPopisy->rowCount();
    SGPopisy->insertRow(row);
    SGPopisy->setItem(row, CodeColumn, new QTableWidgetItem(entry.code));
    SGPopisy->setItem(row, DescriptionColumn, new QTableWidgetItem(entry.description));
}

QString TFPopisnik::cell(int row, int column) const {
    const QTableWidgetItem* item = SGPopisy->item(row, column);
    // A cell without an item reads as empty text.
    return item ? item->text() : QString();
}

QList<descriptionsfile::Entry> TFPopisnik::rows() const {
    QList<descriptionsfile::Entry> result;
    for (int row = 0; row < SGPopisy->rowCount(); ++row)
        result.append({cell(row, CodeColumn), cell(row, DescriptionColumn)});
    return result;
}

void TFPopisnik::BPridatClick() {
    const int last = SGPopisy->rowCount() - 1;
    // Adding is refused while the last row is fully empty, so repeated clicks leave at most one
    // blank row; a row with only a description counts as filled. With no rows, last is -1 and a
    // row is added.
    if (last >= 0 && cell(last, CodeColumn).isEmpty() && cell(last, DescriptionColumn).isEmpty())
        return;
    appendRow({});
}

void TFPopisnik::BSmazatClick() {
    const int row = SGPopisy->currentRow();
    // currentRow is -1 when no cell is current; no question is asked then.
    if (row < 0)
        return;
    if (!messages::ask(QStringLiteral("Dotaz"), QStringLiteral("Opravdu smazat řádek?")))
        return;
    SGPopisy->removeRow(row);
}

void TFPopisnik::BKopieClick() {
    const int row = SGPopisy->currentRow();
    if (row < 0)
        return;
    // The copy is appended at the end, not below the source, and keeps its code; save refuses to
    // write until one of the two codes is changed.
    appendRow({cell(row, CodeColumn), cell(row, DescriptionColumn)});
}

void TFPopisnik::KonecClick() {
    // QDialog's close event calls reject, so the menu item reaches the same save question as the
    // window's close button.
    close();
}

void TFPopisnik::commitEditing() {
    // A cell still being typed into counts as typed.
    QWidget* editor = SGPopisy->indexWidget(SGPopisy->currentIndex());
    if (editor) {
        // commitData and closeEditor are protected slots of the view, hence the calls by name.
        // Committing first writes the typed text into the item, and NoHint closes the editor
        // without moving to another cell.
        QMetaObject::invokeMethod(SGPopisy, "commitData", Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(SGPopisy, "closeEditor", Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

bool TFPopisnik::save() {
    const QList<descriptionsfile::Entry> entries = rows();
    QStringList codes;
    for (const descriptionsfile::Entry& entry : entries)
        codes.append(entry.code);
    // Duplicates are checked before write runs, so the old file is never removed for a save that
    // is refused.
    if (descriptionsfile::hasDuplicateCodes(codes)) {
        messages::notice(
            QStringLiteral("Upozornění"),
            QStringLiteral("Některé odrůdy jsou uvedeny více než jednou. Opravte tyto záznamy nebo je "
                           "smažte."));
        return false;
    }
    const QString error = descriptionsfile::write(path_, entries);
    if (!error.isEmpty()) {
        messages::error(QStringLiteral("Chyba"),
                        QStringLiteral("Soubor ") + path_ + QStringLiteral(" nelze uložit: ") + error);
        return false;
    }
    return true;
}

void TFPopisnik::reject() {
    // Committing before the question lets rows() in save see text that is still in an open editor.
    commitEditing();
    switch (messages::askWithCancel(QStringLiteral("Dotaz"), QStringLiteral("Uložit popisy do souboru?"))) {
    case messages::Answer::Cancel:
        return;
    case messages::Answer::Yes:
        // A failed save returns before QDialog::reject, so the window stays open with its rows
        // after the message.
        if (!save())
            return;
        break;
    // Any answer other than Yes or Cancel closes without writing.
    default:
        break;
    }
    QDialog::reject();
}

/*
 * A modal dialog for editing one table directly. openTable opens the table, takes it exclusively,
 * orders it by the index, selects every row and binds the grid; exec belongs only after it
 * succeeds. Changes collect per row and leaveRecord stores them when the current row changes,
 * before an insert, and in done. After each store or delete the table is passed to
 * tableuse::keepAndRetake. Key presses on the grid reach gridKey through the event filter. done
 * commits any open editor, stores the current row, releases the table and closes it.
 */
#include "tfview.h"

#include "gridfit.h"
#include "indexfields.h"
#include "masterwidgets.h"
#include "messages.h"
#include "moduledialog.h"
#include "recordgrid.h"
#include "tableuse.h"
#include "texteditdelegate.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSqlError>
#include <QSqlRecord>
#include <QVBoxLayout>
#include <QWindow>

TFView::TFView(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FView"));
    setModal(true);
    setSizeGripEnabled(true);
    // Children such as the grid inherit this 8-point font, and the grid's row height is taken from
    // it.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    menu_ = new QMenuBar(this);
    // Left without text here; setVisible sets it once the language from setCzechTexts is known.
    Zavrit = menu_->addAction(QString());
    Zavrit->setObjectName(QStringLiteral("Zavrit"));
    DBGDB = new RecordGrid(this);
    DBGDB->setObjectName(QStringLiteral("DBGDB"));
    DBGDB->setItemDelegate(new TextEditDelegate(DBGDB));
    DBGDB->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGDB->verticalHeader()->setDefaultSectionSize(DBGDB->fontMetrics().height() + 6);
    // gridKey sees the grid's key presses before the grid handles them.
    DBGDB->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(menu_);
    layout->addWidget(DBGDB);

    connect(Zavrit, &QAction::triggered, this, &TFView::ZavritClick);
}

QString TFView::text(const QString& czech, const QString& english) const {
    return czech_ ? czech : english;
}

void TFView::showError(const QString& message) const {
    messages::error(text(QStringLiteral("Chyba"), QStringLiteral("Error")), message);
}

bool TFView::openTable(const QString& dir, const QString& fileName, const QString& indexName) {
    dir_ = dir;
    fileName_ = fileName;
    if (!table_.open(dir, fileName)) {
        showError(
            text(QStringLiteral("Tabulku %1 nelze otevřít: %2"), QStringLiteral("Cannot open table %1: %2"))
                .arg(dir + fileName, table_.errorText()));
        return false;
    }
    // On a server the table is this window's alone while it is open.
    if (!tableuse::takeExclusively(table_.file(), false)) {
        const QString holder = tableuse::holder(table_.file());
        const QString by = holder.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(holder);
        showError(text(QStringLiteral("Tabulku %1 právě používá jiná stanice%2. Zkuste to později."),
                       QStringLiteral("Table %1 is in use by another station%2. Try again later."))
                      .arg(dir + fileName, by));
        table_.close();
        return false;
    }
    const std::optional<QStringList> keys = indexFields(table_.file(), indexName);
    SortedTableModel* model = table_.model();
    if (!keys) {
        showError(text(QStringLiteral("Index %1 tabulky %2 neexistuje."),
                       QStringLiteral("Index %1 does not exist in table %2."))
                      .arg(indexName, dir + fileName));
        table_.close();
        return false;
    }
    // An empty key list leaves the model in primary-key order.
    model->setOrder(*keys);
    if (!model->selectAll()) {
        showError(
            text(QStringLiteral("Tabulku %1 nelze otevřít: %2"), QStringLiteral("Cannot open table %1: %2"))
                .arg(dir + fileName, model->lastError().text()));
        table_.close();
        return false;
    }
    // setModel creates the grid's selection model, so the currentRowChanged connection has to come
    // after it.
    DBGDB->setModel(model);
    gridfit::fitColumns(DBGDB, gridfit::Width::Scroll);
    connect(DBGDB->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TFView::recordChanged);
    connect(model, &SortedTableModel::valueRefused, this, &TFView::refuseValue);
    model->limitTextWidths();
    connect(model, &SortedTableModel::textTooLong, this, &TFView::refuseText);
    // Makes the first row current when there is one, so leaving it later stores it.
    if (model->rowCount() > 0)
        masterwidgets::goToRow(DBGDB, 0);
    return true;
}

// Only the requested outer size is stored for now; showEvent later subtracts the frame from it.
void TFView::setWindowHeight(int height) {
    outerSize_.setHeight(height);
    resize(width(), height);
}

void TFView::setWindowWidth(int width) {
    outerSize_.setWidth(width);
    resize(width, height());
}

// Warns once, before the first showing. The title and menu text are set here because the language
// is only known after construction.
void TFView::setVisible(bool visible) {
    if (visible && !warned_) {
        warned_ = true;
        messages::error(text(QStringLiteral("Upozornění"), QStringLiteral("Warning")),
                        text(QStringLiteral("Změna dat může způsobit problémy při běhu programu!"),
                             QStringLiteral("Change of data may cause serious trouble of program!")));
        setWindowTitle(
            text(QStringLiteral("Exkluzívní přístup do databáze ") + dir_ + fileName_,
                 QStringLiteral("Exclusive access to ") + dir_ + fileName_ + QStringLiteral(" data table")));
        Zavrit->setText(text(QStringLiteral("&Zavřít"), QStringLiteral("&Close")));
    }
    QDialog::setVisible(visible);
}

// The frame margins are only known once the window exists. For example, an outer 800×600 with
// margins of 8, 31, 8 and 8 gives resize(784, 561).
void TFView::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The size asked for is the outer one, the frame included.
    if (windowHandle() && outerSize_.isValid()) {
        const QMargins frame = windowHandle()->frameMargins();
        resize(outerSize_.width() - frame.left() - frame.right(),
               outerSize_.height() - frame.top() - frame.bottom());
    }
    moduledialog::centre(this);
}

void TFView::keyPressEvent(QKeyEvent* event) {
    // The window closes through its menu only.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TFView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBGDB && event->type() == QEvent::KeyPress && gridKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

// The grid's keys for records: Insert inserts a record, Down on the last
// record appends one, Ctrl+Delete deletes the current record, Escape drops
// the changes of the current record.
bool TFView::gridKey(QKeyEvent* event) {
    // While a cell is being edited, every key goes to the editor.
    if (!table_.isOpen() || DBGDB->isEditing())
        return false;
    const int row = masterwidgets::currentRow(DBGDB);
    const int rows = table_.model()->rowCount();
    switch (event->key()) {
    case Qt::Key_Insert:
        // With no current row, the new record goes first.
        insertRecord(row < 0 ? 0 : row);
        return true;
    case Qt::Key_Down:
        // Down acts only on the last row or in an empty table. With 5 rows and row 4 current, it
        // appends at 5, unless row 4 is an untouched new record, in which case nothing is
        // appended. In an empty table row is -1, which equals rows - 1, so a record is inserted at
        // 0.
        if (row != rows - 1 && rows > 0)
            return false;
        if (!isUntouchedNewRecord(row))
            insertRecord(rows);
        return true;
    case Qt::Key_Delete:
        // Delete without Ctrl is left to the grid.
        if (!(event->modifiers() & Qt::ControlModifier) || row < 0)
            return false;
        deleteRecord(row);
        return true;
    case Qt::Key_Escape:
        if (row >= 0)
            cancelRecord(row);
        return true;
    default:
        return false;
    }
}

// A row is new when its vertical header is "*", which QSqlTableModel shows for inserted rows. It
// is untouched while none of its fields is marked generated, and a field becomes generated once a
// value is set.
bool TFView::isUntouchedNewRecord(int row) const {
    SortedTableModel* model = table_.model();
    if (row < 0 || row >= model->rowCount() ||
        model->headerData(row, Qt::Vertical).toString() != QLatin1String("*"))
        return false;
    const QSqlRecord record = model->record(row);
    for (int i = 0; i < record.count(); ++i) {
        if (record.isGenerated(i))
            return false;
    }
    return true;
}

void TFView::insertRecord(int row) {
    // The current record is stored before the new row moves the cursor.
    leaveRecord(masterwidgets::currentRow(DBGDB));
    SortedTableModel* model = table_.model();
    // A row beyond the end appends. For example, row 7 with 5 rows inserts at 5.
    row = std::min(row, model->rowCount());
    if (!model->insertRow(row))
        return;
    masterwidgets::goToRow(DBGDB, row);
}

void TFView::deleteRecord(int row) {
    SortedTableModel* model = table_.model();
    if (!messages::ask(text(QStringLiteral("Dotaz"), QStringLiteral("Confirm")),
                       text(QStringLiteral("Smazat záznam?"), QStringLiteral("Delete record?"))))
        return;
    // A new record that was never stored is only reverted.
    if (model->headerData(row, Qt::Vertical).toString() == QLatin1String("*")) {
        cancelRecord(row);
        return;
    }
    // Pending changes are dropped before the removal.
    model->revertAll();
    const bool removed = model->removeRow(row);
    // Called whether or not the removal succeeded.
    tableuse::keepAndRetake(table_.file());
    if (!removed) {
        showError(model->lastError().text());
        model->revertAll();
        return;
    }
    // The rows are read again, and the cursor stays at the same index, clamped. For example,
    // deleting row 4 of 5 leaves row 3 current.
    model->selectAll();
    if (model->rowCount() > 0)
        masterwidgets::goToRow(DBGDB, std::min(row, model->rowCount() - 1));
}

void TFView::cancelRecord(int row) {
    // On an inserted row, revertRow removes the row.
    table_.model()->revertRow(row);
}

// Only the row being left matters; the new current row is ignored.
void TFView::recordChanged(const QModelIndex&, const QModelIndex& previous) {
    if (previous.isValid())
        leaveRecord(previous.row());
}

void TFView::leaveRecord(int row) {
    if (!table_.isOpen() || row < 0)
        return;
    if (isUntouchedNewRecord(row)) {
        cancelRecord(row);
        return;
    }
    // Empty on success, otherwise the reason the store failed.
    const QString problem = table_.store(row);
    // The grid itself may have stored the record as the cursor moved.
    tableuse::keepAndRetake(table_.file());
    if (!problem.isEmpty())
        showError(text(QStringLiteral("Záznam nelze uložit: "), QStringLiteral("Cannot store the record: ")) +
                  problem);
}

void TFView::refuseValue(const QString& field, const QString& value, fieldvalue::Kind kind) {
    const bool whole = kind == fieldvalue::Kind::Integer;
    // Integer fields get their own wording; %1 is the value and %2 the field.
    showError(text(whole ? QStringLiteral("'%1' není platné celé číslo (pole %2) !")
                         : QStringLiteral("'%1' není platné číslo (pole %2) !"),
                   whole ? QStringLiteral("'%1' is not a valid integer value (field %2)!")
                         : QStringLiteral("'%1' is not a valid number (field %2)!"))
                  .arg(value, field));
}

void TFView::refuseText(const QString& field, int width) {
    // %1 is the allowed width and %2 the field.
    showError(text(QStringLiteral("Text je delší než povolená délka %1 (pole %2) !"),
                   QStringLiteral("Text is longer than the allowed length %1 (field %2)!"))
                  .arg(width)
                  .arg(field));
}

void TFView::ZavritClick() {
    close();
}

// Closing the dialog by any route ends here.
void TFView::done(int result) {
    if (table_.isOpen()) {
        // Commits the open editor first, so its text is part of the record stored on the next
        // line.
        DBGDB->commitOpenEditor();
        leaveRecord(masterwidgets::currentRow(DBGDB));
        // The grid lets go of the model before the table is released and closed.
        DBGDB->setModel(nullptr);
        tableuse::release(table_.file());
        table_.close();
    }
    QDialog::done(result);
}

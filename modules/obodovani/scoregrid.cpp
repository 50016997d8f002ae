/*
 * Limits typing in the score grid to digits and a decimal comma that keep a cell valid for the
 * scale, and makes Enter move down. eventFilter checks every printable key against the text the
 * cell would hold; each accepted key emits pointsTyped, which the grid passes on. Enter in an open
 * editor commits the editor, closes it and asks the grid to moveDown. Enter outside an editor
 * reaches keyPressEvent, which moves down without a commit.
 */
#include "scoregrid.h"

#include "scorerules.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// A key that would put a character into the cell (as opposed to moving,
// deleting or leaving).
bool typesCharacter(const QKeyEvent* event) {
    const QString text = event->text();
    // Only the first character decides, and keys with empty text, such as the arrows, count as not
    // typing.
    return !text.isEmpty() && text.at(0).isPrint();
}

// The text the editor would hold with the character typed at the cursor.
QString textAfterTyping(const QLineEdit* editor, const QString& typed) {
    QString text = editor->text();
    qsizetype position = editor->cursorPosition();
    if (editor->hasSelectedText()) {
        position = editor->selectionStart();
        // Typing over a selection replaces it: with "12" in the cell, "2" selected and "5" typed,
        // the result is "15".
        text.remove(position, editor->selectedText().size());
    }
    return text.insert(position, typed);
}

} // namespace

QWidget* JudgeCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // Only typed keys reach the cell, so nothing but numbers gets in.
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    // Dropped text is refused for the same reason.
    editor->setAcceptDrops(false);
    return editor;
}

bool JudgeCellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (!editor || event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (isEnter(key)) {
        // The commit comes before the close, so the typed text reaches the model before the editor
        // goes; enterPressed then moves down from the committed cell.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        emit enterPressed();
        return true;
    }
    // Pasting is refused with a beep, because pasted text would not pass through the per-key
    // check.
    if (key->matches(QKeySequence::Paste)) {
        QApplication::beep();
        return true;
    }
    // Backspace and keys without printable text go to the default handling unchecked.
    if (key->key() == Qt::Key_Backspace || !typesCharacter(key))
        return QStyledItemDelegate::eventFilter(object, event);
    const QChar typed = key->text().at(0);
    // Only ASCII digits count, so digits of other scripts are refused, and the comma is the only
    // decimal mark accepted.
    const bool allowed = (typed.isDigit() && typed.unicode() < 128) || typed == QLatin1Char(',');
    if (!allowed || !scoring::acceptableCell(textAfterTyping(editor, key->text()), scale_)) {
        QApplication::beep();
        return true;
    }
    emit pointsTyped();
    // Returning false lets the editor insert the character itself.
    return false;
}

ScoreGrid::ScoreGrid(int scale, QWidget* parent) : QTableWidget(parent) {
    auto* delegate = new JudgeCellDelegate(scale, this);
    setItemDelegate(delegate);
    connect(delegate, &JudgeCellDelegate::pointsTyped, this, &ScoreGrid::pointsTyped);
    connect(delegate, &JudgeCellDelegate::enterPressed, this, &ScoreGrid::moveDown);
    // AnyKeyPressed lets typing start editing a cell directly.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
    setShowGrid(true);
}

void ScoreGrid::finishEditing() {
    QWidget* editor = indexWidget(currentIndex());
    // Does nothing unless an editor is open on the current cell.
    if (state() != QAbstractItemView::EditingState || !editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ScoreGrid::moveDown() {
    if (rowCount() == 0)
        return;
    const int column = currentColumn();
    // The modulo wraps from the last row to the first: with 5 rows, row 4 goes to row 0. With no
    // current row, currentRow() is −1 and the move lands on row 0.
    setCurrentCell((currentRow() + 1) % rowCount(), column);
}

void ScoreGrid::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        moveDown();
        return;
    }
    const QTableWidgetItem* cell = currentItem();
    // Typing on a cell that cannot be edited, or where there is no item, beeps instead of starting
    // an edit.
    const bool editable = cell && (cell->flags() & Qt::ItemIsEditable);
    if (typesCharacter(event) && !editable) {
        QApplication::beep();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

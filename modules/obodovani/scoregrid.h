#pragma once

#include <QStyledItemDelegate>
#include <QTableWidget>

// The editor of a judge's cell: lets through only the keys that keep the cell
// a number from 0 to the scale, and turns Enter into a move down.
class JudgeCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    JudgeCellDelegate(int scale, QObject* parent) : QStyledItemDelegate(parent), scale_(scale) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

signals:
    void pointsTyped();
    void enterPressed();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    int scale_;
};

// The grid of the score sheet: columns 0 to 2 fixed, one editable column per
// judge, Enter moving down and wrapping to the first row.
class ScoreGrid : public QTableWidget {
    Q_OBJECT
public:
    ScoreGrid(int scale, QWidget* parent);

    // Stores the text of an open editor into its cell and closes it.
    void finishEditing();

signals:
    // An accepted digit or decimal comma.
    void pointsTyped();

public slots:
    void moveDown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString&) override {}
};

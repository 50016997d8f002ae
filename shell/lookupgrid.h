#pragma once

#include <QList>
#include <QTableView>

class QSqlDatabase;
class QSqlQueryModel;

// A read-only grid over the rows of one query, used to look up and pick a
// record while typing.
class LookupGrid : public QTableView {
    Q_OBJECT
public:
    struct Column {
        QString title;
        int width;
        bool hidden = false;
    };

    LookupGrid(const QString& objectName, QList<Column> columns, QWidget* parent = nullptr);

    // Shows the rows of the query, at its first row.
    void load(const QSqlDatabase& db, const QString& sql);
    // Lets go of the query before its connection is closed.
    void release();

    // Makes the first row whose column equals the text exactly the current one;
    // the grid stays where it is when none does.
    bool moveTo(int column, const QString& text);
    // The field of the current row; empty without one.
    QString field(int column) const;
    QString field(int row, int column) const;

private:
    QSqlQueryModel* model_;
    QList<Column> columns_;
};

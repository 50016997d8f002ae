#pragma once

#include <QHash>
#include <QList>
#include <QTableView>

class LookupModel;
class TableFile;

// A read-only grid over one table in the order of one of its indexes, used to
// look up and pick a record while typing.
class LookupGrid : public QTableView {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString title;
        int width;
        bool hidden = false;
    };

    // Fields of the table that are not among the columns are not shown.
    LookupGrid(const QString& objectName, QList<Column> columns, QWidget* parent = nullptr);

    // Shows the rows of the table (those the filter lets through) in the order
    // of the key fields, at its first row. The table stays open while shown.
    void load(const TableFile& table, const QStringList& order, const QString& filter = {});
    // Reads the rows again, the cursor staying on the record of the same key.
    void reload(const QString& keyField);
    // Lets go of the table before its connection is closed.
    void release();

    // Makes the first row whose field equals the text exactly the current one;
    // the grid stays where it is when none does.
    bool moveTo(const QString& field, const QString& text);
    // A field of the current row; empty without one.
    QString field(const QString& name) const;

private:
    // The first row of every value of a field, made at its first look-up
    // after a load: a look-up at every key typed stays as quick with
    // thousands of rows as with a few.
    const QHash<QString, int>& firstRows(const QString& field);

    LookupModel* model_ = nullptr;
    QList<Column> columns_;
    QHash<QString, QHash<QString, int>> firstRows_;
};

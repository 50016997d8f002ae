#pragma once

#include "boundtable.h"
#include "fieldvalue.h"

#include <QDialog>

class QAction;
class QMenuBar;
class RecordGrid;

// Direct access to one table: every field of every record can be changed,
// records appended, inserted and deleted in the grid. A change is stored when
// the user leaves the record.
class TFView : public QDialog {
    Q_OBJECT
public:
    explicit TFView(QWidget* owner);

    // Opens the table and selects the index (empty: the primary order). On
    // failure the reason is shown and the window must not be shown.
    bool openTable(const QString& dir, const QString& fileName, const QString& indexName);
    void setCzechTexts(bool czech) { czech_ = czech; }
    // The outer size of the window.
    void setWindowHeight(int height);
    void setWindowWidth(int width);

    // The warning comes first, before the window appears.
    void setVisible(bool visible) override;

public slots:
    void ZavritClick();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString text(const QString& czech, const QString& english) const;
    void showError(const QString& message) const;
    void recordChanged(const QModelIndex& current, const QModelIndex& previous);
    // Stores the pending change; an untouched new record is dropped instead.
    void leaveRecord(int row);
    bool isUntouchedNewRecord(int row) const;
    void refuseValue(const QString& field, const QString& value, fieldvalue::Kind kind);
    void refuseText(const QString& field, int width);
    void insertRecord(int row);
    void deleteRecord(int row);
    void cancelRecord(int row);
    bool gridKey(QKeyEvent* event);

    bool czech_ = true;
    bool warned_ = false;
    QString dir_;
    QString fileName_;
    QSize outerSize_;
    BoundTable table_;
    QMenuBar* menu_;
    QAction* Zavrit;
    RecordGrid* DBGDB;
};

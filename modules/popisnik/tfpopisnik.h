#pragma once

#include "descriptionsfile.h"

#include <QDialog>

class QLabel;
class QTableWidget;

// The editor of one descriptions file: a grid of code and description rows,
// saved into the file when the user closes the window and agrees.
class TFPopisnik : public QDialog {
    Q_OBJECT
public:
    TFPopisnik(const QString& path, const QList<descriptionsfile::Entry>& rows, QWidget* parent = nullptr);

    QList<descriptionsfile::Entry> rows() const;

public slots:
    // Closing asks whether to save: Cancel keeps the window open.
    void reject() override;

private slots:
    void BPridatClick();
    void BSmazatClick();
    void BKopieClick();
    void KonecClick();

private:
    void setRows(const QList<descriptionsfile::Entry>& rows);
    void appendRow(const descriptionsfile::Entry& entry);
    QString cell(int row, int column) const;
    void commitEditing();
    // False (after the message) when the codes are not unique or the file
    // cannot be written.
    bool save();

    QString path_;
    QLabel* LSoubor;
    QTableWidget* SGPopisy;
};

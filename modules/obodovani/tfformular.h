#pragma once

#include "scorerules.h"
#include "sheetrow.h"

#include <QDialog>
#include <QList>

class QAction;
class ScoreGrid;

// The score sheet of one table or variety: the judges' points are typed in,
// "&Přepočítej" computes each sample's result, and closing with saving sets
// the save flag. The sheet itself touches no table.
class TFFormular : public QDialog {
    Q_OBJECT
public:
    TFFormular(QWidget* parent, int scale, const QString& caption, int judges, scoring::Kind kind,
               const QList<SheetRow>& rows);

    bool saved() const { return saved_; }
    // The rows with the results of column 2.
    QList<SheetRow> results() const;

public slots:
    void MIPrepocitejClick();
    void MIKonecClick();
    void reject() override;

private slots:
    void SGFormPointsTyped();

private:
    void fillGrid();
    void fitToGrid();
    QStringList judgesCells(int row) const;

    int scale_;
    int judges_;
    scoring::Kind kind_;
    QList<SheetRow> rows_;
    bool saved_ = false;
    ScoreGrid* grid_;
    QAction* recompute_;
};

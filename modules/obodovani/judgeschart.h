#pragma once

#include "sheetrow.h"

#include <QDialog>
#include <QList>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE

// A sample of a saved score sheet: the judges' points (empty where none was
// typed) and the result written into the samples.
struct JudgedSample {
    QString mark;
    QList<double> judges; // 0 for an empty cell
    double result = 0;
};

namespace judgeschart {
// The judges' points as bar sets "Body 1" .. "Body n" beside the set "Výsledek",
// one category per sample.
QChart* build(const QList<JudgedSample>& samples, int judges, int scale);
// The samples of a saved sheet: its rows with their results and their judges' points.
QList<JudgedSample> fromSheet(const QList<SheetRow>& results);
} // namespace judgeschart

// The window "Body bodovačů" shown after a score sheet has been saved.
class TFGrafBodu : public QDialog {
    Q_OBJECT
public:
    TFGrafBodu(QWidget* parent, const QString& caption, const QList<JudgedSample>& samples, int judges,
               int scale);
};

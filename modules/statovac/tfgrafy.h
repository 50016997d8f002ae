#pragma once

#include <QDialog>

class QTabWidget;

// The window "Statistika : grafy" of the general statistics: the
// distribution of points, samples and marks per variety and samples per
// municipality, one page each, from the catalogue with its stored settings.
class TFGrafy : public QDialog {
    Q_OBJECT
public:
    TFGrafy(const QString& exhibitionDir, int wineYear, int scale, QWidget* parent = nullptr);

    // False (after the message) when the tables cannot be read.
    bool start();

    QTabWidget* PCGrafy = nullptr;

private:
    QString exhibitionDir_;
    int wineYear_;
    int scale_;
};

#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;

// The sample just saved in big coloured letters, for reading at a distance.
class TFBigView : public QDialog {
    Q_OBJECT
public:
    // The ten texts in order: first name, surname, address, municipality,
    // variety, vintage, note, variety letter, sample number, crate.
    TFBigView(QWidget* parent, const QStringList& texts);

private slots:
    void BCloseClick();

private:
    QLabel* addLabel(const char* name, const QString& text, const QColor& colour);
};

#pragma once

#include "preregistration.h"

#include <QDialog>

#include <array>

class QComboBox;

// The mapping of a file's columns to what a bottle needs, shown when the
// file's column names differ from the expected ones: one list per item, its
// choice the file's column (or none), preset to what the names gave.
class TFSloupce : public QDialog {
    Q_OBJECT
public:
    TFSloupce(QWidget* parent, const QStringList& header, const preregistration::Mapping& guessed);

    preregistration::Mapping mapping() const;

private slots:
    void BOKClick();

private:
    std::array<QComboBox*, preregistration::columnCount> lists_{};
};

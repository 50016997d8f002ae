#pragma once

#include "kvoutput_export.h"

#include <QColor>
#include <QWidget>

// A pie-shaped progress gauge: the filled sector grows clockwise from twelve
// o'clock, with the percentage written in the middle in the filling colour
// over the background and in the background colour over the filling.
class KVOUTPUT_EXPORT PieGauge : public QWidget {
    Q_OBJECT
public:
    explicit PieGauge(QWidget* parent = nullptr);

    void setMaximum(int maximum);
    int maximum() const { return maximum_; }
    void setValue(int value);
    int value() const { return value_; }
    // The position as a whole percentage of the maximum.
    int percent() const;

    void setColors(const QColor& background, const QColor& filling);
    void setBorder(bool border);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int maximum_ = 100;
    int value_ = 0;
    QColor background_;
    QColor filling_;
    bool border_ = true;
};

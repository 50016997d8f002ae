#include "piegauge.h"

#include <QPainter>
#include <QPainterPath>

PieGauge::PieGauge(QWidget* parent)
    : QWidget(parent), background_(palette().color(QPalette::Button)),
      filling_(palette().color(QPalette::Highlight)) {}

void PieGauge::setMaximum(int maximum) {
    maximum_ = qMax(1, maximum);
    value_ = qBound(0, value_, maximum_);
    update();
}

void PieGauge::setValue(int value) {
    // Repainting costs milliseconds; a long loop advances far more often than
    // the shown percentage changes.
    const int before = percent();
    value_ = qBound(0, value, maximum_);
    if (percent() != before)
        update();
}

int PieGauge::percent() const {
    return int(qint64(value_) * 100 / maximum_);
}

void PieGauge::setColors(const QColor& background, const QColor& filling) {
    background_ = background;
    filling_ = filling;
    update();
}

void PieGauge::setBorder(bool border) {
    border_ = border;
    update();
}

QSize PieGauge::sizeHint() const {
    return {120, 120};
}

void PieGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height()) - 4;
    const QRectF circle((width() - side) / 2.0, (height() - side) / 2.0, side, side);

    QPainterPath whole;
    whole.addEllipse(circle);
    // Clockwise from twelve o'clock.
    const qreal sweep = 360.0 * value_ / maximum_;
    QPainterPath filled;
    if (sweep >= 360.0) {
        filled = whole;
    } else if (sweep > 0) {
        filled.moveTo(circle.center());
        filled.arcTo(circle, 90.0, -sweep);
        filled.closeSubpath();
    }

    painter.setPen(border_ ? QPen(palette().color(QPalette::WindowText), 1) : Qt::NoPen);
    painter.setBrush(background_);
    painter.drawPath(whole);
    painter.setPen(Qt::NoPen);
    painter.setBrush(filling_);
    painter.drawPath(filled);

    // The text in the filling colour over the whole circle, then in the
    // background colour over the filled part: where the first lies on the
    // filling it cannot be seen, so no path needs to be subtracted (a path
    // operation costs milliseconds at every repaint).
    const QString text = QString::number(percent()) + QLatin1Char('%');
    painter.setClipPath(whole);
    painter.setPen(filling_);
    painter.drawText(rect(), Qt::AlignCenter, text);
    painter.setClipPath(filled);
    painter.setPen(background_);
    painter.drawText(rect(), Qt::AlignCenter, text);
}

#include "piegauge.h"

#include <QPainter>

PieGauge::PieGauge(QWidget* parent)
    : QWidget(parent), background_(palette().color(QPalette::Button)),
      filling_(palette().color(QPalette::Highlight)), text_(palette().color(QPalette::WindowText)) {}

void PieGauge::setMaximum(int maximum) {
    maximum_ = qMax(1, maximum);
    value_ = qBound(0, value_, maximum_);
    update();
}

void PieGauge::setValue(int value) {
    value_ = qBound(0, value, maximum_);
    update();
}

int PieGauge::percent() const {
    return int(qint64(value_) * 100 / maximum_);
}

void PieGauge::setColors(const QColor& background, const QColor& filling, const QColor& text) {
    background_ = background;
    filling_ = filling;
    text_ = text;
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
    const QRect circle((width() - side) / 2, (height() - side) / 2, side, side);

    painter.setPen(border_ ? QPen(text_, 1) : Qt::NoPen);
    painter.setBrush(background_);
    painter.drawEllipse(circle);

    // Clockwise from twelve o'clock; Qt counts sixteenths of a degree.
    const int span = int(qint64(value_) * 360 * 16 / maximum_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(filling_);
    if (span >= 360 * 16)
        painter.drawEllipse(circle);
    else if (span > 0)
        painter.drawPie(circle, 90 * 16, -span);

    painter.setPen(text_);
    painter.drawText(rect(), Qt::AlignCenter, QString::number(percent()) + QLatin1Char('%'));
}

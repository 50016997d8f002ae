/*
 * Paints a scalable logo over the whole widget and turns a left-button release inside it into
 * clicked(). Every size comes from a unit of one fourteenth of the shorter side.
 */
#include "logopicture.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

LogoPicture::LogoPicture(QWidget* parent) : QWidget(parent) {
    setMinimumSize(60, 60);
}

void LogoPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    QLinearGradient background(area.topLeft(), area.bottomLeft());
    background.setColorAt(0, QColor(0xf6, 0xf0, 0xe1));
    background.setColorAt(1, QColor(0xd9, 0xc7, 0x9e));
    painter.fillRect(area, background);

    // Grapes: rows of berries narrowing downwards.
    const qreal unit = std::min(area.width(), area.height()) / 14.0;
    // At 140×140 the unit is 10, so the top row of berries sits 25.2 px below the top edge.
    const QPointF top(area.center().x(), area.top() + area.height() * 0.18);
    painter.setPen(QPen(QColor(0x3a, 0x12, 0x2a), unit * 0.08));
    painter.setBrush(QColor(0x6b, 0x1f, 0x4b));
    for (int row = 0; row < 4; ++row) {
        // Rows hold 4, 3, 2 and 1 berries. Subtracting (berries − 1)/2 centres each row: row 0
        // offsets are −1.5, −0.5, 0.5 and 1.5 units × 1.1.
        const int berries = 4 - row;
        for (int i = 0; i < berries; ++i) {
            const QPointF centre(top.x() + (i - (berries - 1) / 2.0) * unit * 1.1,
                                 top.y() + row * unit * 0.95);
            painter.drawEllipse(centre, unit * 0.55, unit * 0.55);
        }
    }
    // The stem is drawn after the berries, from just above the top row, up and to the right.
    painter.setPen(QPen(QColor(0x4d, 0x7a, 0x2a), unit * 0.25));
    painter.drawLine(QPointF(top.x(), top.y() - unit * 0.6),
                     QPointF(top.x() + unit * 0.5, top.y() - unit * 1.4));

    QFont font(QStringLiteral("Serif"));
    font.setItalic(true);
    font.setBold(true);
    // The pixel size never drops below 8; a unit of 10 gives 16.
    font.setPixelSize(std::max(8, static_cast<int>(unit * 1.6)));
    painter.setFont(font);
    painter.setPen(QColor(0x80, 0x00, 0x40));
    // The text band starts 4.2 units below the top row. The last row's centre is at 2.85 units and
    // its radius reaches 3.4, so the band starts below the berries.
    const QRectF name(area.left(), top.y() + unit * 4.2, area.width(), unit * 2.4);
    painter.drawText(name, Qt::AlignCenter, QStringLiteral("Kvasník™ v3"));
}

void LogoPicture::mouseReleaseEvent(QMouseEvent* event) {
    // Testing the release point means a press dragged outside the widget emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

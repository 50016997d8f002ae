#pragma once

#include <QWidget>

// The program's logo picture, drawn to fill its area: a bunch of grapes and a
// glass over the program's name. A click is reported (the splash hides on it).
class LogoPicture : public QWidget {
    Q_OBJECT
public:
    explicit LogoPicture(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

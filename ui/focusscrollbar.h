#pragma once

#include "kvui_export.h"

#include <QScrollBar>

// A scroll bar that is a control of its window like any other: it takes the
// focus by Tab or a click, shows that it has it, and moves by the arrow keys
// (left and up back, right and down on), Page Up and Page Down by its large
// step, Home and End to its ends, each as the mouse moves it.
class KVUI_EXPORT FocusScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit FocusScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

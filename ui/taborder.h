#pragma once

#include "kvui_export.h"

#include <QList>

class QWidget;

namespace taborder {
// Puts the controls that Tab reaches into the order in which the window's
// layouts place them, row by row (the reading order), and returns them in
// that order. For windows whose controls are made in another order.
KVUI_EXPORT QList<QWidget*> followLayout(QWidget* window);
} // namespace taborder

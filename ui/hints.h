#pragma once

#include "kvui_export.h"

#include <QString>

class QWidget;

namespace hints {
// The text of a numbered hint; a number without a text gives an empty text.
KVUI_EXPORT QString text(int number);
// Sets the widget's tool tip to hint `number`.
KVUI_EXPORT void set(QWidget* widget, int number);
} // namespace hints

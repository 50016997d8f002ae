#pragma once

#include "kvui_export.h"

#include <QString>

#include <functional>

class QListWidget;
class QWidget;

namespace widgets {
// Lets the window system process all pending events (inside long loops).
KVUI_EXPORT void pumpEvents();

// An empty text disables the list box and leaves its items; otherwise the list
// is refilled with the items of `width` characters found at positions
// 1, width + 2, 2 * width + 3, ... and enabled.
KVUI_EXPORT void fillListBox(QListWidget* list, const QString& text, int width);

// Runs the action each time the widget is shown, before it is drawn (for
// sizes that depend on contents filled after the widget was made).
KVUI_EXPORT void onEveryShow(QWidget* widget, std::function<void()> action);
} // namespace widgets

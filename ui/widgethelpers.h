#pragma once

#include "kvui_export.h"

#include <QString>

class QListWidget;

namespace widgets {
// Lets the window system process all pending events (inside long loops).
KVUI_EXPORT void pumpEvents();

// An empty text disables the list box and leaves its items; otherwise the list
// is refilled with the items of `width` characters found at positions
// 1, width + 2, 2 * width + 3, ... and enabled.
KVUI_EXPORT void fillListBox(QListWidget* list, const QString& text, int width);
} // namespace widgets

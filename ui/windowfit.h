#pragma once

#include "kvui_export.h"

#include <QSize>

class QWidget;

// A window's size is the size it was drawn at with the default font; its
// contents win where they need more (a larger font or screen scale), and the
// screen's available area, frame included, wins over both.
namespace windowfit {

// The client size that the window's screen leaves for it inside its frame.
KVUI_EXPORT QSize availableClientSize(const QWidget* window);
// `drawn` grown to the minimum of the window's layout, cut to the screen.
KVUI_EXPORT QSize fittedSize(QWidget* window, QSize drawn);
// A window that cannot be resized, at its fitted size.
KVUI_EXPORT void fix(QWidget* window, QSize drawn);
// Fixes the window at its drawn size now and refits it each time it is shown,
// when its layout is complete.
KVUI_EXPORT void fixOnShow(QWidget* window, QSize drawn);
// A resizable window: it opens at its fitted size and shrinks no further
// than its contents allow (nor than the screen).
KVUI_EXPORT void open(QWidget* window, QSize drawn);

} // namespace windowfit

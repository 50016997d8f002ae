#pragma once

#include "kvui_export.h"

class QDialog;

namespace modalwindow {
// Shows the dialog modally over the window the user works in and returns its
// result. When it is gone, that window is active again and its control has the
// focus: the user goes on where the focus was, or was going, when it came up.
KVUI_EXPORT int exec(QDialog& dialog);
} // namespace modalwindow

#pragma once

#include "kvui_export.h"

class QDialog;

namespace dialogkeys {
// Escape no longer closes the dialog: it closes only through its own buttons.
KVUI_EXPORT void closeOnlyThroughButtons(QDialog* dialog);
} // namespace dialogkeys

#pragma once

#include "kvui_export.h"

// Standard buttons and dialogs of Qt (message boxes, file and printer dialogs)
// speak Czech for the whole run: Debian's qtbase_cs.qm is installed on the
// application. Returns false when the translation is not installed.
namespace qttranslation {
KVUI_EXPORT bool installCzech();
}

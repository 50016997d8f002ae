#pragma once

#include "descriptionsfile.h"

#include <QString>

#include <optional>

class QWidget;

// What the choice dialog's mode leads to: the file the editor will save and
// the rows it starts with.
struct EditorSetup {
    QString target;
    QList<descriptionsfile::Entry> rows;
};

namespace editorsetup {

// The modes of the choice dialog.
enum class Mode { Open = 1, Empty = 2, FromTable = 3, Copy = 4 };

// Runs the file dialogs of the mode (all opening in `programDir`), the
// overwrite question and the loading of the source. Nothing when the user
// cancels a dialog, refuses to overwrite, or the variety table is damaged
// (after its message).
std::optional<EditorSetup> choose(Mode mode, const QString& programDir, QWidget* parent);

} // namespace editorsetup

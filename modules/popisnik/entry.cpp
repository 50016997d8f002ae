/*
 * Module entry point for the descriptions editor: it shows the choice dialog, turns its mode into
 * a setup and runs the editor modally, returning early at any cancelled step.
 */
#include "editorsetup.h"
#include "entries.h"
#include "paths.h"
#include "tfpopisnik.h"
#include "tfvyber.h"

KV_MODULE_ENTRY void DLLPopisnik(QWidget* app, const char* programDir) {
    const QString directory = paths::withSeparator(QString::fromUtf8(programDir));
    TFVyber choice(app);
    if (choice.exec() != QDialog::Accepted)
        return;
    const std::optional<EditorSetup> setup = editorsetup::choose(choice.mode(), directory, app);
    if (!setup)
        return;
    TFPopisnik editor(setup->target, setup->rows, app);
    editor.exec();
}

#pragma once

class QWidget;

// What backup and restore publish to the main window: their menu commands.
void openBackup(QWidget* parent);
// A restore rereads the exhibition's settings into the program's state.
void openRestore(QWidget* parent);

#pragma once

class QWidget;

// What backup and restore publish to the main window: their menu commands.
void openBackup(QWidget* parent);
void openRestore(QWidget* parent);

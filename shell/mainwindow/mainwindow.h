#pragma once

class QWidget;

// What the main window publishes to the login.

// The settings window, modal (opened at once for a new exhibition).
void openSettings(QWidget* parent = nullptr);

// The main window, modal until the user ends the program or logs in again.
void runMainWindow();

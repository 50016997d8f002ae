#pragma once

class QWidget;

// What the start of the program publishes to the main window.

// "&Nové přihlášení": the login window again, modal over the main window.
void loginAgain(QWidget* parent);

// The farewell window shown when the main window closes.
void showFarewell(QWidget* parent);

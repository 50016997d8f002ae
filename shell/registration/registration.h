#pragma once

class QWidget;

// What registration publishes to the main window.

// The menu command "&Registrace vzorků ...": the registration window, shown modally, freed when closed.
void openSampleRegistration(QWidget* parent);

// The menu command "&Přihlášky vzorků ...": reading a file of applications
// into the pending table, and the list of bottles not brought.
void openPreregistrations(QWidget* parent);

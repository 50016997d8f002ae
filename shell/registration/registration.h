#pragma once

class QWidget;

// What registration publishes to the main window.

// The menu command "&Registrace vzorků ...": the registration window, shown modally, freed when closed.
void openSampleRegistration(QWidget* parent);

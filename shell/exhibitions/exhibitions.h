#pragma once

class QWidget;

// What the exhibition selection publishes to the login: the selection window,
// modal; true when an exhibition was chosen and opened.
bool chooseExhibition();

// And to the main window: the administrator's window of the list's database
// server, modal.
void openServerSettings(QWidget* parent);

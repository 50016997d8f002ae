#pragma once

class QApplication;

// The start of the main program.
namespace startup {

// Creates the splash window, whose creation runs the installation check. When
// the check fails: "Program bude ukončen!", the end of the program, false.
bool showSplash();

// The whole run: decimal comma, title, splash and check, the login window as
// the application's main window, the hidden progress window, the event loop
// until the login window closes. Returns the exit status.
int run(QApplication& application);

} // namespace startup

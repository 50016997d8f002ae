/*
 * Starts the program. It sets the number format, translation and application name, then shows the
 * splash, whose construction runs the installation check, then sets the printer. The login dialog
 * is shown with the progress window hidden, and the event loop runs until the login dialog
 * finishes.
 */
#include "startup.h"

#include "common/appstate.h"
#include "common/numberformat.h"
#include "fatal.h"
#include "machinesettings.h"
#include "messages.h"
#include "printing.h"
#include "qttranslation.h"
#include "tffirst.h"
#include "tfheslo.h"
#include "tfstav.h"

#include <QApplication>

namespace startup {

// On success the splash is kept in the global state. On failure it is deleted, the error is shown,
// the program is ended with status 1, and run returns 1 when false comes back.
bool showSplash() {
    auto* splash = new TFFirst;
    if (splash->checkPassed()) {
        appState().splashWindow = splash;
        return true;
    }
    delete splash;
    messages::error(QStringLiteral("Chyba"), QStringLiteral("Program bude ukončen!"));
    fatal::endProgram(1);
    return false;
}

int run(QApplication& application) {
    AppState& state = appState();
    state.autoSaveCounter = 0;
    state.relogin = false;
    numberformat::useDecimalComma();
    qttranslation::installCzech();
    QApplication::setApplicationName(QStringLiteral("Kvasník V3"));

    if (!showSplash())
        return 1;
    printing::setPreferredPrinter(machinesettings::value(machinesettings::printer));

    // The login dialog lives on this stack frame, so it outlives application.exec().
    TFHeslo login;
    TFStav::programWindow()->hide();
    // The program ends when the login window closes, not when a window of the
    // run happens to be the last one visible.
    QApplication::setQuitOnLastWindowClosed(false);
    // finished is emitted however the login dialog closes, and each case ends the event loop.
    QObject::connect(&login, &QDialog::finished, &application, [] { QApplication::quit(); });
    login.show();
    return application.exec();
}

} // namespace startup

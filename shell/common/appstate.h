#pragma once

#include "exhibitionsettings.h"

#include <QPointer>
#include <QString>

class QWidget;

// The global state of the main program: it lives for the whole run and the
// windows read and set it directly.
struct AppState {
    QString programDir;    // always ends with a separator
    QString dataRoot;      // always ends with a separator
    QString exhibitionDir; // data root + "DATA." + year + separator
    QString textsDir;      // exhibition directory + "TEXTY" + separator
    QString settingsFile;  // exhibition directory + "Kvasnik.ini"

    QString storedPassword;      // as read at start-up (hash or old form)
    QString storedAdminPassword; // as read at start-up
    QString storedMasterPassword;
    bool bigInfo = false;

    bool administrator = false;
    bool relogin = false;
    bool newExhibition = false;

    // The open exhibition's settings (wine year, crate size, tables, scale ...).
    ExhibitionSettings exhibition;

    QString exhibitionYears; // four digits each, separated by ","
    int lastSampleCode = 0;
    int autoSaveCounter = 0;
    bool timerSavePending = false;
    int loginAttempts = 1;
    QChar systemDecimalSeparator = QLatin1Char('.');

    QPointer<QWidget> registrationWindow;
    // The splash window; it stays behind the first windows until the main
    // window is created, which frees it.
    QPointer<QWidget> splashWindow;
};

// The one instance of the run.
AppState& appState();

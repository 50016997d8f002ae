#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The installation check of start-up, without windows: the machine settings,
// the program directory, the executable and the libraries. Every check runs
// even when an earlier one failed, so that the list shows every problem.
struct InstallationCheck {
    struct Step {
        QString line;         // the line of the start-up list
        QString errorCaption; // empty when the check passed
        QString errorText;
    };

    bool settingsFound = false;
    QString programDir; // with a separator; "xxx/" when Directory is missing
    QString dataRoot;
    QString password;
    QString adminPassword;
    QString masterPassword;
    bool bigInfo = false;

    // The registry line first, then the program directory, executable and
    // libraries, in the order they are checked.
    QList<Step> steps;
    bool failed() const;

    // The program and the libraries looked for in the program directory.
    static const QString executableName;
    static const QStringList libraryNames;

    static InstallationCheck run();
    // The values read go to the global state: program directory, data root,
    // the stored passwords and the large view.
    void storeInGlobalState() const;
};

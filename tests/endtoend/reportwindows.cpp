/*
 * Drives the report windows of the main menu as a user would. Each function arms a WhenShown for
 * the window's object name and then triggers the menu action that opens it. Inside the window's
 * exec() it clicks every button that writes a report and triggers the window's close action. The
 * result tells only whether the window was shown. filesIn reads back every file of a directory so
 * that runs can be compared byte for byte.
 */
#include "reportwindows.h"

#include "../shell/registration/registrationfixture.h"
#include "modaldriver.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QTabWidget>

namespace reportwindows {

void click(QWidget* window, const char* name) {
    QAbstractButton* button = control<QAbstractButton>(window, name);
    // The click lands at (h/2, h/2), a square's width from the left edge, where a check box or
    // radio button has its mark rather than its label.
    const int middle = button->height() / 2;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(middle, middle));
}

void trigger(QWidget* window, const char* action) {
    control<QAction>(window, action)->trigger();
}

bool outputsForScoring(QWidget* main) {
    // The watcher must exist before the action is triggered, because trigger blocks in the
    // window's exec() and only the watcher's polling timer runs meanwhile.
    WhenShown outputs(QStringLiteral("FListovac"), [](QWidget* window) {
        click(window, "RBSoubor");
        for (const char* button : {"BStoly", "BNalevaci", "BBodovaci", "BPrepravky", "BBedny", "BPrideleni",
                                   "BListiny", "BOdrudy"})
            click(window, button);
        trigger(window, "Konec");
    });
    trigger(main, "VystupyProBodovani");
    return outputs.ran();
}

bool catalogue(QWidget* main) {
    WhenShown catalogue(QStringLiteral("FKatalogPrn"), [](QWidget* window) {
        control<QLineEdit>(window, "EBodyNad")->setText(QStringLiteral("10,0"));
        for (int order = 1; order <= 4; ++order) {
            click(window, qPrintable(QStringLiteral("RB%1").arg(order)));
            // Odd orders select page 1 of PCStar and even orders page 2; renumbering is checked
            // only for orders 1 and 2.
            control<QTabWidget>(window, "PCStar")->setCurrentIndex(order % 2 ? 1 : 2);
            control<QCheckBox>(window, "CBPrecislovat")->setChecked(order <= 2);
            trigger(window, "TiskKatalogu");
        }
        trigger(window, "Konec");
    });
    trigger(main, "Katalog");
    return catalogue.ran();
}

bool generalStatistics(QWidget* main) {
    WhenShown statistics(QStringLiteral("FStatVseob"), [](QWidget* window) {
        click(window, "RBSoubor");
        for (const char* button : {"BObecne", "BNad19", "BNejVina"})
            click(window, button);
        trigger(window, "Konec1");
    });
    trigger(main, "StatVseobecne");
    return statistics.ran();
}

const QList<StatisticsWindow>& shellStatistics() {
    static const QList<StatisticsWindow> windows{
        {QStringLiteral("StatVina"), QStringLiteral("FStatVina"), {"BTiskVseob", "BTiskNej"}},
        {QStringLiteral("StatOsob"), QStringLiteral("FStatOsob"), {"BTisk10", "BTiskvse1", "BTiskvse2"}},
        {QStringLiteral("StatObce"), QStringLiteral("FStatObce"), {"BTisk10", "BTiskvse1", "BTiskvse2"}}};
    return windows;
}

bool statistics(QWidget* main, const StatisticsWindow& statistics) {
    // Capturing statistics by reference holds because the window runs and closes inside trigger,
    // before this function returns.
    WhenShown window(statistics.window, [&statistics](QWidget* w) {
        for (const QString& button : statistics.buttons)
            click(w, qPrintable(button));
        trigger(w, "Konec");
    });
    trigger(main, qPrintable(statistics.action));
    return window.ran();
}

QMap<QString, QByteArray> filesIn(const QString& dir) {
    QMap<QString, QByteArray> files;
    // Only plain files are read, not subdirectories, and dir + name requires dir to end with a
    // separator.
    for (const QString& name : QDir(dir).entryList(QDir::Files))
        files.insert(name, testfiles::read(dir + name));
    return files;
}

} // namespace reportwindows

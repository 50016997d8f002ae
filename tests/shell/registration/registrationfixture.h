#pragma once

#include "common/appstate.h"
#include "exhibitionbuilder.h"
#include "exhibitionsettings.h"
#include "paths.h"
#include "registration/tfvzorek.h"
#include "serverinfo.h"
#include "tablefile.h"
#include "testinstallation.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// An exhibition of 2025 (wine year 2024) with two suppliers, the installation's
// varieties, types and notes, and the global state pointing at it.
struct RegistrationFixture {
    TestInstallation installation;
    QString dir;

    bool setUp() {
        if (!installation.isValid())
            return false;
        // The list of exhibitions names no server unless a test gives it one.
        if (!ServerInfo::remove(installation.dataRoot()))
            return false;
        dir = installation.createExhibition(2025);
        // The save log lives in the program directory, shared by every test of a run.
        QFile::remove(logPath());
        QDir(logPath()).removeRecursively();
        AppState& state = appState();
        state = AppState{};
        state.programDir = installation.programDir();
        state.dataRoot = installation.dataRoot();
        state.exhibitionDir = dir;
        state.settingsFile = paths::settingsFile(dir);
        state.exhibition = ExhibitionSettings::read(state.settingsFile);
        ExhibitionBuilder builder(dir);
        return builder.clear(QStringLiteral("Osoba.db")) &&
               builder.supplier(1, QStringLiteral("Novák"), QStringLiteral("Jan"), QStringLiteral("Hlavní 5"),
                                QStringLiteral("Kvasice")) &&
               builder.supplier(2, QStringLiteral("Malý"), QStringLiteral("Petr"), QStringLiteral("Nová 2"),
                                QStringLiteral("Bořetice"), false);
    }

    QVariant value(const QString& fileName, const QString& sql, const QVariantList& values = {}) const {
        TableFile table(dir, fileName);
        return table.scalar(sql, values);
    }
    int count(const QString& fileName) const {
        TableFile table(dir, fileName);
        return table.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table.name())).toInt();
    }
    QString logPath() const {
        return installation.programDir() + QStringLiteral("Support/Historie ukladani dat.txt");
    }
};

namespace keyboard {

// Types the text as key presses, letters with diacritics included.
inline void type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        const bool ascii = c.unicode() < 128 && c.isPrint();
        QTest::sendKeyEvent(QTest::Click, widget, ascii ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
    }
}

// Puts the focus into the field, replaces its text by typing, and leaves it with Tab.
inline void enter(QWidget* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    type(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

} // namespace keyboard

template <typename T> T* control(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("control %s not found", name);
    return found;
}

inline QString text(QWidget* window, const char* name) {
    QWidget* widget = window->findChild<QWidget*>(QLatin1String(name));
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    qWarning("no text control %s", name);
    return {};
}

// The registration window shown and active, so that typing reaches it.
inline std::unique_ptr<TFVzorek> openRegistrationWindow() {
    auto window = std::make_unique<TFVzorek>(nullptr);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("registration window not active");
    return window;
}

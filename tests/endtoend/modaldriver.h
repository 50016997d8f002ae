#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Makes the window the active one again, as after a dialog it opened has closed.
inline void activate(QWidget* window) {
    if (window->isActiveWindow())
        return;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("%s did not become active", qPrintable(window->objectName()));
}

// Drives a modal window from inside its exec(): as soon as the window of that
// object name is the active modal widget, `drive` runs with it. Whatever
// `drive` leaves open is closed, so that a failed check never hangs the run.
class WhenShown {
public:
    WhenShown(const QString& name, std::function<void(QWidget*)> drive)
        : name_(name), drive_(std::move(drive)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { check(); });
        poll_.start(10);
    }
    WhenShown(const WhenShown&) = delete;
    WhenShown& operator=(const WhenShown&) = delete;

    bool ran() const { return ran_; }

private:
    void check() {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != name_)
            return;
        poll_.stop();
        ran_ = true;
        // Typing and leaving fields needs the focus, which only an active window has.
        activate(modal);
        drive_(modal);
        if (modal && modal->isVisible())
            modal->close();
    }

    QString name_;
    std::function<void(QWidget*)> drive_;
    QTimer poll_;
    bool ran_ = false;
};

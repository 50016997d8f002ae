/*
 * Stands in for the system's message and end handlers during a test. The constructor installs
 * both. The message handler records the message, shows it to the observer, then returns the next
 * scripted answer or a default. The destructor uninstalls both and closes leftover modal windows.
 */
#include "messagerecorder.h"

#include "fatal.h"

#include <QApplication>
#include <QWidget>

MessageRecorder::MessageRecorder() {
    messages::setHandler([this](const messages::Message& message) {
        shown_.append(message);
        if (observer_)
            observer_(message);
        if (!answers_.isEmpty())
            return answers_.dequeue();
        const bool question =
            message.kind == messages::Kind::Question || message.kind == messages::Kind::QuestionWithCancel;
        // With no scripted answer left, Question and QuestionWithCancel get Yes and every other
        // kind gets Ok.
        return question ? messages::Answer::Yes : messages::Answer::Ok;
    });
    fatal::setEndHandler([this](int) { ++ends_; });
}

MessageRecorder::~MessageRecorder() {
    messages::setHandler({});
    fatal::setEndHandler({});
    closeModalWindows();
}

QStringList MessageRecorder::texts() const {
    QStringList result;
    for (const messages::Message& message : shown_)
        result.append(message.caption + QLatin1Char('|') + message.text);
    return result;
}

void MessageRecorder::clear() {
    shown_.clear();
    // Scripted answers still queued are dropped too, not only the record.
    answers_.clear();
    ends_ = 0;
}

void MessageRecorder::closeModalWindows() {
    // At most 20 passes. Each pass closes the active modal and processes events so that a stacked
    // one beneath becomes active; the cap ends the loop if a window will not close.
    for (int guard = 0; guard < 20; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            break;
        modal->close();
        QApplication::processEvents();
    }
}

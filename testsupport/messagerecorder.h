#pragma once

#include "messages.h"

#include <QList>
#include <QQueue>

#include <functional>

// Answers the messages of the system in a test and records each one. Scripted
// answers are used in order; with none left a question is answered Yes.
// Also records the ends of the program instead of ending the test. On
// destruction the handlers are removed and any modal window left open is closed,
// so that a failing check inside a modal never hangs the run.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void answer(messages::Answer next) { answers_.enqueue(next); }
    // Called with every message as it is shown, to look at the screen then.
    void observe(std::function<void(const messages::Message&)> observer) { observer_ = std::move(observer); }

    const QList<messages::Message>& shown() const { return shown_; }
    // Texts shown, "caption|text" each, for compact comparison.
    QStringList texts() const;
    int endCount() const { return ends_; }
    void clear();

    static void closeModalWindows();

private:
    QQueue<messages::Answer> answers_;
    std::function<void(const messages::Message&)> observer_;
    QList<messages::Message> shown_;
    int ends_ = 0;
};

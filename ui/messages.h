#pragma once

#include "kvui_export.h"

#include <QString>

#include <functional>

// Every message of the system goes through these functions: in production a
// task-modal QMessageBox without an owner; in a test the installed handler
// answers and records it.
namespace messages {

enum class Kind { Error, Warning, Information, Question, QuestionWithCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct Message {
    Kind kind;
    QString caption;
    QString text;
};

using Handler = std::function<Answer(const Message&)>;
// An empty handler restores the real message boxes.
KVUI_EXPORT void setHandler(Handler handler);

KVUI_EXPORT Answer show(Kind kind, const QString& caption, const QString& text);

inline void error(const QString& caption, const QString& text) {
    show(Kind::Error, caption, text);
}
// A notice: information icon ("Upozornění" or "Informace").
inline void notice(const QString& caption, const QString& text) {
    show(Kind::Information, caption, text);
}
inline void warning(const QString& caption, const QString& text) {
    show(Kind::Warning, caption, text);
}
// Yes/No question; true for Yes.
inline bool ask(const QString& caption, const QString& text) {
    return show(Kind::Question, caption, text) == Answer::Yes;
}
inline Answer askWithCancel(const QString& caption, const QString& text) {
    return show(Kind::QuestionWithCancel, caption, text);
}

// "Chyba " + unit + "-" + number
KVUI_EXPORT QString errorCaption(const QString& unit, int number);

} // namespace messages

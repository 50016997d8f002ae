/*
 * Routes every message through show(). It passes the message to the installed handler when there
 * is one; otherwise it builds an application-modal QMessageBox, shows it through modalwindow::exec
 * and maps the pressed button to an Answer.
 */
#include "messages.h"

#include "modalwindow.h"

#include <QApplication>
#include <QMessageBox>

namespace messages {

namespace {

Handler& handler() {
    static Handler current;
    return current;
}

// Only the two question kinds add buttons. The others keep the box's default single OK button,
// which the default branch below turns into Answer::Ok.
Answer showBox(const Message& message) {
    QMessageBox box;
    box.setWindowTitle(message.caption);
    box.setText(message.text);
    box.setWindowModality(Qt::ApplicationModal);
    switch (message.kind) {
    case Kind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Kind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Kind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Kind::Question:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Kind::QuestionWithCancel:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (modalwindow::exec(box)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

} // namespace

void setHandler(Handler next) {
    handler() = std::move(next);
}

Answer show(Kind kind, const QString& caption, const QString& text) {
    const Message message{kind, caption, text};
    if (handler())
        return handler()(message);
    return showBox(message);
}

// Example: unit "DB" and number 7 give "Chyba DB-7".
QString errorCaption(const QString& unit, int number) {
    return QStringLiteral("Chyba ") + unit + QLatin1Char('-') + QString::number(number);
}

} // namespace messages

/*
 * Guards the text of every QLineEdit in a widget application. A startup function installs an
 * application-wide event filter, and that filter gives each line edit with no validator of its own
 * an EntryValidator when the field is polished. The validator first turns control characters into
 * blanks while keeping the cursor in place. Unless the field echoes in a non-normal mode or
 * carries the any-character property, it then drops each character the code page rejects and
 * schedules a single error message naming the first one.
 */
#include "textguard.h"

#include "codepage.h"
#include "messages.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace textguard {

namespace {

const char* const anyCharacter = "kvAnyCharacter";

bool isControl(QChar c) {
    return c.category() == QChar::Other_Control;
}

} // namespace

void allowAnyCharacter(QLineEdit* field) {
    field->setProperty(anyCharacter, true);
}

// A run of control characters becomes one blank, and only between kept text: leading runs are
// dropped, trailing runs leave nothing, and no blank is added before a space. For example,
// "\tab\r\ncd\n" becomes "ab cd".
QString withoutControls(const QString& text) {
    // Most texts hold no control character and are kept as they are.
    if (!text.isEmpty() && std::none_of(text.cbegin(), text.cend(), isControl))
        return text;
    QString result;
    result.reserve(text.size());
    bool pendingBlank = false;
    for (const QChar c : text) {
        if (isControl(c)) {
            pendingBlank = !result.isEmpty();
            continue;
        }
        if (pendingBlank && c != QLatin1Char(' '))
            result.append(QLatin1Char(' '));
        pendingBlank = false;
        result.append(c);
    }
    return result;
}

QString refusalText(char32_t character) {
    return QStringLiteral("Znak \u201E%1\u201C (U+%2) nelze zadat! Program ukládá a tiskne texty ve znakové "
                          "sadě Windows-1250, ve které tento znak není.")
        .arg(QString::fromUcs4(&character, 1),
             QString::number(static_cast<uint>(character), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

QValidator::State EntryValidator::validate(QString& input, int& pos) const {
    if (std::any_of(input.cbegin(), input.cend(), isControl)) {
        // The cursor moves to the cleaned length of the text before it, clamped to the new text's
        // length.
        const int before = static_cast<int>(withoutControls(input.left(pos)).size());
        input = withoutControls(input);
        pos = std::min(before, static_cast<int>(input.size()));
    }
    const auto* field = qobject_cast<const QLineEdit*>(parent());
    if (field && (field->echoMode() != QLineEdit::Normal || field->property(anyCharacter).toBool()))
        return Acceptable;
    const char32_t refused = codepage::firstUnrepresentable(input);
    if (refused == 0)
        return Acceptable;
    // Left out of the text, and named once the field has taken the rest.
    QString kept;
    int keptPos = 0;
    const QList<uint> points = input.toUcs4();
    int at = 0;
    // The loop walks code points so that a surrogate pair is tested and kept as a whole. `at`
    // counts UTF-16 units to tell whether a piece began before the cursor, and `keptPos` counts
    // only the kept units before it.
    for (const uint point : points) {
        const char32_t c = point;
        const QString piece = QString::fromUcs4(&c, 1);
        const bool before = at < pos;
        at += static_cast<int>(piece.size());
        if (codepage::firstUnrepresentable(piece) != 0)
            continue;
        kept += piece;
        if (before)
            keptPos += static_cast<int>(piece.size());
    }
    input = kept;
    pos = keptPos;
    // Repeated validation before the event loop runs yields one message. It is deferred so the
    // field first takes the kept text, and it is tied to this validator, so it is dropped if the
    // validator is destroyed.
    if (!messagePending_) {
        messagePending_ = true;
        QTimer::singleShot(0, this, [this, refused] {
            messagePending_ = false;
            messages::error(QStringLiteral("Chyba"), refusalText(refused));
        });
    }
    return Acceptable;
}

} // namespace textguard

namespace {

// Sets the guard on every entry field of the application as it is polished.
class GuardInstaller : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            if (auto* field = qobject_cast<QLineEdit*>(watched); field && !field->validator())
                field->setValidator(new textguard::EntryValidator(field));
        }
        // The event always goes on to the field.
        return false;
    }
};

void installGuard() {
    // The filter is installed only when a QApplication exists.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        qApp->installEventFilter(new GuardInstaller(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installGuard)

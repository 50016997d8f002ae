#pragma once

#include "kvui_export.h"

#include <QString>
#include <QValidator>

class QLineEdit;

// What every entry field of the system takes: no control characters (a pasted
// line break or tab becomes a blank, or goes at either end of the text) and no
// character that the Windows-1250 code page of the outputs cannot hold; such a
// character is left out with a message naming it. Password fields take any
// character, since a password is never printed.
namespace textguard {

// A field whose text is never printed (a directory name) takes any character
// but control characters.
KVUI_EXPORT void allowAnyCharacter(QLineEdit* field);

// The text with control characters replaced.
KVUI_EXPORT QString withoutControls(const QString& text);

// The message for a character left out, naming it.
KVUI_EXPORT QString refusalText(char32_t character);

// The guard of one field; set on every plain entry field of the application
// when it is first shown, unless the field has a validator of its own.
class KVUI_EXPORT EntryValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;

private:
    mutable bool messagePending_ = false;
};

} // namespace textguard

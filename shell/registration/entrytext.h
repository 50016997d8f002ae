#pragma once

#include <QString>

// The clean-up rules applied to the registration form's texts when a field is left.
namespace entrytext {

// Trailing blanks removed; a text of blanks only becomes empty.
QString withoutTrailingBlanks(const QString& text);

// One blank right after the first comma is removed, then one right before it
// ("Jan , Ing." becomes "Jan,Ing.").
QString joinedAtComma(const QString& firstName);

// The municipality at the end of an address: digits, commas and backspace
// characters are removed from the end, then trailing blanks
// ("Velké Pavlovice 123" gives "Velké Pavlovice").
QString municipalityOf(const QString& address);

// The vintage the field holds after it is left: kept when it starts with four
// digits, else the wine year.
QString vintageAfterEntry(const QString& typed, int wineYear);

} // namespace entrytext

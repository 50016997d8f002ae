#pragma once

#include "kvui_export.h"

#include <QString>

#include <optional>

// The code that a bottle label carries and a hand scanner types: "KV" and the
// sample's code (Vzorek.Kod), which is unique within an exhibition. The
// letters keep a scanned code apart from typed points and from the windows'
// own keys, and stand at the same keys on Czech and English keyboards.
namespace samplecode {

inline const QString prefix = QStringLiteral("KV");

KVUI_EXPORT QString text(int code);
// The sample's code of a scanned or typed text ("KV123", "kv123"); the digits
// that a scanner types through a Czech keyboard ("+ěščřžýáíé") count as the
// digits of their keys. Nothing for any other text.
KVUI_EXPORT std::optional<int> parse(const QString& text);

// Tells that the text read finds no sample `where` ("v této výstavě"); the
// window stays as it was.
KVUI_EXPORT void reportNotFound(const QString& read, const QString& where);

} // namespace samplecode

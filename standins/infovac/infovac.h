#pragma once

// Version texts of the program's files and the About window. Texts are
// NUL-terminated UTF-8.

#include <QString>

#include <cstdint>

class QWidget;

#define KV_INFOVAC_API extern "C" __attribute__((visibility("default")))

// Fills `out` (at most outSize bytes, NUL included) with the version of the
// file (version = 1) or its build (version = 0); an empty text when the file
// does not exist. Every file of one build carries that build's version.
KV_INFOVAC_API void BinaryFileVersionShort(const char* path, uint8_t version, char* out, int32_t outSize);

// Shows the About window with the values passed and returns when it is closed.
// showVersion = 1 shows the executable's version, 0 its build.
KV_INFOVAC_API void DLLInfovac(QWidget* app, const char* maker, const char* author, const char* title,
                               const char* date, const char* web, const char* email, const char* executable,
                               uint8_t showVersion);

// The version text as a QString, for callers inside the program.
inline QString binaryFileVersionShort(const QString& path, bool version) {
    char text[64] = {};
    BinaryFileVersionShort(path.toUtf8().constData(), version ? 1 : 0, text, sizeof text);
    return QString::fromUtf8(text);
}

#pragma once

#include "kvoutput_export.h"

#include <QString>

#include <functional>

// Hands a saved page (or PDF) to the program the system associates with its
// type. Failures are not reported: the file stays where it was saved.
namespace viewer {

using Opener = std::function<void(const QString& path)>;
// An empty opener restores the system's viewer (QDesktopServices::openUrl).
KVOUTPUT_EXPORT void setOpener(Opener opener);
KVOUTPUT_EXPORT void open(const QString& path);

} // namespace viewer

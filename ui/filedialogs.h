#pragma once

#include "kvui_export.h"

#include <QString>

#include <functional>

class QWidget;

// Open and save dialogs. A test installs a handler that answers in place of
// the dialog (an empty path means the dialog was cancelled).
namespace filedialogs {

enum class Mode { Open, Save };

struct Request {
    Mode mode;
    QString caption;
    QString directory;
    QString filter;
    QString fileName; // preset in the name field; empty: none
};

using Handler = std::function<QString(const Request&)>;
KVUI_EXPORT void setHandler(Handler handler);

KVUI_EXPORT QString openFile(QWidget* parent, const QString& caption, const QString& directory,
                             const QString& filter, const QString& fileName = {});
KVUI_EXPORT QString saveFile(QWidget* parent, const QString& caption, const QString& directory,
                             const QString& filter);

} // namespace filedialogs

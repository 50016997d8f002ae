#include "filedialogs.h"

#include <QDir>
#include <QFileDialog>

namespace filedialogs {

namespace {
Handler& handler() {
    static Handler current;
    return current;
}
} // namespace

void setHandler(Handler next) {
    handler() = std::move(next);
}

QString openFile(QWidget* parent, const QString& caption, const QString& directory, const QString& filter,
                 const QString& fileName) {
    if (handler())
        return handler()({Mode::Open, caption, directory, filter, fileName});
    // A directory that ends with a file name opens with that file selected.
    return QFileDialog::getOpenFileName(
        parent, caption, fileName.isEmpty() ? directory : QDir(directory).filePath(fileName), filter);
}

QString saveFile(QWidget* parent, const QString& caption, const QString& directory, const QString& filter) {
    if (handler())
        return handler()({Mode::Save, caption, directory, filter, {}});
    // The callers ask their own question before replacing a file.
    return QFileDialog::getSaveFileName(parent, caption, directory, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

} // namespace filedialogs

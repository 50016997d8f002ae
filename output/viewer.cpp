/*
 * Opens a saved file through an installable opener kept in a function-local static, falling back
 * to the desktop's default handler when none is set.
 */
#include "viewer.h"

#include <QDesktopServices>
#include <QUrl>

namespace viewer {

namespace {
Opener& installed() {
    static Opener opener;
    return opener;
}
} // namespace

void setOpener(Opener opener) {
    installed() = std::move(opener);
}

void open(const QString& path) {
    if (installed()) {
        installed()(path);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace viewer

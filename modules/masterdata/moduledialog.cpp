#include "moduledialog.h"

#include "dialogkeys.h"
#include "windowfit.h"

#include <QScreen>
#include <QTimer>

namespace moduledialog {

void centre(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace moduledialog

FixedModuleDialog::FixedModuleDialog(QWidget* owner, int clientWidth, int clientHeight)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
    windowfit::fixOnShow(this, QSize(clientWidth, clientHeight));
    dialogkeys::closeOnlyThroughButtons(this);
}

void FixedModuleDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    moduledialog::centre(this);
    if (shown_)
        return;
    shown_ = true;
    if (!windowShown())
        QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
}

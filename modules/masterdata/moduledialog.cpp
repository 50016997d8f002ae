/*
 * Centres windows on their screen and gives the master-data module window its fixed size, modality
 * and a start check that runs once. The constructor fixes the size. The first showEvent asks
 * windowShown whether the window can work, and then either queues its rejection or refits and
 * centres it.
 */
#include "moduledialog.h"

#include "dialogkeys.h"
#include "windowfit.h"

#include <QScreen>
#include <QTimer>

namespace moduledialog {

void centre(QWidget* window) {
    const QScreen* screen = window->screen();
    // A window that is not on any screen is left where it is.
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace moduledialog

FixedModuleDialog::FixedModuleDialog(QWidget* owner, int clientWidth, int clientHeight)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      drawn_(clientWidth, clientHeight) {
    setModal(true);
    setFixedSize(drawn_);
    dialogkeys::closeOnlyThroughButtons(this);
}

void FixedModuleDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const bool first = !shown_;
    shown_ = true;
    if (first && !windowShown()) {
        // The zero timer queues the rejection, so done runs after the show has finished and the
        // exec loop is running.
        QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
        return;
    }
    // Sized once the window has filled its lists, which may need more than the drawn size.
    windowfit::fix(this, drawn_);
    moduledialog::centre(this);
}

#include "modalwindow.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace modalwindow {

int exec(QDialog& dialog) {
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> control = QApplication::focusWidget();
    const int result = dialog.exec();
    if (!window || !window->isVisible())
        return result;
    if (!window->isActiveWindow())
        window->activateWindow();
    // A control that the window gave the focus to meanwhile keeps it.
    QWidget* focus = window->focusWidget() ? window->focusWidget() : control.data();
    if (focus && QApplication::focusWidget() != focus)
        focus->setFocus(Qt::OtherFocusReason);
    return result;
}

} // namespace modalwindow

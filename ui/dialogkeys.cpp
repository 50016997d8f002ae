#include "dialogkeys.h"

#include <QDialog>
#include <QKeyEvent>

namespace {

// Takes the Escape that no control of the dialog used before the dialog
// would reject itself with it.
class EscapeSwallower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace dialogkeys {

void closeOnlyThroughButtons(QDialog* dialog) {
    dialog->installEventFilter(new EscapeSwallower(dialog));
}

} // namespace dialogkeys

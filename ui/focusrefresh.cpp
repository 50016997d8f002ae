#include "focusrefresh.h"

#include "tablefile.h"

#include <QEvent>
#include <QWidget>

namespace focusrefresh {

namespace {

class ActivationWatcher : public QObject {
public:
    ActivationWatcher(QWidget* window, std::function<void()> refresh)
        : QObject(window), refresh_(std::move(refresh)) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // The first activation follows the window's own load: nothing to read
        // again yet. A progress window or message of the refresh itself
        // takes the focus and gives it back: that return reads nothing again.
        if (refreshing_)
            return false;
        if (event->type() == QEvent::WindowDeactivate) {
            left_ = true;
        } else if (event->type() == QEvent::WindowActivate && left_) {
            refreshing_ = true;
            refresh_();
            refreshing_ = false;
            left_ = false;
        }
        return false;
    }

private:
    std::function<void()> refresh_;
    bool left_ = false;
    bool refreshing_ = false;
};

} // namespace

void install(QWidget* window, const TableFile& table, std::function<void()> refresh) {
    if (table.isServer())
        new ActivationWatcher(window, std::move(refresh));
}

} // namespace focusrefresh

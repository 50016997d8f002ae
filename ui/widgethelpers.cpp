/*
 * Holds small widget helpers. One is a watcher, owned by its widget, that runs a callback on every
 * Show event, another pumps pending events, and a third fills a list box from fixed-width text.
 */
#include "widgethelpers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>

namespace widgets {

namespace {

class ShowWatcher : public QObject {
public:
    // Parented to the widget, so the watcher is destroyed together with it.
    ShowWatcher(QWidget* widget, std::function<void()> action) : QObject(widget), action_(std::move(action)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            action_();
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void onEveryShow(QWidget* widget, std::function<void()> action) {
    new ShowWatcher(widget, std::move(action));
}

void pumpEvents() {
    QCoreApplication::processEvents();
}

void fillListBox(QListWidget* list, const QString& text, int width) {
    if (text.isEmpty()) {
        list->setEnabled(false);
        return;
    }
    list->clear();
    // Each step skips one separator after an item. With width 3, "abc,def" gives "abc" and "def".
    for (qsizetype at = 0; at < text.size(); at += width + 1)
        list->addItem(text.mid(at, width));
    list->setEnabled(true);
}

} // namespace widgets

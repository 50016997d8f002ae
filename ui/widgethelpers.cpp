#include "widgethelpers.h"

#include <QCoreApplication>
#include <QListWidget>

namespace widgets {

void pumpEvents() {
    QCoreApplication::processEvents();
}

void fillListBox(QListWidget* list, const QString& text, int width) {
    if (text.isEmpty()) {
        list->setEnabled(false);
        return;
    }
    list->clear();
    for (qsizetype at = 0; at < text.size(); at += width + 1)
        list->addItem(text.mid(at, width));
    list->setEnabled(true);
}

} // namespace widgets

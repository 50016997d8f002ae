#include "taborder.h"

#include <QGridLayout>
#include <QLayout>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

namespace taborder {

namespace {

// The items of a grid row by row; of any other layout in its own order.
QList<QLayoutItem*> itemsInReadingOrder(QLayout* layout) {
    QList<QLayoutItem*> items;
    for (int index = 0; index < layout->count(); ++index)
        items.append(layout->itemAt(index));
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        const auto cell = [grid](QLayoutItem* item) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(grid->indexOf(item), &row, &column, &rows, &columns);
            return std::pair{row, column};
        };
        std::stable_sort(items.begin(), items.end(),
                         [&cell](QLayoutItem* a, QLayoutItem* b) { return cell(a) < cell(b); });
    }
    return items;
}

void collect(QLayout* layout, QList<QWidget*>& controls) {
    if (QWidget* menu = layout->menuBar(); menu && (menu->focusPolicy() & Qt::TabFocus))
        controls.append(menu);
    for (QLayoutItem* item : itemsInReadingOrder(layout)) {
        if (QLayout* inner = item->layout()) {
            collect(inner, controls);
        } else if (QWidget* widget = item->widget()) {
            if (auto* pages = qobject_cast<QTabWidget*>(widget)) {
                // Its tabs, then the controls of each page; Tab skips the hidden
                // pages. The tab bar stands for the pages: ordering the page
                // widget itself would move everything on its pages with it.
                controls.append(pages->focusProxy() ? pages->focusProxy() : pages);
                for (int page = 0; page < pages->count(); ++page) {
                    if (QLayout* pageLayout = pages->widget(page)->layout())
                        collect(pageLayout, controls);
                }
            } else if (widget->layout()) {
                collect(widget->layout(), controls);
            } else if (widget->focusPolicy() & Qt::TabFocus) {
                controls.append(widget);
            }
        }
    }
}

} // namespace

QList<QWidget*> followLayout(QWidget* window) {
    QList<QWidget*> controls;
    if (window->layout())
        collect(window->layout(), controls);
    for (qsizetype at = 1; at < controls.size(); ++at)
        QWidget::setTabOrder(controls.at(at - 1), controls.at(at));
    return controls;
}

} // namespace taborder

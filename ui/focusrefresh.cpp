#include "focusrefresh.h"

#include "sortedtablemodel.h"
#include "tablefile.h"

#include <QAbstractItemView>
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

void reselect(QAbstractItemView* grid, SortedTableModel* model, const QString& keyField) {
    const QModelIndex current = grid->currentIndex();
    const int column = current.isValid() ? current.column() : 0;
    const QVariant key = current.isValid() ? model->value(current.row(), keyField) : QVariant();
    if (!model->selectAll())
        return;
    int row = key.isValid() ? model->findRow(keyField, key) : -1;
    if (row < 0 && current.isValid())
        row = std::min(current.row(), model->rowCount() - 1);
    if (row >= 0) {
        grid->setCurrentIndex(model->index(row, column));
        grid->scrollTo(grid->currentIndex());
    }
}

} // namespace focusrefresh

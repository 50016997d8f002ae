#include "windowfit.h"
#include "widgethelpers.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace windowfit {

namespace {

// Before a window is shown its frame is unknown; a title bar of two lines of
// the window's font and thin borders are assumed, as most desktops draw them.
QMargins frameMargins(const QWidget* window) {
    if (const QWindow* handle = window->windowHandle(); handle && handle->isVisible())
        return handle->frameMargins();
    const int border = window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
    const int title =
        std::max(window->style()->pixelMetric(QStyle::PM_TitleBarHeight), 2 * window->fontMetrics().height());
    return {border, title + border, border, border};
}

QSize contentsMinimum(QWidget* window) {
    // A hidden window's groups do not relayout when a text in them changes, so
    // every cached size is dropped and measured again.
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QLayout* inner = (*child)->layout()) {
            inner->invalidate();
            (*child)->updateGeometry();
        }
    }
    QLayout* layout = window->layout();
    if (!layout)
        return window->minimumSizeHint().expandedTo(QSize(0, 0));
    layout->invalidate();
    layout->activate();
    return layout->totalMinimumSize();
}

} // namespace

QSize availableClientSize(const QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QApplication::primaryScreen();
    const QMargins frame = frameMargins(window);
    return screen->availableGeometry().size().shrunkBy(frame);
}

QSize fittedSize(QWidget* window, QSize drawn) {
    // Laying a window out can change what its parts ask for (a size that
    // follows a grid's columns), so it is measured until the answer holds.
    QSize minimum = contentsMinimum(window);
    for (int round = 0; round < 3; ++round) {
        const QSize again = contentsMinimum(window);
        if (again == minimum)
            break;
        minimum = again;
    }
    QSize size = drawn.expandedTo(minimum);
    // Wrapped texts need the more height the narrower they are.
    if (const QLayout* layout = window->layout(); layout && layout->hasHeightForWidth())
        size.setHeight(std::max(size.height(), layout->totalMinimumHeightForWidth(size.width())));
    return size.boundedTo(availableClientSize(window));
}

void fix(QWidget* window, QSize drawn) {
    // Released first, so that the layout reports its own minimum, not the old fixed size.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->setFixedSize(fittedSize(window, drawn));
}

void fixOnShow(QWidget* window, QSize drawn) {
    window->setFixedSize(drawn);
    widgets::onEveryShow(window, [window, drawn] { fix(window, drawn); });
}

void open(QWidget* window, QSize drawn) {
    window->setMinimumSize(0, 0);
    const QSize fitted = fittedSize(window, drawn);
    window->setMinimumSize(contentsMinimum(window).boundedTo(availableClientSize(window)));
    window->resize(fitted);
}

} // namespace windowfit

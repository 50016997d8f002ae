#include "windowfit.h"

#include <QApplication>
#include <QEvent>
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
    const int title = std::max(window->style()->pixelMetric(QStyle::PM_TitleBarHeight),
                               2 * window->fontMetrics().height());
    return {border, title + border, border, border};
}

QSize contentsMinimum(QWidget* window) {
    QLayout* layout = window->layout();
    if (!layout)
        return window->minimumSizeHint().expandedTo(QSize(0, 0));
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
    return drawn.expandedTo(contentsMinimum(window)).boundedTo(availableClientSize(window));
}

void fix(QWidget* window, QSize drawn) {
    // Released first, so that the layout reports its own minimum, not the old fixed size.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->setFixedSize(fittedSize(window, drawn));
}

namespace {

class RefitOnShow : public QObject {
public:
    RefitOnShow(QWidget* window, QSize drawn) : QObject(window), drawn_(drawn) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            fix(static_cast<QWidget*>(watched), drawn_);
        return false;
    }

private:
    QSize drawn_;
};

} // namespace

void fixOnShow(QWidget* window, QSize drawn) {
    window->setFixedSize(drawn);
    new RefitOnShow(window, drawn);
}

void open(QWidget* window, QSize drawn) {
    window->setMinimumSize(0, 0);
    const QSize fitted = fittedSize(window, drawn);
    window->setMinimumSize(contentsMinimum(window).boundedTo(availableClientSize(window)));
    window->resize(fitted);
}

} // namespace windowfit

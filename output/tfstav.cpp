/*
 * Builds the progress dialog in one of two forms and limits how often it repaints. The main form
 * places the gauge in a sunken yellow panel on a navy window. The module form uses the palette's
 * button and highlight colours with no border. programWindow() keeps one lazily created
 * main-program window, deleted when the application quits. setPosition() updates the gauge and
 * pumps pending events only when the percentage changed and the throttle allows it. showEvent()
 * resets the main form's gauge, then resizes and centres the window on its screen.
 */
#include "tfstav.h"

#include "piegauge.h"
#include "widgethelpers.h"

#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace {
const QColor navy(0, 0, 128);
const QColor yellow(255, 255, 0);

// Setting the palette alone does not paint the background; autoFillBackground makes the widget
// fill itself with the Window colour.
void paintBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
} // namespace

TFStav::TFStav(Form form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), form_(form),
      gauge_(new PieGauge) {
    setObjectName(QStringLiteral("FStav"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    gauge_->setMinimumSize(140, 140);

    if (form_ == Form::MainProgram) {
        setWindowTitle(QStringLiteral("Stav akce"));
        paintBackground(this, navy);
        auto* panel = new QFrame;
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(2);
        paintBackground(panel, yellow);
        auto* panelLayout = new QVBoxLayout(panel);
        gauge_->setObjectName(QStringLiteral("GStav"));
        gauge_->setColors(navy, yellow);
        QFont large = gauge_->font();
        large.setPointSize(20);
        large.setBold(true);
        gauge_->setFont(large);
        gauge_->setMaximum(100);
        panelLayout->addWidget(gauge_);
        layout->addWidget(panel);
    } else {
        gauge_->setObjectName(QStringLiteral("PBStav"));
        gauge_->setColors(palette().color(QPalette::Button), palette().color(QPalette::Highlight));
        gauge_->setBorder(false);
        layout->addWidget(gauge_);
    }
}

TFStav* TFStav::programWindow() {
    // The QPointer turns null if the window is deleted, so a later call creates a fresh one.
    static QPointer<TFStav> window;
    if (!window) {
        window = new TFStav(Form::MainProgram);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { delete window; });
    }
    return window;
}

void TFStav::setMaximum(int maximum) {
    gauge_->setMaximum(maximum);
}

void TFStav::setPosition(int position) {
    const int before = gauge_->percent();
    gauge_->setValue(position);
    // A repaint costs a good part of a millisecond, and a quick step changes
    // the percentage far more often than an eye can follow: the events go
    // through at the start, at the end and otherwise at most every 40 ms.
    const int percent = gauge_->percent();
    // shown is true at position 0, at 100 %, before the first pump, and once 40 ms or more have
    // passed since the last pump.
    const bool shown = position == 0 || percent == 100 || !sincePump_.isValid() || sincePump_.hasExpired(40);
    // Position 0 pumps even with an unchanged percentage, so a reset gauge is repainted at once.
    if ((percent != before || position == 0) && shown) {
        widgets::pumpEvents();
        sincePump_.start();
    }
}

void TFStav::step() {
    setPosition(position() + 1);
}

int TFStav::position() const {
    return gauge_->value();
}

void TFStav::showEvent(QShowEvent* event) {
    // Only the main form resets on show, because that single window is reused for every action of
    // the run.
    if (form_ == Form::MainProgram)
        gauge_->setValue(0);
    adjustSize();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

/*
 * Shows one progress window per computation, created by the first phase and reused by later ones
 * until end removes it. Calls to setPosition are at least 50 milliseconds apart; steps in between
 * only set the gauge value.
 */
#include "progress.h"

#include "piegauge.h"
#include "tfstav.h"

namespace statovac {

Progress::Progress(QWidget* owner) : owner_(owner) {}

Progress::~Progress() = default;

void Progress::begin(const QString& caption, int steps) {
    if (!window_)
        window_ = std::make_unique<TFStav>(TFStav::Form::Module, owner_);
    position_ = 0;
    window_->setWindowTitle(caption);
    // A phase of 0 steps still gets a maximum of 1.
    window_->setMaximum(std::max(steps, 1));
    window_->show();
    window_->setPosition(0);
    sincePaint_.start();
}

void Progress::step() {
    if (!window_)
        return;
    ++position_;
    constexpr int paintInterval = 50; // milliseconds
    if (sincePaint_.elapsed() < paintInterval) {
        window_->gauge()->setValue(position_);
        return;
    }
    window_->setPosition(position_);
    sincePaint_.restart();
}

void Progress::end() {
    window_.reset();
}

ProgressSink Progress::sink() {
    // Both functions capture this, so the Progress must outlive the sink.
    return {[this](const QString& caption, int steps) { begin(caption, steps); }, [this] { step(); }};
}

} // namespace statovac

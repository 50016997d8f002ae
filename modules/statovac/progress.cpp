#include "progress.h"

#include "piegauge.h"
#include "tfstav.h"

namespace statovac {

Progress::Progress(QWidget* owner) : owner_(owner) {}

Progress::~Progress() = default;

void Progress::begin(const QString& caption, int steps) {
    if (!window_)
        window_ = std::make_unique<TFStav>(TFStav::Form::Module, owner_);
    steps_ = steps;
    position_ = 0;
    shownPercent_ = 0;
    window_->setWindowTitle(caption);
    window_->setMaximum(std::max(steps, 1));
    window_->show();
    window_->setPosition(0);
}

void Progress::step() {
    if (!window_)
        return;
    ++position_;
    const int percent = steps_ > 0 ? static_cast<int>(qint64(position_) * 100 / steps_) : 100;
    if (percent == shownPercent_) {
        window_->gauge()->setValue(position_);
        return;
    }
    shownPercent_ = percent;
    window_->setPosition(position_);
}

ProgressSink Progress::sink() {
    return {[this](const QString& caption, int steps) { begin(caption, steps); }, [this] { step(); }};
}

} // namespace statovac

/*
 * Shows progress in a TFStav window created on the first start and reused by later starts. finish
 * deletes it, after which the QPointer is null and step does nothing.
 */
#include "stavprogress.h"

#include "tfstav.h"

StavProgress::~StavProgress() {
    finish();
}

void StavProgress::start(const QString& title, int range) {
    if (!window_) {
        window_ = new TFStav(TFStav::Form::Module, owner_);
        window_->setWindowModality(Qt::ApplicationModal);
    }
    // A range of at least 1 keeps the division in step defined.
    range_ = std::max(range, 1);
    position_ = 0;
    shownPercent_ = 0;
    window_->setWindowTitle(title);
    window_->setMaximum(range_);
    window_->show();
    window_->setPosition(0);
}

void StavProgress::step() {
    if (!window_)
        return;
    position_ = std::min(position_ + 1, range_);
    // With a range of 2000, the window repaints only every 20th step.
    const int percent = int(qint64(position_) * 100 / range_);
    if (percent != shownPercent_) {
        shownPercent_ = percent;
        window_->setPosition(position_);
    }
}

void StavProgress::finish() {
    delete window_;
}

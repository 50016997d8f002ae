#pragma once

#include <cmath>
#include <functional>

// Reports the share of work done, in whole percent, to a progress callback,
// only when the shown percentage changes, so that long loops stay cheap.
class ProgressSteps {
public:
    using Progress = std::function<void(int percent)>;

    explicit ProgressSteps(Progress progress) : progress_(std::move(progress)) {}

    void show(int percent) {
        if (progress_ && percent != last_) {
            last_ = percent;
            progress_(percent);
        }
    }
    // done × 100 ÷ total to the nearest integer.
    void showShare(long long done, long long total) {
        show(total > 0 ? static_cast<int>(std::lround(static_cast<double>(done) * 100.0 / total)) : 100);
    }

private:
    Progress progress_;
    int last_ = -1;
};

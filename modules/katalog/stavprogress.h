#pragma once

#include "progress.h"

#include <QPointer>

class QWidget;
class TFStav;

// Progress shown in the module's progress window. The gauge is repainted
// only when its percentage changes, so that a long walk is not slowed down by
// thousands of repaints; the window blocks input to the other windows while
// it is shown.
class StavProgress final : public Progress {
public:
    explicit StavProgress(QWidget* owner) : owner_(owner) {}
    ~StavProgress() override;

    void start(const QString& title, int range) override;
    void step() override;
    void finish() override;

private:
    QWidget* owner_;
    QPointer<TFStav> window_;
    int range_ = 0;
    int position_ = 0;
    int shownPercent_ = 0;
};

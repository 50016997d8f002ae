#pragma once

#include "generalstatistics.h"

#include <QElapsedTimer>

#include <memory>

class QWidget;
class TFStav;

namespace statovac {

// The progress window of the module for a computation in phases. The gauge
// advances by one per unit; pending events are let through (and the gauge
// repainted) a few times a second, so that thousands of steps cost nothing.
class Progress {
public:
    explicit Progress(QWidget* owner);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void begin(const QString& caption, int steps);
    void step();
    // Removes the window, before a message; the next phase shows a new one.
    void end();
    ProgressSink sink();

private:
    QWidget* owner_;
    std::unique_ptr<TFStav> window_;
    int position_ = 0;
    QElapsedTimer sincePaint_;
};

} // namespace statovac

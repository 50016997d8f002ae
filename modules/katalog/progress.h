#pragma once

#include <QString>

// Progress of a long step of the catalogue: a title, a range and one step per
// unit of work. The window shows it in the progress window; a benchmark or a
// test may pass the silent one.
class Progress {
public:
    virtual ~Progress() = default;
    // Starts (or retitles) the display with a new range, at position 0.
    virtual void start(const QString& title, int range) = 0;
    virtual void step() = 0;
    virtual void finish() = 0;
};

class SilentProgress final : public Progress {
public:
    void start(const QString&, int) override {}
    void step() override {}
    void finish() override {}
};

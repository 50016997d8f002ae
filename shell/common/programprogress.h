#pragma once

#include <QString>

#include <functional>

// The main program's progress window for one piece of work: shown with the
// work's caption (the gauge back at 0) while the object lives, hidden after.
class ProgramProgress {
public:
    explicit ProgramProgress(const QString& caption);
    ~ProgramProgress();
    ProgramProgress(const ProgramProgress&) = delete;
    ProgramProgress& operator=(const ProgramProgress&) = delete;

    // Shows the percentage and lets the window repaint.
    void show(int percent);
    // The same as a callback for the plain classes that do the work.
    std::function<void(int)> callback();

    // Runs work(callback) under the window and returns its result once the
    // window is hidden again, so that a message about it never stands under
    // the window.
    template <class Work> static auto run(const QString& caption, Work work) {
        ProgramProgress progress(caption);
        return work(progress.callback());
    }
};

#pragma once

#include "kvoutput_export.h"

#include <QString>

// What the print server itself says about a queue and a job. Qt hands the
// page to the server and never tells whether it was taken, so a print is
// checked here: the queue before it (accepting jobs, not stopped) and the
// job after it (created, not stopped, cancelled or aborted).
class KVOUTPUT_EXPORT PrintJobCheck {
public:
    explicit PrintJobCheck(const QString& queue);

    // Why the queue will not take a job now; empty when it will. Remembers
    // the queue's newest job so that the job of this print can be found.
    QString queueRefusal();
    // Why the job titled `title`, submitted since queueRefusal(), will not
    // print; empty when the server holds it. Call it straight after the
    // submission: the submission's own status is read first.
    QString jobRefusal(const QString& title);

private:
    QString queue_;
    int newestJob_ = 0;
};

#pragma once

#include "kvoutput_export.h"
#include "reportlines.h"

#include <QFont>
#include <QPainter>
#include <QString>

class QFontMetrics;
class QPrinter;

// The printer as a text device: lines are written one after the other from
// the top left corner of the printable area, each in its own style. A TAB
// moves to the next stop (every eight average character widths), text that
// would pass the right edge continues on a new line, a line is as high as its
// text plus two dots, and a new page begins when the writing position passes
// the printable height less two line heights.
class KVOUTPUT_EXPORT TextPrinter {
public:
    // fontResolution: the value the window shows in LPPI.
    TextPrinter(QPrinter* printer, int fontResolution);
    ~TextPrinter();
    TextPrinter(const TextPrinter&) = delete;
    TextPrinter& operator=(const TextPrinter&) = delete;

    // Starts the print job; false when the printer cannot be started.
    bool begin();
    void line(const QString& text, report::Style style);
    // Ends the job; false when the printer reported an error.
    bool end();

    int pageCount() const { return pages_; }

private:
    void newLine(int lineHeight);
    qsizetype fittingLength(const QFontMetrics& metrics, const QString& text) const;
    void startPageIfDue();

    QPrinter* printer_;
    int fontResolution_;
    QPainter painter_;
    int width_ = 0;
    int height_ = 0;
    int x_ = 0;
    int y_ = 0;
    int pages_ = 0;
    bool pageBreakDue_ = false;
};

/*
 * Writes listings and per-table sheets to the chosen destination. DocumentWriter handles one
 * document: open() writes the title and head lines, lines() appends data lines and close()
 * finishes it. Calls must come in that order, since open() sets only one of the file or the page.
 * writeListing drives one writer through every step of a Listing. writeSheets makes one writer per
 * sheet and announces the saved files once at the end. Both tick a Progress window per step and
 * destroy it before the closing message.
 */
#include "listingoutput.h"

#include "piegauge.h"
#include "reportmessages.h"
#include "tablesheets.h"
#include "tfstav.h"
#include "widgethelpers.h"

namespace listovac {

namespace {

QString containerOpening(ReportPage::Container container) {
    return container == ReportPage::Container::DefinitionList ? QStringLiteral("<dl>")
                                                              : ReportPage::tableOpening();
}

QString containerClosing(ReportPage::Container container) {
    return container == ReportPage::Container::DefinitionList ? QStringLiteral("</dl>")
                                                              : QStringLiteral("</table>");
}

} // namespace

DocumentWriter::DocumentWriter(const OutputTarget& target, const Document& document)
    : target_(target), document_(document) {}

bool DocumentWriter::open() {
    const DocumentHead& head = document_.head;
    if (target_.destination == report::Destination::File) {
        // A text file in textsDir headed by the program line, followed by the tab-indented title
        // and the textHead lines.
        file_.emplace(target_.textsDir, document_.fileName, target_.programLine);
        if (!file_->open() || !file_->line(QLatin1Char('\t') + head.title))
            return false;
        return lines(head.textHead);
    }
    if (head.pageNote.isEmpty()) {
        // Without a note, the page itself opens the container after the title.
        page_.emplace(target_.programLine, head.title, head.container);
    } else {
        // The note stands between the rule and the container, so the
        // container is opened and closed here.
        page_.emplace(target_.programLine, head.title, ReportPage::Container::None);
        page_->line(QStringLiteral("<hr>"));
        page_->line(head.pageNote);
        page_->line(containerOpening(head.container));
    }
    // pageHeadings follow the container opening in both cases.
    return lines(head.pageHeadings);
}

// Page lines are only collected and report success. Text lines stop at the first write that fails.
// After the loop the file's ok() decides the result, so an empty list still reports the file's
// state.
bool DocumentWriter::lines(const QStringList& lines) {
    if (page_) {
        for (const QString& line : lines)
            page_->line(line);
        return true;
    }
    for (const QString& line : lines) {
        if (!file_->line(line))
            return false;
    }
    return file_->ok();
}

// Depends on a successful open(), since only the member it set is used. The page closes here only
// a container that open() opened itself because of a note.
bool DocumentWriter::close(bool announce) {
    if (file_)
        return announce ? file_->close() : file_->closeQuietly();
    if (!document_.head.pageNote.isEmpty())
        page_->line(containerClosing(document_.head.container));
    return page_->save(target_.textsDir, document_.pageName);
}

Progress::Progress(QWidget* owner, const QString& caption, int steps) {
    // An empty caption leaves window_ null, and step() then does nothing.
    if (caption.isEmpty())
        return;
    window_ = std::make_unique<TFStav>(TFStav::Form::Module, owner);
    window_->setWindowTitle(caption);
    window_->setMaximum(steps);
    window_->setPosition(0);
    window_->show();
}

Progress::~Progress() = default;

// Painting the gauge costs more than a step of most outputs, so pending
// events are let through whenever the percentage shown changes.
void Progress::step() {
    if (!window_)
        return;
    PieGauge* gauge = window_->gauge();
    const int shown = gauge->percent();
    gauge->setValue(gauge->value() + 1);
    if (gauge->percent() != shown)
        widgets::pumpEvents();
}

bool writeListing(const OutputTarget& target, const Listing& listing) {
    // Kept in a local for the writer's lifetime, because DocumentWriter stores only references to
    // the target and the document.
    const Document document = listing.document();
    DocumentWriter writer(target, document);
    if (!writer.open())
        return false;
    {
        // Gone before the closing message.
        Progress progress(target.owner, listing.progressCaption(), listing.stepCount());
        for (int step = 0; step < listing.stepCount(); ++step) {
            progress.step();
            // A failed write returns without close(); the scope still destroys the progress
            // window.
            if (!writer.lines(listing.lines(step, target.destination)))
                return false;
        }
    }
    return writer.close();
}

bool writeSheets(const OutputTarget& target, const TableSheets& sheets) {
    {
        // Gone before the closing message.
        Progress progress(target.owner, sheets.progressCaption(), sheets.stepCount());
        for (int step = 0; step < sheets.stepCount(); ++step) {
            progress.step();
            // A local per sheet for the same reason. close(false) keeps each text file silent, so
            // that the one message after the loop covers them all.
            const Document document = sheets.document(step);
            DocumentWriter writer(target, document);
            if (!writer.open() || !writer.lines(sheets.lines(step, target.destination)) ||
                !writer.close(false))
                return false;
        }
    }
    // Pages get no message; text files are named once by their pattern.
    if (target.destination == report::Destination::File)
        report::announceSavedFiles(target.textsDir, sheets.filePattern());
    return true;
}

} // namespace listovac

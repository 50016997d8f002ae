#pragma once

#include "listing.h"
#include "reportfile.h"

#include <memory>
#include <optional>

class QWidget;
class TFStav;

namespace listovac {

class TableSheets;

// Where the outputs of the open window go.
struct OutputTarget {
    report::Destination destination = report::Destination::Printer;
    QString textsDir;    // ends with a separator
    QString programLine; // without a TAB
    QWidget* owner = nullptr;
};

// One document in the chosen destination: a page saved and opened, or a text
// file. Writing stops at the first failure, which the channel has shown.
class DocumentWriter {
public:
    DocumentWriter(const OutputTarget& target, const Document& document);

    bool open();
    bool lines(const QStringList& lines);
    // A text file announces itself unless `announce` is false; a page is
    // saved and opened without a message.
    bool close(bool announce = true);

private:
    const OutputTarget& target_;
    const Document& document_;
    std::optional<ReportFile> file_;
    std::optional<ReportPage> page_;
};

// The progress window of a module output, one step per table, crate or
// variety; none when the caption is empty.
class Progress {
public:
    Progress(QWidget* owner, const QString& caption, int steps);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    void step();

private:
    std::unique_ptr<TFStav> window_;
};

// Writes an output of one document; false when writing failed.
bool writeListing(const OutputTarget& target, const Listing& listing);

// Writes one sheet per table; with a file destination a single message names
// the pattern after the last table.
bool writeSheets(const OutputTarget& target, const TableSheets& sheets);

} // namespace listovac

/*
 * Collects lines in block_ and writes them to the unbuffered file after the head, whenever the
 * block reaches 64 KiB, and at finish(). The first failure sets ok_ to false, shows the error and
 * closes the file. After that, line() and finish() return false without writing.
 */
#include "reportfile.h"

#include "paths.h"
#include "reportmessages.h"
#include "textwriter.h"

namespace {
constexpr qsizetype blockBytes = 64 * 1024;
} // namespace

ReportFile::ReportFile(const QString& textsDir, const QString& fileName, const QString& programLine,
                       Head head)
    : textsDir_(textsDir), fileName_(fileName), programLine_(programLine), head_(head),
      path_(paths::resolve(textsDir, fileName)), file_(path_) {}

// The ok_ test keeps a failed file from being written again.
ReportFile::~ReportFile() {
    // A listing left without close() keeps every line it wrote.
    if (ok_ && file_.isOpen())
        file_.write(block_);
    file_.close();
}

bool ReportFile::open() {
    // Unbuffered: the blocks are this class's own buffer.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        fail(true);
        return false;
    }
    switch (head_) {
    case Head::Tabbed:
        // The head is written out at once, so a file that takes nothing fails here rather than at
        // the first full block.
        return line(QLatin1Char('\t') + programLine_) && line() && writeBlock();
    case Head::Plain:
        return line(programLine_) && line() && writeBlock();
    }
    return true;
}

bool ReportFile::line(const QString& text) {
    if (!ok_)
        return false;
    textfile::appendLine(block_, text);
    // Lines pile up until the block holds at least 64 KiB; for example, a line taking it from
    // 65530 to 65540 bytes triggers a write.
    return block_.size() < blockBytes || writeBlock();
}

bool ReportFile::writeBlock() {
    // A short write counts as a failure, the same as an error.
    if (file_.write(block_) != block_.size()) {
        fail(false);
        return false;
    }
    block_.resize(0);
    return true;
}

bool ReportFile::finish() {
    if (!ok_ || !writeBlock())
        return false;
    if (!file_.flush()) {
        fail(false);
        return false;
    }
    file_.close();
    return true;
}

bool ReportFile::close(const QString& shownName) {
    if (!finish())
        return false;
    report::announceSavedFile(textsDir_ + (shownName.isEmpty() ? fileName_ : shownName));
    return true;
}

bool ReportFile::closeQuietly() {
    return finish();
}

void ReportFile::fail(bool creating) {
    ok_ = false;
    // The error text is read before close(), which could replace it.
    const QString error = file_.errorString();
    file_.close();
    if (creating)
        report::reportCreateError(path_, error);
    else
        report::reportWriteError(path_, error);
}

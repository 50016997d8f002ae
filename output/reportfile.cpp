#include "reportfile.h"

#include "paths.h"
#include "reportmessages.h"
#include "textwriter.h"

ReportFile::ReportFile(const QString& textsDir, const QString& fileName, const QString& programLine,
                       Head head)
    : textsDir_(textsDir), fileName_(fileName), programLine_(programLine), head_(head),
      path_(paths::resolve(textsDir, fileName)), file_(path_) {}

ReportFile::~ReportFile() {
    file_.close();
}

bool ReportFile::open() {
    // Unbuffered, so that a full disk shows at the line that failed.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        fail(true);
        return false;
    }
    switch (head_) {
    case Head::Tabbed:
        return line(QLatin1Char('\t') + programLine_) && line();
    case Head::Plain:
        return line(programLine_) && line();
    }
    return true;
}

bool ReportFile::line(const QString& text) {
    if (!ok_)
        return false;
    TextWriter writer(&file_);
    writer.line(text);
    if (!writer.ok())
        fail(false);
    return ok_;
}

bool ReportFile::finish() {
    if (!ok_)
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
    const QString error = file_.errorString();
    file_.close();
    if (creating)
        report::reportCreateError(path_, error);
    else
        report::reportWriteError(path_, error);
}

#pragma once

#include "kvoutput_export.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// A listing written as a text file into the texts directory: Windows-1250,
// CR LF, created anew (replacing an older file of the same name in any letter
// case). The first line is the program line, the second is empty (see Head).
//
// A file that cannot be created or written ends the listing: the error is
// shown once (naming the path and the system's error), the partial file
// stays, every later call does nothing and close() shows no success message.
// The head is written at once, so a file that takes nothing fails at open();
// the lines after it are written in blocks, not by a system call each.
class KVOUTPUT_EXPORT ReportFile {
public:
    // Statovac writes its program line without the leading TAB; every other
    // listing, the catalogue included, with it.
    enum class Head { Tabbed, Plain };

    ReportFile(const QString& textsDir, const QString& fileName, const QString& programLine,
               Head head = Head::Tabbed);
    ~ReportFile();
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    // Creates the file and writes the head; false (error shown) on failure.
    bool open();
    // One line; false once the listing has failed.
    bool line(const QString& text = QString());
    bool ok() const { return ok_; }

    // Closes the file and shows "Uloženo v souboru " + texts directory +
    // shownName (the file name when empty; some listings spell it in capitals).
    // False, with no success message, when the listing failed.
    bool close(const QString& shownName = QString());
    // Closes without a message (one file of a series that ends with
    // report::announceSavedFiles).
    bool closeQuietly();

    // The full path of the file.
    QString path() const { return path_; }

private:
    bool finish();
    bool writeBlock();
    void fail(bool creating);

    QString textsDir_;
    QString fileName_;
    QString programLine_;
    Head head_;
    QString path_;
    QFile file_;
    QByteArray block_; // lines not yet written
    bool ok_ = true;
};

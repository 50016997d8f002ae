#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary installation made from the real installation data of the build:
// a program directory (Support/, Data.Tmpl/, and files named as the program and
// its libraries), a data root with Data.info and templates, and a machine
// settings file of its own (KVASNIK_SETTINGS) with Directory and DataDir set.
class TestInstallation {
public:
    TestInstallation();
    ~TestInstallation();

    bool isValid() const { return valid_; }
    QString root() const { return paths_root_; }
    QString programDir() const { return programDir_; }
    QString dataRoot() const { return dataRoot_; }
    QString settingsFile() const { return settingsFile_; }

    // A new exhibition of that year in the data root, made as the system makes
    // one: templates copied, TEXTY with Print.css, Kvasnik.ini of a new exhibition.
    // Returns its exhibition directory.
    QString createExhibition(int year);

private:
    QTemporaryDir dir_;
    bool valid_ = false;
    QString paths_root_;
    QString programDir_;
    QString dataRoot_;
    QString settingsFile_;
    QByteArray previousSettings_;
};

namespace testfiles {
// Copies every file of a directory tree; false on the first failure.
bool copyTree(const QString& from, const QString& to);
QByteArray read(const QString& path);
// The lines as a file of the system holds them: Windows-1250, each line ending CR LF.
QByteArray cp1250Lines(const QStringList& lines);
} // namespace testfiles

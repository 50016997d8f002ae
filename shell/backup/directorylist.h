#pragma once

#include <QComboBox>
#include <QListWidget>

class QGridLayout;

// A directory list over the file system: the path from the root of its file
// system down to the current directory, then the sub-directories; a double
// click or Enter on an entry makes it the current directory.
class DirectoryList : public QListWidget {
    Q_OBJECT

public:
    explicit DirectoryList(QWidget* parent);

    // Always ends with a separator.
    QString directory() const { return directory_; }
    void setDirectory(const QString& dir);
    // Reads the sub-directories again (after one was created).
    void refresh();

signals:
    void changed();

private:
    QString directory_;
};

// The list of drives: on this platform the mounted file systems. Choosing one
// moves the bound directory list to its root.
class DriveList : public QComboBox {
    Q_OBJECT

public:
    DriveList(QWidget* parent, DirectoryList* directories);

private:
    void showDriveOf(const QString& dir);

    DirectoryList* directories_;
};

// The directory list over its drive list in the first column of a window's
// grid, with their hints; returns the directory list.
DirectoryList* addDirectoryPicker(QWidget* parent, QGridLayout* layout);

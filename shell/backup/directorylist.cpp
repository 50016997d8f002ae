/*
 * Shows a directory as a navigable list and binds a drive combo box to it. DirectoryList keeps the
 * current directory with a trailing separator; setDirectory accepts only existing paths, rebuilds
 * the rows through refresh and emits changed. Each row stores its full path under a private item
 * role, so activating a row passes that path to setDirectory. DriveList fills itself with the
 * roots of mounted volumes, moves the list to a root when one is chosen, and follows the list's
 * changed signal to select the drive that holds the current directory.
 */
#include "directorylist.h"

#include "hints.h"
#include "paths.h"

#include <QDir>
#include <QGridLayout>
#include <QStorageInfo>

namespace {
// Item data role that holds each row's absolute path; the displayed text is indented and cannot be
// used as a path.
constexpr int pathRole = Qt::UserRole + 1;
}

DirectoryList::DirectoryList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("DirectoryLB"));
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setDirectory(item->data(pathRole).toString()); });
}

void DirectoryList::setDirectory(const QString& dir) {
    // Relative input is resolved against the working directory, and the separator is appended so
    // that refresh can join child names directly onto directory_.
    const QString absolute = paths::withSeparator(QDir(dir).absolutePath());
    // A path that does not exist is ignored: the directory stays as it was and changed is not
    // emitted.
    if (!QDir(absolute).exists())
        return;
    directory_ = absolute;
    refresh();
    emit changed();
}

void DirectoryList::refresh() {
    clear();
    QStringList chain;
    // Walks upward until cdUp fails at the file-system root, prepending each level, so chain runs
    // from the root down; for example, /home/a gives /, /home, /home/a.
    for (QDir up(directory_);;) {
        chain.prepend(up.absolutePath());
        if (!up.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& path : chain) {
        // The root has an empty dirName, so its full path is shown instead.
        const QString name = QDir(path).dirName().isEmpty() ? path : QDir(path).dirName();
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setData(pathRole, path);
        ++depth;
    }
    // Selects the current directory's row, which is the last one of the chain; the sub-directories
    // follow it, one indent deeper.
    setCurrentRow(count() - 1);
    const QStringList children = QDir(directory_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& child : children) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + child, this);
        item->setData(pathRole, directory_ + child);
    }
}

DriveList::DriveList(QWidget* parent, DirectoryList* directories)
    : QComboBox(parent), directories_(directories) {
    setObjectName(QStringLiteral("DriveCB"));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are not ready are skipped, and a root that is already listed is not added
        // twice.
        if (volume.isValid() && volume.isReady() && findText(volume.rootPath()) < 0)
            addItem(volume.rootPath());
    }
    connect(this, &QComboBox::activated, this,
            [this](int index) { directories_->setDirectory(itemText(index)); });
    connect(directories_, &DirectoryList::changed, this, [this] { showDriveOf(directories_->directory()); });
}

void DriveList::showDriveOf(const QString& dir) {
    // When the directory's root is not in the list, for example a volume mounted after the window
    // opened, the selection stays as it was.
    const int index = findText(QStorageInfo(dir).rootPath());
    if (index >= 0)
        setCurrentIndex(index);
}

DirectoryList* addDirectoryPicker(QWidget* parent, QGridLayout* layout) {
    auto* directories = new DirectoryList(parent);
    hints::set(directories, 20);
    auto* drives = new DriveList(parent, directories);
    hints::set(drives, 21);
    layout->addWidget(directories, 0, 0, 6, 1);
    layout->addWidget(drives, 6, 0);
    return directories;
}

/*
 * Lists the program's components, with their version or build texts, in a modal window.
 * componentLines gathers file names from the program directory and asks infovac's wrapper for each
 * file's text. It then appends Qt's and SQLite's library versions, joining each name and text with
 * a tab. DLLVerzovac splits each line back at the tab into the two columns of a tree widget.
 */
#include "verzovac.h"

#include "infovac.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <sqlite3.h>

namespace verzovac {

QStringList componentLines(const QString& programDir, bool showVersion) {
    const QDir dir(programDir);
    QStringList files;
    // The executable comes first when present, ahead of the libraries.
    if (dir.exists(QStringLiteral("KvasnikV3")))
        files.append(QStringLiteral("KvasnikV3"));
    // Only regular files matching lib*.so are taken, sorted by name.
    files += dir.entryList({QStringLiteral("lib*.so")}, QDir::Files, QDir::Name);
    QStringList lines;
    for (const QString& file : files)
        lines.append(file + QLatin1Char('\t') + binaryFileVersionShort(dir.filePath(file), showVersion));
    // These two rows come from the libraries themselves, not from the version text used for the
    // program's own files.
    lines.append(QStringLiteral("Qt\t") + QString::fromLatin1(qVersion()));
    lines.append(QStringLiteral("SQLite\t") + QString::fromLatin1(sqlite3_libversion()));
    return lines;
}

} // namespace verzovac

void DLLVerzovac(QWidget* app, const char* programDir, uint8_t showVersion) {
    QDialog window(app);
    window.setObjectName(QStringLiteral("FVerzovac"));
    window.setWindowTitle(QStringLiteral("Verze komponent"));
    window.resize(420, 320);

    auto* list = new QTreeWidget;
    list->setObjectName(QStringLiteral("LVKomponenty"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels(
        {QStringLiteral("Komponenta"), showVersion ? QStringLiteral("Verze") : QStringLiteral("Sestavení")});
    const QStringList lines =
        verzovac::componentLines(QString::fromUtf8(programDir ? programDir : ""), showVersion != 0);
    for (const QString& line : lines)
        list->addTopLevelItem(new QTreeWidgetItem(line.split(QLatin1Char('\t'))));
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button emits rejected, which closes the dialog.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(list);
    layout->addWidget(buttons);
    window.exec();
}

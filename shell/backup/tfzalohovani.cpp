/*
 * Backs up an exhibition's files into a directory chosen in a DirectoryList. Construction reads
 * the install entries, takes the tables through TableSource and builds the controls. Each change
 * of directory or backup kind recomputes a plan of files and sizes and compares it with the
 * target's free space to enable the button. The button reads the tables again, can create a new
 * sub-directory, and copies the planned files one by one through copyOne into a CopySet. It then
 * commits them with finish and writes the description last.
 */
#include "tfzalohovani.h"
#include "backup.h"

#include "common/appstate.h"
#include "common/shellwidgets.h"
#include "directorylist.h"
#include "fatal.h"
#include "hints.h"
#include "messages.h"
#include "paths.h"
#include "tablecopy.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtMath>

TFZalohovani::TFZalohovani(QWidget* parent) : QDialog(parent) {
    shellwidgets::setUpDialog(this, QStringLiteral("FZalohovani"), QStringLiteral("Vytvoření zálohy dat"),
                              598, 390, true);
    if (!fatal::openTable(install_, paths::installDataDir(appState().programDir),
                          QStringLiteral("Install.db"), QStringLiteral("ZAL_IN"), 1))
        return;
    entries_ = backupfiles::installEntries(install_);
    // A failed table read also leaves ready_ false; readTables has already shown the error.
    if (!readTables())
        return;
    buildControls();
    // Emits changed, which runs plan, so the controls and tables_ must be ready by then.
    DirectoryLB->setDirectory(QDir::homePath());
    ready_ = true;
}

void TFZalohovani::buildControls() {
    auto* layout = new QGridLayout(this);
    shellwidgets::closingMenu(this, layout, QStringLiteral("&Konec"));
    DirectoryLB = addDirectoryPicker(this, layout);
    connect(DirectoryLB, &DirectoryList::changed, this, &TFZalohovani::DirectoryLBChange);

    RBNeco = new QRadioButton(QStringLiteral("Standardní záloha (doporučeno)"), this);
    RBNeco->setObjectName(QStringLiteral("RBNeco"));
    RBNeco->setChecked(true);
    hints::set(RBNeco, 136);
    RBVse = new QRadioButton(QStringLiteral("Zálohovat vše"), this);
    RBVse->setObjectName(QStringLiteral("RBVse"));
    hints::set(RBVse, 136);
    connect(RBNeco, &QRadioButton::clicked, this, &TFZalohovani::RBNecoClick);
    connect(RBVse, &QRadioButton::clicked, this, &TFZalohovani::RBVseClick);
    CBDir = new QCheckBox(QStringLiteral("Nový adresář"), this);
    CBDir->setObjectName(QStringLiteral("CBDir"));
    CBDir->setChecked(true);
    hints::set(CBDir, 137);
    layout->addWidget(RBNeco, 0, 1, 1, 2);
    layout->addWidget(RBVse, 1, 1, 1, 2);
    layout->addWidget(CBDir, 2, 1, 1, 2);

    auto boldLabel = [this](const QString& name, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
        return label;
    };
    LSize = boldLabel(QStringLiteral("LSize"), QStringLiteral("0 MB"));
    LFree = boldLabel(QStringLiteral("LFree"), QStringLiteral("0 MB"));
    layout->addWidget(new QLabel(QStringLiteral("Dat k zálohování :"), this), 3, 1);
    layout->addWidget(LSize, 3, 2);
    layout->addWidget(new QLabel(QStringLiteral("Volné místo pro zálohu :"), this), 4, 1);
    layout->addWidget(LFree, 4, 2);
    LPozor = boldLabel(QStringLiteral("LPozor"), QStringLiteral("Není místo pro zálohu !"));
    LPozor->setStyleSheet(QStringLiteral("font-weight: bold; color: yellow; background: red;"));
    LPozor->hide();
    layout->addWidget(LPozor, 5, 1, 1, 2);

    BiGSize = new QProgressBar(this);
    BiGSize->setObjectName(QStringLiteral("BiGSize"));
    // The free-space bar counts in hundredths of a percent: value = free * 10000 / total.
    BiGSize->setRange(0, 10000);
    BiGFile = new QProgressBar(this);
    BiGFile->setObjectName(QStringLiteral("BiGFile"));
    layout->addWidget(new QLabel(QStringLiteral("Volné místo :"), this), 7, 0);
    layout->addWidget(BiGSize, 7, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Zbývá zkopírovat :"), this), 8, 0);
    layout->addWidget(BiGFile, 8, 1, 1, 2);
    LZbytek = boldLabel(QStringLiteral("LZbytek"), QStringLiteral("Zbývá zkopírovat"));
    layout->addWidget(LZbytek, 9, 0, 1, 3);

    BOK = shellwidgets::button(this, QStringLiteral("BOK"), QStringLiteral("&Vytvořit zálohu"), 19);
    BOK->setDefault(true);
    connect(BOK, &QPushButton::clicked, this, &TFZalohovani::BOKClick);
    layout->addWidget(BOK, 6, 1, 1, 2);

    layout->addWidget(
        shellwidgets::infoGroup(
            this, {QStringLiteral("1. Po výběru adresáře pro zálohování budou všechny soubory s daty "
                                  "přeneseny na toto místo. "),
                   QStringLiteral("2. Doporučuje se ukládat zálohy dat na disketách.")}),
        10, 0, 1, 3);
}

bool TFZalohovani::full() const {
    return RBVse->isChecked();
}

void TFZalohovani::DirectoryLBChange() {
    plan();
}
void TFZalohovani::RBNecoClick() {
    plan();
}
void TFZalohovani::RBVseClick() {
    plan();
}

void TFZalohovani::plan() {
    targetDir_ = DirectoryLB->directory();
    space_ = backupfiles::space(targetDir_);
    // Sizes come from tables_.dir(), so they are those of the tables as last read, at construction
    // or by the previous backup.
    plan_ = backupfiles::plan(backupfiles::ofKind(entries_, full()), appState().exhibitionDir, tables_.dir());
    remainingBytes_ = plan_.totalBytes;
    fileCount_ = plan_.fileCount();
    filesLeft_ = fileCount_;
    // The file bar counts in units of 10000 bytes; for example, 25,000,000 bytes give a range of
    // 2500, and the value falls as copyOne subtracts each file.
    BiGFile->setRange(0, static_cast<int>(qRound64(static_cast<double>(plan_.totalBytes) / 10000.0)));
    showFigures();
    // Equal sizes count as room; the button stays off while the plan needs more than the free
    // space.
    const bool room = space_.freeBytes >= plan_.totalBytes;
    LPozor->setVisible(!room);
    BOK->setEnabled(room);
}

void TFZalohovani::showFigures() {
    LSize->setText(backupfiles::megabytes(remainingBytes_));
    LFree->setText(backupfiles::megabytes(space_.freeBytes));
    BiGSize->setValue(
        space_.totalBytes > 0
            ? static_cast<int>(qRound64(static_cast<double>(space_.freeBytes) * 10000.0 / space_.totalBytes))
            : 0);
    BiGFile->setValue(static_cast<int>(qRound64(static_cast<double>(remainingBytes_) / 10000.0)));
    LZbytek->setText(QStringLiteral("Zbývá zkopírovat %1 souborů z %2").arg(filesLeft_).arg(fileCount_));
    LZbytek->repaint();
}

bool TFZalohovani::copyOne(const backupfiles::FoundFile& file, const QString& target,
                           const QString& tooLargeCaption, backupfiles::CopySet& copies) {
    // Free space is read again before each file, since earlier copies and other programs change
    // it.
    space_ = backupfiles::space(target);
    // A file larger than the remaining space is recorded as failed, and false stops the caller's
    // walk.
    if (file.size > space_.freeBytes) {
        messages::error(tooLargeCaption,
                        QStringLiteral("Soubor ") + file.name +
                            QStringLiteral(" je příliš velký pro kopii! Záloha nebude kompletní."));
        copies.fail(file.name, QStringLiteral("málo místa"));
        return false;
    }
    // A refused copy also stops the walk and leaves the counters at the last file copied.
    if (!copies.add(file.name, file.path, target + file.name))
        return false;
    remainingBytes_ -= file.size;
    --filesLeft_;
    // Read again so the figures show the space left after this copy.
    space_ = backupfiles::space(target);
    showFigures();
    return true;
}

void TFZalohovani::BOKClick() {
    // A server exhibition is backed up as its tables are at this moment.
    if (!readTables())
        return;
    // target keeps the trailing separator from directory(), so names are appended directly.
    QString target = DirectoryLB->directory();
    if (CBDir->isChecked()) {
        const QString name = backupfiles::newSubdirectory(target, appState().exhibition.wineYear + 1);
        // A directory of that name without a description holds someone else's files: it is
        // not taken over, nothing is written beside them.
        const QString error = backupfiles::makeDirectory(target, name);
        if (!error.isEmpty()) {
            messages::error(QStringLiteral("Chyba"), QStringLiteral("Adresář ") + target + name +
                                                         QStringLiteral(" není možno vytvořit! ") + error);
            return;
        }
        target = paths::withSeparator(target + name);
    }
    // An existing description means a previous backup is here; declining leaves it untouched, and
    // the refresh shows any sub-directory just created.
    if (backupfiles::hasDescription(target) &&
        !messages::ask(QStringLiteral("Dotaz"), QStringLiteral("Záloha již existuje! Chcete ji přepsat?"))) {
        messages::notice(QStringLiteral("Upozornění"), QStringLiteral("Záloha nebyla provedena."));
        DirectoryLB->refresh();
        return;
    }
    // What an interrupted backup left behind goes first.
    tablecopy::removePartials(target);
    // The plan is computed afresh rather than reusing plan_, because readTables has just replaced
    // the table files.
    const backupfiles::Plan files =
        backupfiles::plan(backupfiles::ofKind(entries_, full()), appState().exhibitionDir, tables_.dir());
    backupfiles::CopySet copies;
    // Files that are listed but absent from the exhibition are recorded as failures first, so they
    // appear in the final report.
    for (const QString& missing : files.missing) {
        messages::error(messages::errorCaption(QStringLiteral("ZAL_IN"), 4),
                        QStringLiteral("Soubor ") + missing +
                            QStringLiteral(" v adresáři výstavy neexistuje! Záloha nebude kompletní."));
        copies.fail(missing, QStringLiteral("v adresáři výstavy neexistuje"));
    }
    remainingBytes_ = files.totalBytes;
    fileCount_ = files.fileCount();
    filesLeft_ = fileCount_;
    const QString tooLarge = messages::errorCaption(QStringLiteral("ZAL_IN"), full() ? 3 : 2);
    // The walk stops at the first file that cannot be copied, and the remaining ones are not
    // tried.
    for (const backupfiles::FoundFile& file : files.listed) {
        if (!copyOne(file, target, tooLarge, copies))
            break;
    }
    // The settings file is copied only when no earlier file failed.
    if (files.settings && !copies.failed())
        copyOne(*files.settings, target, messages::errorCaption(QStringLiteral("ZAL_IN"), 31), copies);
    // The description is written last, only over a complete backup, so that
    // a failed or interrupted backup never looks valid to the restore.
    if (copies.finish() && backupfiles::writeDescription(target, full(), QDateTime::currentDateTime())) {
        messages::notice(QStringLiteral("Informace"), QStringLiteral("Záloha provedena do ") + target);
    } else {
        reportFailure(target, copies);
        // A new sub-directory left empty would stand in the way of the next backup.
        if (CBDir->isChecked())
            QDir().rmdir(target);
    }
    // The refresh shows a newly created sub-directory in the list, or its removal.
    DirectoryLB->refresh();
}

void TFZalohovani::reportFailure(const QString& target, const backupfiles::CopySet& copies) {
    QString text = QStringLiteral("Záloha do adresáře ") + target;
    // There are three outcomes: no copy failed, so only the description could not be written; some
    // files were already replaced; or nothing in the target changed.
    if (!copies.failed())
        text += QStringLiteral(" není platná! Soubor ") + backupfiles::descriptionFile +
                QStringLiteral(" nelze zapsat.");
    else if (copies.partlyReplaced())
        text += QStringLiteral(" není platná! Tyto soubory nebyly nahrazeny:\n") +
                copies.failures().join(QLatin1Char('\n'));
    else
        text += QStringLiteral(" nebyla provedena! Předchozí soubory v adresáři zůstaly beze změny.\n") +
                copies.failures().join(QLatin1Char('\n'));
    messages::error(messages::errorCaption(QStringLiteral("ZAL_IN"), 5), text);
}

bool TFZalohovani::readTables() {
    QStringList names;
    // Every install entry of both kinds is read, plus the added tables, so switching the kind
    // later needs no new read.
    for (const backupfiles::InstallEntry& entry : std::as_const(entries_))
        names.append(entry.file);
    names += backupfiles::addedTables();
    const QString error = tables_.read(appState().exhibitionDir, names);
    if (error.isEmpty())
        return true;
    messages::error(messages::errorCaption(QStringLiteral("ZAL_IN"), 6),
                    QStringLiteral("Tabulky výstavy nelze přečíst z databázového serveru! Záloha nebude "
                                   "provedena.\n") +
                        error);
    return false;
}

void openBackup(QWidget* parent) {
    TFZalohovani window(parent);
    if (window.isReady())
        window.exec();
}

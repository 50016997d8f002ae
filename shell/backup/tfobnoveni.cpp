/*
 * Restores an exhibition from a backup directory chosen in a DirectoryList. Opening the window
 * reads the install table's entries once. Each directory change reads the backup's description to
 * show its date, time, kind and file count, and to enable the restore button. After two
 * confirmations, restore gathers the entry files of the backup's kind, the added tables and the
 * settings file into a CopySet and commits them with finish. The settings are then reloaded into
 * the global state whether or not the commit succeeded.
 */
#include "tfobnoveni.h"
#include "backup.h"

#include "common/appstate.h"
#include "common/shellwidgets.h"
#include "directorylist.h"
#include "fatal.h"
#include "hints.h"
#include "messages.h"
#include "paths.h"
#include "serverinfo.h"
#include "tablecopy.h"
#include "tablefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TFObnoveni::TFObnoveni(QWidget* parent) : QDialog(parent) {
    shellwidgets::setUpDialog(this, QStringLiteral("FObnoveni"), QStringLiteral("Obnovení dat ze zálohy"),
                              501, 411, true);
    // If the install table cannot be opened, the constructor returns early, ready_ stays false and
    // openRestore never shows the window.
    if (!fatal::openTable(install_, paths::installDataDir(appState().programDir),
                          QStringLiteral("Install.db"), QStringLiteral("ZAL_OUT"), 1))
        return;
    entries_ = backupfiles::installEntries(install_);
    buildControls();
    // Setting the start directory emits changed, which fills the labels through DirectoryLBChange,
    // so the controls must already exist.
    DirectoryLB->setDirectory(QDir::homePath());
    ready_ = true;
}

void TFObnoveni::buildControls() {
    auto* layout = new QGridLayout(this);
    shellwidgets::closingMenu(this, layout, QStringLiteral("&Konec"));
    DirectoryLB = addDirectoryPicker(this, layout);
    connect(DirectoryLB, &DirectoryList::changed, this, &TFObnoveni::DirectoryLBChange);

    // Creates an empty named label; DirectoryLBChange and showCount fill in the texts later.
    auto label = [this](const QString& name, bool bold) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        if (bold)
            l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        return l;
    };
    auto* heading = new QLabel(QStringLiteral("Záloha :"), this);
    heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(heading, 0, 1, 1, 2);
    LDate = label(QStringLiteral("LDate"), false);
    LTime = label(QStringLiteral("LTime"), false);
    LTyp = label(QStringLiteral("LTyp"), true);
    LSoub = label(QStringLiteral("LSoub"), false);
    layout->addWidget(new QLabel(QStringLiteral("Datum :"), this), 1, 1);
    layout->addWidget(LDate, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Čas :"), this), 2, 1);
    layout->addWidget(LTime, 2, 2);
    layout->addWidget(LTyp, 3, 1, 1, 2);
    layout->addWidget(LSoub, 4, 1, 1, 2);

    BObnovit =
        shellwidgets::button(this, QStringLiteral("BObnovit"), QStringLiteral("&Obnovit ze zálohy"), 22);
    BObnovit->setDefault(true);
    connect(BObnovit, &QPushButton::clicked, this, &TFObnoveni::BObnovitClick);
    layout->addWidget(BObnovit, 5, 1, 1, 2);

    layout->addWidget(
        shellwidgets::infoGroup(
            this, {QStringLiteral("Pozor ! Obnovíte-li data ze zálohy, budou aktuální data smazána.")}),
        7, 0, 1, 3);
}

void TFObnoveni::showCount(int left) {
    LSoub->setText(QStringLiteral("Zbývá zkopírovat %1 souborů z %2").arg(left).arg(count_));
    // Uses repaint rather than update, so the count is drawn at once while the restore loop runs
    // without returning to the event loop.
    LSoub->repaint();
}

void TFObnoveni::DirectoryLBChange() {
    const QString dir = DirectoryLB->directory();
    // A directory without a backup description is not a backup, so restore is disabled and the
    // shown figures are zeroed.
    if (!backupfiles::hasDescription(dir)) {
        BObnovit->setEnabled(false);
        LTyp->setText(QStringLiteral("Záloha neexistuje"));
        LDate->clear();
        LTime->clear();
        count_ = 0;
        showCount(0);
        return;
    }
    BObnovit->setEnabled(true);
    const backupfiles::Description description = backupfiles::readDescription(dir);
    LDate->setText(description.date);
    LTime->setText(description.time);
    // The kind stored in the description decides which install entries restore copies; nothing in
    // this window chooses it.
    full_ = description.full;
    LTyp->setText(full_ ? QStringLiteral("Kompletní záloha") : QStringLiteral("Standardní záloha"));
    // count_ is both the total shown and the starting value of the countdown in restore.
    count_ = backupfiles::backedUpFileCount(dir);
    showCount(count_);
}

void TFObnoveni::BObnovitClick() {
    if (!messages::ask(QStringLiteral("Dotaz"), QStringLiteral("Chcete opravdu obnovit data ze zálohy ?")))
        return;
    // Declining the second question still tells the user that the restore was cancelled; declining
    // the first returns silently.
    if (!messages::ask(QStringLiteral("Ověření"), QStringLiteral("Smazat aktuální data ?"))) {
        messages::notice(QStringLiteral("Upozornění"), QStringLiteral("Obnovení ze zálohy bylo zrušeno"));
        return;
    }
    restore();
}

// The files are copied beside the exhibition's ones first and replace them
// only when every one is complete, so that a failed restore changes nothing.
void TFObnoveni::restore() {
    const QString backup = DirectoryLB->directory();
    const QString exhibition = appState().exhibitionDir;
    // What an interrupted restore left behind goes first.
    tablecopy::removePartials(exhibition);
    // left goes down only for files the CopySet accepted, so missing or refused files keep it
    // above zero.
    int left = count_;
    // The caption for a missing file depends on whether the backup is full or standard.
    const QString missingCaption = messages::errorCaption(QStringLiteral("ZAL_OUT"), full_ ? 3 : 2);
    backupfiles::CopySet copies;
    auto copyFile = [&](const QString& name) {
        if (copies.add(name, paths::resolve(backup, name), paths::resolve(exhibition, name)))
            --left;
    };
    // A missing entry file is reported and skipped, and the other files are still gathered.
    for (const backupfiles::InstallEntry& entry : backupfiles::ofKind(entries_, full_)) {
        if (QFileInfo(paths::resolve(backup, entry.file)).isFile())
            copyFile(entry.file);
        else
            messages::error(missingCaption,
                            QStringLiteral("Soubor ") + backup + entry.file +
                                QStringLiteral(" neexistuje! Obnovení ze zálohy nebude kompletní."));
        showCount(left);
    }
    // A backup without an added table is of an exhibition that had none: the
    // current one goes too, so that no judges' points outlive the results
    // they belonged to.
    QStringList dropped;
    // Added tables that the backup has are copied; those it lacks are only noted here and removed
    // after a successful commit.
    for (const QString& added : backupfiles::addedTables()) {
        if (QFileInfo(paths::resolve(backup, added)).isFile()) {
            copyFile(added);
            showCount(left);
        } else {
            dropped.append(added);
        }
    }
    // The settings file is optional in a backup; when it is absent, the current settings file
    // stays.
    if (paths::fileExists(backup, QStringLiteral("Kvasnik.ini"))) {
        copyFile(QStringLiteral("Kvasnik.ini"));
        showCount(left);
    }
    // failed() is read before finish so the message can tell the two cases apart: an earlier
    // refused copy, reported as data left unchanged, or a commit that failed part-way, which lists
    // the files not replaced.
    const bool failedBefore = copies.failed();
    const bool complete = copies.finish();
    if (complete) {
        // A server exhibition keeps its tables through TableFile, so a dropped table is removed
        // there rather than as a plain file.
        const bool onServer = ServerInfo::forExhibition(exhibition).isSet();
        for (const QString& added : std::as_const(dropped)) {
            if (onServer)
                TableFile::remove(exhibition, added);
            else
                QFile::remove(paths::resolve(exhibition, added));
        }
    }
    // The program goes on with the restored settings, or the settings window would later write
    // the old ones back over them.
    AppState& state = appState();
    state.exhibition = ExhibitionSettings::read(state.settingsFile);
    if (complete) {
        messages::notice(QStringLiteral("Informace"), QStringLiteral("Záloha obnovena z ") + backup);
        return;
    }
    // The counter is reset to the full count because nothing was put in place.
    if (failedBefore)
        showCount(count_);
    messages::error(messages::errorCaption(QStringLiteral("ZAL_OUT"), 4),
                    QStringLiteral("Obnovení ze zálohy ") + backup +
                        (failedBefore
                             ? QStringLiteral(" nebylo provedeno! Data výstavy zůstala beze změny.\n")
                             : QStringLiteral(" není úplné! Tyto soubory nebyly nahrazeny:\n")) +
                        copies.failures().join(QLatin1Char('\n')));
}

void openRestore(QWidget* parent) {
    // The dialog lives on the stack, and exec blocks until it closes.
    TFObnoveni window(parent);
    if (window.isReady())
        window.exec();
}

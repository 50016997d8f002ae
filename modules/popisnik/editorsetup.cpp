/*
 * Turns the mode picked in the choice dialog into the file the editor will save and the rows it
 * starts with. Open edits the chosen file in place. Empty asks only for a new name. FromTable asks
 * for a variety table, then a new name, and fills one row per variety code. Copy reads one file
 * and saves under another name. A cancelled dialog or a refused overwrite ends the whole choice
 * with nothing.
 */
#include "editorsetup.h"

#include "filedialogs.h"
#include "messages.h"

#include <QFileInfo>

namespace editorsetup {

namespace {

const QString descriptionsFilter = QStringLiteral("Popisy odrůd (odrudy.po)");
const QString defaultName = QStringLiteral("Odrudy.po");

// An empty path means the dialog was cancelled; the QFileInfo check also rejects a typed name that
// is not an existing regular file.
bool isFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString openDescriptions(const QString& programDir, QWidget* parent) {
    const QString path = filedialogs::openFile(parent, QStringLiteral("Otevření souboru popisů odrůd vína"),
                                               programDir + defaultName, descriptionsFilter);
    return isFile(path) ? path : QString();
}

// The new file's name; empty when cancelled or when an existing file is not
// to be overwritten.
QString saveDescriptions(const QString& programDir, QWidget* parent) {
    const QString path = filedialogs::saveFile(parent, QStringLiteral("Vytvoření souboru popisů odrůd vína"),
                                               programDir + defaultName, descriptionsFilter);
    if (path.isEmpty())
        return {};
    // The question comes only for an existing file, and answering no counts the same as
    // cancelling.
    if (QFileInfo::exists(path) &&
        !messages::ask(QStringLiteral("Ověření"), QStringLiteral("Soubor existuje. Chcete ho přepsat?")))
        return {};
    return path;
}

std::optional<EditorSetup> fromTable(const QString& programDir, QWidget* parent) {
    const QString table = filedialogs::openFile(parent, QStringLiteral("Otevření databáze odrůd vína"),
                                                programDir + QStringLiteral("Vino.db"),
                                                QStringLiteral("Databáze odrůd (vino.db)"));
    if (!isFile(table))
        return std::nullopt;
    // The target is asked for before the table is read, so a damaged table is reported only after
    // the user has named the new file.
    const QString target = saveDescriptions(programDir, parent);
    if (target.isEmpty())
        return std::nullopt;
    QStringList codes;
    // Only the chosen file's directory is passed on, and varietyCodes opens Vino.db in that
    // directory itself.
    if (!descriptionsfile::varietyCodes(QFileInfo(table).absolutePath(), codes)) {
        messages::error(messages::errorCaption(QStringLiteral("POPISY"), 1),
                        QStringLiteral("Soubor je poškozen !"));
        return std::nullopt;
    }
    // Each variety gets a row with its code and an empty description, in the table's Czech code
    // order.
    EditorSetup setup{target, {}};
    for (const QString& code : codes)
        setup.rows.append({code, QString()});
    return setup;
}

} // namespace

std::optional<EditorSetup> choose(Mode mode, const QString& programDir, QWidget* parent) {
    switch (mode) {
    case Mode::Open: {
        const QString path = openDescriptions(programDir, parent);
        if (path.isEmpty())
            return std::nullopt;
        return EditorSetup{path, descriptionsfile::read(path)};
    }
    case Mode::Empty: {
        const QString target = saveDescriptions(programDir, parent);
        if (target.isEmpty())
            return std::nullopt;
        return EditorSetup{target, {}};
    }
    case Mode::FromTable:
        return fromTable(programDir, parent);
    case Mode::Copy: {
        const QString source = openDescriptions(programDir, parent);
        if (source.isEmpty())
            return std::nullopt;
        const QString target = saveDescriptions(programDir, parent);
        if (target.isEmpty())
            return std::nullopt;
        // The rows come from the source file, but the editor saves to the target; the source is
        // read only after both dialogs have succeeded.
        return EditorSetup{target, descriptionsfile::read(source)};
    }
    }
    // Reached only for a value outside the four enumerators, such as an integer cast to Mode.
    return std::nullopt;
}

} // namespace editorsetup

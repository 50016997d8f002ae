#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Making exhibitions and lists of exhibitions on disk, without windows.
namespace exhibitionfiles {

// Called with the description of each file before it is copied.
using Progress = std::function<void(const QString& description)>;

struct MadeExhibition {
    bool ended = false;           // Install.db could not be opened: the program ends
    bool directoryFailed = false; // the directory or "Texty" could not be made: nothing copied
    QStringList keptTables;       // tables that were already there and were left as they were
    QStringList failedTables;     // on a database server: what could not be made, with the reason
};

// Makes the exhibition of `year` in the global state's exhibition directory:
// the directory and "Texty", the templates of the data root copied in the order
// of Install.db, Print.css and a new settings file. Tables that are already in
// the directory are kept, never replaced by empty templates.
MadeExhibition makeExhibition(int year, const Progress& progress);

enum class TemplateResult { Done, DirectoryFailed, Ended };
// Makes the template directory of a new data root from the program's templates.
TemplateResult makeTemplateDirectory(const Progress& progress);

// One plain directory name: no separator, not "." or "..".
bool isPlainDirectoryName(const QString& name);

// The years with an exhibition in the data root, four digits each, joined by ",".
QString scanYears(const QString& dataRoot);

// Sets the exhibition paths of the global state for a year of the data root.
void selectYear(int year);
// Reads the chosen exhibition's settings file into the global state.
void loadSettings();

} // namespace exhibitionfiles

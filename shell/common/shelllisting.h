#pragma once

#include "reportlines.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The lines of a listing of the main program, each with its print style,
// after the program line and the empty line that every listing starts with.
class ShellListing {
public:
    void add(report::Style style, const QString& text = QString()) { lines_.append({style, text}); }
    void add(report::Style style, const QStringList& texts) {
        for (const QString& text : texts)
            add(style, text);
    }

    const QList<std::pair<report::Style, QString>>& lines() const { return lines_; }

    // Prints the listing or writes it into textsDir + fileName and shows the
    // closing message (the file named as shownName). False when it failed.
    bool print(report::Destination destination, const QString& textsDir, const QString& fileName,
               const QString& shownName, int fontResolution) const;

private:
    QList<std::pair<report::Style, QString>> lines_;
};

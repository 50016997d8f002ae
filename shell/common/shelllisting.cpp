/*
 * Sends a listing's lines to a report output.
 */
#include "shelllisting.h"

#include "shellreport.h"

bool ShellListing::print(report::Destination destination, const QString& textsDir, const QString& fileName,
                         const QString& shownName, int fontResolution) const {
    ShellReport output(destination, textsDir, fileName, shownName, fontResolution);
    if (!output.open())
        return false;
    // Stops at the first line that fails. The result is then close()'s; a failed open returns
    // false without closing.
    for (const auto& [style, text] : lines_) {
        if (!output.line(text, style))
            break;
    }
    return output.close();
}

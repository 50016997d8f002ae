#pragma once

#include "reportlines.h"
#include "reportpage.h"

#include <QString>
#include <QStringList>

namespace listovac {

// What a document shows between the program line and its data lines.
struct DocumentHead {
    QString title{}; // "Sestavy ke stolům :"
    ReportPage::Container container = ReportPage::Container::Table;
    QString pageNote{};         // a paragraph between the rule and the container
    QStringList pageHeadings{}; // page lines right after the container opening
    QStringList textHead{};     // text lines after the title line
};

// One text file or page of an output.
struct Document {
    QString fileName; // "Stoly.vys"
    QString pageName; // "Stoly-vys.htm"
    DocumentHead head;
};

// An output written as one document. Its lines are built from the tables
// when the object is made; each step is one table, crate or variety and
// advances the progress window.
class Listing {
public:
    virtual ~Listing() = default;
    virtual Document document() const = 0;
    // Empty: the output shows no progress window.
    virtual QString progressCaption() const = 0;
    virtual int stepCount() const = 0;
    virtual QStringList lines(int step, report::Destination destination) const = 0;
};

using report::pageText;

} // namespace listovac

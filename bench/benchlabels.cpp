// The bottle labels: the labels of 2,000 samples (all of a smaller
// exhibition) written as A4 sheets of 3 × 8, beside the same pages without
// their QR codes.
#include "benchoperations.h"

#include "labels/labellayout.h"
#include "labels/labelpages.h"
#include "labels/labelsamples.h"
#include "paths.h"
#include "tablefile.h"

#include <memory>

namespace benchoperations {

QList<harness::Operation> labelOperations(const Exhibition& exhibition) {
    constexpr int labelled = 2000;
    auto labels = std::make_shared<QList<SampleLabel>>();
    {
        TableFile samples(exhibition.exhibitionDir, QStringLiteral("Vzorek.db"));
        if (labelsamples::attach(samples, exhibition.exhibitionDir))
            *labels =
                labelsamples::read(samples, {LabelChoice::Kind::Codes, 1, labelled, 0}, QStringLiteral("X"));
    }
    const QString pdf = paths::resolve(exhibition.textsDir, QStringLiteral("Stitky.pdf"));
    const LabelLayout layout = labelSheets().first().layout;
    return {{QStringLiteral("labels of 2,000 samples (PDF, 3 × 8)"),
             [=] { return !labels->isEmpty() && labelpages::writePdf(pdf, layout, *labels).isEmpty(); },
             [=] { labelpages::writePdf(pdf, layout, *labels, false); }, 3}};
}

} // namespace benchoperations

#pragma once

#include "labellayout.h"
#include "labelsamples.h"

#include <QList>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;
class QPainter;

// Bottle labels drawn page after page: the sample's mark large, its crate,
// the variety's abbreviation with the vintage, and the sample's code as text
// and as a QR code.
namespace labelpages {

// The page of the layout, without margins of the device's own.
QPageLayout pageLayout(const LabelLayout& layout);

// Draws the labels with a painter begun on a device whose page is
// pageLayout(layout); `codes` false leaves the QR codes out. False when the
// device refuses a new page.
bool paint(QPainter& painter, QPagedPaintDevice& device, const LabelLayout& layout,
           const QList<SampleLabel>& labels, bool codes = true);

// Writes the labels into a PDF file (fonts embedded); empty, or what failed.
QString writePdf(const QString& path, const LabelLayout& layout, const QList<SampleLabel>& labels,
                 bool codes = true);

} // namespace labelpages

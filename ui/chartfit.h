#pragma once

#include "kvui_export.h"

#include <QSize>
#include <QString>

QT_BEGIN_NAMESPACE
class QChart;
QT_END_NAMESPACE
class QWidget;

// Charts sized from their category labels, not from pixels: each name of a
// bar shows whole, on a line of its own beside a horizontal bar, within its
// column's width under an upright one.
namespace chartfit {

// The size, at least `drawn`, at which every category label of the chart
// shows whole. The chart must be in a scene (a chart view's, for one).
KVUI_EXPORT QSize neededSize(QChart* chart, QSize drawn);
// The chart in a view of that size, in a scroll area that asks for the view's
// whole size and scrolls where its window is smaller.
KVUI_EXPORT QWidget* view(QChart* chart, const QString& viewName, QSize drawn);

} // namespace chartfit

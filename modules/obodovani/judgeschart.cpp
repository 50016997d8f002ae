/*
 * Builds the bar chart of the judges' points against the results, and the window that shows it.
 * build puts one bar set per judge and one set for the results into a single series, with one
 * category per sample and the value axis fixed from 0 to the scale. fromSheet turns saved sheet
 * rows into the samples that build reads. The window shows the chart under a menu whose one action
 * closes it.
 */
#include "judgeschart.h"

#include "chartfit.h"
#include "windowfit.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QValueAxis>

namespace judgeschart {

QChart* build(const QList<JudgedSample>& samples, int judges, int scale) {
    auto* series = new QBarSeries;
    QStringList categories;
    for (const JudgedSample& sample : samples)
        categories << sample.mark;
    for (int judge = 0; judge < judges; ++judge) {
        auto* set = new QBarSet(QStringLiteral("Body %1").arg(judge + 1));
        for (const JudgedSample& sample : samples)
            set->append(sample.judges.value(judge));
        series->append(set);
    }
    auto* results = new QBarSet(QStringLiteral("Výsledek"));
    for (const JudgedSample& sample : samples)
        results->append(sample.result);
    // The result set is appended after all the judges' sets, so it comes last in every category.
    series->append(results);

    auto* chart = new QChart;
    chart->addSeries(series);
    auto* axisX = new QBarCategoryAxis;
    axisX->append(categories);
    auto* axisY = new QValueAxis;
    // The range is fixed at 0 to the scale rather than fitted to the data.
    axisY->setRange(0, scale);
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    // The series is attached only after both axes have been added to the chart, as QChart
    // requires.
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QList<JudgedSample> fromSheet(const QList<SheetRow>& results) {
    QList<JudgedSample> samples;
    for (const SheetRow& row : results)
        samples.append({row.mark(), row.judges, row.points});
    return samples;
}

} // namespace judgeschart

TFGrafBodu::TFGrafBodu(QWidget* parent, const QString& caption, const QList<JudgedSample>& samples,
                       int judges, int scale)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint) {
    setObjectName(QStringLiteral("FGrafBodu"));
    setWindowTitle(QStringLiteral("Body bodovačů - ") + caption);
    auto* menu = new QMenuBar;
    QAction* konec = menu->addAction(QStringLiteral("&Konec"));
    konec->setObjectName(QStringLiteral("Konec"));
    connect(konec, &QAction::triggered, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(
        chartfit::view(judgeschart::build(samples, judges, scale), QStringLiteral("GBody"), QSize(740, 440)));
    // The window is at least 760 by 480, and larger if the layout asks for more.
    windowfit::open(this, QSize(760, 480).expandedTo(layout->sizeHint()));
}

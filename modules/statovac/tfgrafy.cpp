/*
 * Builds and fills a chart window. The constructor sets up a menu bar whose single item closes the
 * dialog, and a tab widget that holds one page per chart. start then reads the catalogue entries
 * with their stored options, turns them into charts and adds one tab for each. start must run
 * before exec: it returns false after an error message when the entries cannot be read, so the
 * caller shows the window only on true.
 */
#include "tfgrafy.h"

#include "chartfit.h"
#include "katalog/stavprogress.h"
#include "messages.h"
#include "resultcharts.h"
#include "windowfit.h"

#include <QChart>
#include <QMenuBar>
#include <QTabWidget>
#include <QVBoxLayout>

TFGrafy::TFGrafy(const QString& exhibitionDir, int wineYear, int scale, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      exhibitionDir_(exhibitionDir), wineYear_(wineYear), scale_(scale) {
    setObjectName(QStringLiteral("FGrafy"));
    setWindowTitle(QStringLiteral("Statistika : grafy"));
    auto* menu = new QMenuBar;
    QAction* konec = menu->addAction(QStringLiteral("&Konec"));
    konec->setObjectName(QStringLiteral("Konec"));
    connect(konec, &QAction::triggered, this, &QDialog::close);
    PCGrafy = new QTabWidget;
    PCGrafy->setObjectName(QStringLiteral("PCGrafy"));
    PCGrafy->setToolTip(QStringLiteral("Kliknutím vyber graf"));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(PCGrafy);
}

bool TFGrafy::start() {
    StavProgress progress(this);
    const CatalogueOptions options = catalogueentries::storedOptions(exhibitionDir_, wineYear_, scale_);
    const std::optional<QList<CatalogueEntry>> entries =
        catalogueentries::read(exhibitionDir_, options, progress);
    // An empty optional means the entries could not be read, and the window then gets no tabs.
    if (!entries) {
        messages::error(QStringLiteral("Chyba"), QStringLiteral("Cesta k databázím je nesprávná ! "
                                                                "Inicializační soubor je možná porušen nebo "
                                                                "neexistuje !"));
        return false;
    }
    // Each chart comes paired with its caption, which serves both as the chart's title and as the
    // label of its tab.
    const auto charts = statovac::resultcharts::all(*entries, catalogueentries::medalNames(options), scale_);
    for (const auto& [caption, chart] : charts) {
        chart->setTitle(caption);
        // Each tab holds a view of the chart that is asked for a size of 720 by 470.
        PCGrafy->addTab(chartfit::view(chart, QString(), QSize(720, 470)), caption);
    }
    // As large as the chart with the most names needs, within the screen.
    windowfit::open(this, QSize(760, 560).expandedTo(layout()->sizeHint()));
    return true;
}

/*
 * A dialog that builds one of three outputs in the texts directory: the results book, the letters
 * or the spreadsheet. On the first command, results() gathers the results once and keeps them in
 * results_ for as long as the dialog lives. Each button hands publish a function that writes its
 * output; publish runs it under a progress window and report shows the error or the saved-files
 * notice. The choice between one letter file and one per supplier is read when the button is
 * clicked.
 */
#include "tfvysledky.h"

#include "katalog/stavprogress.h"
#include "messages.h"
#include "paths.h"
#include "publishing.h"
#include "results.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// CustomizeWindowHint turns off the default title-bar buttons, so only the listed ones (title,
// system menu, close) remain.
TFVysledky::TFVysledky(const QString& exhibitionDir, const QString& textsDir, int wineYear, int scale,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      exhibitionDir_(paths::withSeparator(exhibitionDir)), textsDir_(paths::withSeparator(textsDir)),
      wineYear_(wineYear), scale_(scale) {
    setObjectName(QStringLiteral("FVysledky"));
    setWindowTitle(QStringLiteral("Výsledky soutěže"));

    auto* menu = new QMenuBar;
    QAction* konec = menu->addAction(QStringLiteral("&Konec"));
    konec->setObjectName(QStringLiteral("Konec"));
    connect(konec, &QAction::triggered, this, &TFVysledky::KonecClick);

    // The buttons are created without a parent, and adding them to the box's layout makes the box
    // their parent.
    auto button = [this](const char* name, const QString& caption, const QString& hint) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        return b;
    };
    BKniha = button("BKniha", QStringLiteral("&Kniha výsledků (PDF a HTML)"),
                    QStringLiteral("Stiskem ulož knihu výsledků do souborů Vysledky.pdf a Vysledky.htm"));
    BDopisy = button("BDopisy", QStringLiteral("&Dopisy pěstitelům (PDF)"),
                     QStringLiteral("Stiskem ulož dopis s výsledky pro každého dodavatele"));
    BTabulka = button("BTabulka", QStringLiteral("&Tabulka výsledků (XLSX)"),
                      QStringLiteral("Stiskem ulož výsledky do sešitu Vysledky.xlsx"));
    // Both radio buttons end up with the box as parent, so Qt's auto-exclusivity makes them one
    // choice. The default is one file.
    RBJedenSoubor = new QRadioButton(QStringLiteral("všechny dopisy v jednom souboru"));
    RBJedenSoubor->setObjectName(QStringLiteral("RBJedenSoubor"));
    RBJedenSoubor->setChecked(true);
    RBKazdyZvlast = new QRadioButton(QStringLiteral("každý dodavatel ve zvláštním souboru"));
    RBKazdyZvlast->setObjectName(QStringLiteral("RBKazdyZvlast"));
    connect(BKniha, &QPushButton::clicked, this, &TFVysledky::BKnihaClick);
    connect(BDopisy, &QPushButton::clicked, this, &TFVysledky::BDopisyClick);
    connect(BTabulka, &QPushButton::clicked, this, &TFVysledky::BTabulkaClick);

    auto* box = new QGroupBox(QStringLiteral(" Výstupy do adresáře textů "));
    box->setObjectName(QStringLiteral("GBVystupy"));
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(BKniha);
    boxLayout->addSpacing(8);
    boxLayout->addWidget(BDopisy);
    boxLayout->addWidget(RBJedenSoubor);
    boxLayout->addWidget(RBKazdyZvlast);
    boxLayout->addSpacing(8);
    boxLayout->addWidget(BTabulka);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(box);
    // The dialog is fixed to its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TFVysledky::~TFVysledky() = default;

// Gathers only while results_ is empty. After a failure the error is shown and results_ stays
// null, so the next command tries again.
const Results* TFVysledky::results() {
    if (!results_) {
        // This progress window covers only the gathering.
        StavProgress progress(this);
        results_ =
            Results::gather(exhibitionDir_, wineYear_, scale_,
                            catalogueentries::storedOptions(exhibitionDir_, wineYear_, scale_), progress);
        if (!results_)
            messages::error(QStringLiteral("Chyba"),
                            QStringLiteral("Cesta k databázím je nesprávná ! Inicializační soubor je možná "
                                           "porušen nebo neexistuje !"));
    }
    return results_.get();
}

void TFVysledky::report(const publishing::Written& written) {
    // An error is shown in place of the notice, never together with it.
    if (!written.error.isEmpty()) {
        messages::error(QStringLiteral("Chyba"), written.error);
        return;
    }
    messages::notice(QStringLiteral("Informace"), publishing::savedText(written));
}

void TFVysledky::KonecClick() {
    close();
}

void TFVysledky::publish(const Output& output) {
    const Results* gathered = results();
    // The error has already been shown by results().
    if (!gathered)
        return;
    // A second progress window, this one for writing the output.
    StavProgress progress(this);
    report(output(*gathered, progress));
}

void TFVysledky::BKnihaClick() {
    publish([this](const Results& r, Progress& p) { return publishing::book(r, textsDir_, p); });
}

void TFVysledky::BDopisyClick() {
    // Read at click time and captured by value in the lambda.
    const bool perSupplier = RBKazdyZvlast->isChecked();
    publish([this, perSupplier](const Results& r, Progress& p) {
        return publishing::letters(r, textsDir_, perSupplier, p);
    });
}

void TFVysledky::BTabulkaClick() {
    publish([this](const Results& r, Progress& p) { return publishing::spreadsheet(r, textsDir_, p); });
}

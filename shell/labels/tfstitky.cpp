/*
 * Runs the dialog that picks samples and a label layout, then prints the labels or saves them as
 * PDF. The constructor builds and arranges the controls and opens the samples' table with its
 * attached tables. Only after that does it mark the window opened, fill the code range and the
 * suppliers, and restore the layout kept in the machine settings. CBArch picks a named sheet, a
 * custom grid or a roll, and chosenLayout reads the matching fields back. BTiskClick checks the
 * layout and the choice, reads the labels, keeps the layout as a setting, and sends the labels to
 * the printer or to a file.
 */
#include "tfstitky.h"
#include "labels.h"

#include "common/appstate.h"
#include "common/shellwidgets.h"
#include "destinationswitch.h"
#include "dialogkeys.h"
#include "fatal.h"
#include "labelpages.h"
#include "machinesettings.h"
#include "messages.h"
#include "modalwindow.h"
#include "paths.h"
#include "printergroup.h"
#include "printjob.h"
#include "reportmessages.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Names this window in the table errors passed to fatal, each error with its own number.
const QString unit = QStringLiteral("STITKY");
// CBArch: the named sheets first, then these two.
const QString customGrid = QStringLiteral("mrizka");
// These values lack the colon of the setting prefixes, so fromSetting finds no layout for them.
// That is how CBArchChange and chosenLayout tell them from a named sheet.
const QString rollLabel = QStringLiteral("role");

QString sheetCaption(const LabelLayout& layout) {
    return QStringLiteral("A4, %1 × %2 štítků").arg(layout.columns).arg(layout.rows);
}

// Uses the Czech locale for the decimal comma, one decimal and steps of half a millimetre.
QDoubleSpinBox* millimetres(QWidget* parent, const QString& name, double minimum, double maximum) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" mm"));
    box->setLocale(QLocale(QLocale::Czech));
    return box;
}

QSpinBox* whole(QWidget* parent, const QString& name, int minimum, int maximum) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(minimum, maximum);
    return box;
}

// A row of fields, each after its caption.
QHBoxLayout* captionedFields(QWidget* parent, std::initializer_list<std::pair<QString, QWidget*>> fields) {
    auto* row = new QHBoxLayout;
    for (const auto& [caption, field] : fields) {
        row->addWidget(new QLabel(caption, parent));
        row->addWidget(field);
    }
    row->addStretch();
    return row;
}

} // namespace

TFStitky::TFStitky(QWidget* parent, int supplier) : QDialog(parent) {
    shellwidgets::setUpDialog(this, QStringLiteral("FStitky"), QStringLiteral("Štítky vzorků"), 560, 440,
                              false);
    dialogkeys::closeOnlyThroughButtons(this);
    buildControls();
    arrange();
    const QString& dir = appState().exhibitionDir;
    // A failed open or attach returns with opened_ never set, so openSampleLabels and
    // openSupplierLabels do not show the window.
    if (!fatal::openTable(samples_, dir, QStringLiteral("Vzorek.db"), unit, 1))
        return;
    if (!labelsamples::attach(samples_, dir)) {
        fatal::tableError(unit, 2);
        return;
    }
    // choiceChanged counts labels only once this is set, so the signals fired while the controls
    // are built never query a table that is not yet open.
    opened_ = true;
    // A table without samples still gives the range 1 to 1.
    const int lastCode = samples_.scalar(QStringLiteral("SELECT MAX(Kod) FROM Vzorek"), {}, 0).toInt();
    EOd->setRange(1, std::max(1, lastCode));
    EDo->setRange(1, std::max(1, lastCode));
    EOd->setValue(1);
    EDo->setValue(std::max(1, lastCode));
    // The suppliers are filled before a radio button is checked, so the toggled signal counts a
    // supplier that is already selected. A supplier missing from the list, such as one without
    // samples, leaves the first supplier selected.
    fillSuppliers(supplier);
    (supplier ? RBDodavatel : RBVse)->setChecked(true);
    // A missing or unreadable setting falls back to the first named sheet.
    showLayout(LabelLayout::fromSetting(machinesettings::value(machinesettings::labelLayout))
                   .value_or(labelSheets().first().layout));
    // Called explicitly so the enabled fields and the count match the checked button.
    choiceChanged();
    BTisk->setFocus(Qt::OtherFocusReason);
}

void TFStitky::buildControls() {
    RBVse = new QRadioButton(QStringLiteral("&Všechny vzorky"), this);
    RBVse->setObjectName(QStringLiteral("RBVse"));
    RBRozsah = new QRadioButton(QStringLiteral("Vzorky s &kódy od"), this);
    RBRozsah->setObjectName(QStringLiteral("RBRozsah"));
    // The range stays 1 to 1 until the constructor knows the highest code.
    EOd = whole(this, QStringLiteral("EOd"), 1, 1);
    EDo = whole(this, QStringLiteral("EDo"), 1, 1);
    RBDodavatel = new QRadioButton(QStringLiteral("Vzorky &dodavatele"), this);
    RBDodavatel->setObjectName(QStringLiteral("RBDodavatel"));
    CBDodavatel = new QComboBox(this);
    CBDodavatel->setObjectName(QStringLiteral("CBDodavatel"));
    CBDodavatel->setToolTip(QStringLiteral("Dodavatel, jehož vzorky dostanou štítky"));
    LPocet = new QLabel(this);
    LPocet->setObjectName(QStringLiteral("LPocet"));

    CBArch = new QComboBox(this);
    CBArch->setObjectName(QStringLiteral("CBArch"));
    // Each item's data is the sheet's name, the same text that setting() returns for it, so
    // showLayout finds the item with findData.
    for (const NamedLayout& sheet : labelSheets())
        CBArch->addItem(sheetCaption(sheet.layout), sheet.name);
    CBArch->addItem(QStringLiteral("A4, vlastní mřížka"), customGrid);
    CBArch->addItem(QStringLiteral("Role tiskárny štítků"), rollLabel);
    ESloupcu = whole(this, QStringLiteral("ESloupcu"), 1, 10);
    ERadku = whole(this, QStringLiteral("ERadku"), 1, 20);
    EOkrajHorni = millimetres(this, QStringLiteral("EOkrajHorni"), 0, 100);
    EOkrajDolni = millimetres(this, QStringLiteral("EOkrajDolni"), 0, 100);
    EOkrajLevy = millimetres(this, QStringLiteral("EOkrajLevy"), 0, 100);
    EOkrajPravy = millimetres(this, QStringLiteral("EOkrajPravy"), 0, 100);
    ESirka = millimetres(this, QStringLiteral("ESirka"), 15, 300);
    EVyska = millimetres(this, QStringLiteral("EVyska"), 15, 300);
    // A common roll until one is chosen.
    ESirka->setValue(50);
    EVyska->setValue(30);
    LRozmer = new QLabel(this);
    LRozmer->setObjectName(QStringLiteral("LRozmer"));

    destination_ = new DestinationSwitch(this, report::Destination::Printer);
    destination_->tiskarna()->setToolTip(QStringLiteral("Označením tiskni štítky na tiskárně"));
    destination_->soubor()->setToolTip(QStringLiteral("Označením ulož štítky do souboru PDF"));
    printer_ = new PrinterGroup(this);
    BTisk = shellwidgets::button(this, QStringLiteral("BTisk"), QStringLiteral("&Tisk"), 0);
    BTisk->setToolTip(QStringLiteral("Stiskem tiskni štítky vybraných vzorků"));
    BTisk->setDefault(true);
    BKonec = shellwidgets::button(this, QStringLiteral("BKonec"), QStringLiteral("K&onec"), 0);

    for (QRadioButton* button : {RBVse, RBRozsah, RBDodavatel})
        connect(button, &QRadioButton::toggled, this, &TFStitky::choiceChanged);
    for (QSpinBox* box : {EOd, EDo})
        connect(box, &QSpinBox::valueChanged, this, &TFStitky::choiceChanged);
    connect(CBDodavatel, &QComboBox::currentIndexChanged, this, &TFStitky::choiceChanged);
    // Changing the sheet rewrites and enables the fields. The fields' own changes only refresh the
    // size text.
    connect(CBArch, &QComboBox::currentIndexChanged, this, &TFStitky::CBArchChange);
    for (QSpinBox* box : {ESloupcu, ERadku})
        connect(box, &QSpinBox::valueChanged, this, &TFStitky::showSize);
    for (QDoubleSpinBox* box : {EOkrajHorni, EOkrajDolni, EOkrajLevy, EOkrajPravy, ESirka, EVyska})
        connect(box, &QDoubleSpinBox::valueChanged, this, &TFStitky::showSize);
    connect(BTisk, &QPushButton::clicked, this, &TFStitky::BTiskClick);
    connect(BKonec, &QPushButton::clicked, this, &QDialog::reject);
}

void TFStitky::arrange() {
    auto* samples = new QGroupBox(QStringLiteral(" Vzorky "), this);
    auto* samplesLayout = new QVBoxLayout(samples);
    samplesLayout->addWidget(RBVse);
    auto* range = new QHBoxLayout;
    range->addWidget(RBRozsah);
    range->addWidget(EOd);
    range->addWidget(new QLabel(QStringLiteral("do"), samples));
    range->addWidget(EDo);
    range->addStretch();
    samplesLayout->addLayout(range);
    auto* supplier = new QHBoxLayout;
    supplier->addWidget(RBDodavatel);
    supplier->addWidget(CBDodavatel, 1);
    samplesLayout->addLayout(supplier);
    samplesLayout->addWidget(LPocet);

    auto* sheet = new QGroupBox(QStringLiteral(" Štítky "), this);
    auto* sheetLayout = new QFormLayout(sheet);
    auto* archLabel = new QLabel(QStringLiteral("&Arch :"), sheet);
    archLabel->setBuddy(CBArch);
    sheetLayout->addRow(archLabel, CBArch);
    sheetLayout->addRow(
        QStringLiteral("Mřížka :"),
        captionedFields(sheet, {{QStringLiteral("Sloupců"), ESloupcu}, {QStringLiteral("řádků"), ERadku}}));
    sheetLayout->addRow(QStringLiteral("Okraje :"),
                        captionedFields(sheet, {{QStringLiteral("nahoře"), EOkrajHorni},
                                                {QStringLiteral("dole"), EOkrajDolni}}));
    sheetLayout->addRow(QString(), captionedFields(sheet, {{QStringLiteral("vlevo"), EOkrajLevy},
                                                           {QStringLiteral("vpravo"), EOkrajPravy}}));
    sheetLayout->addRow(
        QStringLiteral("Štítek na roli :"),
        captionedFields(sheet, {{QStringLiteral("Šířka"), ESirka}, {QStringLiteral("výška"), EVyska}}));
    sheetLayout->addRow(LRozmer);

    auto* output = new QGroupBox(QStringLiteral(" Směrování výstupu "), this);
    auto* outputLayout = new QVBoxLayout(output);
    outputLayout->addWidget(destination_->tiskarna());
    outputLayout->addWidget(destination_->soubor());

    auto* side = new QVBoxLayout;
    side->addWidget(output);
    side->addWidget(printer_);
    side->addStretch();
    side->addWidget(BTisk);
    side->addWidget(BKonec);
    auto* main = new QVBoxLayout;
    main->addWidget(samples);
    main->addWidget(sheet);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(main, 1);
    layout->addLayout(side);
}

void TFStitky::fillSuppliers(int supplier) {
    for (const LabelSupplier& known : labelsamples::suppliers(samples_)) {
        CBDodavatel->addItem(known.name, known.code);
        if (known.code == supplier)
            CBDodavatel->setCurrentIndex(CBDodavatel->count() - 1);
    }
}

// Kind stays All when neither of the other buttons is checked.
LabelChoice TFStitky::choice() const {
    LabelChoice chosen;
    if (RBRozsah->isChecked()) {
        chosen.kind = LabelChoice::Kind::Codes;
        chosen.from = EOd->value();
        chosen.to = EDo->value();
    } else if (RBDodavatel->isChecked()) {
        chosen.kind = LabelChoice::Kind::Supplier;
        chosen.supplier = CBDodavatel->currentData().toInt();
    }
    return chosen;
}

void TFStitky::choiceChanged() {
    EOd->setEnabled(RBRozsah->isChecked());
    EDo->setEnabled(RBRozsah->isChecked());
    CBDodavatel->setEnabled(RBDodavatel->isChecked());
    // The table is queried on every change of button, code or supplier.
    if (opened_)
        LPocet->setText(QStringLiteral("Počet štítků : %1").arg(labelsamples::count(samples_, choice())));
}

// A sheet chosen by name shows its grid in the fields, which then start a
// custom grid; only the fields of a custom grid or a roll can be changed.
void TFStitky::CBArchChange() {
    const QString chosen = CBArch->currentData().toString();
    // Only a named sheet parses here. A custom grid or a roll keeps the fields' current values, so
    // a sheet chosen before becomes the start of a custom grid.
    const std::optional<LabelLayout> named = LabelLayout::fromSetting(chosen);
    if (named)
        showFields(*named);
    const bool custom = chosen == customGrid;
    const bool roll = chosen == rollLabel;
    for (QWidget* field : {static_cast<QWidget*>(ESloupcu), static_cast<QWidget*>(ERadku),
                           static_cast<QWidget*>(EOkrajHorni), static_cast<QWidget*>(EOkrajDolni),
                           static_cast<QWidget*>(EOkrajLevy), static_cast<QWidget*>(EOkrajPravy)})
        field->setEnabled(custom);
    ESirka->setEnabled(roll);
    EVyska->setEnabled(roll);
    showSize();
}

void TFStitky::showSize() {
    const LabelLayout layout = chosenLayout();
    // A layout that fails shows its fault in place of the size.
    const QString fault = layout.fault();
    const QSizeF size = layout.labelSize();
    LRozmer->setText(fault.isEmpty() ? QStringLiteral("Štítek %1 × %2 mm, %3 na stránce")
                                           .arg(millimetres(size.width()), millimetres(size.height()))
                                           .arg(layout.perPage())
                                     : fault);
}

LabelLayout TFStitky::chosenLayout() const {
    const QString chosen = CBArch->currentData().toString();
    if (chosen == rollLabel)
        return LabelLayout::roll(QSizeF(ESirka->value(), EVyska->value()));
    if (chosen == customGrid)
        return LabelLayout::sheet(
            ESloupcu->value(), ERadku->value(),
            QMarginsF(EOkrajLevy->value(), EOkrajHorni->value(), EOkrajPravy->value(), EOkrajDolni->value()));
    // Every other item is a named sheet's name.
    return LabelLayout::fromSetting(chosen).value_or(labelSheets().first().layout);
}

// The layout kept from the last time: its item, and its values in the fields.
void TFStitky::showLayout(const LabelLayout& layout) {
    // The fields are written first with their signals blocked. Setting the index may already call
    // CBArchChange through currentIndexChanged; the explicit call also covers an index that does
    // not change.
    showFields(layout);
    const bool roll = layout.kind == LabelLayout::Kind::Roll;
    // A layout equal to a named sheet finds its item by name. Any other layout gets the custom
    // grid or roll item, whose fields were just filled.
    int item = CBArch->findData(layout.setting());
    if (item < 0)
        item = CBArch->findData(roll ? rollLabel : customGrid);
    CBArch->setCurrentIndex(item);
    CBArchChange();
}

// Writes a layout into the fields without their changes calling back.
void TFStitky::showFields(const LabelLayout& layout) {
    const QList<QWidget*> fields{ESloupcu,   ERadku,      EOkrajHorni, EOkrajDolni,
                                 EOkrajLevy, EOkrajPravy, ESirka,      EVyska};
    // Without blocking, each setValue would call showSize while the fields are only half written.
    for (QWidget* field : fields)
        field->blockSignals(true);
    // A roll writes only width and height, and a sheet only grid and margins, so the other kind's
    // fields keep their last values.
    if (layout.kind == LabelLayout::Kind::Roll) {
        ESirka->setValue(layout.page.width());
        EVyska->setValue(layout.page.height());
    } else {
        ESloupcu->setValue(layout.columns);
        ERadku->setValue(layout.rows);
        EOkrajHorni->setValue(layout.margins.top());
        EOkrajDolni->setValue(layout.margins.bottom());
        EOkrajLevy->setValue(layout.margins.left());
        EOkrajPravy->setValue(layout.margins.right());
    }
    for (QWidget* field : fields)
        field->blockSignals(false);
}

void TFStitky::BTiskClick() {
    const LabelLayout layout = chosenLayout();
    const QString fault = layout.fault();
    if (!fault.isEmpty()) {
        messages::error(QStringLiteral("Chyba"), fault);
        return;
    }
    const LabelChoice chosen = choice();
    // A range with from greater than to is refused here, before the query would simply return no
    // samples.
    if (chosen.kind == LabelChoice::Kind::Codes && chosen.from > chosen.to) {
        messages::error(QStringLiteral("Chyba"), QStringLiteral("Kód \"od\" je větší než kód \"do\"."));
        return;
    }
    const QList<SampleLabel> labels =
        labelsamples::read(samples_, chosen, QString(appState().exhibition.specialMark));
    // A failed query also ends up here, since read then returns an empty list.
    if (labels.isEmpty()) {
        messages::notice(QStringLiteral("Upozornění"), QStringLiteral("Vybrané vzorky nejsou registrovány."));
        return;
    }
    // The layout is kept only when there are labels to output, and it is saved before printing, so
    // it stays even if the output fails.
    machinesettings::setValue(machinesettings::labelLayout, layout.setting());
    if (destination_->destination() == report::Destination::Printer)
        printLabels(layout, labels);
    else
        saveLabels(layout, labels);
}

bool TFStitky::saveLabels(const LabelLayout& layout, const QList<SampleLabel>& labels) {
    const QString path = paths::resolve(appState().textsDir, fileName());
    const QString error = labelpages::writePdf(path, layout, labels);
    if (!error.isEmpty()) {
        report::reportCreateError(path, error);
        return false;
    }
    report::announceSavedFile(path);
    return true;
}

// The run's printer takes the labels' page for this job only.
bool TFStitky::printLabels(const LabelLayout& layout, const QList<SampleLabel>& labels) {
    printer_->refresh();
    PrintJob job(appState().textsDir, fileName());
    QPrinter* printer = job.start();
    if (!printer)
        return false;
    // The printer's page and full-page mode are saved so they can be restored after the job.
    const QPageLayout before = printer->pageLayout();
    const bool fullPage = printer->fullPage();
    printer->setFullPage(true);
    printer->setPageLayout(labelpages::pageLayout(layout));
    QPainter painter;
    const bool started = painter.begin(printer);
    const bool drawn = started && labelpages::paint(painter, *printer, layout, labels);
    // ended is true only when begin, paint and end all succeeded. end is called only after a
    // successful begin.
    const bool ended = started && painter.end() && drawn;
    // Restored whether or not painting worked, so later print jobs get the printer's own page
    // back.
    printer->setPageLayout(before);
    printer->setFullPage(fullPage);
    if (!started) {
        job.fail(QStringLiteral("tisk nelze zahájit"), false);
        return false;
    }
    return job.finish(ended, true);
}

void openSampleLabels(QWidget* parent) {
    // The window lives on the stack and is shown only when its tables opened.
    TFStitky window(parent);
    if (window.opened())
        modalwindow::exec(window);
}

void openSupplierLabels(QWidget* parent, int supplier) {
    TFStitky window(parent, supplier);
    if (window.opened())
        modalwindow::exec(window);
}

/*
 * Builds and runs the scoring dialog, with one tab page for scoring by table (the number of
 * judges, the kind of average and an optional blind check) and one for scoring by variety, plus a
 * points chart and a judge-consistency listing. start() must run before the dialog is shown. It
 * opens the scoring tables, reads the exhibition's judging settings, which can replace the chosen
 * average with a fixed rule, and fills both combo boxes. "&Oboduj" gathers the rows of the chosen
 * table or variety and opens a TFFormular sheet modally; its results are written only when the
 * sheet was closed with saving, and only a successful save feeds the chart. Closing the window
 * closes the tables.
 */
#include "tfobodovani.h"

#include "consistencyreport.h"
#include "destinationswitch.h"
#include "focusrefresh.h"
#include "focusscrollbar.h"
#include "judgeschart.h"
#include "messages.h"
#include "paths.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSysInfo>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The judge count that the scroll bar starts at when the tables page is built.
constexpr int initialJudges = 3;

// Creates an empty label whose own font is bold, so any text set on it later is shown bold.
QLabel* boldLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A wine glass for the white panel on the left.
QPixmap glassPicture() {
    // The pixmap is drawn afresh on each call. The bowl outline and the filled wine share the
    // bottom point (48, 94), from which the stem runs down to y 140 and two lines splay out to the
    // foot at y 146.
    QPixmap picture(96, 160);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath bowl;
    bowl.moveTo(18, 12);
    bowl.cubicTo(10, 60, 30, 92, 48, 94);
    bowl.cubicTo(66, 92, 86, 60, 78, 12);
    bowl.closeSubpath();
    QPainterPath wine;
    wine.moveTo(15, 44);
    wine.cubicTo(18, 80, 34, 92, 48, 94);
    wine.cubicTo(62, 92, 78, 80, 81, 44);
    wine.closeSubpath();
    painter.fillPath(wine, QColor(128, 0, 32));
    painter.setPen(QPen(Qt::darkGray, 2));
    painter.drawPath(bowl);
    painter.drawLine(48, 94, 48, 140);
    painter.drawLine(26, 146, 70, 146);
    painter.drawLine(48, 140, 26, 146);
    painter.drawLine(48, 140, 70, 146);
    return picture;
}

} // namespace

// Only builds the widgets and wires their signals; nothing is read from the tables until start()
// runs.
TFObodovani::TFObodovani(QWidget* owner, Arguments arguments)
    : QDialog(owner), arguments_(std::move(arguments)) {
    setObjectName(QStringLiteral("FObodovani"));
    setWindowTitle(QStringLiteral("Přiřazení bodového hodnocení vzorkům"));
    // The fixed-size hint goes with the SetFixedSize layout below, so the user cannot resize the
    // window.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* title = new QLabel(QStringLiteral("Přiřazení bodového hodnocení"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSize(titleFont.pointSize() + 6);
    title->setFont(titleFont);

    PCVyber = new QTabWidget(this);
    PCVyber->setObjectName(QStringLiteral("PCVyber"));
    PCVyber->addTab(buildTablesPage(), QStringLiteral("Obodovat po stolech"));
    PCVyber->addTab(buildVarietiesPage(), QStringLiteral("Obodovat po odrůdách"));

    BOboduj = new QPushButton(QStringLiteral("&Oboduj"), this);
    BOboduj->setObjectName(QStringLiteral("BOboduj"));
    BOboduj->setToolTip(QStringLiteral("Stiskem otevřít bodovací formulář"));
    auto* close = new QPushButton(QStringLiteral("Konec"), this);
    close->setObjectName(QStringLiteral("Button1"));
    connect(BOboduj, &QPushButton::clicked, this, &TFObodovani::BObodujClick);
    BGraf = new QPushButton(QStringLiteral("&Graf bodů"), this);
    BGraf->setObjectName(QStringLiteral("BGraf"));
    BGraf->setToolTip(QStringLiteral("Stiskem zobrazit body bodovačů naposledy uložené bodovací tabulky"));
    // Stays disabled until a sheet has been saved, because the chart draws on the saved caption,
    // judges and samples that only scoreSheet sets.
    BGraf->setEnabled(false);
    connect(BGraf, &QPushButton::clicked, this, &TFObodovani::BGrafClick);
    connect(close, &QPushButton::clicked, this, &TFObodovani::Button1Click);

    auto* information = new QGroupBox(QStringLiteral(" Informace "), this);
    information->setStyleSheet(QStringLiteral("QGroupBox::title { color: blue; font-weight: bold; }"));
    auto* informationText =
        new QLabel(QStringLiteral("Vzorky, které byly registrovány po rozdělení přepravek ke "
                                  "stolům jsou umístěny k imaginárnímu stolu \"0\"."),
                   information);
    informationText->setWordWrap(true);
    (new QVBoxLayout(information))->addWidget(informationText);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BOboduj);
    buttons->addWidget(BGraf);
    buttons->addWidget(close);

    auto* right = new QVBoxLayout;
    right->addWidget(title);
    right->addWidget(PCVyber);
    right->addLayout(buttons);
    right->addWidget(information);
    right->addWidget(buildConsistencyGroup());

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildPicturePanel());
    layout->addLayout(right, 1);
    // With SetFixedSize the window takes its layout's size hint, so showing or hiding controls in
    // start() and SBClovekChange resizes the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TFObodovani::buildPicturePanel() {
    auto* panel = new QLabel(this);
    // The label fills its background with a white Window colour, so the area around the centred
    // pixmap is white rather than the dialog's colour.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setPixmap(glassPicture());
    panel->setAlignment(Qt::AlignCenter);
    panel->setMinimumWidth(120);
    return panel;
}

// The judge consistency listing, through the output channel of the modules.
QWidget* TFObodovani::buildConsistencyGroup() {
    auto* group = new QGroupBox(QStringLiteral(" Shoda bodovačů "), this);
    group->setObjectName(QStringLiteral("GBShoda"));
    GBShoda = group;
    // The switch starts on the printer; its destination() is read only when BShoda is pressed.
    destination_ = new DestinationSwitch(group, report::Destination::Printer);
    BShoda = new QPushButton(QStringLiteral("&Shoda bodovačů se stolem"), group);
    BShoda->setObjectName(QStringLiteral("BShoda"));
    BShoda->setToolTip(QStringLiteral("Stiskem vypsat, jak jednotliví bodovači hodnotí vůči svému stolu"));
    connect(BShoda, &QPushButton::clicked, this, &TFObodovani::BShodaClick);
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(destination_->tiskarna());
    layout->addWidget(destination_->soubor());
    layout->addStretch();
    layout->addWidget(BShoda);
    return group;
}

QWidget* TFObodovani::buildTablesPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TSStoly"));
    CBStul = new QComboBox(page);
    CBStul->setObjectName(QStringLiteral("CBStul"));
    CBStul->setToolTip(QStringLiteral("Stiskem vybrat číslo stolu"));

    SBClovek = new FocusScrollBar(Qt::Horizontal, page);
    SBClovek->setObjectName(QStringLiteral("SBClovek"));
    // One to ten judges. A page step of 1 makes a click on the track change the count by one, just
    // as the arrows do.
    SBClovek->setRange(1, 10);
    SBClovek->setPageStep(1);
    SBClovek->setToolTip(QStringLiteral("Šipkami přidat nebo ubrat počet bodovačů"));
    SBClovek->setMinimumWidth(120);
    LClovek = boldLabel(page);
    LClovek->setObjectName(QStringLiteral("LClovek"));

    LPocitat = new QLabel(QStringLiteral("Počítat:"), page);
    LPocitat->setObjectName(QStringLiteral("LPocitat"));
    RBPrumer = new QRadioButton(QStringLiteral("průměr"), page);
    RBPrumer->setObjectName(QStringLiteral("RBPrumer"));
    RBPrumer->setToolTip(QStringLiteral("Stiskem vybrat typ výpočtu"));
    RBPrumer->setChecked(true);
    RBVazPrumer = new QRadioButton(QStringLiteral("vážený průměr (bez min. a max. hodnoty)"), page);
    RBVazPrumer->setObjectName(QStringLiteral("RBVazPrumer"));
    RBVazPrumer->setToolTip(QStringLiteral("Stiskem vybrat typ výpočtu"));

    LPravidlo = new QLabel(page);
    LPravidlo->setObjectName(QStringLiteral("LPravidlo"));
    // Hidden until start() finds an exhibition rule other than AsChosen; the label then takes the
    // place of the radio buttons.
    LPravidlo->hide();
    CBKontrola = new QCheckBox(QStringLiteral("Kontrolní zadání (druhý zapisovatel, naslepo)"), page);
    CBKontrola->setObjectName(QStringLiteral("CBKontrola"));
    CBKontrola->setToolTip(
        QStringLiteral("Zaškrtnout pro druhé, nezávislé zadání bodů z papírových listů stolu"));

    auto* judges = new QHBoxLayout;
    judges->addWidget(SBClovek);
    judges->addWidget(LClovek);
    auto* kinds = new QVBoxLayout;
    kinds->addWidget(RBPrumer);
    kinds->addWidget(RBVazPrumer);
    kinds->addWidget(LPravidlo);
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Stůl číslo:"), CBStul);
    form->addRow(QStringLiteral("Počet bodovačů u stolu:"), judges);
    form->addRow(LPocitat, kinds);
    form->addRow(CBKontrola);

    // Connected before setValue, so the move to the initial value already reaches SBClovekChange.
    connect(SBClovek, &QScrollBar::valueChanged, this, &TFObodovani::SBClovekChange);
    SBClovek->setValue(initialJudges);
    // Called directly as well as through the signal, so the count label and the average choices
    // match the starting count when the page is returned.
    SBClovekChange(initialJudges);
    return page;
}

QWidget* TFObodovani::buildVarietiesPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TSOdrudy"));
    CBOdruda = new QComboBox(page);
    CBOdruda->setObjectName(QStringLiteral("CBOdruda"));
    CBOdruda->setToolTip(QStringLiteral("Stiskem vybrat odrůdu"));
    LPocetOdrudy = boldLabel(page);
    LPocetOdrudy->setObjectName(QStringLiteral("LPocetOdrudy"));
    LObodOdrudy = boldLabel(page);
    LObodOdrudy->setObjectName(QStringLiteral("LObodOdrudy"));
    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Odrůda"), CBOdruda);
    form->addRow(QStringLiteral("Počet vzorků v odrůdě:"), LPocetOdrudy);
    form->addRow(QStringLiteral("Počet již obodovaných vzorků:"), LObodOdrudy);
    // Only the varieties box is connected. fillChoices blocks its signals while refilling it and
    // then calls CBOdrudaChange once itself.
    connect(CBOdruda, &QComboBox::currentIndexChanged, this, &TFObodovani::CBOdrudaChange);
    return page;
}

// Returns false without closing anything when the tables fail to open, and closes them itself when
// there are no samples. keepsPoints and samplesEmpty are asked only after the open has succeeded.
bool TFObodovani::start() {
    if (!tables_.open(arguments_.exhibitionDir))
        return false;
    judging_ = judging::Settings::read(paths::settingsFile(arguments_.exhibitionDir));
    // The blind check and the consistency listing depend on the tables keeping each judge's
    // points, so both are shown only then.
    CBKontrola->setVisible(tables_.keepsPoints());
    GBShoda->setVisible(tables_.keepsPoints());
    if (judging_.rule != judging::Rule::AsChosen) {
        // The exhibition's rule replaces the choice of average at the table.
        LPravidlo->setText(judging_.rule == judging::Rule::Median
                               ? QStringLiteral("medián (podle nastavení výstavy)")
                               : QStringLiteral("průměr bez odlehlých hodnot (podle nastavení výstavy)"));
        // buildTablesPage already ran SBClovekChange before judging_ was read. It is run again so
        // that the radio buttons are hidden and the rule label is shown.
        SBClovekChange(SBClovek->value());
    }
    if (tables_.samplesEmpty()) {
        messages::error(messages::errorCaption(QStringLiteral("OBODOV"), 1),
                        QStringLiteral("Databáze vzorků je prázdná !"));
        tables_.close();
        return false;
    }
    fillChoices();
    PCVyber->setCurrentIndex(0);
    // Hands fillChoices to focusrefresh as a callback tied to the samples table. Because
    // fillChoices keeps the current choices, a refresh does not reset what the user picked.
    focusrefresh::install(this, tables_.samples(), [this] { fillChoices(); });
    return true;
}

// The tables and varieties of the samples; a choice made stays chosen.
void TFObodovani::fillChoices() {
    // The current data is saved before clearing. findData returns -1 when that table or variety is
    // gone, and max(0, …) then falls back to the first item. Example: tables 1, 2 and 5 with 2
    // chosen, refilled as 1 and 5, gives index 0, which is table 1.
    const QVariant table = CBStul->currentData();
    const QVariant variety = CBOdruda->currentData();
    CBStul->clear();
    for (int number : tables_.tableNumbers())
        CBStul->addItem(QString::number(number), number);
    CBStul->setCurrentIndex(std::max(0, CBStul->findData(table)));
    {
        // Blocking the signals keeps clear() and each addItem from calling CBOdrudaChange for
        // every passing index; the single call after the block updates the counts once.
        const QSignalBlocker quiet(CBOdruda);
        CBOdruda->clear();
        for (const VarietyItem& item : tables_.varieties())
            CBOdruda->addItem(item.text, item.code);
        CBOdruda->setCurrentIndex(std::max(0, CBOdruda->findData(variety)));
    }
    CBOdrudaChange(CBOdruda->currentIndex());
}

// The average choice only matters with more than one judge. The average without the minimum and
// maximum needs at least four judges, so that two points remain after both are dropped. Under a
// fixed exhibition rule both buttons stay hidden, and the rule label is shown whenever there are
// two or more judges.
void TFObodovani::SBClovekChange(int judges) {
    LClovek->setText(QString::number(judges));
    LPocitat->setVisible(judges > 1);
    RBPrumer->setVisible(judges > 1);
    RBPrumer->setEnabled(judges > 1);
    RBVazPrumer->setVisible(judges > 3);
    if (judging_.rule != judging::Rule::AsChosen) {
        RBPrumer->hide();
        RBVazPrumer->hide();
        LPravidlo->setVisible(judges > 1);
    }
}

scoring::Kind TFObodovani::tableKind(int judges) const {
    switch (judging_.rule) {
    case judging::Rule::Median:
        return scoring::Kind::Median;
    case judging::Rule::WithoutOutliers:
        return scoring::Kind::WithoutOutliers;
    case judging::Rule::AsChosen:
        break;
    }
    // RBVazPrumer can stay checked while it is hidden for three or fewer judges, so the judge
    // count is tested as well. Example: checked with 3 judges gives Average; checked with 5 judges
    // gives AverageWithoutExtremes.
    return RBVazPrumer->isChecked() && judges >= 4 ? scoring::Kind::AverageWithoutExtremes
                                                   : scoring::Kind::Average;
}

TFFormular::Options TFObodovani::sheetOptions(bool blindCheck) const {
    TFFormular::Options options;
    // Both the outlier distance and the spread limit are derived from the points scale.
    // spreadLimit stays nullopt unless spreadWarning is set, in which case the sheet marks no
    // rows.
    options.outlierDistance = judging_.distance(arguments_.scale);
    if (judging_.spreadWarning)
        options.spreadLimit = judging_.spreadLimit(arguments_.scale);
    options.blindCheck = blindCheck;
    return options;
}

void TFObodovani::CBOdrudaChange(int index) {
    const QString code = CBOdruda->itemData(index).toString();
    // The index is -1 when the list is empty. The counts then show 0 without querying the tables.
    LPocetOdrudy->setText(QString::number(index < 0 ? 0 : tables_.sampleCount(code)));
    LObodOdrudy->setText(QString::number(index < 0 ? 0 : tables_.scoredCount(code)));
}

void TFObodovani::BObodujClick() {
    // Tab 1 is the variety page: it uses one column of points and a plain average, and never has a
    // blind check.
    if (PCVyber->currentIndex() == 1) {
        if (CBOdruda->currentIndex() < 0)
            return;
        scoreSheet(QStringLiteral("Bodovací tabulka odrůdy: ") + CBOdruda->currentText(), 1,
                   scoring::Kind::Average,
                   tables_.rowsForVariety(CBOdruda->currentData().toString(), arguments_.wineYear), false);
        return;
    }
    if (CBStul->currentIndex() < 0)
        return;
    const int judges = SBClovek->value();
    // A blind check needs the tables to keep points, which matches the visibility of CBKontrola. A
    // box left checked counts for nothing otherwise.
    const bool blindCheck = tables_.keepsPoints() && CBKontrola->isChecked();
    scoreSheet(QStringLiteral("Bodovací tabulka stolu: ") + CBStul->currentText() +
                   (blindCheck ? QStringLiteral(" (kontrolní zadání)") : QString()),
               judges, tableKind(judges),
               tables_.rowsForTable(CBStul->currentData().toInt(), arguments_.wineYear), blindCheck);
}

void TFObodovani::scoreSheet(const QString& caption, int judges, scoring::Kind kind,
                             const QList<SheetRow>& rows, bool blindCheck) {
    // The sheet lives on the stack and runs modally; its flag and results are read after exec()
    // returns.
    TFFormular sheet(this, arguments_.scale, caption, judges, kind, rows, sheetOptions(blindCheck));
    sheet.exec();
    if (!sheet.saved())
        return;
    // The results go in together with this machine's host name and the current time. When the save
    // fails, the message is shown and the previous chart data and BGraf state are left unchanged.
    if (!tables_.saveResults(sheet.results(), QSysInfo::machineHostName(), QDateTime::currentDateTime())) {
        messages::error(
            QStringLiteral("Chyba"),
            QStringLiteral("Body se nepodařilo uložit do databáze ! Žádný výsledek nebyl zapsán."));
        return;
    }
    // The saved points of each judge beside the results, shown on demand.
    savedCaption_ = caption;
    savedJudges_ = judges;
    // The chart data is replaced only after a successful save, so BGraf always shows the last
    // saved sheet.
    savedSamples_ = judgeschart::fromSheet(sheet.results());
    BGraf->setEnabled(true);
}

void TFObodovani::BGrafClick() {
    TFGrafBodu chart(this, savedCaption_, savedSamples_, savedJudges_, arguments_.scale);
    chart.exec();
}

void TFObodovani::BShodaClick() {
    const QList<consistency::Score> scores = tables_.judgesScores();
    // An empty list means no sample has any judge's points stored yet. In that case only a notice
    // is shown and no listing is written.
    if (scores.isEmpty()) {
        messages::notice(QStringLiteral("Informace"),
                         QStringLiteral("Body jednotlivých bodovačů zatím nejsou uloženy u žádného vzorku."));
        return;
    }
    // A judge stands out half of the exhibition's warning spread away from the table.
    consistencyreport::write(destination_->destination(), arguments_.textsDir,
                             report::programLine(arguments_.title, arguments_.maker),
                             consistency::figures(scores, judging_.spreadLimit(arguments_.scale) / 2));
}

void TFObodovani::Button1Click() {
    // Goes through close(), so closeEvent runs and closes the tables.
    close();
}

void TFObodovani::closeEvent(QCloseEvent* event) {
    // The tables are closed before the base handler, whichever way close() was reached: Konec or
    // the title-bar button.
    tables_.close();
    QDialog::closeEvent(event);
}

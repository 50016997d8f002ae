// The controls of the registration window and their arrangement.
#include "tfvzorek.h"

#include "focusscrollbar.h"
#include "hints.h"
#include "lookupgrid.h"
#include "pendingpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Every edit gets an object name and hint 3, and a length limit only when maxLength is positive;
// ERocnik passes 0, so it keeps the default QLineEdit limit.
QLineEdit* newEdit(const char* name, int maxLength) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    hints::set(edit, 3);
    return edit;
}

// Value labels start empty by default and are filled when a sample or supplier is shown.
QLabel* newLabel(const char* name, const QString& text = QString()) {
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    return label;
}

// The question mark stands until a saved sample gives a value. The 47-pixel font is set before any
// reserveWidth call, and that matters because reserveWidth measures with the label's current font
// metrics.
QLabel* bigLabel(const char* name) {
    QLabel* label = newLabel(name, QStringLiteral("?"));
    QFont font(QStringLiteral("Arial Narrow CE"));
    font.setPixelSize(47);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A value shown in a label keeps the room of its widest form from the start,
// so that the window does not grow under the operator's hands as values come.
void reserveWidth(QLabel* label, const QStringList& widest) {
    // Takes the widest of the given texts in the label's font. For LOsoba, whichever of "99999"
    // and "Nový" is wider wins, and a margin is added on each side.
    int width = 0;
    for (const QString& text : widest)
        width = std::max(width, label->fontMetrics().horizontalAdvance(text));
    label->setMinimumWidth(width + 2 * label->margin());
}

// A click leaves the focus in the field, as an accelerator does, so that
// every way of pressing a button leaves the field the same way.
QPushButton* newButton(const char* name, const QString& caption, int hint) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setFocusPolicy(Qt::TabFocus);
    hints::set(button, hint);
    return button;
}

} // namespace

// Creates the entry controls, installs this window's event filter on the typed fields and connects
// the buttons. arrangeWindow puts these pointers into layouts, so this must run before it.
void TFVzorek::buildEntry() {
    EPrijmeni = newEdit("EPrijmeni", 25);
    EJmeno = newEdit("EJmeno", 25);
    EAdresa = newEdit("EAdresa", 50);
    EObec = newEdit("EObec", 25);
    EOdruda = newEdit("EOdruda", 50);
    // Holds the four-digit vintage, although only two characters can be typed.
    ERocnik = newEdit("ERocnik", 0);
    // The pattern allows zero or more digits, so the field can be emptied but takes no letters or
    // signs.
    ERocnik->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ERocnik));
    // The hint number differs from the edits' 3, so the scroll bar gets its own hint.
    SBRok = new FocusScrollBar(Qt::Horizontal);
    SBRok->setObjectName(QStringLiteral("SBRok"));
    hints::set(SBRok, 5);
    CBPoznamka = new QComboBox;
    CBPoznamka->setObjectName(QStringLiteral("CBPoznamka"));
    CBPoznamka->setEditable(true);
    // With NoInsert, pressing Enter does not add the typed note to the list. The 20-character
    // limit below applies only to what is typed.
    CBPoznamka->setInsertPolicy(QComboBox::NoInsert);
    CBPoznamka->lineEdit()->setMaxLength(20);
    hints::set(CBPoznamka, 4);
    CBNatural = new QCheckBox;
    CBNatural->setObjectName(QStringLiteral("CBNatural"));
    LPismVino = newLabel("LPismVino");
    LVino = newLabel("LVino");
    LTypVino = newLabel("LTypVino");

    // The "&" in each caption marks the Alt accelerator letter. The last argument is the hint
    // number passed to hints::set.
    BVloz = newButton("BVloz", QStringLiteral("&Vlož a další"), 102);
    // Red only while it can be pressed: disabled, it takes the grey of every disabled caption.
    QPalette red = BVloz->palette();
    // Only the Active and Inactive groups are set, and the Disabled group keeps the palette's own
    // colour.
    red.setColor(QPalette::Active, QPalette::ButtonText, Qt::red);
    red.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::red);
    BVloz->setPalette(red);
    BStejny = newButton("BStejny", QStringLiteral("Vlož a &další od stejného dodavatele"), 103);
    BKonec = newButton("BKonec", QStringLiteral("Vlož &a konec"), 104);
    BZrusit = newButton("BZrusit", QStringLiteral("V&ymazat"), 7);
    BEnd = newButton("BEnd", QStringLiteral("&Konec zadávání"), 105);
    BStitky = newButton("BStitky", QStringLiteral("Š&títky dodavatele ..."), 0);
    BStitky->setToolTip(QStringLiteral("Stiskem tiskni štítky vzorků posledního dodavatele"));

    LVzorek = newLabel("LVzorek");
    LOsoba = newLabel("LOsoba");
    LPismeno = bigLabel("LPismeno");
    LCislo = bigLabel("LCislo");
    LBox = bigLabel("LBox");
    GBNatural = new QGroupBox;
    GBNatural->setObjectName(QStringLiteral("GBNatural"));
    LNatural = bigLabel("LNatural");
    // The question mark that bigLabel sets is removed, so the special mark shows nothing until a
    // sample needs it. The width for "W" is still reserved below.
    LNatural->clear();
    // Codes of suppliers and samples up to five digits, sample numbers up to
    // four (special ones start at 1001), crates up to three, letters of two,
    // the special mark of one.
    reserveWidth(LVzorek, {QStringLiteral("99999")});
    reserveWidth(LOsoba, {QStringLiteral("99999"), QStringLiteral("Nový")});
    reserveWidth(LPismeno, {QStringLiteral("WW")});
    reserveWidth(LCislo, {QStringLiteral("9999")});
    reserveWidth(LBox, {QStringLiteral("999")});
    reserveWidth(LNatural, {QStringLiteral("W")});

    // Only these seven typed fields pass their events to eventFilter first. The scroll bar, the
    // check box and the buttons are not filtered.
    for (QWidget* field :
         {static_cast<QWidget*>(EPrijmeni), static_cast<QWidget*>(EJmeno), static_cast<QWidget*>(EAdresa),
          static_cast<QWidget*>(EObec), static_cast<QWidget*>(EOdruda), static_cast<QWidget*>(ERocnik),
          static_cast<QWidget*>(CBPoznamka)})
        field->installEventFilter(this);

    // textEdited is emitted only for the user's own typing. The setText calls in takePending
    // therefore do not trigger EPrijmeniChange or EOdrudaChange.
    connect(EPrijmeni, &QLineEdit::textEdited, this, &TFVzorek::EPrijmeniChange);
    connect(EOdruda, &QLineEdit::textEdited, this, &TFVzorek::EOdrudaChange);
    // valueChanged is also emitted for setValue. takePending's SBRok->setValue therefore runs
    // SBRokChange before takePending writes ERocnik itself.
    connect(SBRok, &QScrollBar::valueChanged, this, &TFVzorek::SBRokChange);
    connect(BVloz, &QPushButton::clicked, this, &TFVzorek::BVlozClick);
    connect(BStejny, &QPushButton::clicked, this, &TFVzorek::BStejnyClick);
    connect(BKonec, &QPushButton::clicked, this, &TFVzorek::BKonecClick);
    connect(BZrusit, &QPushButton::clicked, this, &TFVzorek::BZrusitClick);
    connect(BEnd, &QPushButton::clicked, this, &TFVzorek::BEndClick);
    connect(BStitky, &QPushButton::clicked, this, &TFVzorek::BStitkyClick);
}

// Builds the check box and the two lookup grids and connects them. Each column is given as field
// name, caption and width.
void TFVzorek::buildLookup() {
    CBAktivni = new QCheckBox(QStringLiteral("Pouze aktivní"));
    CBAktivni->setObjectName(QStringLiteral("CBAktivni"));
    // setChecked does not emit clicked, so this starting state does not run CBAktivniClick; only a
    // user click does.
    CBAktivni->setChecked(true);
    DBGOsoba = new LookupGrid(QStringLiteral("DBGOsoba"),
                              {{QStringLiteral("Kod"), QStringLiteral("Kód"), 50, true},
                               {QStringLiteral("Prijmeni"), QStringLiteral("Příjmení/Název"), 120},
                               {QStringLiteral("Jmeno"), QStringLiteral("Jméno"), 120},
                               {QStringLiteral("Adresa"), QStringLiteral("Ulice"), 120},
                               {QStringLiteral("Obec"), QStringLiteral("Obec"), 100}});
    DBGVino = new LookupGrid(QStringLiteral("DBGVino"),
                             {{QStringLiteral("Kod"), QStringLiteral("Kód"), 50, true},
                              {QStringLiteral("Odruda"), QStringLiteral("Odrůda"), 250},
                              {QStringLiteral("Pismeno"), QStringLiteral("Písm."), 40},
                              {QStringLiteral("Typ"), QStringLiteral("Typ"), 40},
                              {QStringLiteral("Zkratka"), QStringLiteral("Zkratka"), 100, true}});
    hints::set(DBGOsoba, 6);
    hints::set(DBGVino, 6);
    connect(CBAktivni, &QCheckBox::clicked, this, &TFVzorek::CBAktivniClick);
    connect(DBGOsoba, &QAbstractItemView::doubleClicked, this, &TFVzorek::DBGOsobaDblClick);
    connect(DBGVino, &QAbstractItemView::doubleClicked, this, &TFVzorek::DBGVinoDblClick);
}

// Lays out the widgets made by buildEntry, buildLookup and buildPending, so all three must have
// run first. The form and result labels go on the left, and the pending panel with both grids goes
// on the right.
void TFVzorek::arrangeWindow() {
    auto* supplier = new QGroupBox(QStringLiteral(" Dodavatel vzorku "));
    auto* supplierForm = new QFormLayout(supplier);
    supplierForm->addRow(QStringLiteral("Příjmení"), EPrijmeni);
    supplierForm->addRow(QStringLiteral("Jméno,titul"), EJmeno);
    supplierForm->addRow(QStringLiteral("Adresa"), EAdresa);
    supplierForm->addRow(QStringLiteral("Obec"), EObec);

    auto* sample = new QGroupBox(QStringLiteral(" Vzorek "));
    auto* sampleForm = new QFormLayout(sample);
    sampleForm->addRow(QStringLiteral("Odrůda"), EOdruda);
    auto* vintage = new QHBoxLayout;
    // The vintage edit takes a quarter of the row and the scroll bar three quarters.
    vintage->addWidget(ERocnik, 1);
    vintage->addWidget(SBRok, 3);
    sampleForm->addRow(QStringLiteral("Ročník"), vintage);
    sampleForm->addRow(QStringLiteral("Poznámka"), CBPoznamka);
    sampleForm->addRow(CBNatural);
    auto* info = new QHBoxLayout;
    info->addWidget(new QLabel(QStringLiteral("Info :")));
    info->addWidget(LPismVino);
    info->addWidget(new QLabel(QStringLiteral("-")));
    info->addWidget(LVino);
    info->addWidget(LTypVino);
    info->addStretch();
    sampleForm->addRow(info);

    auto* functions = new QGroupBox(QStringLiteral("Funkce"));
    auto* buttons = new QVBoxLayout(functions);
    for (QPushButton* button : {BVloz, BStejny, BKonec, BZrusit, BEnd, BStitky})
        buttons->addWidget(button);

    auto* information = new QGroupBox(QStringLiteral("Informace"));
    auto* informationForm = new QFormLayout(information);
    informationForm->addRow(QStringLiteral("Vzorek"), LVzorek);
    informationForm->addRow(QStringLiteral("Dodavatel"), LOsoba);
    auto* mark = new QGroupBox(QStringLiteral(" Vzorek "));
    auto* markRow = new QHBoxLayout(mark);
    markRow->addWidget(LPismeno);
    markRow->addWidget(LCislo);
    auto* crate = new QGroupBox(QStringLiteral(" Přepravka "));
    (new QHBoxLayout(crate))->addWidget(LBox);
    (new QHBoxLayout(GBNatural))->addWidget(LNatural);
    auto* results = new QHBoxLayout;
    // The sample mark gets twice the width of the crate and the special-mark box.
    results->addWidget(mark, 2);
    results->addWidget(crate, 1);
    results->addWidget(GBNatural, 1);

    auto* lower = new QHBoxLayout;
    lower->addWidget(functions);
    lower->addWidget(information);
    entryPanel_ = new QWidget;
    auto* left = new QVBoxLayout(entryPanel_);
    left->addWidget(supplier);
    left->addWidget(sample);
    left->addLayout(lower);
    left->addLayout(results);

    lookupPanel_ = new QWidget;
    auto* right = new QVBoxLayout(lookupPanel_);
    // pendingPanel_ must already exist here, because buildPending creates it.
    right->addWidget(pendingPanel_);
    auto* suppliersHead = new QHBoxLayout;
    suppliersHead->addWidget(new QLabel(QStringLiteral("Databáze dodavatelů :")));
    suppliersHead->addStretch();
    suppliersHead->addWidget(CBAktivni);
    right->addLayout(suppliersHead);
    right->addWidget(DBGOsoba, 1);
    right->addWidget(new QLabel(QStringLiteral("Databáze odrůd vín :")));
    right->addWidget(DBGVino, 1);

    auto* window = new QHBoxLayout(this);
    // Equal stretch keeps the form and the lookup side at the same width as the window resizes.
    window->addWidget(entryPanel_, 1);
    window->addWidget(lookupPanel_, 1);

    // Tab runs through the supplier fields, then variety, vintage edit, scroll bar, note and check
    // box, and ends at BVloz. The buttons have TabFocus, so they are reached this way and not by
    // clicking.
    setTabOrder(EPrijmeni, EJmeno);
    setTabOrder(EJmeno, EAdresa);
    setTabOrder(EAdresa, EObec);
    setTabOrder(EObec, EOdruda);
    setTabOrder(EOdruda, ERocnik);
    setTabOrder(ERocnik, SBRok);
    setTabOrder(SBRok, CBPoznamka);
    setTabOrder(CBPoznamka, CBNatural);
    setTabOrder(CBNatural, BVloz);
}

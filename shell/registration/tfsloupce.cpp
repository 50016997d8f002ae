/*
 * Lets the user assign each item a pre-registration needs to one of the file's columns, or to
 * none. The constructor builds one combo box per item, whose entry 0 is "(není)" and entry k+1 is
 * the file's column k, so a mapping value m appears as index m+1 and -1 means none. mapping()
 * reverses that shift. BOKClick accepts the dialog only when every required item has a column, so
 * a caller that sees Accepted gets a complete mapping.
 */
#include "tfsloupce.h"

#include "messages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using preregistration::Column;

// The list's name and its label with the accelerator, by column.
struct ListInfo {
    const char* name;
    const char* label;
};
// Entry c labels Column(c), so the order here must follow the Column values.
constexpr std::array<ListInfo, preregistration::columnCount> lists{{
    {"CBPrijmeni", "&Příjmení"},
    {"CBJmeno", "&Jméno,titul"},
    {"CBAdresa", "&Adresa"},
    {"CBObec", "O&bec"},
    {"CBOdruda", "&Odrůda (název nebo kód)"},
    {"CBRocnik", "&Ročník"},
    {"CBPoznamka", "Po&známka"},
    {"CBSpecialni", "&Speciální vzorek"},
}};

} // namespace

TFSloupce::TFSloupce(QWidget* parent, const QStringList& header, const preregistration::Mapping& guessed)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FSloupce"));
    setWindowTitle(QStringLiteral("Přiřazení sloupců souboru"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral("Názvy sloupců souboru se liší od očekávaných.\n"
                                            "Vyberte, ve kterém sloupci souboru je který údaj :"));
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    for (int c = 0; c < preregistration::columnCount; ++c) {
        auto* list = new QComboBox;
        list->setObjectName(QLatin1String(lists.at(c).name));
        list->addItem(QStringLiteral("(není)"));
        for (qsizetype at = 0; at < header.size(); ++at)
            list->addItem(QStringLiteral("%1: %2").arg(at + 1).arg(header.at(at)));
        // A guessed -1 (no column) selects entry 0, "(není)"; a guessed column 0 selects entry 1.
        list->setCurrentIndex(guessed.at(c) + 1);
        auto* label = new QLabel(QString::fromUtf8(lists.at(c).label) +
                                 (preregistration::required(Column(c)) ? QStringLiteral(" *") : QString()));
        label->setBuddy(list);
        form->addRow(label, list);
        // lists_[c] holds the box for Column(c); mapping() and BOKClick rely on that index.
        lists_[c] = list;
    }
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("* údaj je povinný")));
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("BOK"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Zruš"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BZrus"));
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &TFSloupce::BOKClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    lists_.front()->setFocus(Qt::OtherFocusReason);
}

preregistration::Mapping TFSloupce::mapping() const {
    preregistration::Mapping result;
    for (int c = 0; c < preregistration::columnCount; ++c)
        result[c] = lists_.at(c)->currentIndex() - 1;
    return result;
}

void TFSloupce::BOKClick() {
    const preregistration::Mapping chosen = mapping();
    for (int c = 0; c < preregistration::columnCount; ++c) {
        // Stops at the first required item left at none, names it, puts the focus on its list and
        // keeps the dialog open.
        if (preregistration::required(Column(c)) && chosen.at(c) < 0) {
            messages::error(QStringLiteral("Chyba"),
                            QStringLiteral("Vyberte sloupec souboru pro údaj \u201E%1\u201C!")
                                .arg(preregistration::caption(Column(c))));
            lists_.at(c)->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    accept();
}

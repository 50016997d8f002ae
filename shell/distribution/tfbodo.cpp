/*
 * Offers a choice between adjusting the current distribution of crates to tasting tables and
 * starting a new one with a chosen number of tables. The table count comes from the exhibition's
 * settings file and is written back only for a new distribution. The constructor keeps the stored
 * count in storedTables_, so an adjustment uses it even if the scroll bar was moved. BTriditClick
 * puts the choice in adjustment_ and tables_ before accepting. openCrateDistribution reads them
 * after the dialog closes and passes them to TFOpravka, which is shown only when it could open its
 * tables.
 */
#include "tfbodo.h"
#include "distribution.h"

#include "common/appstate.h"
#include "common/shellwidgets.h"
#include "exhibitionsettings.h"
#include "focusscrollbar.h"
#include "hints.h"
#include "inifile.h"
#include "tfopravka.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

TFBodo::TFBodo(QWidget* parent) : QDialog(parent) {
    shellwidgets::setUpDialog(this, QStringLiteral("FBodo"), QStringLiteral("Rozdělení přepravek ke stolům"),
                              420, 330, false);

    RBUprava = new QRadioButton(QStringLiteral("Úprava stávajícího rozdělení"), this);
    RBUprava->setObjectName(QStringLiteral("RBUprava"));
    hints::set(RBUprava, 111);
    RBZnovu = new QRadioButton(QStringLiteral("Nové rozdělení"), this);
    RBZnovu->setObjectName(QStringLiteral("RBZnovu"));
    hints::set(RBZnovu, 112);

    GBZnovu = new QGroupBox(this);
    GBZnovu->setObjectName(QStringLiteral("GBZnovu"));
    SBStolu = new FocusScrollBar(Qt::Horizontal, GBZnovu);
    SBStolu->setObjectName(QStringLiteral("SBStolu"));
    // The range also clamps the stored number: a stored 0 reads as 1, and 250 reads as 100.
    SBStolu->setRange(1, 100);
    hints::set(SBStolu, 3);
    LStolu = new QLabel(GBZnovu);
    LStolu->setObjectName(QStringLiteral("LStolu"));
    LStolu->setStyleSheet(QStringLiteral("color: purple; font-weight: bold;"));
    auto* tablesRow = new QHBoxLayout;
    tablesRow->addWidget(new QLabel(QStringLiteral("Počet bodovacích stolů :"), GBZnovu));
    tablesRow->addWidget(SBStolu, 1);
    tablesRow->addWidget(LStolu);
    auto* groupLayout = new QVBoxLayout(GBZnovu);
    groupLayout->addLayout(tablesRow);
    groupLayout->addWidget(shellwidgets::infoGroup(
        GBZnovu,
        {QStringLiteral("Jestliže se rozhodnete pro tuto volbu, předchozí rozdělení přepravek ke stolům "
                        "bude zrušeno !")}));

    BTridit = shellwidgets::button(this, QStringLiteral("BTridit"), QStringLiteral("&OK"), 1);
    BTridit->setDefault(true);
    BZrus = shellwidgets::button(this, QStringLiteral("BZrus"), QStringLiteral("&Zruš"), 13);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BTridit);
    buttons->addWidget(BZrus);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RBUprava);
    layout->addWidget(RBZnovu);
    layout->addWidget(GBZnovu);
    layout->addStretch();
    layout->addLayout(buttons);

    // These connections come before the value is set, so later changes update the label and the
    // group's visibility.
    connect(SBStolu, &QScrollBar::valueChanged, this, &TFBodo::SBStoluChange);
    connect(RBZnovu, &QRadioButton::toggled, this, &TFBodo::RBZnovuClick);
    connect(BTridit, &QPushButton::clicked, this, &TFBodo::BTriditClick);
    connect(BZrus, &QPushButton::clicked, this, &TFBodo::BZrusClick);

    // The scroll bar keeps the stored number within 1 to 100.
    SBStolu->setValue(IniFile(appState().settingsFile).readInt(kvasnikini::settings, kvasnikini::tables, 1));
    // Called directly because setValue emits no signal when the value does not change. For
    // example, a stored 1 equals the value already clamped by setRange, so without this call the
    // label would stay empty.
    SBStoluChange(SBStolu->value());
    // Taken after clamping, so an adjustment gets the same count the bar showed, never one outside
    // 1 to 100.
    storedTables_ = SBStolu->value();
    // Checked after the connections so toggled runs RBZnovuClick and the group's visibility
    // follows the choice from the start.
    RBZnovu->setChecked(true);
}

// toggled fires on both check and uncheck. The two radio buttons share a parent and are
// auto-exclusive, so choosing RBUprava unchecks RBZnovu and hides the table-count group.
void TFBodo::RBZnovuClick() {
    GBZnovu->setVisible(RBZnovu->isChecked());
}

void TFBodo::SBStoluChange(int value) {
    LStolu->setText(QString::number(value));
}

void TFBodo::BTriditClick() {
    adjustment_ = RBUprava->isChecked();
    // An adjustment keeps the stored count and writes nothing. A new distribution saves the bar's
    // value both to the settings file and to the in-memory exhibition settings, so the rest of the
    // run sees it without rereading the file.
    if (adjustment_) {
        tables_ = storedTables_;
    } else {
        tables_ = SBStolu->value();
        IniFile(appState().settingsFile).writeInt(kvasnikini::settings, kvasnikini::tables, tables_);
        appState().exhibition.tastingTables = tables_;
    }
    accept();
}

void TFBodo::BZrusClick() {
    reject();
}

// The inner block destroys the choice dialog before the distribution window is built. A cancelled
// choice returns without opening anything.
void openCrateDistribution(QWidget* parent) {
    bool adjustment = false;
    int tables = 1;
    {
        TFBodo dialog(parent);
        if (dialog.exec() != QDialog::Accepted)
            return;
        adjustment = dialog.adjustment();
        tables = dialog.tables();
    }
    TFOpravka window(adjustment, tables, parent);
    if (window.isReady())
        window.exec();
}

/*
 * Builds the choice dialog shown before the descriptions editor. On the left is a white picture
 * panel. On the right are a large title, four radio buttons for the ways to open a file, and OK
 * and Close buttons. OK accepts and Close rejects, and the caller then reads mode(), which maps
 * the checked button to an editorsetup mode. The four radio buttons all end up children of the
 * dialog, so Qt's default auto-exclusivity lets only one be checked.
 */
#include "tfvyber.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The tooltip carries the longer explanation of each choice.
QRadioButton* choice(const char* name, const QString& caption, const QString& hint) {
    auto* button = new QRadioButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    return button;
}

// A white-filled label holding a 64-pixel standard style icon; autoFillBackground is needed or the
// palette's Window colour would not be painted.
QWidget* picturePanel(const QStyle* style) {
    auto* panel = new QLabel;
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    panel->setMargin(16);
    panel->setPixmap(style->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(64, 64));
    return panel;
}

} // namespace

TFVyber::TFVyber(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      RBOtevrit(choice("RBOtevrit", QStringLiteral("Otevřít existující soubor pro úpravu"),
                       QStringLiteral("Upravit existující soubor. Název souboru bude zachován. Soubor musí "
                                      "existovat."))),
      RBNovy(choice("RBNovy", QStringLiteral("Vytvořit prázdný nový soubor"),
                    QStringLiteral("Vytvořit nový prázdný soubor."))),
      RBNovyDB(choice("RBNovyDB", QStringLiteral("Vytvořit nový soubor - naplnit názvy podle databáze"),
                      QStringLiteral("Vytvořit nový soubor. Z databáze bude naplněn seznam odrůd."))),
      RBNovySoubor(
          choice("RBNovySoubor", QStringLiteral("Vytvořit nový soubor - kopírovat data z jiného souboru"),
                 QStringLiteral("Vytvořit nový soubor. Jiný existující soubor bude zkopírován a uložen "
                                "pod novým jménem."))) {
    setObjectName(QStringLiteral("FVyber"));
    setWindowTitle(QStringLiteral("Otevření souboru popisů odrůd"));
    // Open starts checked, so the dialog opens with a choice already made.
    RBOtevrit->setChecked(true);

    auto* title = new QLabel(QStringLiteral("Soubory popisů odrůd"));
    title->setObjectName(QStringLiteral("Label1"));
    QFont large = title->font();
    // The title is eight points larger than the default font, e.g. 9 becomes 17.
    large.setPointSize(large.pointSize() + 8);
    large.setBold(true);
    title->setFont(large);

    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("BOK"));
    ok->setToolTip(QStringLiteral("Stiskem otevřít úpravu"));
    // OK is the default button, so Enter accepts with the checked mode.
    ok->setDefault(true);
    auto* close = new QPushButton(QStringLiteral("&Zavřít"));
    close->setObjectName(QStringLiteral("BZavrit"));
    close->setToolTip(QStringLiteral("Stiskem zrušit otevírání"));
    connect(ok, &QPushButton::clicked, this, &TFVyber::BOKClick);
    connect(close, &QPushButton::clicked, this, &TFVyber::BZavritClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(close);

    auto* right = new QVBoxLayout;
    right->addWidget(title);
    right->addSpacing(12);
    for (QRadioButton* button : {RBOtevrit, RBNovy, RBNovyDB, RBNovySoubor})
        right->addWidget(button);
    right->addStretch();
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    // No top or left margin, so the white panel reaches the dialog's edges.
    layout->setContentsMargins(0, 0, 12, 12);
    layout->addWidget(picturePanel(style()));
    layout->addLayout(right, 1);
    // SetFixedSize keeps the dialog at its layout's size hint and prevents resizing.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

editorsetup::Mode TFVyber::mode() const {
    // The buttons are checked in this order with Open as the fallback; only one can be checked at
    // a time.
    if (RBNovy->isChecked())
        return editorsetup::Mode::Empty;
    if (RBNovyDB->isChecked())
        return editorsetup::Mode::FromTable;
    if (RBNovySoubor->isChecked())
        return editorsetup::Mode::Copy;
    return editorsetup::Mode::Open;
}

void TFVyber::BOKClick() {
    accept();
}

void TFVyber::BZavritClick() {
    reject();
}

/*
 * Creates a new list of exhibitions: a directory under the program directory plus its data info.
 * Vytvoř is enabled only while all four fields are filled and Obec is not "neznámá". On success,
 * the global data root points to the new directory and the dialog is accepted.
 */
#include "tfnovavyst.h"

#include "common/appstate.h"
#include "datainfo.h"
#include "exhibitionfiles.h"
#include "hints.h"
#include "messages.h"
#include "paths.h"
#include "textguard.h"
#include "windowfit.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFNovaVyst::TFNovaVyst(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FNovaVyst"));
    setWindowTitle(QStringLiteral("Založení nového seznamu výstav"));
    windowfit::fixOnShow(this, QSize(390, 190));

    auto* form = new QFormLayout;
    // Each field starts with its default text and rechecks the button on every change.
    const auto field = [this, form](const char* name, const QString& label, const QString& text) {
        auto* edit = new QLineEdit(text, this);
        edit->setObjectName(QString::fromLatin1(name));
        hints::set(edit, 3);
        connect(edit, &QLineEdit::textChanged, this, &TFNovaVyst::EditChange);
        form->addRow(label, edit);
        return edit;
    };
    EObec = field("EObec", QStringLiteral("Obec"), QStringLiteral("Nová obec"));
    EVystava = field("EVystava", QStringLiteral("Výstava"), QStringLiteral("Nová výstava"));
    EPoradatel = field("EPoradatel", QStringLiteral("Pořadatel"), QStringLiteral("Nový pořadatel"));
    EDir = field("EDir", QStringLiteral("Název adresáře"), QStringLiteral("Nový adresář"));
    // A directory name is kept in the machine settings, never printed.
    textguard::allowAnyCharacter(EDir);

    BVytvor = new QPushButton(QStringLiteral("Vytvoř"), this);
    BVytvor->setObjectName(QStringLiteral("BVytvor"));
    BVytvor->setDefault(true);
    hints::set(BVytvor, 148);
    connect(BVytvor, &QPushButton::clicked, this, &TFNovaVyst::BVytvorClick);
    BZrus = new QPushButton(QStringLiteral("Zruš"), this);
    BZrus->setObjectName(QStringLiteral("BZrus"));
    BZrus->setAutoDefault(false);
    hints::set(BZrus, 13);
    connect(BZrus, &QPushButton::clicked, this, &TFNovaVyst::BZrusClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BVytvor);
    buttons->addWidget(BZrus);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The default texts were set before textChanged was connected, so the button's state is
    // computed here once.
    EditChange();
}

void TFNovaVyst::EditChange() {
    BVytvor->setEnabled(!EObec->text().isEmpty() && !EVystava->text().isEmpty() &&
                        !EPoradatel->text().isEmpty() && !EDir->text().isEmpty() &&
                        EObec->text() != QStringLiteral("neznámá"));
}

void TFNovaVyst::BVytvorClick() {
    AppState& state = appState();
    const QString name = EDir->text();
    // One plain name that no entry of the program directory has in any letter case.
    const bool created = exhibitionfiles::isPlainDirectoryName(name) &&
                         !QFileInfo::exists(paths::resolve(state.programDir, name)) &&
                         QDir(state.programDir).mkdir(name);
    if (!created) {
        messages::error(QStringLiteral("Chyba"),
                        QStringLiteral("Adresář není možno vytvořit!\nPravděpodbně byly "
                                       "použity nepovolené znaky, nebo adresář již "
                                       "existuje."));
        // Clearing the name disables Vytvoř through EditChange until a new name is typed.
        EDir->clear();
        return;
    }
    // The new data root is the program directory, the name and a separator; DataInfo is then
    // written into it.
    state.dataRoot = state.programDir + name + paths::separator;
    DataInfo{EObec->text(), EVystava->text(), EPoradatel->text()}.write(state.dataRoot);
    accept();
}

void TFNovaVyst::BZrusClick() {
    reject();
}

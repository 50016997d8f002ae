// The registration window as the reception desk uses it: opened on the
// exhibition, and a sample typed field by field and saved from the keyboard.
#include "benchoperations.h"
#include "common/appstate.h"
#include "registration/tfvzorek.h"
#include "registrationstore.h"
#include "tablefile.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace benchoperations {

namespace {

// The window shown and active, so that typing reaches it and Tab leaves fields.
bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (!window->isActiveWindow() && waited.elapsed() < 2000)
        QApplication::processEvents();
    return window->isActiveWindow();
}

// Types the text key by key, letters with diacritics included; a tab into a
// field has selected what it held, so the typing replaces it.
void type(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        const bool ascii = c.unicode() < 128 && c.isPrint();
        QTest::sendKeyEvent(QTest::Click, field, ascii ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
    }
}

// One grower at the desk: a supplier of the exhibition and a variety of its list.
struct Grower {
    SupplierEntry supplier;
    QString variety;
};

Grower growerOf(const Exhibition& exhibition) {
    Grower grower;
    TableFile suppliers(exhibition.exhibitionDir, QStringLiteral("Osoba.db"));
    QSqlQuery known = suppliers.prepare(QStringLiteral(
        "SELECT Prijmeni, Jmeno, Adresa, Obec FROM Osoba WHERE Aktivni = 1 ORDER BY Kod LIMIT 1 OFFSET 7"));
    if (known.exec() && known.next())
        grower.supplier = {known.value(0).toString(), known.value(1).toString(), known.value(2).toString(),
                           known.value(3).toString()};
    TableFile varieties(exhibition.exhibitionDir, QStringLiteral("Vino.db"));
    grower.variety =
        varieties.scalar(QStringLiteral("SELECT Odruda FROM Vino ORDER BY Kod LIMIT 1")).toString();
    return grower;
}

// The window opened once for the round trips; the floor saves the same
// supplier through the store-level operation the window wraps, on tables of
// its own.
struct Desk {
    explicit Desk(const Exhibition& exhibition) : grower(growerOf(exhibition)), store(exhibition) {}

    bool open() {
        // The automatic save would write its log into the build's program directory.
        appState().exhibition.autoSaveSamples = 1000;
        window = std::make_unique<TFVzorek>(nullptr);
        if (!window->opened() || !showActive(window.get()))
            return false;
        // Leaving the note makes "Vlož a další" the default button, as at the desk
        // after the first sample with a note.
        window->findChild<QComboBox*>(QStringLiteral("CBPoznamka"))->setFocus(Qt::TabFocusReason);
        field("EPrijmeni")->setFocus(Qt::TabFocusReason);
        return true;
    }

    QLineEdit* field(const char* name) const { return window->findChild<QLineEdit*>(QLatin1String(name)); }

    // Types the supplier and the variety with Tab from field to field, and
    // presses Enter in the vintage: the sample is saved and the form is ready
    // for the next one, the focus back in the surname.
    bool roundTrip() {
        if (!window && !open())
            return false;
        const int before = appState().lastSampleCode;
        QLineEdit* surname = field("EPrijmeni");
        if (QApplication::focusWidget() != surname)
            return false;
        for (const auto& [name, text] :
             {std::pair{"EPrijmeni", grower.supplier.surname}, std::pair{"EJmeno", grower.supplier.firstName},
              std::pair{"EAdresa", grower.supplier.address}, std::pair{"EObec", grower.supplier.municipality},
              std::pair{"EOdruda", grower.variety}}) {
            type(field(name), text);
            QTest::keyClick(field(name), Qt::Key_Tab);
        }
        QTest::keyClick(field("ERocnik"), Qt::Key_Return);
        return appState().lastSampleCode > before && QApplication::focusWidget() == surname &&
               surname->text().isEmpty();
    }

    // Leaves the exhibition as it was generated.
    void restore() {
        window.reset();
        appState().exhibition.autoSaveSamples = store.settings.autoSaveSamples;
        store.restore();
        appState().lastSampleCode = store.generatedSamples;
    }

    Grower grower;
    Registration store;
    std::unique_ptr<TFVzorek> window;
};

} // namespace

QList<harness::Operation> registrationWindow(const Exhibition& exhibition) {
    auto desk = std::make_shared<Desk>(exhibition);
    harness::Operation roundTrip{QStringLiteral("registration window, typed sample saved"),
                                 [desk] { return desk->roundTrip(); },
                                 [desk] { desk->store.save(desk->grower.supplier); }, 15};
    roundTrip.cleanup = [desk] { desk->restore(); };
    harness::Operation opening{QStringLiteral("registration window, opening"),
                               [] {
                                   TFVzorek window(nullptr);
                                   return window.opened() && showActive(&window);
                               },
                               {}};
    return {roundTrip, opening};
}

} // namespace benchoperations

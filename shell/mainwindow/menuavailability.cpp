/*
 * Holds the fixed data behind the menu rules: for each state item, one flag per exhibition state
 * 0..4, and a plain list of administrator items. stateItems and availableInState both read the
 * same table, and a name missing from it counts as always available.
 */
#include "menuavailability.h"

#include <QHash>

#include <array>

namespace menuavailability {

namespace {
using States = std::array<bool, 5>;

// Each array is indexed by the internal state; for example ObodovaniVzorku uses scoring, so it is
// available only in state 3. Items that follow the same pattern share one array.
const QHash<QString, States>& table() {
    static const States registration{true, false, true, false, false};
    static const States preparation{false, true, true, false, false};
    static const States scoring{false, false, false, true, false};
    static const States catalogue{false, false, false, true, true};
    static const States statistics{false, true, true, true, true};
    static const QHash<QString, States> items{
        {QStringLiteral("RegistraceVzorku"), registration},
        {QStringLiteral("SmazVzorek"), registration},
        {QStringLiteral("UpravDataDodavatelu"), registration},
        {QStringLiteral("UpravDataOdrud"), registration},
        {QStringLiteral("UpravDataTypu"), registration},
        {QStringLiteral("PripravaBodovani"), preparation},
        {QStringLiteral("VystupyProBodovani"), preparation},
        {QStringLiteral("ObodovaniVzorku"), scoring},
        {QStringLiteral("Katalog"), catalogue},
        {QStringLiteral("Vysledky"), catalogue},
        {QStringLiteral("StatVseobecne"), statistics},
        {QStringLiteral("StatVina"), statistics},
        {QStringLiteral("StatOsob"), statistics},
        {QStringLiteral("StatObce"), statistics},
    };
    return items;
}
} // namespace

const QStringList& stateItems() {
    static const QStringList names = [] {
        // A QHash gives its keys in no fixed order, so they are sorted once to give a stable list.
        QStringList keys = table().keys();
        keys.sort();
        return keys;
    }();
    return names;
}

bool availableInState(const QString& item, int state) {
    const auto found = table().constFind(item);
    // An item missing from the table is not restricted by state.
    if (found == table().constEnd())
        return true;
    // For a listed item, a state outside 0..4 makes it unavailable.
    return state >= 0 && state < 5 && found->at(static_cast<size_t>(state));
}

const QStringList& administratorItems() {
    static const QStringList names{
        QStringLiteral("SluzbyAdministratora"), QStringLiteral("ExPristupDataVzorku"),
        QStringLiteral("ExPristupDataOsob"),    QStringLiteral("ExPristupDataVin"),
        QStringLiteral("ExPristupDataTypu"),    QStringLiteral("ExPristupDataPozn"),
        QStringLiteral("Aktualizace"),          QStringLiteral("ObnoveniDat"),
        QStringLiteral("PopisyOdrud"),          QStringLiteral("DatabazovyServer")};
    return names;
}

} // namespace menuavailability

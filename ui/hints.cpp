/*
 * Maps hint numbers to fixed Czech tool-tip texts and puts them on widgets. text() looks a number
 * up in one table built on first use, and set() puts that text on a widget's tool tip, so every
 * caller shares the same table. The numbers fall in two runs, 1 to 23 and 101 to 148, with gaps
 * such as 24 to 100, 143 and 144. A number outside the table gives an empty text rather than an
 * error.
 */
#include "hints.h"

#include <QHash>
#include <QWidget>

namespace hints {

namespace {
// Returns the one shared table. As a function-local static it is built the first time any hint is
// asked for, not at program start, and C++ makes that first build happen once even when two
// threads ask at the same moment.
const QHash<int, QString>& table() {
    // Keys are the numbers callers pass, and each key appears once here. A new hint needs a number
    // not yet used, because a repeated key in this initializer list leaves only one of its texts
    // in the hash.
    static const QHash<int, QString> texts{
        {1, QStringLiteral("Stiskem pokračuj")},
        {2, QStringLiteral("Stiskem ukonči program")},
        {3, QStringLiteral("Označ a zadávej")},
        {4, QStringLiteral("Označ a vyber ze seznamu nebo zadávej")},
        {5, QStringLiteral("Označ a pomocí šipek měň hodnotu: < -zmenši, > -zvětši")},
        {6, QStringLiteral("Dvojklikem myší vyber a vlož do formuláře")},
        {7, QStringLiteral("Stiskem vymaž formulář")},
        {8, QStringLiteral("Stiskem ukonči bez uložení změn")},
        {9, QStringLiteral("Stiskem ulož změny a ukonči")},
        {10, QStringLiteral("Vrať původní hodnoty")},
        {11, QStringLiteral("Označením vyber položku seznamu")},
        {12, QStringLiteral("Stiskem hledej nejbližší položku seznamu")},
        {13, QStringLiteral("Stiskem ukonči")},
        {14, QStringLiteral("Označ a vyber ze seznamu")},
        {15, QStringLiteral("Stiskem aktualizuj")},
        {16, QStringLiteral("Označením vyber řazení databáze")},
        {17, QStringLiteral("Stiskem ulož do souboru")},
        {18, QStringLiteral("Stiskem ulož změny")},
        {19, QStringLiteral("Stiskem spusť zálohování")},
        {20, QStringLiteral("Označením vyber adresář")},
        {21, QStringLiteral("Označ a vyber adresář diskovou jednotku")},
        {22, QStringLiteral("Stiskem spusť obnovení dat ze zálohy")},
        {23, QStringLiteral("Označením vyber")},
        {101, QStringLiteral("Označ a zadávej uživatelské nebo administrátorské heslo")},
        {102, QStringLiteral("Stiskem ulož vzorek a pokračuj v registraci")},
        {103, QStringLiteral("Stiskem ulož vzorek a pokračuj v registraci vzorku od stejného dodavatele")},
        {104, QStringLiteral("Stiskem ulož položku a ukonči registraci")},
        {105, QStringLiteral("Stiskem ukonči registraci")},
        {106, QStringLiteral("Stiskem změň heslo")},
        {107, QStringLiteral("Stiskem založ novou výstavu")},
        {108, QStringLiteral("Stiskem otevři existující výstavu")},
        {109, QStringLiteral("Databáze vzorků")},
        {110, QStringLiteral("Stiskem maž poslední položku v seznamu")},
        {111, QStringLiteral("Označením vyber úpravu rozdělení")},
        {112, QStringLiteral("Označením vyber nové rozdělení")},
        {113, QStringLiteral("Dvojklikem umísti přepravku ke stolu")},
        {114, QStringLiteral("Dvojklikem přesuň přepravku mezi neumístěné")},
        {115, QStringLiteral("Vzorky u stolu")},
        {116, QStringLiteral("Celkové počty vzorků podle odrůd")},
        {117, QStringLiteral("Stiskem tiskni celkové počty vzorků podle odrůd")},
        {118, QStringLiteral("Stiskem tiskni rozdělení přepravek ke stolům")},
        {119, QStringLiteral("Označením přesměruj výstupy do souboru")},
        {120, QStringLiteral("Označením přesměruj výstupy na tiskárnu")},
        {121, QStringLiteral("Seznam odrůd")},
        {122, QStringLiteral("Seznam stolů")},
        {123, QStringLiteral("Stiskem tiskni sestavy ke stolům")},
        {124, QStringLiteral("Stiskem tiskni sestavy pro nalévače")},
        {125, QStringLiteral("Stiskem tiskni seznamy odrůd v přepravkách")},
        {126, QStringLiteral("Stiskem tiskni obsahy přepravek")},
        {127, QStringLiteral("Stiskem tiskni rozmístění přepravek ke stolům")},
        {128, QStringLiteral("Stiskem tiskni rozdělení přepravek ke stolům pro rozmísťování")},
        {129, QStringLiteral("Stiskem tiskni listiny pro bodovače")},
        {130, QStringLiteral("Stiskem tiskni vysvětlivky odrůd vín pro bodovací stoly")},
        {131, QStringLiteral("Stiskem počítej průměry")},
        {132, QStringLiteral("Databáze dodavatelů")},
        {133, QStringLiteral("Databáze poznámek")},
        {134, QStringLiteral("Databáze typů vín")},
        {135, QStringLiteral("Databáze odrůd vín")},
        {136, QStringLiteral("Označením vyber typ zálohy")},
        {137, QStringLiteral("Označením vyber zálohování do nového adresáře")},
        {138, QStringLiteral("Stiskem tiskni databázi odrůd vín")},
        {139, QStringLiteral("Stiskem přidej nový typ vína")},
        {140, QStringLiteral("Stiskem přidej novou poznámku")},
        {141, QStringLiteral("Označením vyber řazení katalogu")},
        {142, QStringLiteral("Označením urči, zda se má katalog přečíslovat ")},
        {145, QStringLiteral("Označením vyber bodovací systém")},
        {146, QStringLiteral("Označením vyber písmeno odrůdy")},
        {147, QStringLiteral("Označením vyber číslo vzorku v odrůdě")},
        {148, QStringLiteral("Stiskem vytvoř nový seznam výstav")},
    };
    return texts;
}
} // namespace

// QHash::value returns a default-constructed QString for a missing key, so text(24) or text(0)
// gives an empty text and adds nothing to the table.
QString text(int number) {
    return table().value(number);
}

// For a number with no text, the widget's tool tip is set to empty. That replaces any tool tip it
// had before and leaves Qt showing none.
void set(QWidget* widget, int number) {
    widget->setToolTip(text(number));
}

} // namespace hints

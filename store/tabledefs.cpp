/*
 * Builds the table definitions once, on first use of all() or additions(), from small helpers that
 * turn a name into a Field or an Index. It also turns a definition into SQLite's CREATE TABLE and
 * CREATE INDEX statements. find() looks a file name up in both lists, all() first, and returns a
 * pointer into the static lists, which stays valid for the rest of the program. A width matters
 * only to entry fields and never appears in the SQL.
 */
#include "tabledefs.h"

namespace tabledefs {

namespace {

// Text, and any value outside the enum, both end at TEXT, so the switch needs no default.
const char* sqlType(FieldType type) {
    switch (type) {
    case FieldType::Integer:
        return "INTEGER";
    case FieldType::Real:
        return "REAL";
    case FieldType::Text:
        break;
    }
    return "TEXT";
}

// Numbers carry no width; only text() can give one.
Field integer(const char* name) {
    return {QString::fromLatin1(name), FieldType::Integer, 0};
}
// A width of 0 means no fixed length, as with Bodovani's Odruda.
Field text(const char* name, int width = 0) {
    return {QString::fromLatin1(name), FieldType::Text, width};
}
Field real(const char* name) {
    return {QString::fromLatin1(name), FieldType::Real, 0};
}

// The field list is taken by value and moved into the Index; unique is off unless the caller asks
// for it.
Index index(const char* name, QStringList fields, bool unique = false) {
    return {QString::fromLatin1(name), std::move(fields), unique};
}

QList<Table> build() {
    // all() yields the tables in this order. Every table from Bodovani on has an empty primaryKey
    // and keeps rows in insertion order.
    return {
        {QStringLiteral("Vzorek.db"),
         QStringLiteral("Vzorek"),
         {integer("Kod"), integer("Kod_Osoby"), text("Kod_Vina", 3), integer("Rocnik"), text("Poznamka", 20),
          text("Pismeno", 3), text("Typ_Vina", 3), integer("Cislo"), real("Body"), integer("Bedna"),
          integer("Stul"), integer("Prirodni")},
         QStringLiteral("Kod"),
         {index("IKod", {"Kod"}),
          // A letter and number designate one sample only.
          index("IPismCislo", {"Pismeno", "Cislo"}, true),
          index("IBodyPismCislo", {"Body", "Pismeno", "Cislo"}),
          index("IStulPismCislo", {"Stul", "Pismeno", "Cislo"}), index("IKodVina", {"Kod_Vina"}),
          index("IKodVinaStul", {"Kod_Vina", "Stul"}), index("IStulKodVina", {"Stul", "Kod_Vina"}),
          index("ITypVina", {"Typ_Vina"}), index("IStul", {"Stul"}),
          index("IStulBednaPismKodVina", {"Stul", "Bedna", "Pismeno", "Kod_Vina"}),
          index("IKodVinaBedna", {"Kod_Vina", "Bedna"}),
          index("IBednaPismKodVina", {"Bedna", "Pismeno", "Kod_Vina"}),
          index("IBednaPism", {"Bedna", "Pismeno"}),
          index("IStulBednaPismCislo", {"Stul", "Bedna", "Pismeno", "Cislo"}),
          index("IKodOsoby", {"Kod_Osoby"}), index("IKodOsobyBody", {"Kod_Osoby", "Body"})}},
        {QStringLiteral("Osoba.db"),
         QStringLiteral("Osoba"),
         {integer("Kod"), text("Prijmeni", 25), text("Jmeno", 25), text("Adresa", 50), text("Obec", 25),
          integer("Aktivni")},
         QStringLiteral("Kod"),
         {index("IPrijmJmeno", {"Prijmeni", "Jmeno"}),
          index("IObecPrijmJmeno", {"Obec", "Prijmeni", "Jmeno"})}},
        {QStringLiteral("Vino.db"),
         QStringLiteral("Vino"),
         {text("Kod", 3), text("Odruda", 50), text("Pismeno", 3), text("Typ", 3), text("Zkratka", 7)},
         QStringLiteral("Kod"),
         {index("IKod", {"Kod"}), index("IOdruda", {"Odruda"})}},
        {QStringLiteral("Typy.db"),
         QStringLiteral("Typy"),
         {text("Typ_Vina", 3), text("Cely_Nazev", 10)},
         QStringLiteral("Typ_Vina"),
         {index("INazev", {"Cely_Nazev"})}},
        {QStringLiteral("Poznamka.db"),
         QStringLiteral("Poznamka"),
         {text("Poznamka", 20)},
         QStringLiteral("Poznamka"),
         {index("IPozn", {"Poznamka"})}},
        {QStringLiteral("Bodovani.db"),
         QStringLiteral("Bodovani"),
         {integer("Bedna"), integer("Stul"), text("Odruda"), text("Pismeno"), text("Typ_Vina"),
          integer("Vzorku"), text("Prirodni")},
         QString(),
         {index("IStulBedna", {"Stul", "Bedna"})}},
        {QStringLiteral("Katalog.db"),
         QStringLiteral("Katalog"),
         {text("PisCis"), text("Pismeno"), text("Cislo"), text("Kod_Vina"), text("Odruda"), text("Jmeno"),
          text("Adresa"), text("Obec"), real("Body"), text("Poznamka"), text("Rocnik"), integer("Prirodni"),
          integer("Stul")},
         QString(),
         {index("IPismObecJmenoCislo", {"Pismeno", "Obec", "Jmeno", "Cislo"}),
          index("IObecJmenoAdresaOdruda", {"Obec", "Jmeno", "Adresa", "Odruda"}),
          index("IObecJmenoAdresaBody", {"Obec", "Jmeno", "Adresa", "Body"}),
          index("IJmenoObecAdresaBody", {"Jmeno", "Obec", "Adresa", "Body"})}},
        {QStringLiteral("Hodnoty.db"),
         QStringLiteral("Hodnoty"),
         {text("Jmeno"), integer("Pocet"), real("Soucet"), real("Prumer"), real("Nej")},
         QString(),
         {index("IPocetPrumerNej", {"Pocet", "Prumer", "Nej"}), index("IPrumerNej", {"Prumer", "Nej"}),
          index("IJmenoPocet", {"Jmeno", "Pocet"})}},
        {QStringLiteral("Obec.db"),
         QStringLiteral("Obec"),
         {text("Obec"), integer("Pocet_Vzorku")},
         QString(),
         {index("IObec", {"Obec"}), index("IPocetObec", {"Pocet_Vzorku", "Obec"})}},
        {QStringLiteral("Body.db"),
         QStringLiteral("Body"),
         {integer("Kod"), integer("Pocet"), integer("Kdo1"), integer("Kdo2"), integer("Kdo3"),
          integer("Kdo4"), integer("Kdo5"), real("Body1"), real("Body2"), real("Body3"), real("Body4"),
          real("Body5")},
         QString(),
         {}},
        {QStringLiteral("Install.db"),
         QStringLiteral("Install"),
         {text("File"), text("Popis"), integer("Copy")},
         QString(),
         {}},
    };
}

// all() never lists these tables, but find() still reaches them after searching all().
QList<Table> buildAdditions() {
    return {
        // Every judge's points of a sample, written with its Body: the sample
        // (Vzorek.Kod), the table and the judge's place at it, whether the
        // combination rule left the points out, the rule, when and where.
        {QStringLiteral("Hodnoceni.db"),
         QStringLiteral("Hodnoceni"),
         {integer("Kod_Vzorku"), integer("Stul"), integer("Bodovac"), real("Body"), integer("Vynechano"),
          integer("Pravidlo"), text("Kdy"), text("Stanice"), text("Overeno")},
         QString(),
         {index("IKodVzorkuBodovac", {"Kod_Vzorku", "Bodovac"}, true),
          index("IStulBodovac", {"Stul", "Bodovac"})}},
        // Bottles applied for before the exhibition, not yet samples: the
        // supplier and the sample as the registration form takes them, the
        // bottle's place among identical bottles of its file (so that a file
        // read again adds nothing twice), and the code of the sample it became
        // at the desk (0 while it is not brought).
        {QStringLiteral("Prihlasky.db"),
         QStringLiteral("Prihlasky"),
         {integer("Kod"), text("Prijmeni", 25), text("Jmeno", 25), text("Adresa", 50), text("Obec", 25),
          text("Kod_Vina", 3), integer("Rocnik"), text("Poznamka", 20), integer("Prirodni"),
          integer("Poradi"), integer("Kod_Vzorku")},
         QStringLiteral("Kod"),
         {index("IPrijmJmeno", {"Prijmeni", "Jmeno"}), index("IKodVzorku", {"Kod_Vzorku"}),
          index(
              "IPrihlaska",
              {"Prijmeni", "Jmeno", "Adresa", "Obec", "Kod_Vina", "Rocnik", "Poznamka", "Prirodni", "Poradi"},
              true)}},
    };
}

} // namespace

// The match ignores letter case and the first match wins: for Vzorek, width("kod_vina") gives 3,
// while an integer field or an unknown name gives 0.
int Table::width(const QString& field) const {
    for (const Field& candidate : fields) {
        if (candidate.name.compare(field, Qt::CaseInsensitive) == 0)
            return candidate.width;
    }
    return 0;
}

// Typy, for example, gives CREATE TABLE "Typy" ("Typ_Vina" TEXT PRIMARY KEY NOT NULL, "Cely_Nazev"
// TEXT).
QString Table::createSql() const {
    QStringList columns;
    for (const Field& field : fields) {
        // Names go inside double quotes exactly as they are written in the definition.
        QString column =
            QLatin1Char('"') + field.name + QStringLiteral("\" ") + QLatin1String(sqlType(field.type));
        // This is an exact, case-sensitive comparison. An empty primaryKey matches no field, so
        // then no column gets the clause.
        if (field.name == primaryKey)
            column += QStringLiteral(" PRIMARY KEY NOT NULL");
        columns.append(column);
    }
    return QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(name, columns.join(QStringLiteral(", ")));
}

QStringList Table::indexSql() const {
    QStringList statements;
    for (const Index& idx : indexes) {
        QStringList keys;
        for (const QString& field : idx.fields)
            keys.append(QLatin1Char('"') + field + QLatin1Char('"'));
        // Vzorek's IPismCislo gives CREATE UNIQUE INDEX "IPismCislo" ON "Vzorek" ("Pismeno",
        // "Cislo"). Index names repeat across tables (IKod is in both Vzorek and Vino), and each
        // table's file holds only its own indexes.
        statements.append(QStringLiteral("CREATE %1INDEX \"%2\" ON \"%3\" (%4)")
                              .arg(idx.unique ? QStringLiteral("UNIQUE ") : QString(), idx.name, name,
                                   keys.join(QStringLiteral(", "))));
    }
    return statements;
}

const QList<Table>& all() {
    // A function-local static, built once on the first call even when several threads call at the
    // same time; later calls return the same list by reference.
    static const QList<Table> tables = build();
    return tables;
}

const QList<Table>& additions() {
    static const QList<Table> tables = buildAdditions();
    return tables;
}

const Table* find(const QString& fileName) {
    // all() is searched before additions(), so a name present in both would resolve to the table
    // in all().
    for (const QList<Table>* list : {&all(), &additions()}) {
        for (const Table& table : *list) {
            if (table.fileName.compare(fileName, Qt::CaseInsensitive) == 0)
                return &table;
        }
    }
    return nullptr;
}

} // namespace tabledefs

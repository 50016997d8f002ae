#pragma once

#include "bookdocument.h"

#include <QList>

class Results;

// A letter for every grower with samples: the exhibition's head, the
// supplier's name and address and their samples with number, variety,
// vintage, points and mark, suppliers sorted as the supplier print sorts them
// by name (surname, first name, in Czech order).
namespace letters {

struct Letter {
    int supplier = 0;
    BookDocument document;
};

QList<Letter> build(const Results& results);
// One document with a page (or more) per supplier.
BookDocument together(const QList<Letter>& letters);

QString fileName();                 // "Dopisy.pdf"
QString directoryName();            // "Dopisy"
QString supplierFileName(int code); // "Dopis-12.pdf"

} // namespace letters

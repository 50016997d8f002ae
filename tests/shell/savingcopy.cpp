// A second copy of the program saving samples: registers samples into an
// exhibition through the registration rules, as the registration window does,
// so that tests can run several copies at once or kill one in the middle of a save.
//
//   kvsavingcopy EXHIBITION_DIR COUNT NAME
//
// COUNT samples (0: until killed), letters A and B in turn, every third one
// from a new supplier NAME + number, the others from the supplier NAME.
// Announces every save once it is committed ("17 A9": code, letter, number)
// and prints one line per refused save and "znovu" before a save tried again
// because another desk held the tables; the exit status is the number refused.
// An exhibition of a list on a server works the same: the store decides.
#include "registration/samplenumbering.h"
#include "tablefile.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: kvsavingcopy EXHIBITION_DIR COUNT NAME\n");
        return 100;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const int count = QString::fromLatin1(argv[2]).toInt();
    const QString name = QString::fromLocal8Bit(argv[3]);
    TableFile samples(dir, QStringLiteral("Vzorek.db"));
    TableFile suppliers(dir, QStringLiteral("Osoba.db"));
    if (!samples.isOpen() || !suppliers.isOpen()) {
        std::fprintf(stderr, "%s%s\n", qPrintable(samples.errorText()), qPrintable(suppliers.errorText()));
        return 100;
    }
    SampleNumbering numbering(samples, suppliers, 1001, 3);
    int refused = 0;
    for (int i = 1; count == 0 || i <= count; ++i) {
        SampleEntry entry;
        entry.supplier = {i % 3 == 0 ? name + QString::number(i) : name, QStringLiteral("Jan"),
                          QStringLiteral("Polní 1"), QStringLiteral("Perná")};
        entry.varietyCode = QStringLiteral("MT");
        entry.letter = i % 2 ? QStringLiteral("A") : QStringLiteral("B");
        entry.wineType = QStringLiteral("B");
        entry.vintage = 2024;
        SampleNumbering::Outcome outcome = numbering.registerSample(entry);
        // Another desk held the tables longer than the wait: its user saves
        // again, as the message tells them.
        for (int again = 0; !outcome.sample && samples.busy() && again < 50; ++again) {
            std::printf("znovu\n");
            outcome = numbering.registerSample(entry);
        }
        if (outcome.sample) {
            std::printf("%d %s%d\n", outcome.sample->code, qPrintable(entry.letter), outcome.sample->number);
        } else {
            std::printf("%s\n", qPrintable(outcome.error));
            ++refused;
        }
        std::fflush(stdout);
    }
    return refused;
}

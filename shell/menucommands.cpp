/*
 * Every command here ignores its parent widget and calls one shared helper, which shows the same
 * information notice through messages::notice. None of the commands does anything else.
 */
#include "menucommands.h"

#include "messages.h"

namespace menucommands {

namespace {
// Until its window is part of the program, a command says so.
void notYetAvailable() {
    messages::notice(QStringLiteral("Informace"), QStringLiteral("Tato funkce zatím není k dispozici."));
}
} // namespace

// The parameter is left unnamed because nothing in the body uses it.
void openSampleRegistration(QWidget*) {
    notYetAvailable();
}
void openCrateDistribution(QWidget*) {
    notYetAvailable();
}
void openWineStatistics(QWidget*) {
    notYetAvailable();
}
void openSupplierStatistics(QWidget*) {
    notYetAvailable();
}
void openMunicipalityStatistics(QWidget*) {
    notYetAvailable();
}
void openTypesAndNotes(QWidget*) {
    notYetAvailable();
}
void openDeleteSample(QWidget*) {
    notYetAvailable();
}
void openInactiveSuppliers(QWidget*) {
    notYetAvailable();
}
void openBackup(QWidget*) {
    notYetAvailable();
}
void openRestore(QWidget*) {
    notYetAvailable();
}

} // namespace menucommands

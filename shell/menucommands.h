#pragma once

class QWidget;

// The menu commands that open windows of the main program kept in files of
// their own; each opens its window modally over `parent`.
namespace menucommands {
void openSampleRegistration(QWidget* parent);
void openCrateDistribution(QWidget* parent);
void openWineStatistics(QWidget* parent);
void openSupplierStatistics(QWidget* parent);
void openMunicipalityStatistics(QWidget* parent);
void openTypesAndNotes(QWidget* parent);
void openDeleteSample(QWidget* parent);
void openInactiveSuppliers(QWidget* parent);
void openBackup(QWidget* parent);
void openRestore(QWidget* parent);
} // namespace menucommands

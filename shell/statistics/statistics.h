#pragma once

class QWidget;

// What the statistics of the main program publish to the main window.

// The menu command "&Vína ...".
void openWineStatistics(QWidget* parent);
// The menu command "&Dodavatelé ...".
void openSupplierStatistics(QWidget* parent);
// The menu command "&Obce ...".
void openMunicipalityStatistics(QWidget* parent);

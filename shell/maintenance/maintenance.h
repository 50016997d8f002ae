#pragma once

class QWidget;

// What maintenance publishes to the main window: its three menu commands, each
// a window shown modally and freed when closed.
void openDeleteLastSample(QWidget* parent);
void openWineTypesAndNotes(QWidget* parent);
void openInactiveSuppliers(QWidget* parent);

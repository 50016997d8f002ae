#pragma once

class QWidget;

// What the labels publish to the main window and the registration.

// The menu command "Š&títky vzorků ...": labels of all samples or a range of codes.
void openSampleLabels(QWidget* parent);
// The labels of one supplier's samples, from the registration window.
void openSupplierLabels(QWidget* parent, int supplier);

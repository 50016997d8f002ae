#pragma once

class QWidget;

// What crate distribution publishes to the main window.

// The menu command "&Příprava vzorků k bodování ...": the dialog, then the
// distribution window it chose.
void openCrateDistribution(QWidget* parent);

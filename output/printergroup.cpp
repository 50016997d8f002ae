/*
 * A group box whose labels show the current printer's name and resolution, read from printing when
 * it is built and again on request. refreshResolution() rewrites only the resolution label, and
 * resolution() parses that label back, so the shown text is the single place the value is kept.
 */
#include "printergroup.h"

#include "printing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption = QString()) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}
} // namespace

PrinterGroup::PrinterGroup(QWidget* parent)
    : QGroupBox(QStringLiteral(" Tiskárna "), parent), name_(makeLabel(this, QStringLiteral("LTiskarna"))),
      ppi_(makeLabel(this, QStringLiteral("LPPI"))) {
    // Without this, the white Window colour set below would not be painted behind the labels.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::darkGreen);
    setPalette(colours);

    auto* resolutionRow = new QHBoxLayout;
    resolutionRow->addWidget(ppi_);
    resolutionRow->addWidget(makeLabel(this, QStringLiteral("LPPIs"), QStringLiteral("PPI")));
    resolutionRow->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addWidget(name_);
    column->addLayout(resolutionRow);
    refresh();
}

bool PrinterGroup::refresh() {
    const auto printer = printing::currentPrinter();
    name_->setText(printer ? printer->printerName() : QString());
    ppi_->setText(printer ? QString::number(printer->resolution()) : QString());
    // Without a printer both labels are cleared and false is returned.
    return printer != nullptr;
}

int PrinterGroup::refreshResolution() {
    const int value = printing::fontResolution();
    // A value of 0 (no printer) leaves the label empty, and resolution() then returns 0 from
    // parsing the empty text.
    ppi_->setText(value > 0 ? QString::number(value) : QString());
    return resolution();
}

int PrinterGroup::resolution() const {
    return ppi_->text().toInt();
}

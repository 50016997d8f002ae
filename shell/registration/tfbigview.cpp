/*
 * Shows ten texts as large bold coloured labels in four cream bands stacked top to bottom: the two
 * names in red, address and municipality in blue, variety, vintage and note in dark green, then
 * letter and number in dark cyan with a black crate caption and crate. A centred Close button, the
 * default, accepts the dialog.
 */
#include "tfbigview.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Appends a cream, filled, styled panel to the vertical layout and gives it a horizontal layout,
// so the caller can fill one row of labels through the returned frame's layout().
QFrame* band(QVBoxLayout* layout) {
    auto* frame = new QFrame;
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, QColor(0xff, 0xfb, 0xf0)); // cream
    frame->setPalette(palette);
    frame->setFrameShape(QFrame::StyledPanel);
    new QHBoxLayout(frame);
    layout->addWidget(frame);
    return frame;
}

} // namespace

TFBigView::TFBigView(QWidget* parent, const QStringList& texts) : QDialog(parent) {
    setObjectName(QStringLiteral("FBigView"));
    setWindowTitle(QStringLiteral("FBigView"));
    resize(700, 457);
    // An index past the end of the list gives an empty label, so a list with fewer than ten texts
    // still builds every band.
    const auto text = [&texts](int index) { return index < texts.size() ? texts.at(index) : QString(); };

    auto* layout = new QVBoxLayout(this);
    QLayout* names = band(layout)->layout();
    names->addWidget(addLabel("LJm", text(0), Qt::red));
    names->addWidget(addLabel("LPr", text(1), Qt::red));
    QLayout* place = band(layout)->layout();
    place->addWidget(addLabel("LAd", text(2), Qt::blue));
    place->addWidget(addLabel("LOb", text(3), Qt::blue));
    QLayout* wine = band(layout)->layout();
    wine->addWidget(addLabel("LOd", text(4), Qt::darkGreen));
    wine->addWidget(addLabel("LRo", text(5), Qt::darkGreen));
    wine->addWidget(addLabel("LPo", text(6), Qt::darkGreen));
    QLayout* mark = band(layout)->layout();
    mark->addWidget(addLabel("LPi", text(7), Qt::darkCyan));
    mark->addWidget(addLabel("LCi", text(8), Qt::darkCyan));
    // The caption is the only label with no object name and no text from the list.
    QLabel* crateCaption = addLabel("", QStringLiteral("Přepravka:"), Qt::black);
    mark->addWidget(crateCaption);
    mark->addWidget(addLabel("LBe", text(9), Qt::black));

    auto* bottom = new QHBoxLayout;
    auto* close = new QPushButton(QStringLiteral("Zavřít"));
    close->setObjectName(QStringLiteral("BClose"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &TFBigView::BCloseClick);
    bottom->addStretch();
    bottom->addWidget(close);
    bottom->addStretch();
    layout->addLayout(bottom);
}

// The labels get a 33-pixel bold font and the colour as their window-text palette entry, which is
// what paints a QLabel's text.
QLabel* TFBigView::addLabel(const char* name, const QString& text, const QColor& colour) {
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(33);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

void TFBigView::BCloseClick() {
    accept();
}

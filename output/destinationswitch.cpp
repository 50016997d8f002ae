/*
 * Keeps a pair of radio buttons and two optional menu actions agreeing on one print destination.
 * Checking a button runs its toggled handler, which repaints both captions, ticks the matching
 * action and emits changed. A triggered action goes through setDestination, which checks its
 * button and so follows the same path. show() is the one place that paints captions and sets the
 * actions, and it blocks the actions' own signals while it ticks them.
 */
#include "destinationswitch.h"

#include <QAction>
#include <QLayout>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {
// The button goes into the container's layout only when the container has one; otherwise it is
// just a child of the container.
QRadioButton* makeButton(QWidget* container, const QString& name, const QString& caption) {
    auto* button = new QRadioButton(caption, container);
    button->setObjectName(name);
    if (container->layout())
        container->layout()->addWidget(button);
    return button;
}

void paintCaption(QRadioButton* button, bool selected) {
    // Starting from the parent's palette each time lets an unselected caption lose an earlier red
    // instead of keeping it.
    QPalette palette = button->parentWidget()->palette();
    if (selected) {
        palette.setColor(QPalette::WindowText, Qt::red);
        palette.setColor(QPalette::ButtonText, Qt::red);
    }
    button->setPalette(palette);
}
} // namespace

DestinationSwitch::DestinationSwitch(QWidget* container, report::Destination start)
    : QObject(container),
      tiskarna_(makeButton(container, QStringLiteral("RBTiskarna"), QStringLiteral("Tiskárna"))),
      soubor_(makeButton(container, QStringLiteral("RBSoubor"), QStringLiteral("Soubor"))) {
    // Runs before the toggled handlers are connected, so the starting state emits no changed
    // signal; no actions are mirrored yet, so show() only paints.
    setDestination(start);
    connect(tiskarna_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            show(report::Destination::Printer);
            emit changed(report::Destination::Printer);
        }
    });
    connect(soubor_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            show(report::Destination::File);
            emit changed(report::Destination::File);
        }
    });
}

void DestinationSwitch::mirror(QAction* tiskarnaItem, QAction* souborItem) {
    tiskarnaItem_ = tiskarnaItem;
    souborItem_ = souborItem;
    for (QAction* item : {tiskarnaItem, souborItem})
        item->setCheckable(true);
    connect(tiskarnaItem, &QAction::triggered, this,
            [this] { setDestination(report::Destination::Printer); });
    connect(souborItem, &QAction::triggered, this, [this] { setDestination(report::Destination::File); });
    // Ticks the new actions for the current selection at once, without waiting for the next
    // toggle.
    show(destination());
}

report::Destination DestinationSwitch::destination() const {
    // Only the printer button is read, so any state where it is unchecked counts as File.
    return tiskarna_->isChecked() ? report::Destination::Printer : report::Destination::File;
}

void DestinationSwitch::setDestination(report::Destination destination) {
    // The toggled signal of the newly checked button repaints and mirrors;
    // show() also covers the case where it was already checked.
    (destination == report::Destination::Printer ? tiskarna_ : soubor_)->setChecked(true);
    show(destination);
}

void DestinationSwitch::show(report::Destination destination) {
    const bool printer = destination == report::Destination::Printer;
    paintCaption(tiskarna_, printer);
    paintCaption(soubor_, !printer);
    // The QPointer is null before mirror() and after an action is deleted, so each action is
    // touched only while it exists.
    if (tiskarnaItem_) {
        const QSignalBlocker blocker(tiskarnaItem_);
        tiskarnaItem_->setChecked(printer);
    }
    if (souborItem_) {
        const QSignalBlocker blocker(souborItem_);
        souborItem_->setChecked(!printer);
    }
}

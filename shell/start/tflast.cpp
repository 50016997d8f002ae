/*
 * Builds and shows the frameless farewell window. It has a framed product area with the logo, the
 * name and the version read from the installed executable, a framed maker area and a Konec button.
 * The single-shot timer starts only when the window is shown, and both the button and the timeout
 * close it. showFarewell runs the window modally and returns after either.
 */
#include "tflast.h"
#include "session.h"

#include "common/appstate.h"
#include "common/installationcheck.h"
#include "common/logopicture.h"
#include "hints.h"
#include "infovac.h"
#include "windowfit.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// FramelessWindowHint removes the title bar, so there is no title-bar close button; the Konec
// button and the timer close the window.
TFLast::TFLast(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FLast"));
    windowfit::fixOnShow(this, QSize(352, 409));

    auto* productArea = new QFrame(this);
    productArea->setFrameShape(QFrame::Box);
    productArea->setToolTip(QStringLiteral("Název programu"));
    auto* productPicture = new LogoPicture(productArea);
    productPicture->setObjectName(QStringLiteral("Image1"));
    LProductName = new QLabel(QStringLiteral("Kvasník™ v3"), productArea);
    LProductName->setObjectName(QStringLiteral("LProductName"));
    LProductName->setStyleSheet(
        QStringLiteral("QLabel { color: maroon; font-weight: bold; font-size: 27px; }"));
    // The version comes from the file at programDir + InstallationCheck::executableName, so it
    // follows the installed executable rather than a fixed text.
    LVersion = new QLabel(
        binaryFileVersionShort(appState().programDir + InstallationCheck::executableName, true), productArea);
    LVersion->setObjectName(QStringLiteral("LVersion"));
    auto* product = new QVBoxLayout(productArea);
    // Stretch 1 gives the logo all the spare height; the name and version keep their own size.
    product->addWidget(productPicture, 1);
    product->addWidget(LProductName, 0, Qt::AlignHCenter);
    product->addWidget(LVersion, 0, Qt::AlignHCenter);

    auto* makerArea = new QFrame(this);
    makerArea->setFrameShape(QFrame::Box);
    makerArea->setToolTip(QStringLiteral("Tvůrce programu"));
    auto* makerPicture = new QLabel(QStringLiteral("K"), makerArea);
    makerPicture->setObjectName(QStringLiteral("Image2"));
    makerPicture->setAlignment(Qt::AlignCenter);
    makerPicture->setFixedSize(48, 48);
    makerPicture->setStyleSheet(
        QStringLiteral("QLabel { background: maroon; color: white; font-weight: bold; "
                       "font-size: 30px; border-radius: 24px; }"));
    LMaker = new QLabel(QStringLiteral("Kordamex®"), makerArea);
    LMaker->setObjectName(QStringLiteral("LMaker"));
    auto* maker = new QHBoxLayout(makerArea);
    maker->addWidget(makerPicture);
    maker->addWidget(LMaker, 1);

    BKonec = new QPushButton(QStringLiteral("&Konec"), this);
    BKonec->setObjectName(QStringLiteral("BKonec"));
    BKonec->setDefault(true);
    hints::set(BKonec, 2);
    connect(BKonec, &QPushButton::clicked, this, &TFLast::BKonecClick);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(5000);
    // Single-shot: one five-second wait per showing, not a repeating close.
    Timer->setSingleShot(true);
    connect(Timer, &QTimer::timeout, this, &TFLast::TimerTimer);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(productArea, 1);
    layout->addWidget(makerArea);
    layout->addWidget(BKonec, 0, Qt::AlignHCenter);
}

void TFLast::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Starting here rather than in the constructor makes the five seconds count from when the
    // window appears.
    Timer->start();
}

void TFLast::BKonecClick() {
    close();
}

void TFLast::TimerTimer() {
    // Closing a dialog that runs in exec rejects it, so exec in showFarewell returns.
    close();
}

void showFarewell(QWidget* parent) {
    TFLast farewell(parent);
    farewell.exec();
}

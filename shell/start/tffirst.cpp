/*
 * Shows a frameless splash with a logo and four labels, then runs the installation check inside
 * its own constructor. checkPassed therefore reports the result as soon as construction returns. A
 * click on the logo only hides the splash.
 */
#include "tffirst.h"

#include "common/installationcheck.h"
#include "common/logopicture.h"
#include "infovac.h"
#include "messages.h"
#include "tfloader.h"
#include "windowfit.h"

#include <QGridLayout>
#include <QLabel>

TFFirst::TFFirst(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FFirst"));
    windowfit::fixOnShow(this, QSize(755, 554));

    ImageLogo = new LogoPicture(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    connect(ImageLogo, &LogoPicture::clicked, this, &TFFirst::ImageLogoClick);

    const auto label = [this](const char* name) {
        auto* created = new QLabel(this);
        created->setObjectName(QString::fromLatin1(name));
        created->setStyleSheet(QStringLiteral("QLabel { color: #602040; font-weight: bold; }"));
        return created;
    };
    LVerze = label("LVerze");
    LKompilace = label("LKompilace");
    LDatum = label("LDatum");
    LFirma = label("LFirma");

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ImageLogo, 0, 0, 2, 4);
    layout->addWidget(LVerze, 1, 0, Qt::AlignBottom | Qt::AlignHCenter);
    layout->addWidget(LKompilace, 1, 1, Qt::AlignBottom | Qt::AlignHCenter);
    layout->addWidget(LDatum, 1, 2, Qt::AlignBottom | Qt::AlignHCenter);
    layout->addWidget(LFirma, 1, 3, Qt::AlignBottom | Qt::AlignHCenter);
    layout->setRowStretch(0, 1);

    // The splash is shown before the check so that it is visible while the check's loader window
    // works.
    show();
    checkPassed_ = runInstallationCheck();
}

void TFFirst::ImageLogoClick() {
    hide();
}

bool TFFirst::runInstallationCheck() {
    TFLoader loader;
    loader.show();
    const InstallationCheck check = InstallationCheck::run();

    check.storeInGlobalState();

    // Each step's line is added to the loader, and a step with an error caption shows its error at
    // once. Only the first step fills the version labels from the executable in the program
    // directory.
    for (int i = 0; i < check.steps.size(); ++i) {
        const InstallationCheck::Step& step = check.steps.at(i);
        loader.addLine(step.line);
        if (!step.errorCaption.isEmpty())
            messages::error(step.errorCaption, step.errorText);
        if (i == 0) {
            const QString executable = check.programDir + InstallationCheck::executableName;
            LVerze->setText(binaryFileVersionShort(executable, true));
            LKompilace->setText(binaryFileVersionShort(executable, false));
            LDatum->setText(QStringLiteral("21.2.2009"));
            LFirma->setText(QStringLiteral("Kordamex®"));
        }
    }
    // exec shows the hidden loader again as a modal dialog and blocks until the user closes it.
    loader.hide();
    loader.exec();
    // The result comes from check.failed(), not from whether any step showed an error.
    return !check.failed();
}

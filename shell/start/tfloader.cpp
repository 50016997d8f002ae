/*
 * Shows start-up check results as lines in a read-only text area with a Zavřít button. Callers
 * fill it through addLine and can read the lines back through lines(). Once it is shown, focus
 * goes to the button, and a single-shot five-second timer closes it the same way the button does.
 */
#include "tfloader.h"

#include "windowfit.h"

#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

TFLoader::TFLoader(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FLoader"));
    setWindowTitle(QStringLiteral("Kontrola kompatibility programu"));
    windowfit::fixOnShow(this, QSize(376, 232));

    RELoading = new QTextEdit(this);
    RELoading->setObjectName(QStringLiteral("RELoading"));
    RELoading->setReadOnly(true);
    RELoading->setFrameShape(QFrame::NoFrame);
    RELoading->setStyleSheet(QStringLiteral("QTextEdit { color: blue; font-weight: bold; }"));

    BZavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    BZavrit->setObjectName(QStringLiteral("BZavrit"));
    BZavrit->setDefault(true);
    connect(BZavrit, &QPushButton::clicked, this, &TFLoader::BZavritClick);

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(5000);
    Timer->setSingleShot(true);
    connect(Timer, &QTimer::timeout, this, &TFLoader::TimerTimer);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RELoading);
    layout->addWidget(BZavrit, 0, Qt::AlignHCenter);
}

void TFLoader::addLine(const QString& line) {
    RELoading->append(line);
}

QStringList TFLoader::lines() const {
    const QString text = RELoading->toPlainText();
    // An empty area gives an empty list rather than one empty line; otherwise the text is split at
    // the newlines between appended paragraphs, one entry each.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TFLoader::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus goes to the button, not the text area, so Enter closes the window at once.
    BZavrit->setFocus();
    Timer->start();
}

void TFLoader::BZavritClick() {
    close();
}

void TFLoader::TimerTimer() {
    close();
}

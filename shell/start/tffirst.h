#pragma once

#include <QDialog>

class LogoPicture;
class QLabel;

// The splash window: the logo with version, build, date and maker. Its
// creation runs the installation check; it stays behind the first windows
// until the main window is created.
class TFFirst : public QDialog {
    Q_OBJECT
public:
    explicit TFFirst(QWidget* parent = nullptr);

    bool checkPassed() const { return checkPassed_; }

private slots:
    void ImageLogoClick();

private:
    bool runInstallationCheck();

    LogoPicture* ImageLogo;
    QLabel* LVerze;
    QLabel* LKompilace;
    QLabel* LDatum;
    QLabel* LFirma;
    bool checkPassed_ = false;
};

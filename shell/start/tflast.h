#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// The farewell window: product name, version and maker; closes by its button
// or after five seconds.
class TFLast : public QDialog {
    Q_OBJECT
public:
    explicit TFLast(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void BKonecClick();
    void TimerTimer();

private:
    QLabel* LProductName;
    QLabel* LVersion;
    QLabel* LMaker;
    QPushButton* BKonec;
    QTimer* Timer;
};

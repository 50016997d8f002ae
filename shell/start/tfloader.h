#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;
class QTimer;

// The start-up check window: one line per check; closes by its button or
// after five seconds.
class TFLoader : public QDialog {
    Q_OBJECT
public:
    explicit TFLoader(QWidget* parent = nullptr);

    void addLine(const QString& line);
    QStringList lines() const;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void BZavritClick();
    void TimerTimer();

private:
    QTextEdit* RELoading;
    QPushButton* BZavrit;
    QTimer* Timer;
};

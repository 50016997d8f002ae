#pragma once

#include "kvui_export.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <utility>
#include <vector>

class QKeyEvent;
class QWidget;

// Reads a sample code typed into a window wherever its focus is: by a hand
// scanner, which types the label's code like a keyboard and ends it with
// Enter, or by hand. A code begins with the letters of samplecode::prefix;
// every other key reaches its control as before. The first letter waits a
// moment for the second and is then handed on unchanged; once both are typed,
// the keys up to Enter are the code's (Backspace mends it, Escape drops it).
class KVUI_EXPORT CodeReader : public QObject {
    Q_OBJECT
public:
    explicit CodeReader(QWidget* window);
    ~CodeReader() override;

signals:
    // The text read, prefix included, when Enter ended it.
    void read(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(QObject* receiver, QKeyEvent* key);
    void hold(QObject* receiver, const QKeyEvent* key);
    void handOn();
    void drop();

    QWidget* window_;
    QString typed_;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> held_;
    QTimer wait_;
    bool handingOn_ = false;
};

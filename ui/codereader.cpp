#include "codereader.h"

#include "samplecode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {
// Long enough for two letters typed by hand, short enough not to be felt
// when the first one was meant for the control.
constexpr int prefixWaitMs = 500;
} // namespace

CodeReader::CodeReader(QWidget* window) : QObject(window), window_(window) {
    wait_.setSingleShot(true);
    wait_.setInterval(prefixWaitMs);
    connect(&wait_, &QTimer::timeout, this, &CodeReader::handOn);
    qApp->installEventFilter(this);
}

CodeReader::~CodeReader() {
    qApp->removeEventFilter(this);
}

bool CodeReader::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || handingOn_ || !watched->isWidgetType())
        return false;
    // Only keys of this window: a message box or a drop-down list above it
    // is a window of its own.
    if (static_cast<QWidget*>(watched)->window() != window_)
        return false;
    return keyPressed(watched, static_cast<QKeyEvent*>(event));
}

bool CodeReader::keyPressed(QObject* receiver, QKeyEvent* key) {
    const QString text = key->text();
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool started = !typed_.isEmpty();
    const bool prefixTyped = typed_.size() >= samplecode::prefix.size();

    if (!prefixTyped) {
        if (text.isEmpty() && plain)
            return false; // Shift on its way to a capital
        const QChar expected = samplecode::prefix.at(typed_.size());
        if (plain && text.size() == 1 && text.at(0).toUpper() == expected) {
            hold(receiver, key);
            typed_.append(text);
            if (typed_.size() == samplecode::prefix.size()) {
                wait_.stop();
                held_.clear(); // the letters were the code's
            } else {
                wait_.start();
            }
            return true;
        }
        if (started)
            handOn();
        return false;
    }

    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QString code = typed_;
        drop();
        emit read(code);
        return true;
    }
    case Qt::Key_Escape:
        drop();
        return true;
    case Qt::Key_Backspace:
        typed_.chop(1);
        if (typed_.size() < samplecode::prefix.size())
            drop();
        return true;
    default:
        break;
    }
    if (!plain || (text.isEmpty() && key->key() != Qt::Key_Shift)) {
        drop(); // a key no scanner types: the code is abandoned
        return false;
    }
    if (!text.isEmpty() && text.at(0).isPrint())
        typed_.append(text);
    return true;
}

void CodeReader::hold(QObject* receiver, const QKeyEvent* key) {
    held_.emplace_back(receiver, std::unique_ptr<QKeyEvent>(key->clone()));
}

// The letters held back were not a code: they reach their controls now.
void CodeReader::handOn() {
    wait_.stop();
    auto held = std::move(held_);
    held_.clear();
    typed_.clear();
    handingOn_ = true;
    for (const auto& [receiver, key] : held) {
        if (receiver)
            QCoreApplication::sendEvent(receiver, key.get());
    }
    handingOn_ = false;
}

void CodeReader::drop() {
    wait_.stop();
    held_.clear();
    typed_.clear();
}

#pragma once

#include <QDialog>

#include <utility>

// The window of a master-data module: modal, owned by the application window,
// centred on the screen.
namespace moduledialog {

// Centres the window on its screen.
void centre(QWidget* window);

// Creates the window, shows it modally and destroys it when it closes.
template <class Window, class... Args> void run(QWidget* owner, Args&&... args) {
    Window window(owner, std::forward<Args>(args)...);
    window.exec();
}

} // namespace moduledialog

// A fixed-size window without system-menu buttons that closes only through
// its own button: Escape does not close it.
class FixedModuleDialog : public QDialog {
    Q_OBJECT
public:
    FixedModuleDialog(QWidget* owner, int clientWidth, int clientHeight);

protected:
    // Runs once, when the window is first shown. False when the window cannot
    // work (a table failed to open): it then closes as soon as it can.
    virtual bool windowShown() { return true; }

    void showEvent(QShowEvent* event) override;

private:
    QSize drawn_;
    bool shown_ = false;
};

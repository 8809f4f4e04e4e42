#pragma once

#include <functional>

class QEvent;
class QObject;
class QWidget;
class WindowServices;

// While a translation run waits, the window keeps painting but takes no input: a command
// started inside the run would find the grid half built. Escape cancels the run; a close
// request cancels it too and is kept for when the run has ended. The window's application
// event filter asks it first; installing a filter of its own while the window's filter runs
// would make Qt call that filter twice for the same event.
class RunInputGuard {
public:
    enum class PendingClose { None, Window, AltF4 };

    explicit RunInputGuard(QWidget* window);
    RunInputGuard(const RunInputGuard&) = delete;
    RunInputGuard& operator=(const RunInputGuard&) = delete;

    // What cancelling does for the stage under way; called on the GUI thread.
    void setCancelHandler(std::function<void()> handler);
    // A click on this widget cancels the run, as Escape does; it is the only input let through.
    void setCancelWidget(QWidget* widget) { cancelWidget_ = widget; }

    void cancel();
    void requestClose(PendingClose kind);
    // Input to `widget` and its children passes, such as a Cancel button of the run.
    void letThrough(const QWidget* widget) { passes_ = widget; }

    bool cancelled() const { return cancelled_; }
    PendingClose pendingClose() const { return pendingClose_; }

    // True for user input to the window, which then goes no further.
    bool swallows(QObject* watched, QEvent* event);

private:
    bool belongsToWindow(const QObject* object) const;

    QWidget* window_;
    const QWidget* passes_ = nullptr;
    std::function<void()> cancelHandler_;
    QWidget* cancelWidget_ = nullptr;
    bool cancelled_ = false;
    PendingClose pendingClose_ = PendingClose::None;
};

// Holds the window's input for the length of a run: from construction until end() the window
// asks the guard first and shows the busy cursor. Ending is sure on every path, also when the
// run leaves early.
class ScopedRunGuard {
public:
    ScopedRunGuard(WindowServices& services, QWidget* window);
    ~ScopedRunGuard();
    ScopedRunGuard(const ScopedRunGuard&) = delete;
    ScopedRunGuard& operator=(const ScopedRunGuard&) = delete;

    RunInputGuard& guard() { return guard_; }

    // Gives the window its input back; the close request that came in meanwhile, for the
    // caller to carry out once it has told the user what it must.
    RunInputGuard::PendingClose end();

private:
    WindowServices& services_;
    RunInputGuard guard_;
    bool active_ = true;
};

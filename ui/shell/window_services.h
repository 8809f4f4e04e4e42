#pragma once

#include "ui/shell/run_guard.h"

#include <QString>

class Dialogs;

// What the main window offers its pages: the dialog seam, the status panels with the message
// timer, the start folder of exports, and the hooks by which a run holds the window's input
// and its closing. A page knows the window only through this, and no page knows another.
class WindowServices {
public:
    virtual Dialogs& dialogs() = 0;

    // Panel 0: "Languages:  " and the count.
    virtual void showLanguageCount(int count) = 0;
    // Panel 1, 2 or 3, without the message timer: a run's count, duration and progress.
    virtual void setPanelText(int panel, const QString& text) = 0;
    // Panel 3, cleared by the message timer.
    virtual void showStatusMessage(const QString& text) = 0;

    // The progress of a run in the status bar, beside panel 3's text: `done` of `total`
    // requests. It shows with its Cancel button while a run guard is set.
    virtual void showRunProgress(int done, int total)
    {
        (void)done;
        (void)total;
    }

    // The file a page has open, shown in the caption; empty for none.
    virtual void showOpenFile(const QString& path) { (void)path; }

    // The elements folder as the Setup page shows it, untrimmed.
    virtual QString elementsFolder() const = 0;

    // While a guard is set, the window's input goes to it first and a close request waits for
    // the run to end.
    virtual void setRunGuard(RunInputGuard* guard) = 0;
    virtual bool runUnderWay() const = 0;
    // Carries out a close request that came in during a run; after the event that ends it.
    virtual void finishPendingClose(RunInputGuard::PendingClose pending) = 0;

protected:
    ~WindowServices() = default;
};

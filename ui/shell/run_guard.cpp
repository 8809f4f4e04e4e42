/*
 * Decides, event by event, which input still reaches the window during a run, and turns some of it
 * into a cancel or a postponed close. ScopedRunGuard registers its guard with the window services,
 * and input offered to swallows() may then lead to cancel() or requestClose(). The cancelled flag
 * and the pending close are never reset, so one guard serves one run.
 */
#include "ui/shell/run_guard.h"

#include "ui/shell/window_services.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

RunInputGuard::RunInputGuard(QWidget* window)
    : window_(window)
{
}

void RunInputGuard::setCancelHandler(std::function<void()> handler)
{
    // A cancel that came before the handler was set is not lost: the new handler then runs at
    // once.
    cancelHandler_ = std::move(handler);
    if (cancelled_ && cancelHandler_)
        cancelHandler_();
}

void RunInputGuard::cancel()
{
    cancelled_ = true;
    if (cancelHandler_)
        cancelHandler_();
}

void RunInputGuard::requestClose(PendingClose kind)
{
    // The first request wins, so Alt+F4 followed by a window close stays AltF4.
    if (pendingClose_ == PendingClose::None)
        pendingClose_ = kind;
    cancel();
}

bool RunInputGuard::belongsToWindow(const QObject* object) const
{
    // A dialog is its own window() even with the main window as parent, so its widgets keep their
    // input.
    if (object->isWidgetType())
        return static_cast<const QWidget*>(object)->window() == window_;
    // Actions and shortcuts hang below the window in the object tree.
    for (const QObject* o = object; o; o = o->parent()) {
        if (o == window_)
            return true;
    }
    return false;
}

bool RunInputGuard::swallows(QObject* watched, QEvent* event)
{
    if (!isUserInput(event->type()) || !belongsToWindow(watched))
        return false;
    // Tested before the keys below, so Escape goes to the let-through widget first.
    if (passes_ && watched->isWidgetType()) {
        const auto* widget = static_cast<const QWidget*>(watched);
        if (widget == passes_ || passes_->isAncestorOf(widget))
            return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape)
            cancel();
        else if (key->key() == Qt::Key_F4 && (key->modifiers() & Qt::AltModifier))
            requestClose(PendingClose::AltF4);
    } else if (event->type() == QEvent::MouseButtonRelease && cancelWidget_
        && watched == cancelWidget_ && cancelWidget_->isEnabled()
        && cancelWidget_->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        // Only a release inside the button counts, so dragging off it before letting go does not
        // cancel.
        cancel();
    }
    // An accepted override keeps a shortcut from firing past the guard.
    event->accept();
    return true;
}

ScopedRunGuard::ScopedRunGuard(WindowServices& services, QWidget* window)
    : services_(services)
    , guard_(window)
{
    services_.setRunGuard(&guard_);
    // The window still paints, but takes no input until the run ends.
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

ScopedRunGuard::~ScopedRunGuard() { end(); }

RunInputGuard::PendingClose ScopedRunGuard::end()
{
    // The destructor calls this again after an explicit end(); a second restore would pop a cursor
    // that someone else had set.
    if (active_) {
        active_ = false;
        QApplication::restoreOverrideCursor();
        services_.setRunGuard(nullptr);
    }
    return guard_.pendingClose();
}

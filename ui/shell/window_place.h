#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

// Where the window stood when it was last closed, in wordloom.ini: [window] position=x,y (the
// frame's top left) and size=WIDTHxHEIGHT (the client area).
inline const QString kWindowSection = QStringLiteral("window");
inline const QString kWindowPositionKey = QStringLiteral("position");
inline const QString kWindowSizeKey = QStringLiteral("size");

struct WindowPlace {
    std::optional<QPoint> position; // none: centred on the screen
    QSize size;
};

// The stored place, kept within `minimum` and `maximum`. A size that cannot be read gives
// `start`; a position that cannot be read, or that leaves the title bar on no screen, centres.
WindowPlace ReadWindowPlace(
    const QString& iniPath, const QSize& start, const QSize& minimum, const QSize& maximum);

// Moves and sizes `window` to `place`, centred on its screen when the place has no position.
void ApplyWindowPlace(QWidget* window, const WindowPlace& place);

// Stores the window's position and size when they differ from what the file holds. A window
// that is maximised or full screen keeps the place stored before. Failures are left unsaid: the
// next start then opens where it opened before.
void StoreWindowPlace(const QString& iniPath, const QWidget* window);

/*
 * Keeps a window's position and size across starts as two text values in an ini file.
 * ReadWindowPlace parses and checks them into a WindowPlace, ApplyWindowPlace puts that on the
 * window, and StoreWindowPlace writes the current values back in the form the parsers accept. Any
 * value that fails a check falls back separately, so a bad position does not discard a good size.
 */
#include "ui/shell/window_place.h"

#include "core/ini_file.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

namespace {

std::optional<QPoint> ParsePosition(const QString& text)
{
    // At most six digits, so toInt cannot overflow. The minus sign is needed for screens left of
    // or above the primary one.
    static const QRegularExpression pattern(QStringLiteral("^(-?\\d{1,6})\\s*,\\s*(-?\\d{1,6})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

std::optional<QSize> ParseSize(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,6})\\s*[xX]\\s*(\\d{1,6})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

// The title bar must be reachable: the middle of the window's top edge lies on some screen.
bool OnSomeScreen(const QPoint& position, const QSize& size)
{
    // For a window 800 wide at 100,50 the tested point is 500,60.
    const QPoint grip = position + QPoint(size.width() / 2, 10);
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen->availableGeometry().contains(grip))
            return true;
    }
    return false;
}

QString PositionText(const QPoint& p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }
QString SizeText(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

} // namespace

WindowPlace ReadWindowPlace(
    const QString& iniPath, const QSize& start, const QSize& minimum, const QSize& maximum)
{
    WindowPlace place { std::nullopt, start };
    IniFile ini;
    if (!ini.load(iniPath))
        return place;
    // The size comes first, as the position check below needs the final width. With limits 600x400
    // and 1200x900, a stored 300x1000 becomes 600x900.
    if (const auto size = ParseSize(ini.value(kWindowSection, kWindowSizeKey)))
        place.size = size->expandedTo(minimum).boundedTo(maximum);
    const auto position = ParsePosition(ini.value(kWindowSection, kWindowPositionKey));
    if (position && OnSomeScreen(*position, place.size))
        place.position = position;
    return place;
}

void ApplyWindowPlace(QWidget* window, const WindowPlace& place)
{
    window->resize(place.size);
    if (place.position) {
        window->move(*place.position);
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres by the client size, without the frame. With no primary screen the window is not
        // moved.
        window->move(area.center() - QPoint(place.size.width() / 2, place.size.height() / 2));
    }
}

void StoreWindowPlace(const QString& iniPath, const QWidget* window)
{
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    IniFile ini;
    // A file that cannot be read is not replaced: its other lines would be lost.
    if (!ini.load(iniPath))
        return;
    // pos() includes the frame and size() does not, matching move() and resize() in
    // ApplyWindowPlace, so a restored window does not creep.
    const QString position = PositionText(window->pos());
    const QString size = SizeText(window->size());
    // Compared as text, so a hand-written "10, 20" is rewritten as "10,20".
    if (ini.value(kWindowSection, kWindowPositionKey) == position
        && ini.value(kWindowSection, kWindowSizeKey) == size)
        return;
    ini.setValue(kWindowSection, kWindowPositionKey, position);
    ini.setValue(kWindowSection, kWindowSizeKey, size);
    (void)ini.save(iniPath);
}

#pragma once

#include <QImage>
#include <QString>

// The PNG text key that marks a picture as already framed.
inline constexpr char kWindowFrameKey[] = "Frame";

// A grab of a window's inside with a window frame drawn around it: a title bar with the caption
// and a thin border, so that the picture reads as a window on paper. The same for every desktop,
// unlike a window manager's decoration.
QImage WithWindowFrame(const QImage& client, const QString& caption);

#pragma once

#include <QString>
#include <functional>

class QObject;

// Hands the guide to the desktop's default program for PDF files. On Linux and the other free
// desktops that go through xdg-utils, `xdg-mime` is asked first whether any program takes PDF
// files, and `xdg-open` is watched to its end: it starts once the viewer is known, and may wait
// for the viewer to close. `failed` runs, then or later, when no program took the file; it is
// not called once `context` is gone.
void OpenGuide(const QString& path, QObject* context, const std::function<void()>& failed);

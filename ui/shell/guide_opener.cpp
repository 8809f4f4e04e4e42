#include "ui/shell/guide_opener.h"

#include <QObject>
#include <QPointer>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <QProcess>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)

namespace {

enum class Handler { Known, None, Unknown };

// What `xdg-mime query default application/pdf` says; Unknown when it cannot be asked.
Handler PdfHandler()
{
    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.setStandardErrorFile(QProcess::nullDevice());
    query.start(QStringLiteral("xdg-mime"),
        { QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/pdf") });
    if (!query.waitForStarted(5000))
        return Handler::Unknown;
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished(1000);
        return Handler::Unknown;
    }
    if (query.exitStatus() != QProcess::NormalExit)
        return Handler::Unknown;
    const bool named = !query.readAllStandardOutput().trimmed().isEmpty();
    return query.exitCode() == 0 && named ? Handler::Known : Handler::None;
}

} // namespace

void OpenGuide(const QString& path, QObject* context, const std::function<void()>& failed)
{
    const QPointer<QObject> guard(context);
    const auto fail = [guard, failed] {
        if (guard)
            failed();
    };
    if (PdfHandler() == Handler::None) {
        fail();
        return;
    }
    // Without a parent: a viewer that xdg-open waits for must not end with the window. The
    // object goes once xdg-open has ended.
    auto* opener = new QProcess;
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(
        opener, &QProcess::errorOccurred, opener, [opener, fail](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            fail();
            opener->deleteLater();
        });
    QObject::connect(opener, &QProcess::finished, opener,
        [opener, fail](int exitCode, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit || exitCode != 0)
                fail();
            opener->deleteLater();
        });
    opener->start(QStringLiteral("xdg-open"), { path });
}

#else

void OpenGuide(const QString& path, QObject* context, const std::function<void()>& failed)
{
    // The shell answers at once whether a program is registered for the file type.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)) && context)
        failed();
}

#endif

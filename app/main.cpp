#include "app/hand_over.h"
#include "app/interface_language.h"
#include "app/qt_dialogs.h"
#include "app/single_instance.h"
#include "cli/command_line.h"
#include "cli/console_main.h"
#include "core/platform.h"
#include "core/program_files.h"
#include "ui/shell/main_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (WantsConsole(arguments)) {
        UseParentConsole();
        return ConsoleMain(argc, argv);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wordloom"));
    QApplication::setApplicationVersion(QStringLiteral(WORDLOOM_VERSION));
    const ProgramFiles files = ProgramFilesOfThisProgram();
    InstallInterfaceLanguage(files.settings);

    // A path to open is made absolute here: the running copy has another working folder.
    const CommandLine line = ParseCommandLine(QCoreApplication::arguments());
    QStringList handed { QCoreApplication::arguments().value(0) };
    for (const QString& path : line.arguments)
        handed.append(QFileInfo(path).absoluteFilePath());

    // Named after the program file, as the running copy is found by it.
    SingleInstance guard(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (!guard.claim(handed))
        return 0;

    // The menu entry and the metainfo file bear this name; the desktop matches the window by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(WORDLOOM_APP_ID));

    QtDialogs dialogs;
    MainWindow window(files, dialogs);
    dialogs.setParent(&window);
    // After the window, which registers the library's resources.
    QIcon icon;
    icon.addFile(QStringLiteral(":/wordloom-48.png"), QSize(48, 48));
    icon.addFile(QStringLiteral(":/wordloom.png"), QSize(256, 256));
    QApplication::setWindowIcon(icon);
    ConnectHandOver(guard, window);
    window.show();
    if (!handed.value(1).isEmpty())
        window.openPath(handed.value(1));
    return app.exec();
}

#include "app/dialogs.h"
#include "app/single_instance.h"
#include "app/uwordloom.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wordloom"));
    QApplication::setApplicationVersion(QStringLiteral(WORDLOOM_VERSION));

    // Named after the program file, as the running copy is found by it.
    SingleInstance guard(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (!guard.claim(QCoreApplication::arguments()))
        return 0;

    QtDialogs dialogs;
    Tfrm_wordloom window(QCoreApplication::applicationDirPath(), dialogs);
    dialogs.setParent(&window);
    QObject::connect(&guard, &SingleInstance::otherInstance, &window,
        &Tfrm_wordloom::ui_wordloomOtherInstance);
    window.show();
    return app.exec();
}

/*
 * Links the single-instance guard to the open main window.
 */
#include "app/hand_over.h"

#include "app/single_instance.h"
#include "cli/command_line.h"
#include "ui/shell/main_window.h"

void ConnectHandOver(SingleInstance& guard, MainWindow& window)
{
    // As the context object, `window` ends the connection when it is destroyed, so the captured
    // reference is not used afterwards.
    QObject::connect(
        &guard, &SingleInstance::otherInstance, &window, [&window](const QStringList& arguments) {
            window.comeToFront();
            const CommandLine line = ParseCommandLine(arguments);
            if (line.mode == CommandLine::Mode::Window && !line.arguments.isEmpty())
                window.openPath(line.arguments.first());
        });
}

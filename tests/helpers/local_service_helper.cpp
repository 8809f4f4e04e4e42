// The local translation service as a program of its own, for tests that run a program which
// cannot link the test server, such as the Windows build under Wine:
//   local_service_helper FILE
// It answers "<text> [<tl>]" on 127.0.0.1 over HTTPS, for 127.0.0.1 and localhost, writes the
// [service] section that points a program at it (host, probe, ca_file) into FILE, prints "ready"
// and runs until its standard input closes, printing one line "request TL TEXT" per translation
// request it answered.
#include "support/local_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: local_service_helper FILE\n", stderr);
        return 2;
    }
    // Named "localhost" too: Schannel's check in curl 7.88 matches host names only, never an IP
    // address entry.
    LocalService service(QByteArrayLiteral("IP:127.0.0.1,DNS:localhost"));
    if (!service.isValid()) {
        std::fputs("local_service_helper: no certificates\n", stderr);
        return 1;
    }
    // The server answers in a thread of its own; stdio locks each line.
    service.translateWith([](const LocalService::Query& query) {
        std::printf("request %s %s\n", qPrintable(query.target), qPrintable(query.text));
        std::fflush(stdout);
        return LocalService::echo(query);
    });
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(service.iniSection()) < 0) {
        std::fputs("local_service_helper: cannot write the section\n", stderr);
        return 1;
    }
    file.close();
    std::printf("ready\n");
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return app.exec();
}

// A stand-in program for the single-instance tests: single_instance_helper KEY [ARG...].
// The first copy prints "listening CHANNEL", then one "received" line of JSON per later start,
// and ends when a later start passes "--quit". A later start prints "handed over" and ends. A
// copy that runs without the channel prints "unguarded" and runs until it is ended.
// single_instance_helper --listen|--connect PATH only tries to listen on, or reach, PATH; it
// prints "done" or "refused" and ends.
#include "app/single_instance.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList all = QCoreApplication::arguments();
    QTextStream out(stdout);

    if (all.value(1) == QLatin1String("--listen")) {
        QLocalServer server;
        out << (server.listen(all.value(2)) ? "done\n" : "refused\n");
        return 0;
    }
    if (all.value(1) == QLatin1String("--connect")) {
        QLocalSocket socket;
        socket.connectToServer(all.value(2));
        out << (socket.waitForConnected(1000) ? "done\n" : "refused\n");
        return 0;
    }

    SingleInstance guard(all.value(1));
    if (!guard.claim(all.mid(2))) {
        out << "handed over\n";
        return 0;
    }
    if (!guard.ownsChannel()) {
        out << "unguarded\n";
        out.flush();
        return app.exec();
    }
    QObject::connect(&guard, &SingleInstance::otherInstance, &app, [&out](const QStringList& a) {
        const QByteArray json
            = QJsonDocument(QJsonArray::fromStringList(a)).toJson(QJsonDocument::Compact);
        out << "received " << QString::fromUtf8(json) << '\n';
        out.flush();
        if (a.contains(QStringLiteral("--quit")))
            QCoreApplication::quit();
    });
    out << "listening " << guard.channelName() << '\n';
    out.flush();
    return app.exec();
}

// A stand-in program for the single-instance tests: single_instance_helper KEY [ARG...].
// The first copy prints "listening", then one "received" line of JSON per later start, and
// ends when a later start passes "--quit". A later start prints "handed over" and ends.
#include "app/single_instance.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList all = QCoreApplication::arguments();
    QTextStream out(stdout);

    SingleInstance guard(all.value(1));
    if (!guard.claim(all.mid(2))) {
        out << "handed over\n";
        return 0;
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

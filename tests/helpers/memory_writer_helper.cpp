// A second writer for the translation memory tests: memory_writer_helper FILE PREFIX COUNT.
// Stores COUNT service answers "PREFIX n", one transaction each, so that two copies started
// together contend for the lock on every entry. Prints "ready" once open, then each warning;
// the exit code is the number of entries that were not stored.
#include "domain/memory/translation_memory.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return 100;
    const QString prefix = args.at(2);
    const int count = args.at(3).toInt();
    QTextStream out(stdout);
    QTextStream err(stderr);

    TranslationMemory memory;
    const bool opened = bool(memory.open(args.at(1)));
    for (const QString& warning : memory.takeWarnings())
        err << warning << '\n';
    if (!opened || memory.mode() != TranslationMemory::Mode::ReadWrite)
        return 101;
    out << "ready\n";
    out.flush();

    int lost = 0;
    for (int n = 0; n < count; ++n) {
        const QString text = QStringLiteral("%1 %2").arg(prefix).arg(n);
        if (!memory.store(
                { QStringLiteral("en"), text, QStringLiteral("de"), text + QStringLiteral(" (de)"),
                    MemoryOrigin::Service, QStringLiteral("helper"), {} }))
            ++lost;
    }
    for (const QString& warning : memory.takeWarnings())
        err << warning << '\n';
    return qMin(lost, 99);
}

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Opening a large memory, and the real `translate` command answered from it in full.
// False when a run did not answer every language from the memory.
bool MemoryOpenSection(const QList<int>& sizes, const QString& program, const QString& languageList,
    const QStringList& codes);

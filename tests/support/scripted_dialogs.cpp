/*
 * Stands in for the user at modal dialogs. Each dialog method records its call, then takes the
 * next scripted answer through next(), which checks the kind and fails the test on a mismatch or
 * an empty queue. Answers are used up strictly in the order of the expect() calls, whatever their
 * kind, so a test scripts them before it triggers the dialogs.
 */
#include "support/scripted_dialogs.h"

#include <QTest>

void ScriptedDialogs::expect(const QString& kind, const QVariant& answer)
{
    answers_.append({ kind, answer });
}

QString ScriptedDialogs::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Notice:
        return QStringLiteral("notice");
    case Kind::Information:
        return QStringLiteral("information");
    case Kind::Warning:
        return QStringLiteral("warning");
    case Kind::Error:
        return QStringLiteral("error");
    case Kind::Question:
        return QStringLiteral("question");
    }
    return {};
}

QVariant ScriptedDialogs::next(const QString& kind, const QString& text)
{
    if (answers_.isEmpty()) {
        // Save and folder dialogs need a path, so they must be scripted even while unscripted
        // calls are allowed.
        if (allowUnscripted_ && kind != QLatin1String("save") && kind != QLatin1String("folder"))
            return true;
        // qFail() records the failure but does not leave the function. The invalid answer then
        // reads as false for a message and as cancel for a file dialog.
        QTest::qFail(
            qPrintable(QStringLiteral("unexpected %1: %2").arg(kind, text)), __FILE__, __LINE__);
        return {};
    }
    // The entry is used up even if its kind does not match, and its answer is still returned. With
    // "question" scripted and a warning shown, the test fails with "expected question, got
    // warning: ...".
    const auto [wanted, answer] = answers_.takeFirst();
    if (wanted != kind) {
        QTest::qFail(qPrintable(QStringLiteral("expected %1, got %2: %3").arg(wanted, kind, text)),
            __FILE__, __LINE__);
    }
    return answer;
}

bool ScriptedDialogs::message(Kind kind, const QString& title, const QString& text)
{
    const QString name = kindName(kind);
    // Recorded before the answer is looked up, so the transcript also shows calls nobody scripted.
    calls_.append({ name, title, text, {}, {} });
    return next(name, text).toBool();
}

std::optional<QString> ScriptedDialogs::saveFile(const SaveFileRequest& request)
{
    calls_.append({ QStringLiteral("save"), request.title, request.title, request, {} });
    const QVariant answer = next(QStringLiteral("save"), request.title);
    // An invalid answer and an empty path both mean that the user cancelled.
    if (!answer.isValid() || answer.toString().isEmpty())
        return std::nullopt;
    return answer.toString();
}

std::optional<QString> ScriptedDialogs::chooseFolder(const QString& startDir, const QString& title)
{
    calls_.append({ QStringLiteral("folder"), title, title, {}, startDir });
    const QVariant answer = next(QStringLiteral("folder"), title);
    if (!answer.isValid() || answer.toString().isEmpty())
        return std::nullopt;
    return answer.toString();
}

std::optional<QString> ScriptedDialogs::openFile(
    const QString& startDir, const QString& title, const QString& filter)
{
    (void)filter;
    calls_.append({ QStringLiteral("open"), title, title, {}, startDir });
    const QVariant answer = next(QStringLiteral("open"), title);
    if (!answer.isValid() || answer.toString().isEmpty())
        return std::nullopt;
    return answer.toString();
}

QStringList ScriptedDialogs::transcript() const
{
    QStringList lines;
    for (const Call& call : calls_)
        lines.append(call.kind + QStringLiteral(": ") + call.text);
    return lines;
}

void ScriptedDialogs::clear()
{
    // Drops the record and any unused answers; the setting of allowUnscripted() stays.
    calls_.clear();
    answers_.clear();
}

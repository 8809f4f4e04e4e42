#pragma once

#include "core/dialogs.h"

#include <QList>
#include <QString>
#include <QVariant>

// Answers the window's modal dialogs from a queue and records every call. A call that the
// test did not script fails the test.
class ScriptedDialogs final : public Dialogs {
public:
    struct Call {
        QString kind; // "notice", "information", "warning", "error", "question", "save", "folder",
                      // "open"
        QString title;
        QString text; // the message, or the dialog's title
        SaveFileRequest save; // for "save"
        QString startDir; // for "folder" and "open"
    };

    // Answers, in order: a bool for a message (Yes/No; OK takes true), a QString path or an
    // invalid QVariant (cancel) for the save, folder and open dialogs.
    void expect(const QString& kind, const QVariant& answer = true);
    // Every message of the given kind is answered OK without scripting; for notices at start-up.
    void allowUnscripted(bool allow) { allowUnscripted_ = allow; }

    bool message(Kind kind, const QString& title, const QString& text) override;
    std::optional<QString> saveFile(const SaveFileRequest& request) override;
    std::optional<QString> chooseFolder(const QString& startDir, const QString& title) override;
    std::optional<QString> openFile(
        const QString& startDir, const QString& title, const QString& filter) override;

    const QList<Call>& calls() const { return calls_; }
    // "kind: text" of every call, to compare with one QCOMPARE.
    QStringList transcript() const;
    void clear();
    int pending() const { return int(answers_.size()); }

    static QString kindName(Kind kind);

private:
    QVariant next(const QString& kind, const QString& text);

    QList<QPair<QString, QVariant>> answers_;
    QList<Call> calls_;
    bool allowUnscripted_ = false;
};

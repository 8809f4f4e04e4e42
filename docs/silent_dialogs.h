#pragma once

#include "core/dialogs.h"

#include <QStringList>

// Answers every box with OK or Yes and cancels every file dialog, so a build step can drive the
// window without a person. What was shown is kept, so the caller can refuse a broken state.
class SilentDialogs final : public Dialogs {
public:
    bool message(Kind kind, const QString& title, const QString& text) override
    {
        Q_UNUSED(title);
        if (kind == Kind::Warning || kind == Kind::Error)
            problems.append(text);
        else
            others.append(text);
        return true;
    }
    std::optional<QString> saveFile(const SaveFileRequest&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> openFile(const SaveFileRequest&) override { return std::nullopt; }

    QStringList problems;
    QStringList others;
};

#pragma once

#include <QString>
#include <optional>

// Everything modal that a person answers goes through this seam, so tests can answer it.
class Dialogs {
public:
    enum class Kind { Notice, Information, Warning, Error, Question };

    struct SaveFileRequest {
        QString initialDir;
        QString title;
        QString fileName;
        QString filter; // in the "label|pattern" form, e.g. "(*)|*"
    };

    virtual ~Dialogs() = default;

    // Returns true for OK, and for Yes at a question.
    virtual bool message(Kind kind, const QString& title, const QString& text) = 0;
    // The chosen path, or nothing when cancelled.
    virtual std::optional<QString> saveFile(const SaveFileRequest& request) = 0;
    virtual std::optional<QString> chooseFolder(const QString& startDir, const QString& title) = 0;
    // A file to open; `filter` as for saveFile. Nothing when cancelled.
    virtual std::optional<QString> openFile(
        const QString& startDir, const QString& title, const QString& filter)
    {
        (void)startDir;
        (void)title;
        (void)filter;
        return std::nullopt;
    }
};

// Title of every message box of the program.
inline const QString kMessageTitle = QStringLiteral("wordloom");

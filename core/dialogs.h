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
    // An existing file to read, or nothing when cancelled; the request's fileName preselects.
    virtual std::optional<QString> openFile(const SaveFileRequest& request) = 0;
};

// Title of every message box of the program.
inline const QString kMessageTitle = QStringLiteral("wordloom");

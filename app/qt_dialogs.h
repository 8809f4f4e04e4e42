/*
 * Puts Qt's dialogs behind the Dialogs interface, with one parent window for all of them.
 */
#pragma once

#include "core/dialogs.h"

class QWidget;

// The real seam: QMessageBox and QFileDialog, owned by the given window.
class QtDialogs final : public Dialogs {
public:
    // May be called after construction: main() needs this object to build the window and sets the
    // parent afterwards. Until then dialogs open without a parent.
    void setParent(QWidget* parent) { parent_ = parent; }

    bool message(Kind kind, const QString& title, const QString& text) override;
    std::optional<QString> saveFile(const SaveFileRequest& request) override;
    std::optional<QString> chooseFolder(const QString& startDir, const QString& title) override;
    std::optional<QString> openFile(
        const QString& startDir, const QString& title, const QString& filter) override;

private:
    QWidget* parent_ = nullptr;
};

#pragma once

#include "domain/languages/language_list.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class QKeyEvent;
class WindowServices;

namespace Ui {
class LanguagePage;
}

// The Language page: edits the language file in its own grid, which it fills when first shown.
// A list saved where the program reads it is announced with listSaved(), for the window to
// hand on; the page itself changes no other page.
class LanguagePage : public QWidget {
    Q_OBJECT

public:
    // `langPath` is the file that the load command reads; `langWritePath` the one the save
    // dialog proposes, which the load command reads once it has been saved there.
    LanguagePage(WindowServices& services, const QString& langPath, const QString& langWritePath,
        QWidget* parent = nullptr);
    ~LanguagePage() override;

    // The grid holds edits that are not saved.
    bool langListChanged() const { return langListChanged_; }
    // Data rows of the grid.
    int languageCount() const;
    // A command or a close request takes no focus from an open cell editor.
    void commitOpenEditor();

Q_SIGNALS:
    // The list was written to the file the program reads.
    void listSaved(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private Q_SLOTS:
    void runLanguageToolCommand();
    bool handleLanguageKeyPress(QKeyEvent* event, QWidget* receiver); // true: discard
    void sg_pn01_languageSelectCell(int column, int row);
    void validateLanguageEntry(int column, int row, const QString& oldText, const QString& newText);

private:
    void connectControls();

    void loadList();
    void loadIntoEmptyGrid();
    void emptyGridFirst();
    void saveList();
    bool rowsReadyForSave(const QList<Language>& rows);
    std::optional<QString> askSavePath();
    void addRow();
    void removeRow();

    void notice(const QString& text);
    bool question(const QString& text);
    void showLanguageCount();

    std::unique_ptr<Ui::LanguagePage> ui;
    WindowServices& services_;
    QString langPath_;
    QString langWritePath_;
    bool shown_ = false;
    int langGridCol_ = 0; // column of the cell last selected
    bool langListChanged_ = false;
};

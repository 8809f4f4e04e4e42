#pragma once

#include "support/scripted_dialogs.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QTableWidget;
class MainWindow;

// A program folder in a temporary directory and the real main window opened on it.
class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    QString dir() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;
    // Writes wordloom.lang from "code;English;Native" lines, LF-terminated.
    void writeLanguages(const QStringList& lines) const;

    // Creates the window; start-up messages must be scripted on dialogs() before.
    MainWindow* open();
    // Ends the window as a run of the program ends; open() then starts the next run.
    void close();
    MainWindow* window() const { return window_.get(); }
    ScriptedDialogs& dialogs() { return dialogs_; }

    template <typename T> T* child(const QString& name) const;
    QAction* action(const QString& name) const;
    void trigger(const QString& actionName) const;
    QString panel(int index) const;
    QTableWidget* transGrid() const;
    QTableWidget* languageGrid() const;

private:
    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<MainWindow> window_;
};

// The lines of the language list the program ships, read at test time, so that no test
// hard-codes how many languages it holds.
QByteArray ShippedLanguageFile();
QStringList ShippedLanguages();

// Opens the editor of a cell with F2, as a person does, types `text` over its content and
// leaves the editor open. Nothing when the cell opens no editor.
QLineEdit* TypeIntoOpenEditor(QTableWidget* grid, int row, int column, const QString& text);

#include "ui/shell/main_window.h"

template <typename T> T* WindowFixture::child(const QString& name) const
{
    return window_->findChild<T*>(name);
}

/*
 * Runs the real main window on files in a temporary folder and reaches its parts by object name. A
 * test writes its files and scripts the dialogs first, then calls open(). The lookups and
 * trigger() go through the window that open() made, so they need one that has not been closed. The
 * free functions type into a grid cell and read the language list from the source tree.
 */
#include "support/window_fixture.h"

#include "ui/shell/main_window.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

WindowFixture::WindowFixture() = default;

WindowFixture::~WindowFixture()
{
    // Closing runs the close query, which tests have already scripted or left empty.
    window_.reset();
}

void WindowFixture::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path(name)));
    file.write(bytes);
}

QByteArray WindowFixture::readFile(const QString& name) const
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void WindowFixture::writeLanguages(const QStringList& lines) const
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    writeFile(QStringLiteral("wordloom.lang"), bytes);
}

MainWindow* WindowFixture::open()
{
    // The new window is built before the old one is destroyed, so a test that wants two runs in
    // sequence calls close() in between.
    window_ = std::make_unique<MainWindow>(dir(), dialogs_);
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get()))
        qWarning("window not exposed");
    return window_.get();
}

void WindowFixture::close() { window_.reset(); }

QAction* WindowFixture::action(const QString& name) const
{
    return window_->findChild<QAction*>(name);
}

void WindowFixture::trigger(const QString& actionName) const
{
    QAction* a = action(actionName);
    if (!a)
        qFatal("no action %s", qPrintable(actionName));
    a->trigger();
}

QString WindowFixture::panel(int index) const
{
    return child<QLabel>(QStringLiteral("sb_wordloom_panel%1").arg(index))->text();
}

QTableWidget* WindowFixture::transGrid() const
{
    return child<QTableWidget>(QStringLiteral("sg_pn00_trans"));
}

QTableWidget* WindowFixture::languageGrid() const
{
    return child<QTableWidget>(QStringLiteral("sg_pn01_language"));
}

QLineEdit* TypeIntoOpenEditor(QTableWidget* grid, int row, int column, const QString& text)
{
    grid->setFocus();
    grid->setCurrentCell(row, column);
    QTest::keyClick(grid, Qt::Key_F2);
    // The open editor is the index widget of the current cell; a cell that opened none gives null
    // here.
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    if (!editor)
        return nullptr;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    return editor;
}

QByteArray ShippedLanguageFile()
{
    QFile file(QStringLiteral(WORDLOOM_SOURCE_DIR "/resources/wordloom.lang"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the shipped language list");
    return file.readAll();
}

QStringList ShippedLanguages()
{
    // SkipEmptyParts also drops the empty piece after the last line break, so the size of the list
    // is the number of filled lines.
    return QString::fromUtf8(ShippedLanguageFile()).split(u'\n', Qt::SkipEmptyParts);
}

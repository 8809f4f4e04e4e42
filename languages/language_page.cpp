// Language page: edits the language file in its own grid; Languages stays as read at start-up.
#include "app/uwordloom.h"

#include "app/grid_helpers.h"
#include "core/dialogs.h"
#include "languages/language_cell_delegate.h"
#include "languages/language_list.h"
#include "languages/language_rules.h"
#include "ui_uwordloom.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// Adds the record below the last row. The grid takes ownership of the items, so nothing here
// deletes them.
void appendRow(QTableWidget* grid, const TLangList& record)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    auto* code = new QTableWidgetItem(record.IsoCode);
    code->setTextAlignment(Qt::AlignCenter);
    grid->setItem(row, 0, code);
    grid->setItem(row, 1, new QTableWidgetItem(record.EnglishName));
    grid->setItem(row, 2, new QTableWidgetItem(record.NativeName));
}

// Takes the columns in the field order of TLangList: code, English name, native name. List index
// and grid row stay equal, which the save command needs to name the row of a bad cell.
QList<TLangList> gridRows(const QTableWidget* grid)
{
    QList<TLangList> rows;
    for (int row = 0; row < grid->rowCount(); ++row)
        rows.append({ CellText(grid, row, 0), CellText(grid, row, 1), CellText(grid, row, 2) });
    return rows;
}

} // namespace

void Tfrm_wordloom::setupLanguagePage()
{
    // One slot serves all four actions and tells them apart by their Tag property.
    for (QAction* action :
        { ui->cmd_tb01_load, ui->cmd_tb01_save, ui->cmd_tb01_insert, ui->cmd_tb01_remove })
        connect(action, &QAction::triggered, this, &Tfrm_wordloom::cmd_tb01_Click);

    QTableWidget* grid = ui->sg_pn01_language;
    // Typing into a cell starts editing it, as F2 and a double click do.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    // setItemDelegate() does not take ownership, so the grid is made the delegate's parent and
    // deletes it.
    auto* delegate = new LanguageCellDelegate(grid);
    grid->setItemDelegate(delegate);
    connect(delegate, &LanguageCellDelegate::entryCommitted, this,
        &Tfrm_wordloom::sg_pn01_languageValidateEntry);
    // The signal gives the row first and sg_pn01_languageSelectCell takes the column first, hence
    // the swap.
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // A grid that lost its last row has no current cell; the last column then still holds.
        if (row >= 0 && column >= 0)
            sg_pn01_languageSelectCell(column, row);
    });
}

// Runs the load, save, add or remove command that the sender's Tag selects. sender() is null
// outside a signal, so this must not be called directly. lang_list_changed says that the grid
// holds edits not yet saved; a refused or cancelled step returns without touching it.
void Tfrm_wordloom::cmd_tb01_Click()
{
    QTableWidget* grid = ui->sg_pn01_language;
    // Comes before the flag and the cells are read, since a commit can change both.
    CommitOpenEditor(grid);

    const auto notice = [this](const QString& text) {
        dialogs_.message(Dialogs::Kind::Notice, kMessageTitle, text);
    };
    const auto question = [this](const QString& text) {
        return dialogs_.message(Dialogs::Kind::Question, kMessageTitle, text);
    };

    switch (sender()->property("Tag").toInt()) {
    case 0: { // load
        // Checked before the clearing question, so that a missing file cannot cost the user the
        // list in the grid.
        if (!QFileInfo::exists(lang_path)) {
            notice(QStringLiteral("There is no language file available."));
            return;
        }
        // A filled or edited grid is not loaded over. Agreeing only empties it, and the command
        // ends there; the next load finds no rows and a cleared flag and reads the file.
        if (lang_list_changed || grid->rowCount() > 0) {
            const QString text = lang_list_changed
                ? QStringLiteral("Changes have been made but not yet saved. Do you want to "
                                 "delete these items first?")
                : QStringLiteral("There are already elements in the list. Do you want to "
                                 "delete these items first?");
            if (question(text)) {
                DeleteRowsFrom(grid, 0);
                lang_list_changed = false;
                showLanguageCount(grid);
                notice(QStringLiteral("All items in the list have been deleted."));
            } else {
                notice(QStringLiteral("The items in the list have not been deleted."));
            }
            return;
        }
        const Result<LanguageList> content = LoadLanguageFile(lang_path);
        // After a failed read this list is empty, so no row is added and the notice below tells
        // why.
        for (const TLangList& record : content.valueOr({}))
            appendRow(grid, record);
        showLanguageCount(grid);
        if (!content)
            notice(QStringLiteral("An error occurred while reading the language file."));
        break;
    }
    case 1: { // save
        const QList<TLangList> rows = gridRows(grid);
        // These checks come before the look at lang_list_changed, so for an unchanged grid with a
        // missing code the user hears about the code.
        switch (CheckRowsForSave(rows)) {
        case SaveVerdict::NoNamedRow:
            notice(QStringLiteral("No data available to save."));
            return;
        case SaveVerdict::CodeMissing:
            notice(QStringLiteral("The ISO specification is missing for at least one language."));
            return;
        case SaveVerdict::Ready:
            break;
        }
        if (!lang_list_changed) {
            notice(QStringLiteral("No changes have been made."));
            return;
        }
        if (const auto bad = FindUnwritableCell(rows)) {
            // Row and column count from 0 and are shown from 1; a column without a header item is
            // named by its number, so column 2 reads 3.
            const QTableWidgetItem* title = grid->horizontalHeaderItem(bad->column);
            dialogs_.message(Dialogs::Kind::Error, kMessageTitle,
                QStringLiteral("Row %1, column \"%2\" contains a \";\" or a line break, which "
                               "the language file cannot hold. Nothing was saved.")
                    .arg(bad->row + 1)
                    .arg(title ? title->text() : QString::number(bad->column + 1)));
            return;
        }
        // Does not stop the save, unlike the checks above.
        const QStringList dropped = CodesQetDrops(rows);
        if (!dropped.isEmpty()) {
            dialogs_.message(Dialogs::Kind::Warning, kMessageTitle,
                QStringLiteral("QElectroTech ignores the names of these codes: %1. It reads only "
                               "codes of two characters, or of five with \"_\" as the third, "
                               "such as pt_BR. They are written as they stand.")
                    .arg(dropped.join(QStringLiteral(", "))));
        }
        // Starts in the folder of lang_path, but the user may pick another place, and lang_path
        // does not follow.
        const std::optional<QString> path = dialogs_.saveFile({ QFileInfo(lang_path).absolutePath(),
            QStringLiteral("Select storage location for the file."),
            QStringLiteral("wordloom.lang"), QStringLiteral("(*lang)|*lang") });
        if (!path) {
            dialogs_.message(Dialogs::Kind::Information, kMessageTitle,
                QStringLiteral("File export canceled by user."));
            return;
        }
        // The old file is replaced only once the new one is complete, so it is not deleted first.
        if (QFileInfo::exists(*path)
            && !question(
                QStringLiteral("The file already exists. Should the file be overwritten?")))
            return;
        // A failure returns with lang_list_changed still set, so the save can be tried again.
        if (!WriteLanguageFile(*path, rows)) {
            dialogs_.message(Dialogs::Kind::Error, kMessageTitle,
                QStringLiteral("An error occurred while writing the file."));
            return;
        }
        lang_list_changed = false;
        notice(QStringLiteral("The language file was saved successfully."));
        break;
    }
    case 10: // add
        if (!question(QStringLiteral("Are you sure you want to add a new entry?")))
            return;
        appendRow(grid, {});
        dialogs_.message(Dialogs::Kind::Information, kMessageTitle,
            QStringLiteral("New entry for another language was added at the end of the list. "
                           "Please insert and save the new data."));
        showLanguageCount(grid);
        // Set by hand here and on removal, as the delegate reports only edits of cells.
        lang_list_changed = true;
        break;
    case 11: { // remove
        const int row = grid->currentRow();
        if (row < 0) {
            question(QStringLiteral("Please select the language to be deleted."));
            return;
        }
        if (!question(QStringLiteral("Are you sure you want to delete the ")
                + CellText(grid, row, 1) + QStringLiteral(" language? ")))
            return;
        DeleteCurrentRow(grid);
        showLanguageCount(grid);
        lang_list_changed = true;
        break;
    }
    default:
        break;
    }
}

// Beeps and returns true when the key is refused in the code column, and returns false when it may
// go on. The column comes from lang_grid_col, so it follows the grid's current cell and not the
// receiver.
bool Tfrm_wordloom::sg_pn01_languageKeyPress(QKeyEvent* event, QWidget* receiver)
{
    if (lang_grid_col != 0)
        return false;
    // A key on the grid itself opens an editor whose text it replaces, so nothing stays before it.
    QString before;
    // The new character replaces a selection, so only the text before it counts: "pt_BR" with "BR"
    // selected gives "pt_". selectionStart() is -1 without a selection, hence the cursor position
    // then.
    if (const auto* editor = qobject_cast<const QLineEdit*>(receiver))
        before = editor->text().left(
            editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition());
    if (!RefusedInCodeColumn(event->key(), event->text(), before))
        return false;
    QApplication::beep();
    return true;
}

// Remembers the column for sg_pn01_languageKeyPress, which is not told it.
void Tfrm_wordloom::sg_pn01_languageSelectCell(int column, int row)
{
    Q_UNUSED(row);
    lang_grid_col = column;
}

void Tfrm_wordloom::sg_pn01_languageValidateEntry(
    int column, int row, const QString& oldText, const QString& newText)
{
    Q_UNUSED(column);
    // A commit with the same text is no change, so opening and leaving a cell does not mark the
    // list as changed.
    if (row >= 0 && oldText != newText)
        lang_list_changed = true;
}

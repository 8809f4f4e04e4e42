#include "ui/languages/language_page.h"

#include "core/dialogs.h"
#include "domain/languages/language_rules.h"
#include "ui/languages/language_cell_delegate.h"
#include "ui/shell/grid_helpers.h"
#include "ui/shell/widget_look.h"
#include "ui/shell/window_services.h"
#include "ui_language_page.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace {

void appendRow(QTableWidget* grid, const Language& record)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    auto* code = new QTableWidgetItem(record.code);
    code->setTextAlignment(Qt::AlignCenter);
    grid->setItem(row, 0, code);
    grid->setItem(row, 1, new QTableWidgetItem(record.englishName));
    grid->setItem(row, 2, new QTableWidgetItem(record.nativeName));
}

QList<Language> gridRows(const QTableWidget* grid)
{
    QList<Language> rows;
    for (int row = 0; row < grid->rowCount(); ++row)
        rows.append({ CellText(grid, row, 0), CellText(grid, row, 1), CellText(grid, row, 2) });
    return rows;
}

} // namespace

LanguagePage::LanguagePage(WindowServices& services, const QString& langPath,
    const QString& langWritePath, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::LanguagePage>())
    , services_(services)
    , langPath_(langPath)
    , langWritePath_(langWritePath)
{
    ui->setupUi(this);
    ApplyFontHeights(this);
    SetUpToolBar(ui->tb_pn01_language);
    SetUpGrid(ui->sg_pn01_language,
        { { 140, Qt::AlignCenter }, { 240, Qt::AlignLeft | Qt::AlignVCenter },
            { 240, Qt::AlignLeft | Qt::AlignVCenter } });
    connectControls();
}

LanguagePage::~LanguagePage()
{
    // The base class destroys the children after this part of the page is gone, and that
    // closes an open cell editor, which commits it. Nothing they send may reach this part then.
    const auto children = findChildren<QObject*>();
    for (QObject* child : children) {
        child->disconnect(this);
        child->removeEventFilter(this);
    }
}

void LanguagePage::connectControls()
{
    for (QAction* action :
        { ui->cmd_tb01_load, ui->cmd_tb01_save, ui->cmd_tb01_insert, ui->cmd_tb01_remove })
        connect(action, &QAction::triggered, this, &LanguagePage::runLanguageToolCommand);

    QTableWidget* grid = ui->sg_pn01_language;
    // Typing into a cell starts editing it, as F2 and a double click do.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    auto* delegate = new LanguageCellDelegate(grid);
    grid->setItemDelegate(delegate);
    connect(delegate, &LanguageCellDelegate::entryCommitted, this,
        &LanguagePage::validateLanguageEntry);
    // The key filter sees the keys of the grid and of each cell editor.
    grid->installEventFilter(this);
    connect(delegate, &LanguageCellDelegate::editorCreated, this,
        [this](QWidget* editor) { editor->installEventFilter(this); });
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // A grid that lost its last row has no current cell; the last column then still holds.
        if (row >= 0 && column >= 0)
            sg_pn01_languageSelectCell(column, row);
    });
}

int LanguagePage::languageCount() const { return ui->sg_pn01_language->rowCount(); }

void LanguagePage::commitOpenEditor() { CommitOpenEditor(ui->sg_pn01_language); }

bool LanguagePage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType())
        return handleLanguageKeyPress(
            static_cast<QKeyEvent*>(event), static_cast<QWidget*>(watched));
    return QWidget::eventFilter(watched, event);
}

// Ready to edit when first seen; a missing file was already reported at start-up.
void LanguagePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    if (ui->sg_pn01_language->rowCount() == 0 && !langListChanged_ && QFileInfo::exists(langPath_))
        loadIntoEmptyGrid();
}

void LanguagePage::notice(const QString& text)
{
    services_.dialogs().message(Dialogs::Kind::Notice, kMessageTitle, text);
}

bool LanguagePage::question(const QString& text)
{
    return services_.dialogs().message(Dialogs::Kind::Question, kMessageTitle, text);
}

void LanguagePage::showLanguageCount() { services_.showLanguageCount(languageCount()); }

void LanguagePage::runLanguageToolCommand()
{
    commitOpenEditor();
    switch (sender()->property("Tag").toInt()) {
    case 0:
        loadList();
        break;
    case 1:
        saveList();
        break;
    case 10:
        addRow();
        break;
    case 11:
        removeRow();
        break;
    default:
        break;
    }
}

// Into an empty grid only: a grid with rows is emptied first, after a question, and the file
// is loaded by the next press.
void LanguagePage::loadList()
{
    if (!QFileInfo::exists(langPath_)) {
        notice(tr("There is no language file available."));
        return;
    }
    if (langListChanged_ || ui->sg_pn01_language->rowCount() > 0) {
        emptyGridFirst();
        return;
    }
    loadIntoEmptyGrid();
}

void LanguagePage::loadIntoEmptyGrid()
{
    const Result<LanguageList> content = LoadLanguageFile(langPath_);
    for (const Language& record : content.valueOr({}))
        appendRow(ui->sg_pn01_language, record);
    showLanguageCount();
    if (!content)
        notice(tr("An error occurred while reading the language file."));
}

void LanguagePage::emptyGridFirst()
{
    const QString text = langListChanged_
        ? tr("Changes have been made but not yet saved. Do you want to delete these "
             "items first?")
        : tr("There are already elements in the list. Do you want to delete these "
             "items first?");
    if (!question(text)) {
        notice(tr("The items in the list have not been deleted."));
        return;
    }
    DeleteRowsFrom(ui->sg_pn01_language, 0);
    langListChanged_ = false;
    showLanguageCount();
    notice(tr("All items in the list have been deleted."));
}

void LanguagePage::saveList()
{
    const QList<Language> rows = gridRows(ui->sg_pn01_language);
    if (!rowsReadyForSave(rows))
        return;
    const std::optional<QString> path = askSavePath();
    if (!path)
        return;
    if (const Result<void> written = WriteLanguageFile(*path, rows); !written) {
        services_.dialogs().message(Dialogs::Kind::Error, kMessageTitle,
            tr("An error occurred while writing the file.\n\n%1")
                .arg(QDir::toNativeSeparators(*path) + QStringLiteral(": ")
                    + written.failure().detail));
        return;
    }
    langListChanged_ = false;
    const QFileInfo saved(*path);
    if (saved != QFileInfo(langWritePath_)) {
        notice(tr("The language file was saved successfully."));
        return;
    }
    langPath_ = saved.filePath();
    Q_EMIT listSaved(langPath_);
    notice(tr("The language file was saved successfully. The Translation page "
              "uses the new list now."));
}

// The checks before the save dialog, in their order; false after telling the user of the first
// that fails. Codes that QElectroTech drops only earn a warning.
bool LanguagePage::rowsReadyForSave(const QList<Language>& rows)
{
    switch (CheckRowsForSave(rows)) {
    case SaveVerdict::NoNamedRow:
        notice(tr("No data available to save."));
        return false;
    case SaveVerdict::CodeMissing:
        notice(tr("The ISO specification is missing for at least one language."));
        return false;
    case SaveVerdict::Ready:
        break;
    }
    if (!langListChanged_) {
        notice(tr("No changes have been made."));
        return false;
    }
    Dialogs& dialogs = services_.dialogs();
    if (const auto bad = FindUnwritableCell(rows)) {
        const QTableWidgetItem* title = ui->sg_pn01_language->horizontalHeaderItem(bad->column);
        dialogs.message(Dialogs::Kind::Error, kMessageTitle,
            tr("Row %1, column \"%2\" contains a \";\" or a line break, which the "
               "language file cannot hold. Nothing was saved.")
                .arg(bad->row + 1)
                .arg(title ? title->text() : QString::number(bad->column + 1)));
        return false;
    }
    const QStringList dropped = CodesQetDrops(rows);
    if (!dropped.isEmpty()) {
        dialogs.message(Dialogs::Kind::Warning, kMessageTitle,
            tr("QElectroTech ignores the names of these codes: %1. It reads only codes "
               "of two characters, or of five with \"_\" as the third, such as "
               "pt_BR. They are written as they stand.")
                .arg(dropped.join(QStringLiteral(", "))));
    }
    return true;
}

// The chosen file, once the user has agreed to replace one that exists; nothing when cancelled
// or refused.
std::optional<QString> LanguagePage::askSavePath()
{
    Dialogs& dialogs = services_.dialogs();
    // An installed program's list goes to the user's config folder, which may not exist yet.
    const QString folder = QFileInfo(langWritePath_).absolutePath();
    QDir().mkpath(folder);
    const std::optional<QString> path
        = dialogs.saveFile({ folder, tr("Select storage location for the file."),
            QStringLiteral("wordloom.lang"), QStringLiteral("(*lang)|*lang") });
    if (!path) {
        dialogs.message(
            Dialogs::Kind::Information, kMessageTitle, tr("File export canceled by user."));
        return std::nullopt;
    }
    // The old file is replaced only once the new one is complete, so it is not deleted first.
    if (QFileInfo::exists(*path)
        && !question(tr("The file already exists. Should the file be overwritten?")))
        return std::nullopt;
    return path;
}

void LanguagePage::addRow()
{
    if (!question(tr("Are you sure you want to add a new entry?")))
        return;
    QTableWidget* grid = ui->sg_pn01_language;
    appendRow(grid, {});
    services_.dialogs().message(Dialogs::Kind::Information, kMessageTitle,
        tr("New entry for another language was added at the end of the list. Please insert "
           "and save the new data."));
    showLanguageCount();
    langListChanged_ = true;
    const int row = grid->rowCount() - 1;
    grid->scrollToItem(grid->item(row, 0));
    grid->setFocus();
    grid->setCurrentCell(row, 0);
    grid->editItem(grid->item(row, 0));
}

void LanguagePage::removeRow()
{
    QTableWidget* grid = ui->sg_pn01_language;
    const int row = grid->currentRow();
    if (row < 0) {
        services_.dialogs().message(Dialogs::Kind::Information, kMessageTitle,
            tr("Please select the language to be deleted."));
        return;
    }
    if (!question(
            tr("Are you sure you want to delete the %1 language? ").arg(CellText(grid, row, 1))))
        return;
    DeleteCurrentRow(grid);
    showLanguageCount();
    langListChanged_ = true;
}

bool LanguagePage::handleLanguageKeyPress(QKeyEvent* event, QWidget* receiver)
{
    if (langGridCol_ != 0)
        return false;
    // A key on the grid itself opens an editor whose text it replaces, so nothing stays before it.
    QString before;
    if (const auto* editor = qobject_cast<const QLineEdit*>(receiver))
        before = editor->text().left(
            editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition());
    if (!RefusedInCodeColumn(event->key(), event->text(), before))
        return false;
    QApplication::beep();
    return true;
}

void LanguagePage::sg_pn01_languageSelectCell(int column, int row)
{
    Q_UNUSED(row);
    langGridCol_ = column;
}

void LanguagePage::validateLanguageEntry(
    int column, int row, const QString& oldText, const QString& newText)
{
    Q_UNUSED(column);
    if (row >= 0 && oldText != newText)
        langListChanged_ = true;
}

/*
 * Shows the elements folder in a text field and lets a button replace it through a folder dialog.
 * The click handler compares the choice with the field, stores it in the INI file and then updates
 * the field. The field is itself the live value that elementsFolder() returns, so typed text
 * counts although nothing here stores it.
 */
#include "app/setup_page.h"

#include "app/settings.h"
#include "core/dialogs.h"
#include "core/text.h"
#include "gui/widget_look.h"
#include "gui/window_services.h"
#include "ui_setup_page.h"

#include <QDir>

namespace {
const QString kFolderRefused
    = QStringLiteral("The folder was not stored: its path holds a line break or another control "
                     "character, which the INI file cannot hold.");
}

SetupPage::SetupPage(WindowServices& services, const QString& iniPath, const QString& programDir,
    const QString& elementsFolder, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::SetupPage>())
    , services_(services)
    , ini_path(iniPath)
    , program_dir_(programDir)
{
    ui->setupUi(this);
    // Must follow setupUi, which creates the child widgets.
    ApplyFontHeights(this);
    ui->txt_pn02_qet_elements->setText(elementsFolder);
    connect(ui->cmd_pn02_qet_elements, &QPushButton::clicked, this,
        &SetupPage::cmd_pn02_qet_elementsClick);
}

// Defined here because std::unique_ptr needs the complete Ui::SetupPage to delete it, and the
// header only declares that class.
SetupPage::~SetupPage() = default;

QString SetupPage::elementsFolder() const { return ui->txt_pn02_qet_elements->text(); }

void SetupPage::cmd_pn02_qet_elementsClick()
{
    Dialogs& dialogs = services_.dialogs();
    const QString old = TrimControl(ui->txt_pn02_qet_elements->text());
    const QString start = old.isEmpty() ? QDir(program_dir_).absolutePath() : old;
    const auto chosen = dialogs.chooseFolder(
        start, QStringLiteral("Select location of the folder QET-Elements."));
    if (!chosen) {
        dialogs.message(
            Dialogs::Kind::Information, kMessageTitle, QStringLiteral("Canceled by the user."));
        return;
    }
    const QString folder = TrimControl(*chosen);
    // Compared with the field, not with the file: picking the folder already shown writes nothing.
    if (folder == old)
        return;
    const Result<void> result = WriteElementsFolder(ini_path, folder);
    // Only a refused path stops here; a file that could not be read or written goes on to the
    // lines below.
    if (!result && result.failure().kind == Failure::Kind::Invalid) {
        // Refused like a cancel: the field keeps its text, so nothing else uses the path.
        dialogs.message(Dialogs::Kind::Warning, kMessageTitle, kFolderRefused);
        return;
    }
    // The field shows the choice even when it cannot be stored.
    ui->txt_pn02_qet_elements->setText(folder);
    if (!result)
        dialogs.message(Dialogs::Kind::Warning, kMessageTitle, kIniErrorMessage);
}

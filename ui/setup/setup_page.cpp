/*
 * Shows and stores the choice of service, its fields and key, the elements folder, the translation
 * memory and the terms file, and runs the memory's commands. The constructor fills the fields from
 * the INI file; opening the memory and asking the keychain are left to loadOnFirstShow(). A
 * service, memory or terms setting is written through store() first, its member copy follows only
 * on success, and the field is then refilled from that copy. Keychain calls are bracketed by
 * keyBusy_, since events can arrive while they run. Memory commands pass memoryUsable() before
 * they touch the file.
 */
#include "ui/setup/setup_page.h"

#include "core/dialogs.h"
#include "core/ini_file.h"
#include "core/text.h"
#include "domain/languages/language_list.h"
#include "domain/memory/memory_opening.h"
#include "domain/memory/translation_memory.h"
#include "domain/runs/translation_run.h"
#include "domain/services/curl_transport.h"
#include "domain/services/keychain_probe.h"
#include "domain/services/service_factory.h"
#include "domain/services/service_keys.h"
#include "domain/services/service_registry.h"
#include "domain/settings/settings.h"
#include "domain/terms/terms_file.h"
#include "ui/shell/widget_look.h"
#include "ui/shell/window_services.h"
#include "ui_setup_page.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {
// QT_TRANSLATE_NOOP only marks these texts for translation; tr() looks them up where they are
// used. The context has to stay "SetupPage", the one tr() searches in this class, or the lookup
// finds nothing.
const char* const kFolderRefused = QT_TRANSLATE_NOOP("SetupPage",
    "The folder was not stored: its path holds a line break or another control "
    "character, which the INI file cannot hold.");
const char* const kUrlRefused = QT_TRANSLATE_NOOP("SetupPage",
    "The address was not stored: it holds a line break or another control "
    "character, which the INI file cannot hold.");
const char* const kRegionRefused = QT_TRANSLATE_NOOP("SetupPage",
    "The region was not stored: it holds a line break or another control "
    "character, which the INI file cannot hold.");
const char* const kMemoryFileRefused = QT_TRANSLATE_NOOP("SetupPage",
    "The memory file was not stored: its path holds a line break or another "
    "control character, which the INI file cannot hold.");
const char* const kTermsFileRefused = QT_TRANSLATE_NOOP("SetupPage",
    "The terms file was not stored: its path holds a line break or another "
    "control character, which the INI file cannot hold.");

// Holds the name of the chosen service. The address and region are kept elsewhere, in a section
// named by the id of the service they belong to.
const QString kServiceSection = QStringLiteral("service");
const char* const kTsvFilter = QT_TRANSLATE_NOOP("SetupPage", "Tab-separated values (*.tsv)|*.tsv");
// Caps the lines quoted in one message, so that a long file of bad lines cannot make a dialog
// taller than the screen. It serves both the import and the warnings of the terms file.
constexpr int kBadLinesShown = 20;

// One has a text of its own; 0 takes the plural, "0 entries". Outside the class there is no tr(),
// so the context is named by hand.
QString EntryCount(int count)
{
    return count == 1 ? QCoreApplication::translate("SetupPage", "1 entry")
                      : QCoreApplication::translate("SetupPage", "%1 entries").arg(count);
}
} // namespace

SetupPage::SetupPage(WindowServices& services, const ProgramFiles& files, const QString& programDir,
    const QString& elementsFolder, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::SetupPage>())
    , services_(services)
    , files_(files)
    , iniPath_(QDir::toNativeSeparators(files.settings))
    , programDir_(programDir)
{
    ui->setupUi(this);
    ApplyFontHeights(this);
    // Handed in by the caller and not read from the INI below. The field is the page's only copy
    // of the folder: elementsFolder() reads it back from here.
    ui->txt_pn02_qet_elements->setText(elementsFolder);
    connect(
        ui->cmd_pn02_qet_elements, &QPushButton::clicked, this, &SetupPage::chooseElementsFolder);

    // Start-up has told the user already when the file cannot be read; the defaults stand then.
    IniFile ini;
    if (ini.load(iniPath_)) {
        service_ = ReadServiceSettings(ini);
        memorySetting_ = ini.value(kMemorySection, kMemoryFileKey);
        termsSetting_ = ini.value(kTermsSection, kTermsFileKey);
    }
    ui->txt_pn02_terms_file->setText(termsSetting_);
    // currentService() uses the index of this box in Services(), so ServiceNames() has to list the
    // names in the same order.
    ui->cbo_pn02_service->addItems(ServiceNames());
    ui->txt_pn02_memory_file->setText(memorySetting_);
    ui->txt_pn02_memory_file->setPlaceholderText(QDir::toNativeSeparators(files_.memory));
    showService();
    // The key label stays empty until the keychain is asked after the first show.
    ui->lbl_pn02_key_state->setText(QString());
    // There is no memory object yet, so this disables the memory buttons and leaves the count
    // empty.
    showMemoryState();

    // activated() comes only from a choice of the user, not from setCurrentIndex(). showService()
    // can therefore set the box without storing anything or calling itself again.
    connect(ui->cbo_pn02_service, qOverload<int>(&QComboBox::activated), this,
        &SetupPage::cbo_pn02_serviceActivated);
    // editingFinished() also comes when the field merely loses the focus. The handlers compare
    // with the stored value first, so leaving a field untouched writes nothing.
    connect(ui->txt_pn02_service_url, &QLineEdit::editingFinished, this,
        &SetupPage::txt_pn02_service_urlEditingFinished);
    connect(ui->txt_pn02_azure_region, &QLineEdit::editingFinished, this,
        &SetupPage::txt_pn02_azure_regionEditingFinished);
    connect(ui->cmd_pn02_store_key, &QPushButton::clicked, this, &SetupPage::storeKey);
    connect(ui->txt_pn02_service_key, &QLineEdit::returnPressed, this, &SetupPage::storeKey);
    connect(ui->cmd_pn02_remove_key, &QPushButton::clicked, this, &SetupPage::removeKey);
    connect(ui->txt_pn02_memory_file, &QLineEdit::editingFinished, this,
        &SetupPage::txt_pn02_memory_fileEditingFinished);
    connect(ui->cmd_pn02_memory_file, &QPushButton::clicked, this, &SetupPage::chooseMemoryFile);
    connect(
        ui->cmd_pn02_forget_machine, &QPushButton::clicked, this, &SetupPage::forgetMachineAnswers);
    connect(ui->cmd_pn02_check_memory, &QPushButton::clicked, this, &SetupPage::checkMemory);
    connect(ui->cmd_pn02_offered, &QPushButton::clicked, this, &SetupPage::showOfferedLanguages);
    connect(ui->cmd_pn02_forget_all, &QPushButton::clicked, this, &SetupPage::forgetAll);
    connect(ui->cmd_pn02_export_reviewed, &QPushButton::clicked, this, &SetupPage::exportReviewed);
    connect(ui->cmd_pn02_import, &QPushButton::clicked, this, &SetupPage::importReviewed);
    connect(ui->txt_pn02_terms_file, &QLineEdit::editingFinished, this,
        &SetupPage::txt_pn02_terms_fileEditingFinished);
    connect(ui->cmd_pn02_terms_file, &QPushButton::clicked, this, &SetupPage::chooseTermsFile);
}

// Defined here, where ui_setup_page.h has made Ui::SetupPage a complete type that can be deleted.
SetupPage::~SetupPage() = default;

QString SetupPage::elementsFolder() const { return ui->txt_pn02_qet_elements->text(); }

// Worked out at each call from the setting as it stands, so a new memorySetting_ counts at once.
QString SetupPage::memoryPath() const { return MemoryFile(files_, memorySetting_); }

void SetupPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Set before the timer fires, so that hiding and showing the page quickly does not queue a
    // second load. Until the load has run, memory_ is null and the branch below is skipped.
    if (!loaded_) {
        loaded_ = true;
        // After the page has been painted: the keychain may take a moment to answer.
        QTimer::singleShot(0, this, &SetupPage::loadOnFirstShow);
    } else if (memory_) {
        showMemoryState(); // the Translation page may have stored answers meanwhile
    }
}

void SetupPage::loadOnFirstShow()
{
    // The memory comes first, so its count and warnings are out before the wait for the keychain
    // begins.
    openMemory();
    showKeyState();
}

void SetupPage::chooseElementsFolder()
{
    Dialogs& dialogs = services_.dialogs();
    const QString old = TrimControl(ui->txt_pn02_qet_elements->text());
    // An empty field starts the dialog in the program's folder.
    const QString start = old.isEmpty() ? QDir(programDir_).absolutePath() : old;
    const auto chosen
        = dialogs.chooseFolder(start, tr("Select location of the folder QET-Elements."));
    if (!chosen) {
        dialogs.message(Dialogs::Kind::Information, kMessageTitle, tr("Canceled by the user."));
        return;
    }
    const QString folder = TrimControl(*chosen);
    if (folder == old)
        return;
    // Two kinds of failure part here. An Invalid path changes nothing. After any other failure the
    // INI file keeps the old folder, while the field, and so elementsFolder(), gives the new one
    // for as long as the page lives.
    const Result<void> result = WriteElementsFolder(iniPath_, folder);
    if (!result && result.failure().kind == Failure::Kind::Invalid) {
        // Refused like a cancel: the field keeps its text, so nothing else uses the path.
        dialogs.message(Dialogs::Kind::Warning, kMessageTitle, tr(kFolderRefused));
        return;
    }
    // The field shows the choice even when it cannot be stored.
    ui->txt_pn02_qet_elements->setText(folder);
    if (!result)
        dialogs.message(Dialogs::Kind::Warning, kMessageTitle, IniErrorMessage());
}

const ServiceEntry& SetupPage::currentService() const
{
    // The index is -1 when nothing is chosen in the box; the first entry then stands in, so
    // Services() must not be empty.
    const int index = ui->cbo_pn02_service->currentIndex();
    return Services().at(index < 0 ? 0 : index);
}

// The fields of the chosen service: those its entry reads, and the key when it takes one.
void SetupPage::showService()
{
    // An unknown name leaves service_.name as it is and only the box falls back to the first
    // entry. Picking that entry by hand then differs from the stored name, so it is written like
    // any other choice.
    int index = int(ServiceNames().indexOf(service_.name));
    if (index < 0)
        index = 0; // an unknown name: a run refuses it and names the choices
    ui->cbo_pn02_service->setCurrentIndex(index);
    // Read after the box is set, because currentService() goes by the index of the box.
    const ServiceEntry& service = currentService();
    const bool url = service.reads(kUrlSetting);
    ui->txt_pn02_service_url->setEnabled(url);
    ui->lbl_pn02_service_url->setEnabled(url);
    // Values are kept per service id, so going back to a service brings back its own address. A
    // service that does not read the setting gets an empty, disabled field, and nothing stored is
    // lost by that.
    ui->txt_pn02_service_url->setText(
        url ? service_.value(service.id, QLatin1String(kUrlSetting)) : QString());
    ui->txt_pn02_service_url->setPlaceholderText(url ? PublicUrlText(service) : QString());
    const bool region = service.reads(kRegionSetting);
    ui->txt_pn02_azure_region->setEnabled(region);
    ui->lbl_pn02_azure_region->setEnabled(region);
    ui->txt_pn02_azure_region->setText(
        region ? service_.value(service.id, QLatin1String(kRegionSetting)) : QString());
    const bool keyed = service.key != KeyUse::None;
    // A key typed for one service must not be stored for the next one chosen.
    ui->txt_pn02_service_key->clear();
    ui->txt_pn02_service_key->setEnabled(keyed);
    ui->cmd_pn02_store_key->setEnabled(keyed);
    ui->cmd_pn02_remove_key->setEnabled(keyed);
    ui->lbl_pn02_service_key->setEnabled(keyed);
}

void SetupPage::showKeyState()
{
    // The keychain answers through the event loop; a second request waits for the first.
    if (keyBusy_) {
        // Say the service is switched twice while a lookup runs: both calls end here and leave one
        // mark. The running lookup finishes, sees the mark and asks once more, for the service
        // chosen by then.
        keyStateStale_ = true;
        return;
    }
    // Taken before the lookup, so that the answer is worded for the service it was asked about
    // even if the box changes meanwhile.
    const ServiceEntry& entry = currentService();
    const QString service = entry.id;
    // Answered without the keychain, so keyBusy_ is not touched.
    if (entry.key == KeyUse::None) {
        ui->lbl_pn02_key_state->setText(tr("%1 needs no key.").arg(service));
        return;
    }
    // Has to be set before the lookup: events handled during the wait can bring a new choice of
    // service or a press of a key button, and these must find the page busy.
    keyBusy_ = true;
    ui->lbl_pn02_key_state->setText(tr("Asking the system keychain…"));
    ui->lbl_pn02_key_state->setToolTip(QString());
    const KeyLookup key = LookUpServiceKey(service);
    QString state;
    switch (key.presence) {
    case KeyPresence::Environment:
        state = tr("The key comes from %1.").arg(KeyVariable(service));
        break;
    case KeyPresence::Stored:
        state = tr("A key is stored in the system keychain.");
        break;
    case KeyPresence::StoredLocked:
        state = tr("A key is stored in the system keychain, which is locked; it asks for its "
                   "password when a translation needs the key.");
        break;
    case KeyPresence::NotStored:
        // For a service whose key is optional, a missing one is no call to act, so the text does
        // not ask for it.
        state = entry.key == KeyUse::Optional
            ? tr("No key is stored; a server of your own may need none.")
            : tr("No key is stored. Enter it and press Store key.");
        break;
    case KeyPresence::NoKeychain:
        // Said before a key is typed: storing it cannot work here.
        state = tr("No system keychain answers here, so a key cannot be stored. Set %1 in the "
                   "environment before starting wordloom; that always works.")
                    .arg(KeyVariable(service));
        // The text already says what to do; the technical reason goes into the tooltip, which was
        // emptied before the lookup.
        ui->lbl_pn02_key_state->setToolTip(key.detail);
        break;
    case KeyPresence::Failed:
        state = tr("The system keychain cannot be read: %1").arg(key.detail);
        break;
    }
    ui->lbl_pn02_key_state->setText(state);
    // Cleared before the repeat below, or the inner call would only set the mark again and return,
    // leaving the label with the answer for the earlier service. The mark is dropped first too, so
    // the repeat ends unless another request comes in.
    keyBusy_ = false;
    if (keyStateStale_) {
        keyStateStale_ = false;
        showKeyState();
    }
}

bool SetupPage::store(
    const QString& section, const QString& key, const QString& value, const QString& refusedText)
{
    // True only when the value is in the file; callers change their member copy on that alone, so
    // the page and the INI file do not drift apart. On failure the user has been told already: an
    // Invalid value gets the caller's text, anything else the general INI message.
    const Result<void> result = WriteSetting(iniPath_, section, key, value);
    if (result)
        return true;
    Dialogs& dialogs = services_.dialogs();
    dialogs.message(Dialogs::Kind::Warning, kMessageTitle,
        result.failure().kind == Failure::Kind::Invalid ? refusedText : IniErrorMessage());
    return false;
}

void SetupPage::cbo_pn02_serviceActivated(int index)
{
    // value() gives an empty string for an index outside the list. Choosing the service already
    // stored ends here as well, before showService() would clear a half-typed key.
    const QString chosen = ServiceNames().value(index);
    if (chosen.isEmpty() || chosen == service_.name)
        return;
    // When the write fails, service_.name keeps the old name and showService() puts the box back
    // to it.
    if (store(kServiceSection, QStringLiteral("name"), chosen, tr(kUrlRefused)))
        service_.name = chosen;
    // The box shows what the file holds, which is what the next run uses.
    showService();
    showKeyState();
}

void SetupPage::txt_pn02_service_urlEditingFinished()
{
    storeServiceField(ui->txt_pn02_service_url, kUrlSetting, tr(kUrlRefused));
}

void SetupPage::txt_pn02_azure_regionEditingFinished()
{
    storeServiceField(ui->txt_pn02_azure_region, kRegionSetting, tr(kRegionRefused));
}

// The field's text as [<service>] <key>=, for a service that reads that key.
void SetupPage::storeServiceField(QLineEdit* field, const char* key, const QString& refusedText)
{
    const ServiceEntry& service = currentService();
    // The address and region fields are shared by all services, so the text is dropped when the
    // current one has no such setting.
    if (!service.reads(key))
        return;
    const QString name = QLatin1String(key);
    const QString value = TrimControl(field->text());
    // The comparison stands before store(), so an unchanged value neither touches the file nor
    // brings up a message. service_ is updated last, once the file holds the value.
    if (value != service_.value(service.id, name) && store(service.id, name, value, refusedText))
        service_.setValue(service.id, name, value);
    // Runs in each outcome: it shows the trimmed form of a stored text and brings back the old
    // value after a refused one.
    field->setText(service_.value(service.id, name));
}

void SetupPage::storeKey()
{
    const QString service = currentService().id;
    // Return in the key field leads here as well as the button, and either can come while an
    // earlier keychain call is still waiting. Such a press is dropped without a message.
    if (currentService().key == KeyUse::None || keyBusy_)
        return;
    Dialogs& dialogs = services_.dialogs();
    const QString key = ui->txt_pn02_service_key->text();
    // Trimming serves this test only; the text is handed on as typed.
    if (TrimControl(key).isEmpty()) {
        dialogs.message(Dialogs::Kind::Information, kMessageTitle,
            tr("Enter the key of %1 first.").arg(service));
        return;
    }
    // Without a keychain the key would only go nowhere; the library's own reason says less.
    const QString missing = KeychainMissingReason();
    // Held only around the call. A request for the key state that comes in meanwhile sets
    // keyStateStale_ instead of starting a second keychain call.
    keyBusy_ = true;
    // A known reason why there is no keychain is turned into a failure without trying, so both
    // cases share the message below.
    const Result<void> stored = missing.isEmpty()
        ? StoreServiceKey(service, key)
        : Result<void>(Failure::of(Failure::Kind::Unwritable, missing));
    keyBusy_ = false;
    if (!stored) {
        // The typed key stays in the field, for another try or to copy it elsewhere.
        dialogs.message(Dialogs::Kind::Warning, kMessageTitle,
            tr("The system keychain did not take the key.\n\n%1\n\nThe key is still in the "
               "field. Setting the environment variable %2 to the key before starting "
               "wordloom always works.")
                .arg(stored.failure().detail, KeyVariable(service)));
    } else {
        // Once stored, the key need not stay in the window.
        ui->txt_pn02_service_key->clear();
        services_.showStatusMessage(
            tr("The key of %1 is stored in the system keychain.").arg(service));
    }
    // Needs keyBusy_ to be false again. It runs after a failure too, since the label should tell
    // what the keychain holds now.
    showKeyState();
}

void SetupPage::removeKey()
{
    const QString service = currentService().id;
    if (currentService().key == KeyUse::None || keyBusy_)
        return;
    // The same bracket as in storeKey(): no lookup or store can start until the deletion has
    // answered.
    keyBusy_ = true;
    const Result<void> deleted = DeleteServiceKey(service);
    keyBusy_ = false;
    if (!deleted) {
        services_.dialogs().message(Dialogs::Kind::Warning, kMessageTitle,
            tr("The key was not removed from the system keychain.\n\n%1")
                .arg(deleted.failure().detail));
    } else {
        services_.showStatusMessage(
            tr("The key of %1 is removed from the system keychain.").arg(service));
    }
    // Asked anew and not assumed to be "no key": the state may now be that the key comes from the
    // environment.
    showKeyState();
}

// The memory ---------------------------------------------------------------------------------

void SetupPage::openMemory()
{
    // The object is made once and then reused for each new path; it stays after a failed opening,
    // with a mode that says so. Once this method has run, memory_ is not null.
    if (!memory_)
        memory_ = std::make_unique<TranslationMemory>();
    // Lets go of the previous file before the next is opened. It runs for a newly made object too,
    // so close() has to accept a memory that was never opened.
    memory_->close();
    const MemoryOpening opening = OpenMemory(*memory_, memoryPath());
    // Kept for the tooltip of "Not available", which showMemoryState() may set long after this
    // opening. A success empties it.
    memoryProblem_ = opening.opened ? QString() : opening.opened.failure().detail;
    showMemoryState();
    // The count reads every entry and may be what finds damage: its warning goes out too.
    const QStringList warnings = opening.warnings + memory_->takeWarnings();
    if (!warnings.isEmpty())
        services_.dialogs().message(
            Dialogs::Kind::Warning, kMessageTitle, warnings.join(QStringLiteral("\n\n")));
}

void SetupPage::showMemoryState()
{
    const QString where = files_.installed
        ? tr("The translation memory file; empty for the one in your data folder.\n"
             "In use: %1")
        : tr("The translation memory file; empty for memory.sqlite beside the program.\n"
             "In use: %1");
    ui->txt_pn02_memory_file->setToolTip(where.arg(QDir::toNativeSeparators(memoryPath())));
    // The mode decides what can be pressed. ReadWrite enables all five buttons, ReadOnly just
    // export and check, and a closed or unavailable memory, or none at all, leaves them disabled.
    const bool open = memory_ && memory_->mode() != TranslationMemory::Mode::Unavailable
        && memory_->mode() != TranslationMemory::Mode::Closed;
    const bool writable = open && memory_->mode() == TranslationMemory::Mode::ReadWrite;
    ui->cmd_pn02_forget_machine->setEnabled(writable);
    ui->cmd_pn02_forget_all->setEnabled(writable);
    ui->cmd_pn02_import->setEnabled(writable);
    ui->cmd_pn02_export_reviewed->setEnabled(open);
    ui->cmd_pn02_check_memory->setEnabled(open);
    // Before the first opening nothing has failed, so the count is left empty and not called
    // unavailable.
    if (!memory_) {
        ui->lbl_pn02_memory_count->setText(QString());
        return;
    }
    if (!open) {
        ui->lbl_pn02_memory_count->setText(tr("Not available"));
        ui->lbl_pn02_memory_count->setToolTip(memoryProblem_);
        return;
    }
    // Counted afresh at each call, so the label also follows answers stored by others. A failed
    // count does not close anything: the buttons stay as set above and the reason goes into the
    // tooltip.
    const Result<int> count = memory_->count();
    QString text = count ? EntryCount(count.value()) : tr("Count unknown");
    // A read-only memory with one entry reads "1 entry, read-only".
    if (!writable)
        text += tr(", read-only");
    ui->lbl_pn02_memory_count->setText(text);
    ui->lbl_pn02_memory_count->setToolTip(count ? QString() : count.failure().detail);
}

// Each warning once: the memory hands every one out a single time.
void SetupPage::showMemoryWarnings()
{
    if (!memory_)
        return;
    // Where showMemoryState() is called as well, it goes first: its count can raise a warning,
    // which is then still shown by this call and not left for a later one.
    const QStringList warnings = memory_->takeWarnings();
    if (!warnings.isEmpty()) {
        services_.dialogs().message(
            Dialogs::Kind::Warning, kMessageTitle, warnings.join(QStringLiteral("\n\n")));
    }
}

bool SetupPage::memoryUsable(bool forWriting)
{
    // Opens the memory only if that was never tried. One that failed to open is not tried again
    // here; it gives false until openMemory() runs for another path.
    if (!memory_)
        openMemory();
    const TranslationMemory::Mode mode = memory_->mode();
    // ReadWrite serves both purposes, ReadOnly only reading. The callers return silently on false,
    // as their buttons are normally disabled in that state.
    return forWriting
        ? mode == TranslationMemory::Mode::ReadWrite
        : mode == TranslationMemory::Mode::ReadWrite || mode == TranslationMemory::Mode::ReadOnly;
}

void SetupPage::txt_pn02_memory_fileEditingFinished()
{
    const QString value = TrimControl(ui->txt_pn02_memory_file->text());
    if (value != memorySetting_
        && store(kMemorySection, kMemoryFileKey, value, tr(kMemoryFileRefused))) {
        // Has to change before openMemory(), which takes its path from memoryPath() and so from
        // this member. The signal comes last, when this page has already moved to the new file.
        memorySetting_ = value;
        openMemory();
        Q_EMIT memoryFileChanged(memoryPath());
    }
    // Brings back the stored path when the new one was refused, and otherwise shows its trimmed
    // form.
    ui->txt_pn02_memory_file->setText(memorySetting_);
}

void SetupPage::chooseMemoryFile()
{
    // Starts from the file in use, which is the default one when the setting is empty. A save
    // dialog is used because the memory may be a file that does not exist yet.
    const QFileInfo current(memoryPath());
    Dialogs::SaveFileRequest request;
    request.initialDir = current.absolutePath();
    request.title = tr("Choose the translation memory file");
    request.fileName = current.fileName();
    request.filter = tr("SQLite database (*.sqlite)|*.sqlite");
    const auto chosen = services_.dialogs().saveFile(request);
    if (!chosen)
        return;
    // The choice takes the same way as typed text, so comparing, storing, reopening and announcing
    // are done in one place.
    ui->txt_pn02_memory_file->setText(QDir::cleanPath(*chosen));
    txt_pn02_memory_fileEditingFinished();
}

// What the chosen service translates of the list, as its server says where it has a list:
// the gaps are seen before a run, not row by row after it.
void SetupPage::showOfferedLanguages()
{
    Dialogs& dialogs = services_.dialogs();
    const Result<LanguageList> list = LoadLanguageFile(files_.languageList);
    // A list that loads but has no rows is treated as a failure too, with "it is empty" as the
    // reason, because there would be nothing to compare.
    if (!list || list.value().isEmpty()) {
        dialogs.message(Dialogs::Kind::Warning, kMessageTitle,
            tr("The language list could not be read: %1")
                .arg(list ? tr("it is empty") : list.failure().detail));
        return;
    }
    QStringList codes;
    QHash<QString, QString> names;
    for (const Language& language : list.value()) {
        codes.append(language.code);
        names.insert(language.code, language.englishName);
    }
    // The source the Collection page fills from; English where none is set.
    IniFile ini;
    // A failed load is not reported: the values read from it are then missing and the source falls
    // back to English.
    ini.load(iniPath_);
    QString source = TrimControl(ini.value(kCollectionSection, kCollectionSourceKey));
    if (source.isEmpty())
        source = QStringLiteral("en");
    // The source is no target of itself, so the numbers below speak of the other languages. A list
    // of 10 that holds the source leaves 9; one that lacks it keeps all 10.
    codes.removeAll(source);

    // Declared before the service that is made with it, so it is destroyed after it.
    HttpSession session;
    Result<std::unique_ptr<TranslationService>> made
        = MakeService(ReadServiceSettings(ini), QString(), session);
    if (!made) {
        dialogs.message(Dialogs::Kind::Warning, kMessageTitle, made.failure().detail);
        return;
    }
    ServiceOffer offer;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The lambda writes into offer by reference and the lines below read it, so this call must not
    // return before the work is done. The wait cursor is set and restored around it with no way
    // out in between.
    RunWhileResponsive([&] { offer = made.value()->offer(source, codes); });
    QApplication::restoreOverrideCursor();

    const QString service = made.value()->name();
    QString text;
    if (!offer.sourceOffered) {
        text = tr("%1 does not translate from %2.").arg(service, source);
    } else if (offer.notOffered.isEmpty()) {
        // service and source are filled in by one arg() call, so a "%" in either is not taken for
        // a placeholder; the number follows separately.
        text = tr("%1 translates from %2 into all %3 other languages of the list.")
                   .arg(service, source)
                   .arg(codes.size());
    } else {
        QStringList missing;
        for (const QString& code : std::as_const(offer.notOffered))
            missing.append(QStringLiteral("%1 (%2)").arg(code, names.value(code)));
        // With 9 other languages and 2 of them not offered, this reads "into 7 of the 9" and then
        // names the 2 with their English names.
        text = tr("%1 translates from %2 into %3 of the %4 other languages of the list.\n\n"
                  "Not offered: %5")
                   .arg(service, source)
                   .arg(codes.size() - offer.notOffered.size())
                   .arg(codes.size())
                   .arg(missing.join(QStringLiteral(", ")));
    }
    // Says where the answer comes from. A non-empty listProblem means that the server's list was
    // wanted but not had; when it is empty too, the service has no such list.
    if (offer.fromServer)
        text += QStringLiteral("\n\n") + tr("This is the server's own list.");
    else if (!offer.listProblem.isEmpty())
        text += QStringLiteral("\n\n")
            + tr("The server's list could not be had (%1); this is wordloom's table.")
                  .arg(offer.listProblem);
    else
        text += QStringLiteral("\n\n") + tr("The service gives no list; this is wordloom's table.");
    dialogs.message(Dialogs::Kind::Information, kMessageTitle, text);
}

void SetupPage::checkMemory()
{
    if (!memoryUsable(false))
        return;
    // The starting value only gives the variable a type to hold; checkWhole() replaces it before
    // it is read.
    Result<bool> sound = false;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        sound = memory_->checkWhole();
        QApplication::restoreOverrideCursor();
    }
    // Three outcomes, two messages: sound, or not checkable. A check that ran and found damage
    // says nothing here, because the memory's own warning is shown at the end.
    if (sound && sound.value()) {
        services_.dialogs().message(Dialogs::Kind::Information, kMessageTitle,
            tr("The translation memory was checked and is sound."));
    } else if (!sound) {
        services_.dialogs().message(Dialogs::Kind::Warning, kMessageTitle,
            tr("The translation memory could not be checked.\n\n%1").arg(sound.failure().detail));
    }
    // A damaged memory was set aside: its warning says where it went.
    showMemoryState();
    showMemoryWarnings();
}

void SetupPage::forgetMachineAnswers()
{
    if (!memoryUsable(true))
        return;
    // Runs without a question, unlike forgetAll(), which asks first because it takes the reviewed
    // names as well.
    const Result<int> forgotten = memory_->forgetMachineAnswers();
    // Tests whether the call succeeded, not the number: forgetting 0 answers is still a success
    // and is reported as 0.
    if (forgotten) {
        services_.showStatusMessage(tr("Machine answers forgotten: %1").arg(forgotten.value()));
    } else {
        services_.dialogs().message(Dialogs::Kind::Warning, kMessageTitle,
            tr("The memory was not changed.\n\n%1").arg(forgotten.failure().detail));
    }
    showMemoryState();
    showMemoryWarnings();
}

void SetupPage::forgetAll()
{
    if (!memoryUsable(true))
        return;
    Dialogs& dialogs = services_.dialogs();
    // The question returns true only when the user agrees; anything else leaves before the memory
    // is touched.
    if (!dialogs.message(Dialogs::Kind::Question, kMessageTitle,
            tr("Forget every entry of the translation memory, the reviewed names "
               "included? This cannot be undone.")))
        return;
    const Result<int> forgotten = memory_->forgetEverything();
    if (forgotten) {
        services_.showStatusMessage(tr("Memory entries forgotten: %1").arg(forgotten.value()));
    } else {
        dialogs.message(Dialogs::Kind::Warning, kMessageTitle,
            tr("The memory was not changed.\n\n%1").arg(forgotten.failure().detail));
    }
    // Refreshed after a failure too, since the mode or the count may no longer be what the page
    // shows.
    showMemoryState();
    showMemoryWarnings();
}

QString SetupPage::fileDialogFolder() const
{
    // The folder of the last export or import comes first, then the elements folder, then the
    // program's own. lastFileFolder_ is not stored, so a new page starts from the elements folder
    // again.
    if (!lastFileFolder_.isEmpty())
        return lastFileFolder_;
    const QString elements = TrimControl(ui->txt_pn02_qet_elements->text());
    return elements.isEmpty() ? QDir(programDir_).absolutePath() : elements;
}

void SetupPage::exportReviewed()
{
    // Reading is enough, so a read-only memory can be exported as well.
    if (!memoryUsable(false))
        return;
    Dialogs& dialogs = services_.dialogs();
    Dialogs::SaveFileRequest request;
    request.initialDir = fileDialogFolder();
    request.title = tr("Export reviewed names");
    request.fileName = QStringLiteral("reviewed.tsv");
    request.filter = tr(kTsvFilter);
    const auto chosen = dialogs.saveFile(request);
    if (!chosen)
        return;
    // Remembered as soon as a file is chosen, even if the user then declines to overwrite it.
    lastFileFolder_ = QFileInfo(*chosen).absolutePath();
    // The old file is replaced only once the new one is complete.
    if (QFileInfo::exists(*chosen)
        && !dialogs.message(Dialogs::Kind::Question, kMessageTitle,
            tr("The file already exists. Should the file be overwritten?")))
        return;
    const Result<int> written = memory_->exportReviewedTsv(*chosen);
    if (written) {
        services_.showStatusMessage(tr("Reviewed names exported: %1").arg(written.value()));
    } else {
        dialogs.message(Dialogs::Kind::Warning, kMessageTitle,
            tr("The reviewed names were not exported.\n\n%1")
                .arg(QDir::toNativeSeparators(*chosen) + QStringLiteral(": ")
                    + written.failure().detail));
    }
    // An export leaves the entries as they were, so the count is not taken again; only warnings
    // raised while reading are shown.
    showMemoryWarnings();
}

void SetupPage::importReviewed()
{
    if (!memoryUsable(true))
        return;
    Dialogs& dialogs = services_.dialogs();
    Dialogs::SaveFileRequest request;
    request.initialDir = fileDialogFolder();
    request.title = tr("Import reviewed names");
    request.filter = tr(kTsvFilter);
    const auto chosen = dialogs.openFile(request);
    if (!chosen)
        return;
    // Kept whether or not the import works, so another try opens in the same folder.
    lastFileFolder_ = QFileInfo(*chosen).absolutePath();
    const Result<TsvImport> imported = memory_->importTsv(*chosen);
    if (!imported) {
        dialogs.message(Dialogs::Kind::Warning, kMessageTitle,
            tr("Nothing was imported.\n\n%1").arg(imported.failure().detail));
    } else {
        const TsvImport& result = imported.value();
        QString text = tr("Reviewed names imported: %1").arg(result.imported);
        // Bad lines do not fail the import: the others are taken and these are listed, which turns
        // the message into a warning.
        if (!result.badLines.isEmpty()) {
            text += tr("\n\nLines skipped: %1\n").arg(result.badLines.size());
            text += result.badLines.mid(0, kBadLinesShown).join(QLatin1Char('\n'));
            // With 25 bad lines the first 20 are quoted, followed by "… and 5 more."; with exactly
            // 20 there is no such tail.
            if (result.badLines.size() > kBadLinesShown)
                text += tr("\n… and %1 more.").arg(result.badLines.size() - kBadLinesShown);
        }
        dialogs.message(
            result.badLines.isEmpty() ? Dialogs::Kind::Information : Dialogs::Kind::Warning,
            kMessageTitle, text);
    }
    // The new names change the count, and counting can itself raise a warning, so the warnings
    // come after it.
    showMemoryState();
    showMemoryWarnings();
}

// The terms file ------------------------------------------------------------------------------

void SetupPage::txt_pn02_terms_fileEditingFinished()
{
    storeTermsFile(TrimControl(ui->txt_pn02_terms_file->text()));
}

void SetupPage::chooseTermsFile()
{
    // A scratch INI object that is never saved. It carries just this setting, so that
    // TermsFilePath() works out the path from the member copy without reading the file again.
    IniFile ini;
    ini.setValue(kTermsSection, kTermsFileKey, termsSetting_);
    const QFileInfo current(TermsFilePath(ini, iniPath_));
    Dialogs::SaveFileRequest request;
    // With no terms file set there is no current file to start from, so the dialog opens in the
    // general folder and proposes no name.
    request.initialDir = termsSetting_.isEmpty() ? fileDialogFolder() : current.absolutePath();
    request.title = tr("Choose the terms file");
    request.fileName = termsSetting_.isEmpty() ? QString() : current.fileName();
    request.filter = tr("Terms lists (*.csv *.tbx)|*.csv *.tbx");
    const auto chosen = services_.dialogs().openFile(request);
    if (!chosen)
        return;
    const QString path = QDir::cleanPath(*chosen);
    ui->txt_pn02_terms_file->setText(path);
    // Stored directly, without the trimming that typed text gets.
    storeTermsFile(path);
}

// Stored even when it cannot be read, as the user chose it; what is wrong with it is told now,
// and again by each run until it is mended.
void SetupPage::storeTermsFile(const QString& value)
{
    // An unchanged value is neither written nor read again, so leaving the field does not repeat
    // the warnings about the file.
    if (value != termsSetting_
        && store(kTermsSection, kTermsFileKey, value, tr(kTermsFileRefused))) {
        termsSetting_ = value;
        IniFile ini;
        // Only the new value is needed to read the terms; this object is not written to disk.
        ini.setValue(kTermsSection, kTermsFileKey, value);
        const Result<std::shared_ptr<const TermsFile>> read = ReadChosenTerms(ini, iniPath_);
        Dialogs& dialogs = services_.dialogs();
        // A successful read can still hold a null pointer, which the next branch tests. In that
        // case there are no terms to count and nothing is said.
        if (!read.ok()) {
            dialogs.message(Dialogs::Kind::Warning, kMessageTitle,
                tr("The terms file cannot be used.\n\n%1").arg(read.failure().detail));
        } else if (const std::shared_ptr<const TermsFile>& file = read.value()) {
            services_.showStatusMessage(tr("Terms: %1").arg(file->terms.size()));
            // Warnings do not make the file unusable: the number of terms is reported first, then
            // at most kBadLinesShown of them.
            if (!file->warnings.isEmpty())
                dialogs.message(Dialogs::Kind::Warning, kMessageTitle,
                    file->warnings.mid(0, kBadLinesShown).join(QLatin1Char('\n')));
        }
    }
    // After a refused write this puts the old path back in the field; a file that was stored but
    // could not be read stays shown.
    ui->txt_pn02_terms_file->setText(termsSetting_);
}

#include "ui/shell/main_window.h"

#include "core/dialogs.h"
#include "core/ini_file.h"
#include "core/platform.h"
#include "domain/memory/translation_memory.h"
#include "domain/qet/names_document.h"
#include "ui/collection/collection_page.h"
#include "ui/languages/language_page.h"
#include "ui/setup/setup_page.h"
#include "ui/shell/info_dialog.h"
#include "ui/shell/widget_look.h"
#include "ui/translation/translation_page.h"
#include "ui_main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

// Resources of a static library are registered by hand; the macro must stand outside a namespace.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

const int kPanelWidths[] = { 120, 120, 120, 500 };
const char* const kPanelTexts[] = { QT_TRANSLATE_NOOP("Tfrm_wordloom", "Languages: "),
    QT_TRANSLATE_NOOP("Tfrm_wordloom", "Translated:"),
    QT_TRANSLATE_NOOP("Tfrm_wordloom", "Duration:"), "" };

const int kBaseHeight = 600;

// A regular file that can be opened for reading; a link counts as the file it points to.
bool IsReadableFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

} // namespace

Tfrm_wordloom::Tfrm_wordloom(const QString& programDir, Dialogs& dialogs, QWidget* parent)
    : Tfrm_wordloom(PortableProgramFiles(QDir(programDir).absolutePath()), dialogs, parent)
{
}

Tfrm_wordloom::Tfrm_wordloom(const ProgramFiles& files, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::frm_wordloom>())
    , dialogs_(dialogs)
    , files_(files)
    // An installed program's folder is no place to offer for the user's files.
    , program_dir_(files.installed ? QDir::homePath() : files.writableFolder)
{
    initResources();
    ui->setupUi(this);
    ApplyFontHeights(this);
    setupWindowSize();
    setupMainToolBar();
    setupStatusPanels();
    setupMessageTimer();
    FormCreate();
    setAcceptDrops(true);
    qApp->installEventFilter(this);
}

Tfrm_wordloom::~Tfrm_wordloom()
{
    qApp->removeEventFilter(this);
    // The base class destroys the children after this part of the window is gone, and that
    // closes an open cell editor, which commits it. Nothing they send may reach this part then.
    const auto children = findChildren<QObject*>();
    for (QObject* child : children) {
        child->disconnect(this);
        child->removeEventFilter(this);
    }
    // The pages hold references to the language list and the service, which go first.
    delete translationPage_;
    delete languagePage_;
    delete collectionPage_;
    delete setupPage_;
}

// The width never changes; the height grows up to 1000, and the pages' layouts grow with it.
void Tfrm_wordloom::setupWindowSize()
{
    setFixedWidth(700);
    setMinimumHeight(kBaseHeight);
    setMaximumHeight(1000);
    resize(700, kBaseHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void Tfrm_wordloom::setupMainToolBar()
{
    SetUpToolBar(ui->tb_wordloom);
    for (QAction* action : { ui->cmd_main_schliessen, ui->cmd_main_help, ui->cmd_main_info })
        connect(action, &QAction::triggered, this, &Tfrm_wordloom::cmd_tb_main_click);
}

void Tfrm_wordloom::setupStatusPanels()
{
    ui->sb_wordloom->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(i < 3 ? tr(kPanelTexts[i]) : QString(), ui->sb_wordloom);
        panel->setObjectName(QStringLiteral("sb_wordloom_panel%1").arg(i));
        if (i < 3) {
            panel->setFixedWidth(kPanelWidths[i]);
            ui->sb_wordloom->addWidget(panel);
        } else {
            // The last panel takes what is left of the fixed window width.
            panel->setMinimumWidth(0);
            ui->sb_wordloom->addWidget(panel, 1);
        }
        panels_[i] = panel;
    }
    runProgress_ = new QProgressBar(ui->sb_wordloom);
    runProgress_->setObjectName(QStringLiteral("pb_run_progress"));
    runProgress_->setFixedWidth(100);
    runProgress_->setTextVisible(false);
    runCancel_ = new QPushButton(tr("Cancel"), ui->sb_wordloom);
    runCancel_->setObjectName(QStringLiteral("cmd_run_cancel"));
    runCancel_->setToolTip(tr("Cancel the translation (Escape)."));
    runCancel_->setFocusPolicy(Qt::NoFocus);
    ui->sb_wordloom->addPermanentWidget(runProgress_);
    ui->sb_wordloom->addPermanentWidget(runCancel_);
    runProgress_->hide();
    runCancel_->hide();
    connect(runCancel_, &QPushButton::clicked, this, [this] {
        if (run_guard_)
            run_guard_->cancel();
    });
}

void Tfrm_wordloom::setRunGuard(RunInputGuard* guard)
{
    run_guard_ = guard;
    if (guard) {
        guard->letThrough(runCancel_);
        runProgress_->setRange(0, 0); // busy until the first request goes out
    }
    runProgress_->setVisible(guard != nullptr);
    runCancel_->setVisible(guard != nullptr);
}

void Tfrm_wordloom::showRunProgress(int done, int total)
{
    runProgress_->setRange(0, total > 0 ? total : 0);
    runProgress_->setValue(total > 0 ? done : 0);
}

void Tfrm_wordloom::setupMessageTimer()
{
    Timer_wordloom = new QTimer(this);
    Timer_wordloom->setObjectName(QStringLiteral("Timer_wordloom"));
    Timer_wordloom->setInterval(4000);
    connect(Timer_wordloom, &QTimer::timeout, this, &Tfrm_wordloom::Timer_wordloomTimer);
}

void Tfrm_wordloom::FormCreate()
{
    setWindowTitle(WindowCaption(QStringLiteral(WORDLOOM_VERSION)));

    ini_path = QDir::toNativeSeparators(files_.settings);
    lang_path = QDir::toNativeSeparators(files_.languageList);
    help_path = QDir::toNativeSeparators(files_.guide);
    // What the user saves goes here; the config folder of an installed program may be new.
    if (files_.installed)
        QDir().mkpath(files_.writableFolder);

    // Each file tells the user itself when it cannot be read; start-up goes on in every case.
    languages_ = ReadLanguageFile(lang_path, dialogs_);
    const StartupSettings settings = ReadSettingsAtStartup();
    service_ = settings.service;
    openMemory();

    createPages(settings.elementsFolder);
    setupShortcuts();
    applyThemeColours();
    ui->pg_wordloom->setCurrentIndex(0);
    translationPage_->focusFirstField();
    showLanguageCount(translationPage_->languageCount());
    connect(ui->pg_wordloom, &QTabWidget::currentChanged, this, &Tfrm_wordloom::pg_wordloomChange);
}

StartupSettings Tfrm_wordloom::ReadSettingsAtStartup()
{
    Result<StartupSettings> read = ReadStartupSettings(ini_path);
    if (read)
        return std::move(read).value();
    dialogs_.message(Dialogs::Kind::Warning, kMessageTitle, IniErrorMessage());
    return {};
}

// A memory that cannot be used never stops anything: its warnings are shown once, and runs ask
// the service for everything.
void Tfrm_wordloom::openMemory()
{
    IniFile ini;
    (void)ini.load(ini_path);
    const QString path
        = MemoryFile(files_, ini.value(QStringLiteral("memory"), QStringLiteral("file")));
    QDir().mkpath(QFileInfo(path).absolutePath());
    memory_ = std::make_unique<TranslationMemory>();
    (void)memory_->open(path);
    const QStringList warnings = memory_->takeWarnings();
    if (!warnings.isEmpty())
        dialogs_.message(Dialogs::Kind::Warning, kMessageTitle, warnings.join(u'\n'));
}

// The pages come into the tab widget in their order; each takes what it needs.
void Tfrm_wordloom::createPages(const QString& elementsFolder)
{
    QTabWidget* tabs = ui->pg_wordloom;
    WindowServices& services = *this;
    translationPage_ = new TranslationPage(services, languages_, ini_path, memory_.get(),
        QetNamesFiles(), program_dir_, UserLanguageCode(), tabs);
    languagePage_ = new LanguagePage(
        services, lang_path, QDir::toNativeSeparators(files_.languageListToWrite), tabs);
    connect(languagePage_, &LanguagePage::listSaved, this, &Tfrm_wordloom::takeSavedLanguages);
    setupPage_ = new SetupPage(services, files_, program_dir_, elementsFolder, tabs);
    collectionPage_ = new CollectionPage(services, languages_, files_, program_dir_, tabs);
    for (QWidget* page :
        { static_cast<QWidget*>(translationPage_), static_cast<QWidget*>(languagePage_),
            static_cast<QWidget*>(setupPage_), static_cast<QWidget*>(collectionPage_) })
        tabs->addTab(page, page->windowTitle());
}

// The window gives the keys, so that no page needs to know of another's; a page's keys work
// while it is shown, the window's and the page keys always.
void Tfrm_wordloom::setupShortcuts()
{
    const auto pageAction
        = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    SetShortcuts(pageAction("cmd_tb00_translate"),
        { QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter) });
    SetShortcuts(pageAction("cmd_tb00_copy_file"), { QKeySequence(Qt::CTRL | Qt::Key_S) });
    SetShortcuts(
        pageAction("cmd_tb00_copy_clipboard"), { QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) });
    SetShortcuts(ui->cmd_main_help, { QKeySequence(Qt::Key_F1) });
    SetShortcuts(ui->cmd_main_schliessen, { QKeySequence(Qt::CTRL | Qt::Key_Q) });

    QTabWidget* tabs = ui->pg_wordloom;
    for (int i = 0; i < tabs->count() && i < 9; ++i) {
        auto* go = new QAction(this);
        go->setObjectName(QStringLiteral("cmd_main_page%1").arg(i + 1));
        const QKeySequence key(Qt::CTRL | Qt::Key(Qt::Key_1 + i));
        go->setShortcut(key);
        addAction(go);
        connect(go, &QAction::triggered, tabs, [tabs, i] { tabs->setCurrentIndex(i); });
        tabs->setTabToolTip(
            i, tr("%1 (%2)").arg(tabs->tabText(i), key.toString(QKeySequence::NativeText)));
    }
}

// The window owns the list the pages work from; a saved one replaces it without a restart.
void Tfrm_wordloom::takeSavedLanguages(const QString& path)
{
    lang_path = path;
    languages_ = ReadLanguageFile(lang_path, dialogs_);
    translationPage_->setLanguages(languages_);
}

// The panel is white and the source texts blue in a light theme; a dark one gets its own base
// colour and a blue light enough to read on it.
void Tfrm_wordloom::applyThemeColours()
{
    const QPalette theme = QApplication::palette(this);
    QPalette panel = ui->pn_wordloom->palette();
    panel.setColor(QPalette::Window, theme.color(QPalette::Base));
    ui->pn_wordloom->setPalette(panel);
    for (int k = 0; k < 3; ++k) {
        auto* field = findChild<QLineEdit*>(QStringLiteral("txt_pn00_source_text_0%1").arg(k));
        if (!field)
            continue;
        const QColor text = ReadableOn(Qt::blue, theme.color(QPalette::Active, QPalette::Base));
        field->setStyleSheet(QStringLiteral("color: %1;").arg(text.name()));
    }
}

void Tfrm_wordloom::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Only a change of the desktop's theme; the panel's own palette raises none here.
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyThemeColours();
}

bool Tfrm_wordloom::langListChanged() const
{
    return languagePage_ && languagePage_->langListChanged();
}

bool Tfrm_wordloom::FormCloseQuery()
{
    commitOpenEditors();
    if (langListChanged()) {
        return dialogs_.message(Dialogs::Kind::Question, kMessageTitle,
            tr("Data has been changed but not yet saved. Do you want to quit the "
               "program anyway?"));
    }
    if (translationPage_->translationCount() > 0) {
        const bool keepOpen = dialogs_.message(Dialogs::Kind::Question, kMessageTitle,
            tr("Do you want to continue using the existing translations?"));
        return !keepOpen;
    }
    return true;
}

void Tfrm_wordloom::FormClose() { translationPage_->clearSourceLanguages(); }

void Tfrm_wordloom::closeEvent(QCloseEvent* event)
{
    // A run under way is cancelled first; the close query follows once it has ended.
    if (run_guard_) {
        run_guard_->requestClose(RunInputGuard::PendingClose::Window);
        event->ignore();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool Tfrm_wordloom::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        if (dialogs_.message(
                Dialogs::Kind::Question, kMessageTitle, tr("Should the program be closed?")))
            close();
        return true;
    }
    return false;
}

bool Tfrm_wordloom::eventFilter(QObject* watched, QEvent* event)
{
    if (run_guard_ && run_guard_->swallows(watched, event))
        return true;
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this)
        return false;
    // Key preview: the window sees a key once, at its first receiver, before that control.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    return widget == first && FormKeyDown(static_cast<QKeyEvent*>(event));
}

void Tfrm_wordloom::commitOpenEditors()
{
    translationPage_->commitOpenEditor();
    languagePage_->commitOpenEditor();
}

void Tfrm_wordloom::cmd_tb_main_click()
{
    commitOpenEditors();
    switch (sender()->property("Tag").toInt()) {
    case 0:
        close();
        break;
    case 10:
        showHelp();
        break;
    case 11:
        showInfo();
        break;
    default:
        break;
    }
}

void Tfrm_wordloom::showHelp()
{
    if (!IsReadableFile(help_path)) {
        dialogs_.message(
            Dialogs::Kind::Notice, kMessageTitle, tr("There is no help file available."));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(help_path)))
        dialogs_.message(Dialogs::Kind::Warning, kMessageTitle,
            tr("The help file could not be opened. Please install a program that "
               "shows PDF files, or open %1 yourself.")
                .arg(QDir::toNativeSeparators(help_path)));
}

void Tfrm_wordloom::showInfo()
{
    TfrmInfo info(this);
    info.exec();
}

void Tfrm_wordloom::pg_wordloomChange(int index)
{
    if (index == 0)
        showLanguageCount(translationPage_->languageCount());
    else if (index == 1)
        showLanguageCount(languagePage_->languageCount());
}

void Tfrm_wordloom::showLanguageCount(int count)
{
    panels_[0]->setText(tr("Languages:  %1").arg(count));
}

void Tfrm_wordloom::setPanelText(int panel, const QString& text)
{
    if (panel >= 1 && panel < int(panels_.size()))
        panels_[panel]->setText(text);
}

QString Tfrm_wordloom::elementsFolder() const { return setupPage_->elementsFolder(); }

void Tfrm_wordloom::showOpenFile(const QString& path)
{
    const QString caption = WindowCaption(QStringLiteral(WORDLOOM_VERSION));
    setWindowTitle(path.isEmpty()
            ? caption
            : caption + QStringLiteral(" - ") + QDir::toNativeSeparators(path));
}

void Tfrm_wordloom::openPath(const QString& path)
{
    ui->pg_wordloom->setCurrentWidget(translationPage_);
    translationPage_->openPath(path);
}

// A dropped file or folder is opened as the open button does.
void Tfrm_wordloom::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!run_guard_ && urls.size() == 1 && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void Tfrm_wordloom::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (run_guard_ || urls.size() != 1 || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    // After the drop has ended, so the message box of a bad file is not inside it.
    QMetaObject::invokeMethod(
        this, [this, path] { openPath(path); }, Qt::QueuedConnection);
}

// Panel 3 keeps a message until the timer's running interval ends; a running timer is not
// restarted, so a second message vanishes with the first interval.
void Tfrm_wordloom::showStatusMessage(const QString& text)
{
    panels_[3]->setText(text);
    if (!Timer_wordloom->isActive())
        Timer_wordloom->start();
}

void Tfrm_wordloom::Timer_wordloomTimer()
{
    panels_[3]->clear();
    Timer_wordloom->stop();
}

// A close request that came during a run goes its normal way once the run has ended.
void Tfrm_wordloom::finishPendingClose(RunInputGuard::PendingClose pending)
{
    if (pending == RunInputGuard::PendingClose::None)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, pending] {
            if (pending == RunInputGuard::PendingClose::Window) {
                close();
            } else {
                QKeyEvent altF4(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
                FormKeyDown(&altF4);
            }
        },
        Qt::QueuedConnection);
}

void Tfrm_wordloom::ui_wordloomOtherInstance()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

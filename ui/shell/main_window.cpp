#include "ui/shell/main_window.h"

#include "core/dialogs.h"
#include "core/ini_file.h"
#include "core/platform.h"
#include "domain/memory/memory_opening.h"
#include "domain/memory/translation_memory.h"
#include "domain/qet/names_document.h"
#include "domain/terms/terms_file.h"
#include "ui/collection/collection_page.h"
#include "ui/languages/language_page.h"
#include "ui/setup/setup_page.h"
#include "ui/shell/guide_opener.h"
#include "ui/shell/info_dialog.h"
#include "ui/shell/widget_look.h"
#include "ui/shell/window_place.h"
#include "ui/translation/translation_page.h"
#include "ui_main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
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
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

// Resources of a static library are registered by hand; the macro must stand outside a namespace.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

const int kPanelWidths[] = { 120, 120, 120, 500 };
const char* const kPanelTexts[] = { QT_TRANSLATE_NOOP("MainWindow", "Languages: "),
    QT_TRANSLATE_NOOP("MainWindow", "Translated:"), QT_TRANSLATE_NOOP("MainWindow", "Duration:"),
    "" };

const int kBaseWidth = 700;
const int kBaseHeight = 600;
const int kMaxHeight = 1000;

// A regular file that can be opened for reading; a link counts as the file it points to.
bool IsReadableFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

} // namespace

MainWindow::MainWindow(const QString& programDir, Dialogs& dialogs, QWidget* parent)
    : MainWindow(PortableProgramFiles(QDir(programDir).absolutePath()), dialogs, parent)
{
}

MainWindow::MainWindow(const ProgramFiles& files, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MainWindow>())
    , dialogs_(dialogs)
    , files_(files)
    // An installed program's folder is no place to offer for the user's files.
    , programDir_(files.installed ? QDir::homePath() : files.writableFolder)
{
    initResources();
    ui->setupUi(this);
    ApplyFontHeights(this);
    setupWindowSize();
    setupMainToolBar();
    setupStatusPanels();
    setupMessageTimer();
    setUpAtStart();
    setAcceptDrops(true);
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow()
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

// The window opens where it was closed, 700 × 600 and centred the first time. It may be made
// wider for the Collection page's review; the height stays between 600 and 1000, and the pages'
// layouts grow with it.
void MainWindow::setupWindowSize()
{
    const QSize start(kBaseWidth, kBaseHeight);
    setMinimumSize(start);
    setMaximumSize(QWIDGETSIZE_MAX, kMaxHeight);
    ApplyWindowPlace(this,
        ReadWindowPlace(
            QDir::toNativeSeparators(files_.settings), start, minimumSize(), maximumSize()));
}

void MainWindow::setupMainToolBar()
{
    SetUpToolBar(ui->tb_wordloom);
    for (QAction* action : { ui->cmd_main_schliessen, ui->cmd_main_help, ui->cmd_main_info })
        connect(action, &QAction::triggered, this, &MainWindow::runMainToolCommand);
}

void MainWindow::setupStatusPanels()
{
    ui->sb_wordloom->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(i < 3 ? tr(kPanelTexts[i]) : QString(), ui->sb_wordloom);
        panel->setObjectName(QStringLiteral("sb_wordloom_panel%1").arg(i));
        if (i < 3) {
            // At least the panel's width; a longer text, as in another language or a larger
            // font, widens it rather than being cut.
            panel->setMinimumWidth(kPanelWidths[i]);
            ui->sb_wordloom->addWidget(panel);
        } else {
            // The last panel takes what is left and never widens the window; what it cannot
            // show stays in its tooltip.
            panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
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
        if (runGuard_)
            runGuard_->cancel();
    });
}

void MainWindow::setRunGuard(RunInputGuard* guard)
{
    runGuard_ = guard;
    if (guard) {
        guard->letThrough(runCancel_);
        runProgress_->setRange(0, 0); // busy until the first request goes out
    }
    runProgress_->setVisible(guard != nullptr);
    runCancel_->setVisible(guard != nullptr);
}

void MainWindow::showRunProgress(int done, int total)
{
    runProgress_->setRange(0, total > 0 ? total : 0);
    runProgress_->setValue(total > 0 ? done : 0);
}

void MainWindow::setupMessageTimer()
{
    messageTimer_ = new QTimer(this);
    messageTimer_->setObjectName(QStringLiteral("messageTimer_"));
    messageTimer_->setInterval(4000);
    connect(messageTimer_, &QTimer::timeout, this, &MainWindow::clearStatusMessage);
}

void MainWindow::setUpAtStart()
{
    setWindowTitle(WindowCaption(QStringLiteral(WORDLOOM_VERSION)));

    iniPath_ = QDir::toNativeSeparators(files_.settings);
    langPath_ = QDir::toNativeSeparators(files_.languageList);
    helpPath_ = QDir::toNativeSeparators(files_.guide);
    // What the user saves goes here; the config folder of an installed program may be new.
    if (files_.installed)
        QDir().mkpath(files_.writableFolder);

    // Each file tells the user itself when it cannot be read; start-up goes on in every case.
    languages_ = ReadLanguageFile(langPath_, dialogs_);
    const StartupSettings settings = readSettingsAtStart();
    service_ = settings.service;
    openMemory();

    createPages(settings.elementsFolder);
    setupShortcuts();
    applyThemeColours();
    ui->pg_wordloom->setCurrentIndex(0);
    translationPage_->focusFirstField();
    showLanguageCount(translationPage_->languageCount());
    connect(ui->pg_wordloom, &QTabWidget::currentChanged, this, &MainWindow::showPage);
}

StartupSettings MainWindow::readSettingsAtStart()
{
    Result<StartupSettings> read = ReadStartupSettings(iniPath_);
    if (read)
        return std::move(read).value();
    dialogs_.message(Dialogs::Kind::Warning, kMessageTitle, IniErrorMessage());
    return {};
}

// A memory that cannot be used never stops anything: its warnings are shown once, and runs ask
// the service for everything.
void MainWindow::openMemory()
{
    IniFile ini;
    (void)ini.load(iniPath_);
    memory_ = std::make_unique<TranslationMemory>();
    const MemoryOpening opening = OpenMemory(*memory_, MemoryPath(files_, ini));
    if (!opening.warnings.isEmpty())
        dialogs_.message(Dialogs::Kind::Warning, kMessageTitle, opening.warnings.join(u'\n'));
}

// The pages come into the tab widget in their order; each takes what it needs.
void MainWindow::createPages(const QString& elementsFolder)
{
    QTabWidget* tabs = ui->pg_wordloom;
    WindowServices& services = *this;
    // A save is checked against the terms list chosen at that moment.
    const NamesFiles namesFiles
        = QetNamesFiles([iniPath = iniPath_] { return TermListOfSettings(iniPath); });
    translationPage_ = new TranslationPage(services, languages_, iniPath_, memory_.get(),
        namesFiles, programDir_, UserLanguageCode(), tabs);
    languagePage_ = new LanguagePage(
        services, langPath_, QDir::toNativeSeparators(files_.languageListToWrite), tabs);
    connect(languagePage_, &LanguagePage::listSaved, this, &MainWindow::takeSavedLanguages);
    setupPage_ = new SetupPage(services, files_, programDir_, elementsFolder, tabs);
    collectionPage_ = new CollectionPage(services, languages_, files_, programDir_, tabs);
    for (QWidget* page :
        { static_cast<QWidget*>(translationPage_), static_cast<QWidget*>(languagePage_),
            static_cast<QWidget*>(setupPage_), static_cast<QWidget*>(collectionPage_) })
        tabs->addTab(page, page->windowTitle());
}

// The window gives the keys, so that no page needs to know of another's; a page's keys work
// while it is shown, the window's and the page keys always.
void MainWindow::setupShortcuts()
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
void MainWindow::takeSavedLanguages(const QString& path)
{
    langPath_ = path;
    languages_ = ReadLanguageFile(langPath_, dialogs_);
    translationPage_->setLanguages(languages_);
}

// The panel is white and the source texts blue in a light theme; a dark one gets its own base
// colour and a blue light enough to read on it.
void MainWindow::applyThemeColours()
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

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Only a change of the desktop's theme; the panel's own palette raises none here.
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyThemeColours();
}

bool MainWindow::langListChanged() const
{
    return languagePage_ && languagePage_->langListChanged();
}

// The close query first, as it always was; then one question for each kind of work that
// closing would lose.
bool MainWindow::mayClose()
{
    commitOpenEditors();
    if (langListChanged()) {
        if (!dialogs_.message(Dialogs::Kind::Question, kMessageTitle,
                tr("Data has been changed but not yet saved. Do you want to quit the "
                   "program anyway?")))
            return false;
    } else if (translationPage_->translationCount() > 0) {
        const bool keepOpen = dialogs_.message(Dialogs::Kind::Question, kMessageTitle,
            tr("Do you want to continue using the existing translations?"));
        if (keepOpen)
            return false;
    }
    const QStringList typed = translationPage_->unsavedEdits();
    if (!typed.isEmpty()
        && !dialogs_.message(Dialogs::Kind::Question, kMessageTitle,
            tr("Names typed in the grid have not been saved: %1.\n\nDo you want to quit the "
               "program anyway? The typed names will be lost.")
                .arg(typed.join(QStringLiteral(", ")))))
        return false;
    const int proposals = collectionPage_->unwrittenAcceptedCount();
    if (proposals > 0
        && !dialogs_.message(Dialogs::Kind::Question, kMessageTitle,
            (proposals == 1 ? tr("1 accepted proposal of the Collection page has not been "
                                 "written.")
                            : tr("%1 accepted proposals of the Collection page have not been "
                                 "written.")
                                  .arg(proposals))
                + QStringLiteral("\n\n") + tr("Do you want to quit the program anyway?")))
        return false;
    return true;
}

void MainWindow::releaseAtClose() { translationPage_->clearSourceLanguages(); }

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A run under way is cancelled first; the close query follows once it has ended.
    if (runGuard_) {
        runGuard_->requestClose(RunInputGuard::PendingClose::Window);
        event->ignore();
        return;
    }
    if (!mayClose()) {
        event->ignore();
        return;
    }
    StoreWindowPlace(iniPath_, this);
    releaseAtClose();
    event->accept();
}

bool MainWindow::handleKeyPress(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        if (dialogs_.message(
                Dialogs::Kind::Question, kMessageTitle, tr("Should the program be closed?")))
            close();
        return true;
    }
    return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (runGuard_ && runGuard_->swallows(watched, event))
        return true;
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this)
        return false;
    // Key preview: the window sees a key once, at its first receiver, before that control.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    return widget == first && handleKeyPress(static_cast<QKeyEvent*>(event));
}

void MainWindow::commitOpenEditors()
{
    translationPage_->commitOpenEditor();
    languagePage_->commitOpenEditor();
}

void MainWindow::runMainToolCommand()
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

void MainWindow::showHelp()
{
    if (!IsReadableFile(helpPath_)) {
        dialogs_.message(
            Dialogs::Kind::Notice, kMessageTitle, tr("There is no help file available."));
        return;
    }
    const QString path = helpPath_;
    OpenGuide(path, this, [this, path] {
        dialogs_.message(Dialogs::Kind::Warning, kMessageTitle,
            tr("The help file could not be opened. Please install a program that "
               "shows PDF files, or open %1 yourself.")
                .arg(QDir::toNativeSeparators(path)));
    });
}

void MainWindow::showInfo()
{
    InfoDialog info(this);
    info.exec();
}

void MainWindow::showPage(int index)
{
    if (index == 0)
        showLanguageCount(translationPage_->languageCount());
    else if (index == 1)
        showLanguageCount(languagePage_->languageCount());
}

void MainWindow::showLanguageCount(int count)
{
    panels_[0]->setText(tr("Languages:  %1").arg(count));
}

void MainWindow::setPanelText(int panel, const QString& text)
{
    if (panel >= 1 && panel < int(panels_.size())) {
        panels_[panel]->setText(text);
        if (panel == 3)
            panels_[panel]->setToolTip(text);
    }
}

QString MainWindow::elementsFolder() const { return setupPage_->elementsFolder(); }

void MainWindow::showOpenFile(const QString& path)
{
    const QString caption = WindowCaption(QStringLiteral(WORDLOOM_VERSION));
    setWindowTitle(path.isEmpty()
            ? caption
            : caption + QStringLiteral(" - ") + QDir::toNativeSeparators(path));
}

void MainWindow::openPath(const QString& path)
{
    ui->pg_wordloom->setCurrentWidget(translationPage_);
    translationPage_->openPath(path);
}

// A dropped file or folder is opened as the open button does.
void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!runGuard_ && urls.size() == 1 && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (runGuard_ || urls.size() != 1 || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    // After the drop has ended, so the message box of a bad file is not inside it.
    QMetaObject::invokeMethod(
        this, [this, path] { openPath(path); }, Qt::QueuedConnection);
}

// Panel 3 keeps a message until the timer's running interval ends; a running timer is not
// restarted, so a second message vanishes with the first interval.
void MainWindow::showStatusMessage(const QString& text)
{
    panels_[3]->setText(text);
    panels_[3]->setToolTip(text);
    if (!messageTimer_->isActive())
        messageTimer_->start();
}

void MainWindow::clearStatusMessage()
{
    panels_[3]->clear();
    panels_[3]->setToolTip(QString());
    messageTimer_->stop();
}

// A close request that came during a run goes its normal way once the run has ended.
void MainWindow::finishPendingClose(RunInputGuard::PendingClose pending)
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
                handleKeyPress(&altF4);
            }
        },
        Qt::QueuedConnection);
}

void MainWindow::comeToFront()
{
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

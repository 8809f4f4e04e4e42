/*
 * Builds the main window, fills it at start-up and decides when it may close. The constructor lays
 * out controls and connects actions before FormCreate() reads languages and settings and then
 * makes the translation service from those settings. From then on a filter on the whole
 * application feeds key presses to the window's handlers, while closing runs through closeEvent(),
 * whichever command began it. A translation run, marked by a set run_guard_, comes before both: it
 * may swallow events and it delays closing. Code that reads grid cells must first commit open cell
 * editors, or text still being typed is missed.
 */
#include "app/uwordloom.h"

#include "app/grid_helpers.h"
#include "app/uinfo.h"
#include "core/dialogs.h"
#include "core/platform.h"
#include "core/text.h"
#include "languages/language_list.h"
#include "translation/google_service.h"
#include "translation/run_guard.h"
#include "translation/trans_grid.h"
#include "ui_uwordloom.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

SourceFields SourceTexts;
// FormCreate() stores each record's position here in the source language box, so reordering or
// removing records later would leave those positions pointing at other languages.
LanguageList Languages;

// Resources of a static library are registered by hand; the macro must stand outside a namespace.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace {

const QString kLanguagesPrefix = QStringLiteral("Languages:  ");

// Picture of each image-list index that a control shows.
QIcon iconForImage(int index)
{
    // Built once, at the first call. An index that is not listed gives an empty name and so an
    // empty icon; an action without an imageIndex property reads as 0 and ends the same way.
    static const QHash<int, QString> files = {
        { 5, QStringLiteral("save_file") },
        { 19, QStringLiteral("add") },
        { 20, QStringLiteral("remove") },
        { 28, QStringLiteral("clipboard") },
        { 31, QStringLiteral("save_list") },
        { 36, QStringLiteral("load") },
        { 44, QStringLiteral("info") },
        { 52, QStringLiteral("close") },
        { 54, QStringLiteral("clean") },
        { 58, QStringLiteral("help") },
        { 59, QStringLiteral("translate") },
    };
    const QString name = files.value(index);
    if (name.isEmpty())
        return {};
    // Both sizes, so that a high-density screen gets sharp pictures.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(name), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/%1-32.png").arg(name), QSize(32, 32));
    return icon;
}

// One column's look; `grid` is the object name by which setupLayout() finds the table, and `width`
// is in pixels.
struct ColumnLayout {
    const char* grid;
    int column;
    int width;
    Qt::Alignment titleAlignment;
};

// The widths add up to 615 and 620 pixels, which stays below the fixed window width of 700.
const ColumnLayout kColumns[] = {
    { "sg_pn00_trans", 0, 40, Qt::AlignCenter },
    { "sg_pn00_trans", 1, 40, Qt::AlignCenter },
    { "sg_pn00_trans", 2, 110, Qt::AlignLeft | Qt::AlignVCenter },
    { "sg_pn00_trans", 3, 425, Qt::AlignLeft | Qt::AlignVCenter },
    { "sg_pn01_language", 0, 140, Qt::AlignCenter },
    { "sg_pn01_language", 1, 240, Qt::AlignLeft | Qt::AlignVCenter },
    { "sg_pn01_language", 2, 240, Qt::AlignLeft | Qt::AlignVCenter },
};

// Widths and texts pair up by position with panels_, so the order here also decides which panel
// shows the count and which the messages.
const int kPanelWidths[] = { 120, 120, 120, 500 };
const char* const kPanelTexts[] = { "Languages: ", "Translated:", "Duration:", "" };

// Object names of the controls that follow the window's height. A name must match a widget in the
// .ui file, because setupLayout() reads its geometry straight away.
const char* const kGrowing[] = { "pn_wordloom", "pg_wordloom", "gb_pn00_translatie",
    "sg_pn00_trans", "sg_pn01_language", "gb_pn02_wordloom" };

// The window height to which the recorded base sizes belong; growWithWindow() measures growth from
// it.
const int kBaseHeight = 600;

// A regular file that can be opened for reading; a link counts as the file it points to.
bool IsReadableFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    // Opening is the real test of the access rights; the file closes again when `file` goes out of
    // scope.
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

} // namespace

Tfrm_wordloom::Tfrm_wordloom(const QString& programDir, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::frm_wordloom>())
    , dialogs_(dialogs)
    , program_dir_(programDir)
{
    // Has to come before setupActions(), which loads its icons from these resources.
    initResources();
    ui->setupUi(this);
    setupLayout();
    setupActions();
    setupTranslationPage();
    setupLanguagePage();
    setupSetupPage();
    // Installed after the setup steps, so the filter meets finished controls: it compares
    // receivers with widgets that setupUi() creates.
    qApp->installEventFilter(this);
    FormCreate();
}

Tfrm_wordloom::~Tfrm_wordloom()
{
    // Ends the filtering before the members that eventFilter() reads are destroyed.
    qApp->removeEventFilter(this);
    // The base class destroys the children after this part of the window is gone, and that
    // closes an open cell editor, which commits it. Nothing they send may reach this part then.
    const auto children = findChildren<QObject*>();
    for (QObject* child : children) {
        child->disconnect(this);
        child->removeEventFilter(this);
    }
}

// Fonts, pictures, columns and panels that a .ui file cannot express.
void Tfrm_wordloom::setupLayout()
{
    setFixedWidth(700);
    setMinimumHeight(kBaseHeight);
    setMaximumHeight(1000);
    resize(700, kBaseHeight);

    // Font heights are character heights in pixels; 0 means the system's default font.
    const auto widgets = findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        const QVariant height = w->property("fontHeight");
        if (!height.isValid())
            continue;
        // A sized font starts from the parent's font, so family and style carry over and just the
        // height changes. Heights are stored as negative numbers: -13 gives a pixel size of 13.
        QFont font = height.toInt() == 0 ? QApplication::font() : w->parentWidget()->font();
        if (height.toInt() != 0)
            font.setPixelSize(-height.toInt());
        w->setFont(font);
    }

    QPalette white = ui->pn_wordloom->palette();
    white.setColor(QPalette::Window, Qt::white);
    ui->pn_wordloom->setPalette(white);

    for (const ColumnLayout& layout : kColumns) {
        auto* grid = findChild<QTableWidget*>(QLatin1String(layout.grid));
        grid->setColumnWidth(layout.column, layout.width);
        // A column without a header item has no title to align; its width is set all the same.
        if (QTableWidgetItem* title = grid->horizontalHeaderItem(layout.column))
            title->setTextAlignment(layout.titleAlignment);
    }
    for (QTableWidget* grid : { ui->sg_pn00_trans, ui->sg_pn01_language }) {
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        grid->verticalHeader()->setDefaultSectionSize(22);
    }

    ui->sb_wordloom->setStyleSheet(QStringLiteral("QStatusBar::item { border: none; }"));
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(QString::fromLatin1(kPanelTexts[i]), ui->sb_wordloom);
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

    Timer_wordloom = new QTimer(this);
    Timer_wordloom->setObjectName(QStringLiteral("Timer_wordloom"));
    // The timer repeats by itself; its handler stops it after the first interval of four seconds.
    Timer_wordloom->setInterval(4000);
    connect(Timer_wordloom, &QTimer::timeout, this, &Tfrm_wordloom::Timer_wordloomTimer);

    for (const char* name : kGrowing) {
        auto* w = findChild<QWidget*>(QLatin1String(name));
        // Recorded before the filter below is installed, so growWithWindow() cannot have changed
        // these sizes yet.
        growing_.append({ w, w->geometry() });
    }
    ui->centralwidget->installEventFilter(this);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

// The main tool bar, and the look of all three tool bars' buttons.
void Tfrm_wordloom::setupActions()
{
    for (QToolBar* bar : { ui->tb_wordloom, ui->tb_pn00_translate, ui->tb_pn01_language }) {
        bar->setIconSize(QSize(16, 16));
        for (QAction* action : bar->actions()) {
            action->setIcon(iconForImage(action->property("imageIndex").toInt()));
            // A separator's widget is not a tool button, so the cast gives null and the separator
            // keeps its own look.
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
                button->setObjectName(action->objectName());
                // A shown caption may need more than the 38 pixels of a picture-only button.
                button->setMinimumWidth(38);
                button->setFixedHeight(44);
                // Fixing the width here overrides the minimum set above for picture-only buttons;
                // a captioned button stays free to widen.
                if (!action->property("showCaption").toBool())
                    button->setFixedWidth(38);
                button->setToolButtonStyle(action->property("showCaption").toBool()
                        ? Qt::ToolButtonTextUnderIcon
                        : Qt::ToolButtonIconOnly);
            }
        }
    }
    for (QAction* action : { ui->cmd_main_schliessen, ui->cmd_main_help, ui->cmd_main_info })
        connect(action, &QAction::triggered, this, &Tfrm_wordloom::cmd_tb_main_click);
    connect(ui->pg_wordloom, &QTabWidget::currentChanged, this, &Tfrm_wordloom::pg_wordloomChange);
}

// Sets heights from the recorded base, not from the current size, so repeated calls do not add up.
// At a window height of 750 each control is 150 pixels taller than its base; the limits of 600 and
// 1000 keep the growth between 0 and 400.
void Tfrm_wordloom::growWithWindow()
{
    const int dy = height() - kBaseHeight;
    for (const auto& [widget, base] : std::as_const(growing_))
        widget->resize(base.width(), base.height() + dy);
}

void Tfrm_wordloom::FormCreate()
{
    setWindowTitle(WindowCaption(QStringLiteral(WORDLOOM_VERSION)));

    // An absolute folder keeps the three paths valid if the working directory changes later.
    const QString folder = QDir(program_dir_).absolutePath() + QDir::separator();
    ini_path = folder + QStringLiteral("wordloom.ini");
    lang_path = folder + QStringLiteral("wordloom.lang");
    help_path = folder + QStringLiteral("wordloom.pdf");
    elements_path.clear();

    ui->pg_wordloom->setCurrentIndex(0);
    lang_grid_col = 0;

    // One source field is in use at first. The tick of each box and the enabled state of its text
    // field are set separately here and have to agree.
    ui->cb_useit_00->setChecked(true);
    ui->cb_useit_01->setChecked(false);
    ui->cb_useit_02->setChecked(false);
    ui->rb_trans_00->setChecked(true);
    for (QLineEdit* edit :
        { ui->txt_pn00_source_text_00, ui->txt_pn00_source_text_01, ui->txt_pn00_source_text_02 })
        edit->clear();
    ui->txt_pn00_source_text_00->setEnabled(true);
    ui->txt_pn00_source_text_01->setEnabled(false);
    ui->txt_pn00_source_text_02->setEnabled(false);

    Languages = ReadLanguageFile(lang_path, dialogs_);
    const QString userCode = UserLanguageCode();

    ui->cbo_pn00_source_lang->clear();
    // Stays -1, which leaves the box without a selection, when the user's language is not in the
    // file. If a code occurs twice, the later record wins.
    int preselect = -1;
    for (int i = 0; i < Languages.size(); ++i) {
        const TLangList& record = Languages.at(i);
        ui->cbo_pn00_source_lang->addItem(
            record.NativeName, QVariant::fromValue(TLang(i, record.IsoCode, record.EnglishName)));
        if (record.IsoCode == userCode)
            preselect = i;
        // Inserting at the row count appends, so the rows keep the order of the language file.
        const int row = ui->sg_pn00_trans->rowCount();
        ui->sg_pn00_trans->insertRow(row);
        SetTransRow(ui->sg_pn00_trans, row, true, record.IsoCode, record.EnglishName, QString());
    }
    ui->cbo_pn00_source_lang->setCurrentIndex(preselect);
    // Needed although a page change also updates the count: setCurrentIndex(0) sends no signal
    // when that page is already current, and the rows were added after it.
    showLanguageCount(ui->sg_pn00_trans);

    ReadSettingsAtStartup();
    translator_ = std::make_unique<GoogleService>(service_);
}

// True lets the window close. At most one question is asked: unsaved changes to the language list
// come first, and their answer decides alone, even when translations exist.
bool Tfrm_wordloom::FormCloseQuery()
{
    commitOpenEditors();
    if (lang_list_changed) {
        return dialogs_.message(Dialogs::Kind::Question, kMessageTitle,
            QStringLiteral("Data has been changed but not yet saved. Do you want to quit the "
                           "program anyway?"));
    }
    int translations = 0;
    for (int row = 0; row < ui->sg_pn00_trans->rowCount(); ++row) {
        // A cell holding nothing but spaces or control characters does not count as a translation.
        if (!TrimControl(CellText(ui->sg_pn00_trans, row, kColTranslation)).isEmpty())
            ++translations;
    }
    if (translations > 0) {
        const bool keepOpen = dialogs_.message(Dialogs::Kind::Question, kMessageTitle,
            QStringLiteral("Do you want to continue using the existing translations?"));
        // This question is the reverse of the one above: agreeing here keeps the window open,
        // agreeing there closes it.
        return !keepOpen;
    }
    return true;
}

void Tfrm_wordloom::FormClose()
{
    // The items own their TLang values; clearing the box releases them.
    ui->cbo_pn00_source_lang->clear();
}

void Tfrm_wordloom::closeEvent(QCloseEvent* event)
{
    // A run under way is cancelled first; the close query follows once it has ended.
    if (run_guard_) {
        run_guard_->requestClose(RunInputGuard::PendingClose::Window);
        event->ignore();
        return;
    }
    // The close command and Alt+F4 both call close() and so arrive here, which means that Alt+F4
    // can bring a second question after its own.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    // Waits until the query has agreed, because a window that stays open still needs the entries
    // of its language box.
    FormClose();
    event->accept();
}

bool Tfrm_wordloom::FormKeyDown(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        if (dialogs_.message(Dialogs::Kind::Question, kMessageTitle,
                QStringLiteral("Should the program be closed?")))
            close();
        // Reports the key as handled even when the user declines; otherwise it would travel on and
        // could still close the window.
        return true;
    }
    return false;
}

// Returning true discards the event, false passes it on to its receiver. The order matters: the
// run guard decides first, then resizing is handled, then keys.
bool Tfrm_wordloom::eventFilter(QObject* watched, QEvent* event)
{
    if (run_guard_ && run_guard_->swallows(watched, event))
        return true;
    if (watched == ui->centralwidget && event->type() == QEvent::Resize) {
        growWithWindow();
        return false;
    }
    // Key presses also pass through objects that are not widgets, such as the native window
    // object, and the cast below is valid for widgets alone.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);

    auto* widget = static_cast<QWidget*>(watched);
    // Dialogs are windows of their own, so their keys go through untouched.
    if (widget->window() != this)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);

    // Key preview: the window sees a key once, at its first receiver, before that control.
    QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
    // A key that a control ignores climbs to its parents and passes this filter again at each one;
    // without the comparison FormKeyDown() would see it several times.
    if (widget == first && FormKeyDown(key))
        return true;

    if (widget == ui->txt_pn00_source_text_00 || widget == ui->txt_pn00_source_text_01
        || widget == ui->txt_pn00_source_text_02) {
        txt_pn00_source_text_00KeyPress(key);
        return false;
    }
    // While a cell is edited, the receiver is the editor inside the grid, not the grid itself,
    // hence the ancestor test.
    if (widget == ui->sg_pn01_language || ui->sg_pn01_language->isAncestorOf(widget))
        return sg_pn01_languageKeyPress(key, widget);
    return false;
}

void Tfrm_wordloom::commitOpenEditors()
{
    CommitOpenEditor(ui->sg_pn00_trans);
    CommitOpenEditor(ui->sg_pn01_language);
}

void Tfrm_wordloom::cmd_tb_main_click()
{
    commitOpenEditors();
    // Relies on being called through an action's signal, as sender() is null otherwise. An action
    // without a Tag property reads as 0 and closes the window.
    switch (sender()->property("Tag").toInt()) {
    case 0:
        close();
        break;
    case 10:
        showHelp();
        break;
    case 11: {
        TfrmInfo info(this);
        info.exec();
        break;
    }
    default:
        break;
    }
}

void Tfrm_wordloom::showHelp()
{
    // Checked first so that a missing file and a missing PDF viewer get different messages.
    if (!IsReadableFile(help_path)) {
        dialogs_.message(Dialogs::Kind::Notice, kMessageTitle,
            QStringLiteral("There is no help file available."));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(help_path)))
        dialogs_.message(Dialogs::Kind::Warning, kMessageTitle,
            QStringLiteral("The help file could not be opened. Please install a program that "
                           "shows PDF files, or open %1 yourself.")
                .arg(QDir::toNativeSeparators(help_path)));
}

// Other pages have no language grid, so the panel keeps the count it showed last.
void Tfrm_wordloom::pg_wordloomChange(int index)
{
    if (index == 0)
        showLanguageCount(ui->sg_pn00_trans);
    else if (index == 1)
        showLanguageCount(ui->sg_pn01_language);
}

void Tfrm_wordloom::showLanguageCount(const QTableWidget* grid)
{
    panels_[0]->setText(kLanguagesPrefix + QString::number(grid->rowCount()));
}

// Panel 3 keeps a message until the timer's running interval ends; a running timer is not
// restarted, so a second message vanishes with the first interval.
void Tfrm_wordloom::showStatusMessage(const QString& text)
{
    panels_[3]->setText(text);
    // With messages at 0 and 3 seconds, both share the first interval: the second replaces the
    // first at once and is cleared at 4 seconds, after one second.
    if (!Timer_wordloom->isActive())
        Timer_wordloom->start();
}

void Tfrm_wordloom::Timer_wordloomTimer()
{
    panels_[3]->clear();
    Timer_wordloom->stop();
}

void Tfrm_wordloom::ui_wordloomOtherInstance()
{
    // show() alone would leave a minimised window minimised. Further down, raise() changes just
    // the stacking order, so activateWindow() is needed to ask for the keyboard focus.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

#!/bin/sh
# Fails when a file includes a header of a layer above its own. Layers point one way:
# app -> pages -> domain -> core.
#   core/                  core/ only; no widgets
#   gui/                   core/, gui/; widget helpers shared by the pages
#   domain files           core/, their own folder's domain; translation/ and qet/ also the
#                          domain of languages/ (and qet/ that of translation/); no widgets, no ui_*.h
#   page files             core/, gui/, gui/window_services.h or app/window_services.h, their
#                          folder, and the domain files a domain file of their folder may include
#   app/                   anything
# Page files are *_page.*, *_delegate.*, trans_grid.* and run_guard.* in languages/,
# translation/ and qet/; every other file there is a domain file.
set -eu
cd "$(dirname "$0")/.."

# Headers of QtWidgets (Qt 6), by class name; QAction, QShortcut and QActionGroup are QtGui.
WIDGETS='QtWidgets|QWidget|QApplication|QMainWindow|QDialog|QDialogButtonBox|QAbstract(Button|ItemDelegate|ItemView|ScrollArea|Slider|SpinBox)|QStyledItemDelegate|QItemDelegate|QItemEditorFactory|QLabel|QLineEdit|QTextEdit|QPlainTextEdit|QPushButton|QToolButton|QCheckBox|QRadioButton|QButtonGroup|QComboBox|QSpinBox|QDoubleSpinBox|QDateTimeEdit|QDateEdit|QTimeEdit|QTableWidget|QTableView|QTreeWidget|QTreeView|QListWidget|QListView|QColumnView|QHeaderView|QTabWidget|QTabBar|QToolBar|QToolBox|QStatusBar|QMenuBar|QMenu|QMessageBox|QFileDialog|QInputDialog|QColorDialog|QFontDialog|QProgressDialog|QErrorMessage|QWizard|QWizardPage|QGroupBox|QFrame|QScrollArea|QScrollBar|QSplitter|QStackedWidget|QDockWidget|QMdiArea|QMdiSubWindow|QWidgetAction|QProgressBar|QSlider|QDial|QLCDNumber|QCompleter|QSystemTrayIcon|QSizeGrip|QRubberBand|QFocusFrame|QKeySequenceEdit|QCalendarWidget|QCommandLinkButton|QSplashScreen|QToolTip|QWhatsThis|QFormLayout|QGridLayout|QBoxLayout|QHBoxLayout|QVBoxLayout|QStackedLayout|QLayout|QLayoutItem|QSpacerItem|QSizePolicy|QStyle|QStyleOption|QStyleFactory|QStylePainter|QCommonStyle|QProxyStyle|QGraphics[A-Za-z]*|QGesture|QScroller|QUndoView|QFileSystemModel|QDataWidgetMapper'

git ls-files -- 'core/*' 'gui/*' 'languages/*' 'translation/*' 'qet/*' 'app/*' \
    | grep -E '\.(h|cpp)$' \
    | while IFS= read -r file; do
        grep -n '^[[:space:]]*#[[:space:]]*include' "$file" | sed "s|^|$file:|"
    done \
    | awk -v widgets="^<(${WIDGETS})(/[^>]*)?(\\\\.h)?>$" '
function folderOf(path) { return substr(path, 1, index(path, "/") - 1) }
function isPage(path,    name) {
    name = path; sub(/^.*\//, "", name)
    return name ~ /_page\./ || name ~ /_delegate\./ || name ~ /^trans_grid\./ || name ~ /^run_guard\./
}
# The domains a domain file of `folder` may include.
function domainMay(folder, target) {
    if (target == folder) return 1
    if (folder == "translation" && target == "languages") return 1
    if (folder == "qet" && (target == "languages" || target == "translation")) return 1
    return 0
}
function report(reason) {
    printf "%s:%s: %s (%s)\n", file, line, header, reason
    bad = 1
}
{
    # file:line:#include ...
    file = $0; sub(/:.*/, "", file)
    rest = substr($0, length(file) + 2)
    line = rest; sub(/:.*/, "", line)
    header = substr(rest, length(line) + 2)
    sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*/, "", header)
    sub(/[[:space:]]*(\/\/.*)?$/, "", header)

    folder = folderOf(file)
    if (folder == "app") next
    kind = folder == "core" ? "core" : folder == "gui" ? "gui" : isPage(file) ? "page" : "domain"

    if (header ~ /^</) {
        if ((kind == "core" || kind == "domain") && header ~ widgets) report(kind " file includes a widget header")
        next
    }
    target = header; gsub(/"/, "", target)
    if (target ~ /^ui_/) {
        if (kind != "page") report(kind " file includes a form")
        next
    }
    if (target ~ /\.moc$/ || target !~ /\//) next
    to = folderOf(target)
    if (to == "core") next
    if (kind == "core") { report("core includes only core/"); next }
    if (kind == "gui") { if (to != "gui") report("gui/ includes only core/ and gui/"); next }
    if (folder == "languages" && to == "translation") { report("languages/ never includes translation/"); next }
    if (kind == "domain") {
        if (!domainMay(folder, to) || isPage(target)) report("a domain file includes only core/ and domain files")
        next
    }
    # A page file.
    if (to == "gui" || to == folder) next
    if (target == "app/window_services.h") next
    if (domainMay(folder, to) && !isPage(target)) next
    report("a page includes only core/, gui/, its folder and the window services")
}
END { exit bad }
' || { echo "layer check failed: the includes above point up or across the layers" >&2; exit 1; }
echo "layer check passed"

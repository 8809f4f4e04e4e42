// Takes the guide's pictures from the real window, filled with a small example.
// Usage: wordloom_shots <output folder>
#include "core/safe_write.h"
#include "docs/silent_dialogs.h"
#include "ui/collection/collection_page.h"
#include "ui/languages/language_page.h"
#include "ui/setup/setup_page.h"
#include "ui/shell/main_window.h"
#include "ui/translation/trans_grid.h"
#include "ui/translation/translation_page.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// One language of the example. The strings are UTF-8: writeProgramFolder() joins the first three
// into a line such as "cs;Czech;čeština", and fillTranslationPage() uses the code to find the grid
// row for the translation.
struct Example {
    const char* code;
    const char* english;
    const char* native;
    const char* translation; // of "Connectors", with " D-Sub" appended from the second field
};

const Example kExample[] = {
    { "cs", "Czech", "čeština", "Konektory D-Sub" },
    { "da", "Danish", "dansk", "Stik D-Sub" },
    { "de", "German", "Deutsch", "Steckverbinder D-Sub" },
    { "el", "Greek", "Ελληνικά", "Σύνδεσμοι D-Sub" },
    { "en", "English", "English", "Connectors D-Sub" },
    { "es", "Spanish", "español", "Conectores D-Sub" },
    { "fr", "French", "français", "Connecteurs D-Sub" },
    { "it", "Italian", "italiano", "Connettori D-Sub" },
    { "nl", "Dutch", "Nederlands", "Connectoren D-Sub" },
    { "pl", "Polish", "polski", "Złącza D-Sub" },
};

// Goes into the example's settings and is compared with the Setup page in main(), which shows that
// start-up read the settings. It is only a path to display; the folder is not made here.
const QString kElements = QStringLiteral("/home/anna/.local/share/qet/elements");

bool writeFile(const QString& path, const QByteArray& bytes)
{
    return WriteWholeFile(path, bytes).ok();
}

// A small collection for the Collection page: three folders, two of them short of languages.
bool writeCollection(const QString& root)
{
    // The folder has to exist before its qet_directory file can be written, so mkpath() comes
    // first. `names` must be finished XML lines with their own line ends, since nothing is escaped
    // here.
    const auto folder = [&](const QString& path, const QByteArray& names) {
        return QDir().mkpath(root + path)
            && writeFile(root + path + QStringLiteral("/qet_directory"),
                "<qet-directory>\n    <names>\n" + names + "    </names>\n</qet-directory>\n");
    };
    return folder(QStringLiteral("/10_electric"),
               "        <name lang=\"de\">Elektrik</name>\n"
               "        <name lang=\"en\">Electric</name>\n"
               "        <name lang=\"fr\">Électrique</name>\n")
        && folder(QStringLiteral("/10_electric/20_connectors"),
            "        <name lang=\"en\">Connectors</name>\n"
            "        <name lang=\"fr\">Connecteurs</name>\n")
        && folder(QStringLiteral("/10_electric/30_terminals"),
            "        <name lang=\"en\">Terminals</name>\n");
}

// The example program folder. The service points at a closed local port: nothing here may
// reach the internet, even if a translation were started by mistake.
bool writeProgramFolder(const QString& dir)
{
    QByteArray lang;
    // The field order is the one SplitLanguageLine() reads: code, English name, native name.
    for (const Example& e : kExample)
        lang += QByteArray(e.code) + ';' + e.english + ';' + e.native + '\n';
    // Two different paths go into the settings: `elements` gets the fixed text of kElements, while
    // the collection's `folder` is a real one inside `dir`, filled by writeCollection().
    const QString collection = dir + QStringLiteral("/elements");
    const QByteArray ini = "[qet_cad]\nelements=" + kElements.toUtf8()
        + "\n\n[service]\nhost=127.0.0.1:9\nprobe=http://127.0.0.1:9/\n"
          "\n[memory]\nfile=memory.sqlite\n"
          "\n[collection]\nfolder="
        + collection.toUtf8() + "\nlanguages=de,en,fr\n";
    return writeFile(dir + QStringLiteral("/wordloom.lang"), lang)
        && writeFile(dir + QStringLiteral("/wordloom.ini"), ini) && writeCollection(collection);
}

// False when the page does not react as a person would see it.
bool fillTranslationPage(TranslationPage& page)
{
    auto* source = page.findChild<QComboBox*>(QStringLiteral("cbo_pn00_source_lang"));
    // Picked by its text, so the example does not depend on the order of the box.
    source->setCurrentIndex(source->findText(QStringLiteral("English")));
    page.findChild<QLineEdit*>(QStringLiteral("txt_pn00_source_text_00"))
        ->setText(QStringLiteral("Connectors"));
    // Ticking "U" of the second field enables it.
    page.findChild<QAbstractButton*>(QStringLiteral("cb_useit_01"))->click();
    auto* second = page.findChild<QLineEdit*>(QStringLiteral("txt_pn00_source_text_01"));
    second->setText(QStringLiteral(" D-Sub"));

    auto* grid = page.findChild<QTableWidget*>(QStringLiteral("sg_pn00_trans"));
    // Rows are matched by the code in their language column, so the grid may be sorted in another
    // way than kExample. A row whose code is not in the table keeps its translation cell as it is.
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (const Example& e : kExample) {
            if (CellText(grid, row, kColLang) == QLatin1String(e.code))
                SetCellText(grid, row, kColTranslation, QString::fromUtf8(e.translation));
        }
    }
    // setText() also works on a disabled field, so the text alone would not show whether the click
    // took effect.
    return second->isEnabled();
}

// Pending events are handled first, so that layout and repaint requests from the last step are
// done before the grab. The picture holds the widget without the desktop's window decoration, and
// the file suffix selects the image format.
bool save(QWidget& window, const QString& path)
{
    QCoreApplication::processEvents();
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "wordloom_shots: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

// Exit code 2 means wrong usage; 1 means that the folders could not be prepared, a page is
// missing, a picture was not written or a problem was noted; 0 means that the pictures are
// complete.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Checked after QApplication is made, because it takes the options it knows, such as
    // -platform, out of argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: wordloom_shots <output folder>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Deleted with its contents at the end of main(). It is declared before the window, so it is
    // destroyed after it and the window never outlives its program folder.
    QTemporaryDir programDir;
    if (!QDir().mkpath(out) || !programDir.isValid() || !writeProgramFolder(programDir.path())) {
        std::fprintf(stderr, "wordloom_shots: cannot prepare the folders\n");
        return 1;
    }

    // The window is given a reference to this object, so it too must be declared first.
    SilentDialogs dialogs;
    MainWindow window(programDir.path(), dialogs);
    window.show();
    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("pg_wordloom"));
    auto* translation = window.findChild<TranslationPage*>();
    auto* languages = window.findChild<LanguagePage*>();
    auto* setup = window.findChild<SetupPage*>();
    if (!pages || !translation || !languages || !setup) {
        std::fprintf(stderr, "wordloom_shots: the window lacks a page\n");
        return 1;
    }

    pages->setCurrentWidget(translation);
    // A problem is noted and the run goes on, so one run can report several of them; the exit code
    // takes them into account at the end.
    if (!fillTranslationPage(*translation))
        dialogs.problems.append(QStringLiteral("the second source field stayed disabled"));
    bool ok = save(window, out + QStringLiteral("/translation.png"));

    // The page loads the list when it is first shown.
    pages->setCurrentWidget(languages);
    // No events are processed between the switch and this count, so the list has to be loaded
    // within the switch itself.
    if (languages->languageCount() == 0)
        dialogs.problems.append(QStringLiteral("the Language page showed no list"));
    // save() stands to the left of && so that this picture is taken even when an earlier one
    // failed.
    ok = save(window, out + QStringLiteral("/language.png")) && ok;

    pages->setCurrentWidget(setup);
    // Start-up has read the folder from the example's settings file.
    if (setup->elementsFolder() != kElements)
        dialogs.problems.append(QStringLiteral("the elements folder was not read"));
    ok = save(window, out + QStringLiteral("/setup.png")) && ok;

    // The Collection page after a scan of the example collection.
    auto* collection = window.findChild<CollectionPage*>();
    auto* scan = window.findChild<QPushButton*>(QStringLiteral("btn_coll_scan"));
    if (!collection || !scan) {
        dialogs.problems.append(
            QStringLiteral("the Collection page or its Scan button is missing"));
    } else {
        pages->setCurrentWidget(collection);
        scan->click();
        QElapsedTimer clock;
        clock.start();
        // Waits until the button is enabled again and at least 500 ms have passed. A scan of 200
        // ms is followed by 300 ms more, one of 800 ms ends the wait when the button returns. The
        // minimum also keeps a button that is still enabled right after the click from ending the
        // loop at once.
        while (!scan->isEnabled() || clock.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ok = save(window, out + QStringLiteral("/collection.png")) && ok;
    }

    // These messages are only printed; the problems below also turn the exit code to 1.
    for (const QString& text : std::as_const(dialogs.others))
        std::fprintf(stderr, "wordloom_shots: message: %s\n", qPrintable(text));
    for (const QString& text : std::as_const(dialogs.problems))
        std::fprintf(stderr, "wordloom_shots: unexpected: %s\n", qPrintable(text));
    // The window is destroyed without closing, so the close query asks nothing.
    return ok && dialogs.problems.isEmpty() ? 0 : 1;
}

#include "support/file_bytes.h"
#include "support/window_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

QByteArray Directory(const QList<QPair<QString, QString>>& names)
{
    QByteArray bytes = "<qet-directory>\n    <names>\n";
    for (const auto& [lang, text] : names)
        bytes += "        <name lang=\"" + lang.toUtf8() + "\">" + text.toUtf8() + "</name>\n";
    return bytes + "    </names>\n</qet-directory>\n";
}

// The Collection page on four folders that share "Contactor" and disagree on its German name.
struct TermsWindow {
    WindowFixture fixture;
    QString tree;

    explicit TermsWindow(const QByteArray& moreSettings = {})
    {
        tree = fixture.path("tree");
        WriteBytes(tree + "/a/qet_directory",
            Directory({ { "en", "Contactor" }, { "de", "Schütz" }, { "fr", "Contacteur" } }));
        WriteBytes(
            tree + "/b/qet_directory", Directory({ { "en", "Contactor" }, { "de", "Schütz" } }));
        WriteBytes(
            tree + "/c/qet_directory", Directory({ { "en", "Contactor" }, { "de", "Schütz" } }));
        WriteBytes(tree + "/d/qet_directory",
            Directory({ { "en", "Contactor" }, { "de", "Leistungsschütz" } }));
        fixture.writeLanguages({ "en;English;English", "de;German;Deutsch", "fr;French;Français" });
        fixture.writeFile("wordloom.ini",
            "[qet_cad]\nelements=" + tree.toUtf8() + "\n[memory]\nfile="
                + fixture.path("memory.sqlite").toUtf8() + "\n" + moreSettings);
        fixture.open();
        fixture.child<QTabWidget>("pg_wordloom")->setCurrentIndex(3);
    }

    void makeList()
    {
        QPushButton* button = fixture.child<QPushButton>("btn_coll_terms");
        QVERIFY(button);
        QCOMPARE(button->text(), QString("Make a terms list…"));
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

} // namespace

class TestTermsWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesTheChosenFile_data();
    void writesTheChosenFile();
    void cancelAndExistingFile();
};

void TestTermsWindow::writesTheChosenFile_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("told");

    QTest::newRow("csv")
        << QByteArray() << "terms.csv"
        << QByteArray("en,de,fr\nContactor,Schütz,Contacteur\n"
                      "# de: Schütz 3, Leistungsschütz 1\n")
        << "information: Wrote 1 term to @.\nFiles name 1 term differently: the "
           "other forms are noted beside the most frequent one, for you to decide.";
    QTest::newRow("tbx by the name's suffix")
        << QByteArray() << "terms.TBX"
        << QByteArray("<note>Schütz 3, Leistungsschütz 1</note>\n          <tig>\n"
                      "            <term>Schütz</term>")
        << "information: Wrote 1 term to @.\nFiles name 1 term differently: the other forms are "
           "noted beside the most frequent one, for you to decide.";
    QTest::newRow("from the page's source language")
        << QByteArray("[collection]\nsource=de\n") << "list"
        << QByteArray("de,en,fr\nSchütz,Contactor,Contacteur\n")
        << "information: Wrote 1 term to @.";
}

void TestTermsWindow::writesTheChosenFile()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, written);
    QFETCH(QString, told);
    TermsWindow w(settings);
    const QString path = w.fixture.path(fileName);
    w.fixture.dialogs().expect("save", path);
    w.fixture.dialogs().expect("information");
    w.makeList();
    QCOMPARE(w.fixture.dialogs().transcript(),
        (QStringList { "save: Make a terms list",
            QString(told).replace("@", QDir::toNativeSeparators(path)) }));
    const QByteArray bytes = ReadBytes(path);
    if (fileName.endsWith(".TBX"))
        QVERIFY2(bytes.startsWith("<?xml") && bytes.contains(written), bytes.constData());
    else
        QCOMPARE(bytes, written);
    // A terms list reads the collection; it never writes it.
    QCOMPARE(ReadBytes(w.tree + "/d/qet_directory"),
        Directory({ { "en", "Contactor" }, { "de", "Leistungsschütz" } }));
}

void TestTermsWindow::cancelAndExistingFile()
{
    TermsWindow w;
    const QString path = w.fixture.path("terms.csv");
    w.fixture.dialogs().expect("save", QVariant());
    w.makeList();
    QCOMPARE(w.fixture.dialogs().transcript(), QStringList { "save: Make a terms list" });
    QVERIFY(!QFileInfo::exists(path));

    WriteBytes(path, "mine\n");
    w.fixture.dialogs().clear();
    w.fixture.dialogs().expect("save", path);
    w.fixture.dialogs().expect("question", false);
    w.makeList();
    QCOMPARE(w.fixture.dialogs().transcript(),
        (QStringList { "save: Make a terms list",
            "question: The file already exists. Should the file be overwritten?" }));
    QCOMPARE(ReadBytes(path), QByteArray("mine\n"));

    w.fixture.dialogs().clear();
    w.fixture.dialogs().expect("save", path);
    w.fixture.dialogs().expect("question", true);
    w.fixture.dialogs().expect("information");
    w.makeList();
    QVERIFY(ReadBytes(path).startsWith("en,de,fr\nContactor,Schütz,"));
}

QTEST_MAIN(TestTermsWindow)
#include "tst_terms_window.moc"

/*
 * Opens the real main window through a WindowFixture and checks its geometry: how the pages follow
 * the width, which sizes are held to limits, and how position and size pass through the [window]
 * section of wordloom.ini. One test lets the window write that section by closing it and then
 * opens it again; the data-driven one gives a fresh window hand-written sections. Each test builds
 * its own fixture, and the settings file has to be written before open() for the window to start
 * from it.
 */
#include "support/window_fixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

// The window may be made wider than it opens, and it opens again where it was closed.
class TestWindowPlace : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void widerWindowWidensThePages();
    void placeIsKeptAcrossRuns();
    void storedPlace_data();
    void storedPlace();
};

namespace {
// Where the top left corner of a centred window lies, with whole-number halves: 700x600 goes 350
// left and 300 up from the centre of the area that panels and docks leave free.
QPoint Centred(const QSize& size)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return area.center() - QPoint(size.width() / 2, size.height() / 2);
}
} // namespace

void TestWindowPlace::widerWindowWidensThePages()
{
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    MainWindow* w = f.open();
    auto* pages = f.child<QTabWidget>(QStringLiteral("pg_wordloom"));
    auto* bar = f.child<QWidget>(QStringLiteral("sb_wordloom"));
    const int pagesBefore = pages->width();
    w->resize(1000, 600);
    // Waits, because the window system may deliver the new size only after resize() has returned.
    QTRY_COMPARE(w->width(), 1000);
    // The window opens 700 wide, so 1000 is 300 more, and the pages have to take up all of it.
    QTRY_COMPARE(pages->width(), pagesBefore + 300);
    QCOMPARE(bar->width(), 1000);
    // Never narrower than it opens, nor taller than 1000.
    w->resize(500, 1200);
    QTRY_COMPARE(w->size(), QSize(700, 1000));
}

void TestWindowPlace::placeIsKeptAcrossRuns()
{
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    // Another section is put in first, so that closing has something it must preserve.
    f.writeFile(QStringLiteral("wordloom.ini"), "[qet_cad]\nelements=/somewhere\n");
    MainWindow* w = f.open();
    w->resize(760, 640);
    w->move(12, 34);
    // The position is stored on closing, so the move must have arrived before close().
    QTRY_COMPARE(w->pos(), QPoint(12, 34));
    QVERIFY(w->close());
    // Its own section, after what the file held, which stays as it was.
    QCOMPARE(f.readFile(QStringLiteral("wordloom.ini")),
        QByteArray("[qet_cad]\nelements=/somewhere\n\n[window]\nposition=12,34\nsize=760x640\n"));
    f.close();

    w = f.open();
    QCOMPARE(w->size(), QSize(760, 640));
    QCOMPARE(w->pos(), QPoint(12, 34));
    // Closed where it opened: the file is not written again.
    const QDateTime written = QFileInfo(f.path(QStringLiteral("wordloom.ini"))).lastModified();
    // With only read permission left, this close has to succeed without writing to the file.
    QFile::setPermissions(f.path(QStringLiteral("wordloom.ini")), QFile::ReadOwner);
    QVERIFY(w->close());
    QCOMPARE(QFileInfo(f.path(QStringLiteral("wordloom.ini"))).lastModified(), written);
}

void TestWindowPlace::storedPlace_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("centred"); // else at 12,34

    QTest::newRow("stored") << QByteArray("position=12,34\nsize=760x640\n") << QSize(760, 640)
                            << false;
    QTest::newRow("spaces around the numbers")
        << QByteArray("position = 12 , 34\nsize = 760 x 640\n") << QSize(760, 640) << false;
    // 300 is raised to 700 and 5000 cut to 1000, while the position beside them still counts.
    QTest::newRow("too small and too tall: the limits")
        << QByteArray("position=12,34\nsize=300x5000\n") << QSize(700, 1000) << false;
    QTest::newRow("unreadable size: the start size")
        << QByteArray("position=12,34\nsize=large\n") << QSize(700, 600) << false;
    QTest::newRow("unreadable position: centred")
        << QByteArray("position=left\nsize=760x640\n") << QSize(760, 640) << true;
    QTest::newRow("position on no screen: centred")
        << QByteArray("position=-5000,-5000\nsize=760x640\n") << QSize(760, 640) << true;
    QTest::newRow("far right: centred")
        << QByteArray("position=90000,10\nsize=760x640\n") << QSize(760, 640) << true;
    // 99999999999 does not fit a 32-bit int, and one such number spoils its whole pair, so neither
    // the 1 for y nor the 1 for the height is used.
    QTest::newRow("absurd numbers: the start")
        << QByteArray("position=99999999999,1\nsize=99999999999x1\n") << QSize(700, 600) << true;
    QTest::newRow("nothing stored: the start") << QByteArray() << QSize(700, 600) << true;
}

void TestWindowPlace::storedPlace()
{
    QFETCH(QByteArray, section);
    QFETCH(QSize, size);
    QFETCH(bool, centred);
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    f.writeFile(QStringLiteral("wordloom.ini"), "[window]\n" + section);
    MainWindow* w = f.open();
    QCOMPARE(w->size(), size);
    QCOMPARE(w->pos(), centred ? Centred(size) : QPoint(12, 34));
    // Values that cannot be used are passed over silently, without a message to the user.
    QCOMPARE(f.dialogs().calls().size(), 0);
}

QTEST_MAIN(TestWindowPlace)
#include "tst_window_place.moc"

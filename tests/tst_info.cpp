/*
 * Checks the information window in two ways: built directly on a bare owner to compare its
 * geometry, texts and link line, and opened through the cmd_main_info command of a whole main
 * window to see how it closes. For the second way a WhileShown is created first and the command is
 * triggered after it. Its timer finds the dialog, runs the test's action on it and notes that it
 * did so. The test compares what it recorded once the command has returned.
 */
#include "support/window_fixture.h"
#include "ui/shell/info_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

const QString kText00
    = QStringLiteral("QElectroTech is a free software to create electric diagrams.");
const QString kText01 = QStringLiteral("The program wordloom is intended for translating \n"
                                       "technical terms for the CAD program QElectroTech. \n"
                                       "It is free software. \n"
                                       "\n"
                                       "The program is provided \"as is\", \n"
                                       "WITHOUT ANY WARRANTY  OF ANY KIND.");

// Runs `act` on the info window once the Info command shows it modally. The command blocks
// until the window closes, so the test acts from a timer inside that modal loop.
class WhileShown {
public:
    // Construct this before triggering the command and keep it alive until the command returns,
    // since both timers are members and stop with it. `act` has to close the window, or the
    // command stays blocked until the failsafe fires.
    explicit WhileShown(std::function<void(InfoDialog*)> act)
    {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this, act] {
            auto* info = qobject_cast<InfoDialog*>(QApplication::activeModalWidget());
            // Until the dialog is up, or while another modal widget is active, the cast gives null
            // and the next tick, 10 ms later, tries again.
            if (!info || !info->isVisible())
                return;
            // Stopped before `act` runs, so that events handled inside `act` cannot start it a
            // second time.
            poll_.stop();
            seen_ = info;
            acted_ = true;
            act(info);
        });
        poll_.start();
        // Should the window not close, the test fails instead of hanging.
        QObject::connect(&failsafe_, &QTimer::timeout, [] {
            // Takes whatever modal widget is active, including one of another type, which the poll
            // above passes over.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        failsafe_.setSingleShot(true);
        failsafe_.start(5000);
    }
    // Null before the dialog is found as well as after it is deleted, so a null result means
    // "freed" only when shown() is true.
    QPointer<InfoDialog> seen() const { return seen_; }
    bool shown() const { return acted_; }

private:
    QTimer poll_;
    QTimer failsafe_;
    QPointer<InfoDialog> seen_;
    bool acted_ = false;
};

} // namespace

class TestInfo : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layout();
    void closes_data();
    void closes();
    void freshWindowEachTime();
    void versionLicenceAndAddress_data();
    void versionLicenceAndAddress();
};

void TestInfo::layout()
{
    QWidget owner;
    // The dialog is not shown in this test, so its size and position must already be set by the
    // constructor.
    InfoDialog info(&owner);
    QCOMPARE(info.objectName(), QStringLiteral("frmInfo"));
    QCOMPARE(info.windowTitle(), QStringLiteral("Information about wordloom"));
    QVERIFY(info.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(info.windowFlags() & Qt::WindowStaysOnTopHint);
    // The 390 pixels of the texts, and the version line under them.
    QCOMPARE(info.size(), QSize(533, 418));
    QCOMPARE(
        info.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());

    auto* image = info.findChild<QLabel*>(QStringLiteral("Image1"));
    QCOMPARE(image->geometry(), QRect(0, 0, 533, 176));
    QVERIFY(image->hasScaledContents());
    const QPixmap banner = image->pixmap();
    // The pixmap keeps its own size; the label scales it to 533 by 176 when drawing.
    QCOMPARE(banner.size(), QSize(672, 194));
    QVERIFY(banner.hasAlphaChannel());

    struct Label {
        const char* name;
        QRect geometry;
        QString text;
    };
    // The parts stack without gaps: the picture ends at 176, the first label at 176 + 56 = 232,
    // the second at 232 + 158 = 390. That leaves 28 of the 418 pixels for the version line.
    for (const Label& want : { Label { "lbl_Info_00", QRect(0, 176, 528, 56), kText00 },
             Label { "lbl_Info_01", QRect(0, 232, 528, 158), kText01 } }) {
        auto* label = info.findChild<QLabel*>(QLatin1String(want.name));
        QVERIFY(label);
        QCOMPARE(label->geometry(), want.geometry);
        QCOMPARE(label->text(), want.text);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(label->font().pixelSize(), 15);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
    }
}

void TestInfo::closes_data()
{
    QTest::addColumn<QString>("control"); // empty: the Escape key

    QTest::newRow("picture") << "Image1";
    QTest::newRow("first label") << "lbl_Info_00";
    QTest::newRow("second label") << "lbl_Info_01";
    QTest::newRow("version line") << "lbl_Info_02";
    QTest::newRow("Escape") << "";
}

void TestInfo::closes()
{
    QFETCH(QString, control);
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    f.open();

    // Results are stored here and verified later, because a failing QVERIFY inside the lambda
    // would leave only the lambda, with the window still open.
    bool stripIgnored = false;
    bool ownerBlocked = false;
    WhileShown shown([&](InfoDialog* info) {
        ownerBlocked = QApplication::activeModalWidget() == info
            && info->parentWidget() == f.window() && info->isModal();
        // The strip beside the labels belongs to no control.
        QTest::mouseClick(info, Qt::LeftButton, {}, QPoint(530, 300));
        // The labels are 528 wide and the window 533, so x = 530 misses them. This has to be read
        // before the closing click or key below.
        stripIgnored = info->isVisible();
        if (control.isEmpty())
            QTest::keyClick(info, Qt::Key_Escape);
        else
            QTest::mouseClick(info->findChild<QWidget*>(control), Qt::LeftButton);
    });
    f.trigger(QStringLiteral("cmd_main_info"));

    // Comes first, as the null pointer checked next would prove nothing had the window not
    // appeared.
    QVERIFY(shown.shown());
    QVERIFY(shown.seen().isNull()); // freed as soon as it closed
    QVERIFY(ownerBlocked);
    QVERIFY(stripIgnored);
    QVERIFY(f.window()->findChildren<InfoDialog*>().isEmpty());
    QVERIFY(f.dialogs().calls().isEmpty());
}

void TestInfo::freshWindowEachTime()
{
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    f.open();

    QPointer<InfoDialog> first;
    {
        // The enclosing block destroys this object before the second showing; its failsafe timer
        // could otherwise close that window.
        WhileShown shown([&](InfoDialog* info) {
            first = info;
            // Spoil the first showing; the second must not see it.
            info->findChild<QLabel*>(QStringLiteral("lbl_Info_00"))->setText(QStringLiteral("x"));
            QTest::mouseClick(
                info->findChild<QWidget*>(QStringLiteral("lbl_Info_00")), Qt::LeftButton);
        });
        f.trigger(QStringLiteral("cmd_main_info"));
        QVERIFY(shown.shown());
    }
    QVERIFY(first.isNull());

    QString text;
    WhileShown again([&](InfoDialog* info) {
        // Copied while the window is open, since the label goes with it.
        text = info->findChild<QLabel*>(QStringLiteral("lbl_Info_00"))->text();
        QTest::mouseClick(info->findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton);
    });
    f.trigger(QStringLiteral("cmd_main_info"));
    QVERIFY(again.shown());
    QCOMPARE(text, kText00);
}

void TestInfo::versionLicenceAndAddress_data()
{
    QTest::addColumn<QString>("homepage");
    QTest::addColumn<QString>("link"); // the link label's text; empty: no link line
    QTest::newRow("no address") << QString() << QString();
    QTest::newRow("https") << "https://example.org/wordloom"
                           << "<a href=\"https://example.org/wordloom\">https://example.org/"
                              "wordloom</a>";
    // The ampersand becomes an entity in both places, but the angle brackets are percent-encoded
    // in the href and written as entities in the visible text.
    QTest::newRow("markup is escaped")
        << "https://example.org/?a=1&b=<2>"
        << "<a href=\"https://example.org/?a=1&amp;b=%3C2%3E\">https://example.org/"
           "?a=1&amp;b=&lt;2&gt;</a>";
    // Only a web address becomes a link.
    QTest::newRow("script") << "javascript:alert(1)" << QString();
}

void TestInfo::versionLicenceAndAddress()
{
    QFETCH(QString, homepage);
    QFETCH(QString, link);
    QWidget owner;
    InfoDialog info(&owner, homepage);
    // Child labels report isVisible() only once their window is shown.
    info.show();
    auto* version = info.findChild<QLabel*>(QStringLiteral("lbl_Info_02"));
    QCOMPARE(version->text(),
        QStringLiteral("Version %1 · Licence: GPL-2.0-or-later")
            .arg(QStringLiteral(WORDLOOM_VERSION)));
    QVERIFY(version->isVisible());
    QVERIFY(version->width() >= version->sizeHint().width());
    auto* address = info.findChild<QLabel*>(QStringLiteral("lbl_Info_03"));
    QCOMPARE(address->isVisible(), !link.isEmpty());
    // The link line adds 28 pixels: 418 + 28 = 446.
    QCOMPARE(info.height(), link.isEmpty() ? 418 : 446);
    if (link.isEmpty())
        return;
    QCOMPARE(address->text(), link);
    QVERIFY(address->openExternalLinks());
    // QRect::bottom() is the last row inside the rectangle, 445 here, so one is added to compare
    // it with the height of 446.
    QCOMPARE(address->geometry().bottom() + 1, info.height());
}

QTEST_MAIN(TestInfo)
#include "tst_info.moc"

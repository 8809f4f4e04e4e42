/*
 * Checks that text keeps a contrast of at least 4.5 with its background, for the colour function
 * ReadableOn on its own and then in the open window and the info dialog, under a light and a dark
 * palette. A test slot takes its rows from the slot of the same name ending in _data. The window
 * test asks the palettes first and then the painted pixels, since a palette can name a colour that
 * the widget does not paint. Style and palette belong to the whole application, so they are set
 * before any window is made.
 */
#include "support/window_fixture.h"
#include "ui/shell/info_dialog.h"
#include "ui/shell/widget_look.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

class TestDarkTheme : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readableOn_data();
    void readableOn();
    void windowStaysReadable_data();
    void windowStaysReadable();
};

namespace {

// The usual dark palette for the Fusion style.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    for (const auto role : { QPalette::Window, QPalette::Button, QPalette::AlternateBase })
        p.setColor(role, window);
    p.setColor(QPalette::Base, base);
    for (const auto role :
        { QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText })
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    // Has to follow the loop above: a role set without a group is set for all groups, Disabled
    // included, which would turn this grey back to white.
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    return p;
}

// The colour of the painted pixels inside `area` that stands out most from `background`.
QColor strongestPixel(const QImage& image, const QRect& area, const QColor& background)
{
    // Starts at the background itself, a ratio of 1, so an area with nothing painted gives the
    // background back and fails the caller's check for 4.5.
    QColor best = background;
    // QRect's bottom() and right() are the last row and column inside it, so both loops include
    // them.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (ContrastRatio(pixel, background) > ContrastRatio(best, background))
                best = pixel;
        }
    }
    return best;
}

} // namespace

void TestDarkTheme::readableOn_data()
{
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    QTest::newRow("blue on white stays") << QColor(Qt::blue) << QColor(Qt::white) << true;
    QTest::newRow("blue on dark grey") << QColor(Qt::blue) << QColor(42, 42, 42) << false;
    QTest::newRow("blue on black") << QColor(Qt::blue) << QColor(Qt::black) << false;
    QTest::newRow("yellow on white") << QColor(Qt::yellow) << QColor(Qt::white) << false;
    QTest::newRow("blue on mid grey") << QColor(Qt::blue) << QColor(128, 128, 128) << false;
}

void TestDarkTheme::readableOn()
{
    QFETCH(QColor, wanted);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor got = ReadableOn(wanted, background);
    QVERIFY2(ContrastRatio(got, background) >= 4.5, qPrintable(got.name()));
    // A colour that already reads well has to come back untouched, and one that does not has to
    // change.
    QCOMPARE(got == wanted, kept);
    // The hue survives: the strongest channel of the wanted colour is still the strongest.
    if (wanted == QColor(Qt::blue))
        QVERIFY2(got.blue() >= got.red() && got.blue() >= got.green(), qPrintable(got.name()));
    QCOMPARE(ContrastRatio(Qt::white, Qt::black), 21.0);
    QCOMPARE(ContrastRatio(wanted, wanted), 1.0);
}

void TestDarkTheme::windowStaysReadable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestDarkTheme::windowStaysReadable()
{
    QFETCH(bool, dark);
    // The style comes first, as the light row takes its standard palette from it. Both rows set a
    // palette, because the application keeps the last one it was given.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());

    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    f.open();
    auto* panel = f.child<QWidget>(QStringLiteral("pn_wordloom"));
    const QColor panelColour = panel->palette().color(QPalette::Window);
    if (!dark)
        QCOMPARE(panelColour, QColor(Qt::white));
    QVERIFY(ContrastRatio(panel->palette().color(QPalette::WindowText), panelColour) >= 4.5);

    auto* first = f.child<QLineEdit>(QStringLiteral("txt_pn00_source_text_00"));
    first->setText(QStringLiteral("Motor Motor"));
    for (int k = 0; k < 3; ++k) {
        auto* field = f.child<QLineEdit>(QStringLiteral("txt_pn00_source_text_0%1").arg(k));
        // The Active group is named because the window need not be the active one during a test
        // run.
        const QColor text = field->palette().color(QPalette::Active, QPalette::Text);
        const QColor base = field->palette().color(QPalette::Active, QPalette::Base);
        QVERIFY2(ContrastRatio(text, base) >= 4.5,
            qPrintable(text.name() + QLatin1Char('/') + base.name()));
        if (!dark)
            QCOMPARE(text, QColor(Qt::blue));
    }

    // The screenshot: the text the field paints stands out from the field as its palette says.
    const QImage shot = f.window()->grab().toImage();
    if (const QByteArray out = qgetenv("WORDLOOM_THEME_SHOT"); !out.isEmpty())
        shot.save(QString::fromLocal8Bit(out) + (dark ? "-dark.png" : "-light.png"));
    const QRect field(first->mapTo(f.window(), QPoint(0, 0)), first->size());
    // Four pixels off each side leave the frame out, so its lines cannot pass for text.
    const QRect inner = field.adjusted(4, 4, -4, -4);
    // Near the right edge, past the end of the short text, so this should be bare field. The
    // comparison with Base fails if it is not, before the pixel search can measure against a wrong
    // colour.
    const QColor fieldBase = shot.pixelColor(inner.right() - 2, inner.center().y());
    QCOMPARE(fieldBase, first->palette().color(QPalette::Active, QPalette::Base));
    const QColor painted = strongestPixel(shot, inner, fieldBase);
    QVERIFY2(ContrastRatio(painted, fieldBase) >= 4.5,
        qPrintable(painted.name() + QLatin1Char('/') + fieldBase.name()));

    // Declared before the dialog, so it is destroyed after it; the other way round the owner would
    // delete a child that lives on the stack.
    QWidget owner;
    InfoDialog info(&owner);
    for (const char* name : { "lbl_Info_00", "lbl_Info_01", "lbl_Info_02" }) {
        auto* label = info.findChild<QLabel*>(QLatin1String(name));
        QVERIFY(ContrastRatio(label->palette().color(QPalette::WindowText),
                    label->palette().color(QPalette::Window))
            >= 4.5);
    }
}

QTEST_MAIN(TestDarkTheme)
#include "tst_dark_theme.moc"

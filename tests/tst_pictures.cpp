/*
 * Opens the main window with a one-language list and goes through its actions, checking that those
 * with a picture number draw something at 16 and 32 pixels.
 */
#include "support/window_fixture.h"

#include <QAction>
#include <QIcon>
#include <QTest>

namespace {

// Pixels of alpha 129 and up count, so a faint shadow alone is no picture. An empty pixmap has no
// rows to scan and gives false.
bool hasVisiblePixels(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                return true;
    return false;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyToolButtonShowsItsPicture();
};

// The pictures come from the program's resources, so they show without any icon theme.
void TestPictures::everyToolButtonShowsItsPicture()
{
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    f.open();

    QStringList shown;
    for (QAction* action : f.window()->findChildren<QAction*>()) {
        const QVariant index = action->property("imageIndex");
        // Actions without the property, or with a negative number, have no picture to check.
        if (!index.isValid() || index.toInt() < 0)
            continue;
        shown.append(action->objectName());
        const QIcon icon = action->icon();
        for (int size : { 16, 32 }) {
            const QPixmap pixmap = icon.pixmap(QSize(size, size));
            // QIcon may return a smaller pixmap than asked, and an empty one for a missing
            // picture; both fail here.
            QVERIFY2(pixmap.size() == QSize(size, size),
                qPrintable(action->objectName() + QStringLiteral(" at %1").arg(size)));
            QVERIFY2(hasVisiblePixels(pixmap), qPrintable(action->objectName()));
        }
    }
    // Guards against a loop that skipped everything; adding or removing an action with a picture
    // changes this number.
    QCOMPARE(shown.size(), 12); // the open button of the Translation page included
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"

#include "support/window_fixture.h"

#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opens();
};

void TestStartup::opens()
{
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    f.open();
    QCOMPARE(f.window()->windowTitle(), QStringLiteral("wordloom - 0.0.0.3 - linux_gtk2_amd64"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"

/*
 * Checks the choices that depend on the platform: line ends, the window caption, the user's
 * language code and the Windows version resource. The functions under test take the platform or
 * the system's values as arguments, so table rows can play both systems on one host. Two tests
 * step outside that pattern: one sets real environment variables and asks for the user's language,
 * the other reads the generated resource script from disk. Each _data slot fills the table that
 * the slot of the same name runs through, once per row.
 */
#include "core/platform.h"

#include <QFile>
#include <QTest>

// The Windows side of the platform file is plain logic, so it is checked here on any build host.
class TestPlatform : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lineEnd_data();
    void lineEnd();
    void caption_data();
    void caption();
    void codeFromAbbreviation_data();
    void codeFromAbbreviation();
    void codeFromEnvironment_data();
    void codeFromEnvironment();
    void userLanguageReadsTheEnvironment();
    void versionResource();
};

void TestPlatform::lineEnd_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("linux") << Platform::Linux << QByteArray("\n");
    QTest::newRow("windows") << Platform::Windows << QByteArray("\r\n");
}

void TestPlatform::lineEnd()
{
    QFETCH(Platform, platform);
    QFETCH(QByteArray, expected);
    QCOMPARE(LineEnd(platform), expected);
}

// The version macro is joined to its neighbours by the preprocessor, so it must be a string
// literal. With version 1.2.3 the Windows row expects "wordloom - 1.2.3 - win64_amd64".
void TestPlatform::caption_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<QString>("expected");
    QTest::newRow("linux") << Platform::Linux
                           << QStringLiteral("wordloom - " WORDLOOM_VERSION " - linux_gtk2_amd64");
    QTest::newRow("windows") << Platform::Windows
                             << QStringLiteral("wordloom - " WORDLOOM_VERSION " - win64_amd64");
}

void TestPlatform::caption()
{
    QFETCH(Platform, platform);
    QFETCH(QString, expected);
    QCOMPARE(WindowCaption(QStringLiteral(WORDLOOM_VERSION), platform), expected);
}

// The three-letter abbreviations are those of Windows: two letters for the language, then one for
// the variant. The expected code is the first two in lower case, so PTB gives "pt" and DES gives
// "de".
void TestPlatform::codeFromAbbreviation_data()
{
    QTest::addColumn<QString>("abbreviation");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German") << "DEU"
                            << "de";
    QTest::newRow("French") << "FRA"
                            << "fr";
    // Brazilian Portuguese and Swiss German keep only the language.
    QTest::newRow("Portuguese (Brazil)") << "PTB"
                                         << "pt";
    QTest::newRow("German (Switzerland)") << "DES"
                                          << "de";
    QTest::newRow("already lower case") << "enu"
                                        << "en";
    // No abbreviation gives an empty code, not a default language.
    QTest::newRow("none from the system") << ""
                                          << "";
}

void TestPlatform::codeFromAbbreviation()
{
    QFETCH(QString, abbreviation);
    QFETCH(QString, expected);
    QCOMPARE(LanguageCodeFromAbbreviation(abbreviation), expected);
}

// The arguments stand for LC_ALL, LC_MESSAGES and LANG, in falling rank. The first that is not
// empty decides, and its part before the underscore is the code: "de_DE.UTF-8" gives "de".
void TestPlatform::codeFromEnvironment_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("expected");
    QTest::newRow("LANG only") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << "de";
    // All three are set to different languages, so a wrong order would show up as "it" or "de".
    QTest::newRow("LC_ALL wins") << QByteArray("fr_FR.UTF-8") << QByteArray("it_IT")
                                 << QByteArray("de_DE") << "fr";
    QTest::newRow("LC_MESSAGES before LANG")
        << QByteArray() << QByteArray("it_IT") << QByteArray("de_DE") << "it";
    QTest::newRow("empty counts as unset")
        << QByteArray("") << QByteArray("") << QByteArray("nl_BE.UTF-8") << "nl";
    // Taken as they stand, so these match no language of the list.
    QTest::newRow("C locale") << QByteArray() << QByteArray() << QByteArray("C") << "C";
    QTest::newRow("upper case kept") << QByteArray("DE") << QByteArray() << QByteArray() << "DE";
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << "";
}

void TestPlatform::codeFromEnvironment()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QString, expected);
    QCOMPARE(LanguageCodeFromEnvironment(lcAll, lcMessages, lang), expected);
}

void TestPlatform::userLanguageReadsTheEnvironment()
{
#ifdef Q_OS_WIN
    QSKIP("the Windows build asks the system's locale");
#else
    // All three variables are set here, so the result does not depend on the host's own locale.
    // The empty LC_ALL must be passed over for LC_MESSAGES to win.
    qputenv("LC_ALL", "");
    qputenv("LC_MESSAGES", "pl_PL.UTF-8");
    qputenv("LANG", "de_DE.UTF-8");
    QCOMPARE(UserLanguageCode(), QStringLiteral("pl"));
    // With LC_MESSAGES gone and LC_ALL still empty, LANG is the one left to answer.
    qunsetenv("LC_MESSAGES");
    QCOMPARE(UserLanguageCode(), QStringLiteral("de"));
#endif
}

// The resource is compiled only by the Windows build; its generated text is the same everywhere.
void TestPlatform::versionResource()
{
    QFile file(QStringLiteral(WORDLOOM_RC_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray rc = file.readAll();
    // An @ left in the text would be a placeholder that was not filled in.
    QVERIFY(!rc.contains('@'));
    const QByteArray version = WORDLOOM_VERSION;
    // The numeric fields take commas where the text fields keep dots: 1.2.3 is looked for as
    // 1,2,3. The line end in the search makes the number end there, so 1,2,30 would not match.
    const QByteArray numbers = QByteArray(version).replace('.', ',');
    QVERIFY(rc.contains("FILEVERSION " + numbers + "\n"));
    QVERIFY(rc.contains("PRODUCTVERSION " + numbers + "\n"));
    QVERIFY(rc.contains("VALUE \"FileVersion\", \"" + version + "\""));
    QVERIFY(rc.contains("VALUE \"OriginalFilename\", \"wordloom.exe\""));

    const QByteArray iconLine = "IDI_ICON1 ICON \"";
    const int at = rc.indexOf(iconLine);
    QVERIFY(at >= 0);
    // The path runs from just behind the opening quote to the next quote. The check above must
    // come first, since a start counted from -1 would point at unrelated text.
    const int start = at + iconLine.size();
    const QString icon = QString::fromUtf8(rc.mid(start, rc.indexOf('"', start) - start));
    // The resource compiler needs the icon file itself, so the path must lead to an existing file,
    // not just be well formed.
    QVERIFY2(QFile::exists(icon), qPrintable(icon));
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"

/*
 * Tests the translations from two sides. As files, the catalogues are copied, updated by the
 * project's script and compared with the committed ones by message key. As behaviour, a language
 * is chosen and installed, and known texts are then read back through the program's own functions.
 * An installed language outlasts the test that set it, so cleanup() returns to English after each
 * row, and the tests that install a language put another one in place first. Slots ending in _data
 * supply the rows for the slot of the same name.
 */
#include "app/interface_language.h"
#include "domain/runs/status_texts.h"
#include "domain/services/failure_text.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSourceDir = QStringLiteral(WORDLOOM_SOURCE_DIR);

// "context\nsource" of every message still in the sources, and how many are unfinished.
struct TsContent {
    // A set, so the order of messages in the file does not matter. Messages that differ only in a
    // comment share a key and count once.
    QSet<QString> messages;
    // Keeps the keys rather than a number, so that a failed comparison names the message.
    QStringList unfinished;
};

// An unreadable or malformed file gives empty content, not an error, so a caller has to check that
// something was read.
TsContent readTs(const QString& path)
{
    TsContent content;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return content;
    QDomDocument document;
    if (!document.setContent(&file))
        return content;
    const QDomNodeList contexts = document.elementsByTagName(QStringLiteral("context"));
    for (int c = 0; c < contexts.size(); ++c) {
        const QDomElement context = contexts.at(c).toElement();
        const QString name = context.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement message = context.firstChildElement(QStringLiteral("message"));
             !message.isNull(); message = message.nextSiblingElement(QStringLiteral("message"))) {
            // A message without a translation element gives a null element here; its type and text
            // are empty, so it ends up among the unfinished.
            const QDomElement translation
                = message.firstChildElement(QStringLiteral("translation"));
            const QString type = translation.attribute(QStringLiteral("type"));
            // lupdate can keep entries for texts that have left the sources. Skipping them is what
            // makes a removed text show up as gone in the comparison.
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                continue;
            // The line break keeps the two parts apart: without it "ab" + "c" and "a" + "bc" would
            // be the same key.
            const QString key
                = name + u'\n' + message.firstChildElement(QStringLiteral("source")).text();
            content.messages.insert(key);
            // text() joins the text of all child elements, so a message with plural forms passes
            // here as soon as one form is filled in.
            if (type == QLatin1String("unfinished") || translation.text().isEmpty())
                content.unfinished.append(key);
        }
    }
    return content;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every row, also after one that failed and returned early.
    void cleanup() { InstallTranslators(QStringLiteral("en")); }

    // lupdate, run over the sources into copies of the committed files, finds nothing new,
    // nothing gone and nothing left to translate.
    void tsFilesMatchTheSources_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << QStringLiteral("de");
        QTest::newRow("fr") << QStringLiteral("fr");
    }
    void tsFilesMatchTheSources()
    {
        QFETCH(QString, language);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The script is given the directory, so the files of all languages go there and not just
        // the row's. QFile::copy refuses to overwrite, which a fresh directory per row avoids.
        for (const QString& code : InterfaceLanguages()) {
            const QString name = QStringLiteral("wordloom_%1.ts").arg(code);
            QVERIFY(QFile::copy(kSourceDir + QStringLiteral("/i18n/") + name, dir.filePath(name)));
        }
        const QString name = QStringLiteral("wordloom_%1.ts").arg(language);
        const TsContent committed = readTs(kSourceDir + QStringLiteral("/i18n/") + name);
        // Guards the comparisons below: if both files were read as empty, all of them would pass.
        QVERIFY(committed.messages.size() > 100);

        QProcess lupdate;
        lupdate.start(QStringLiteral("sh"),
            { kSourceDir + QStringLiteral("/scripts/update-translations.sh"),
                QStringLiteral(WORDLOOM_LUPDATE), dir.path() });
        // Also false when the shell cannot be started; otherwise the script has two minutes.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        // A warning fails the test even when the exit code is 0.
        QCOMPARE(lupdate.readAllStandardError(), QByteArray());

        const TsContent updated = readTs(dir.filePath(name));
        // subtract() changes the set it is called on, hence the temporary copies.
        QStringList added = QSet(updated.messages).subtract(committed.messages).values();
        QStringList gone = QSet(committed.messages).subtract(updated.messages).values();
        // The order of a QSet can differ from run to run; sorting keeps the failure message
        // stable.
        added.sort();
        gone.sort();
        QCOMPARE(added, QStringList());
        QCOMPARE(gone, QStringList());
        QCOMPARE(updated.unfinished, QStringList());
    }

    void choosesTheLanguage_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("expected");
        const QStringList german { QStringLiteral("de-DE"), QStringLiteral("en-US") };
        QTest::newRow("system German") << QString() << german << "de";
        QTest::newRow("system French, underscore") << QString() << QStringList { "fr_FR" } << "fr";
        QTest::newRow("first translated one")
            << QString() << QStringList { "it-IT", "fr-CA" } << "fr";
        // English counts as a match in its own right: en-GB comes first, so the German after it is
        // not considered.
        QTest::newRow("English before German")
            << QString() << QStringList { "en-GB", "de-DE" } << "en";
        QTest::newRow("none translated") << QString() << QStringList { "it", "es" } << "en";
        QTest::newRow("no system languages") << QString() << QStringList() << "en";
        QTest::newRow("C locale") << QString() << QStringList { "C" } << "en";
        QTest::newRow("blank setting follows the system") << QStringLiteral("  ") << german << "de";
        QTest::newRow("en over a German system") << QStringLiteral("en") << german << "en";
        QTest::newRow("fr over a German system") << QStringLiteral("fr") << german << "fr";
        // The setting is trimmed and compared without regard to case, so " DE " gives "de".
        QTest::newRow("case and blanks") << QStringLiteral(" DE ") << QStringList() << "de";
        QTest::newRow("quoted") << QStringLiteral("\"fr\"") << german << "fr";
        // The region is dropped: "de_AT" gives "de".
        QTest::newRow("with a region") << QStringLiteral("de_AT") << QStringList() << "de";
        // Without a translation the texts are English, but the choice is still the setting's.
        QTest::newRow("untranslated setting wins") << QStringLiteral("it") << german << "it";
    }
    void choosesTheLanguage()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, expected);
        QCOMPARE(ChooseInterfaceLanguage(setting, uiLanguages, InterfaceLanguages()), expected);
    }

    // Each translator turns the program's texts, from the code and from the forms, into its
    // language; English and untranslated languages give the source texts exactly.
    void translatesTheTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("button");
        QTest::newRow("de") << "de" << true << "Der Dienst ist nicht erreichbar."
                            << "Übersetzt:  7"
                            << "übersetzen";
        // The French text has a no-break space before the colon; an ordinary space would fail the
        // comparison.
        QTest::newRow("fr") << "fr" << true << "Le service est injoignable."
                            << "Traduites\u00a0:  7"
                            << "traduire";
        QTest::newRow("en") << "en" << false << "The service cannot be reached."
                            << "Translated:  7"
                            << "translate";
        QTest::newRow("it") << "it" << false << "The service cannot be reached."
                            << "Translated:  7"
                            << "translate";
    }
    void translatesTheTexts()
    {
        QFETCH(QString, language);
        QFETCH(bool, installed);
        QFETCH(QString, reason);
        QFETCH(QString, count);
        QFETCH(QString, button);
        // A language chosen before must not linger.
        QVERIFY(InstallTranslators(QStringLiteral("fr")));
        QCOMPARE(InstallTranslators(language), installed);
        QCOMPARE(FailureReason(Failure::Kind::NoConnection), reason);
        QCOMPARE(TranslatedText(7), count);
        // Looks the text up by its context name. A wrong context would give back the source text,
        // which the de and fr rows would catch.
        QCOMPARE(QCoreApplication::translate("TranslationPage", "translate"), button);
    }

    // The settings file's choice wins over the system's languages.
    void settingFileChooses_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("reason");
        QTest::newRow("de") << QByteArray("[interface]\nlanguage=de\n") << "de"
                            << "Es existiert nicht.";
        // Section and key match in any case, and blanks around the equals sign are ignored.
        QTest::newRow("fr, section in other case")
            << QByteArray("[Interface]\nLanguage = fr\n") << "fr"
            << "Il n’existe pas.";
        QTest::newRow("en") << QByteArray("[interface]\nlanguage=en\n") << "en"
                            << "It does not exist.";
    }
    void settingFileChooses()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, expected);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("wordloom.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
        file.close();
        // With German in place first, the fr row has to replace it and the en row has to remove
        // it.
        InstallTranslators(QStringLiteral("de"));
        QCOMPARE(InstallInterfaceLanguage(file.fileName()), expected);
        QCOMPARE(FailureReason(Failure::Kind::Missing), reason);
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"

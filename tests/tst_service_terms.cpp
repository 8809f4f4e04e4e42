/*
 * Runs the real translation services against a local HTTPS server and checks what a term list
 * changes in their requests and answers. DeepL gets glossaries that are created, reused, replaced
 * and deleted; Azure gets markup inside the text; google and libretranslate must send the same
 * requests as without terms. LocalRun ties server, session and service together, and its translate
 * calls send the jobs. Seen, Body and Texts then turn recorded requests and results into values to
 * compare. A DeepL run ends with endRun or with the service's destruction, and either must remove
 * its glossaries.
 */
#include "domain/services/azure/azure_service.h"
#include "domain/services/curl_transport.h"
#include "domain/services/deepl/deepl_service.h"
#include "domain/services/service_factory.h"
#include "domain/services/service_keys.h"
#include "domain/terms/term_list.h"
#include "support/documented_services.h"
#include "support/test_certificates.h"
#include "support/test_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {

// Both sides use this key: the service sends it, and the handlers are built with it. The tests
// also look for it in the DeepL headers and make sure that no warning shows it.
const QByteArray kKey = "terms-Key-0123456789:fx";

using Request = TestServer::Request;
using Response = TestServer::Response;

// en -> names, "keep" for a term that stays itself.
std::shared_ptr<const TermList> Terms(const QList<QHash<QString, QString>>& rows)
{
    auto list = std::make_shared<TermList>();
    int line = 1;
    // Each row is copied because take() removes "keep" from it, leaving only language names in the
    // term. A row without "keep" gives an empty string there, so keep is false.
    for (QHash<QString, QString> names : rows) {
        Term term;
        term.keep = names.take(QStringLiteral("keep")) == QLatin1String("yes");
        term.names = names;
        term.line = ++line;
        list->add(term);
    }
    return list;
}

// The gaps are deliberate test cases: Relay has no German name, Taster no English one, Siemens
// stays itself in every language, and the Plug & socket row holds the characters that markup must
// escape. Changing a row changes the glossary entries and request bodies expected below.
std::shared_ptr<const TermList> ElectricalTerms()
{
    return Terms({
        { { "en", "Contactor" }, { "de", "Schütz" }, { "fr", "Contacteur" } },
        { { "en", "Normally open contact" }, { "de", "Schließer" }, { "fr", "Contact NO" } },
        { { "en", "Relay" }, { "fr", "Relais" } }, // no German name
        { { "en", "Siemens" }, { "keep", "yes" } },
        { { "en", "Plug & socket" }, { "de", "Stecker \"X\" & <Dose>" } },
        { { "de", "Taster" }, { "fr", "Bouton-poussoir" } },
    });
}

// Cuts the query off: "/v2/translate?x=1" becomes "/v2/translate". A target without a question
// mark is returned whole.
QByteArray Path(const Request& request)
{
    const auto mark = request.target.indexOf('?');
    return mark < 0 ? request.target : request.target.left(mark);
}

// A path ending in a slash matches everything below it, any other path only itself. So
// "/v2/glossaries/" finds the requests for single glossaries, and "/v2/glossaries" those that
// create one. The requests keep the order in which the server lists them, which the tests rely on
// when they index into the result.
QList<Request> Seen(const TestServer& server, const QByteArray& method, const QByteArray& path)
{
    QList<Request> seen;
    for (const Request& request : server.requests()) {
        if (request.method == method
            && (path.endsWith('/') ? Path(request).startsWith(path) : Path(request) == path))
            seen.append(request);
    }
    return seen;
}

// Gives an empty object when the body is not a JSON object. Azure's bodies are arrays, so its
// tests read them directly.
QJsonObject Body(const Request& request) { return QJsonDocument::fromJson(request.body).object(); }

// Flattens the results target by target, then text by text: two targets with two texts give four
// strings. A failed target adds a single "failed: ..." string, so a comparison that goes wrong
// shows the reason.
QStringList Texts(const QList<TargetResult>& results)
{
    QStringList texts;
    for (const TargetResult& result : results) {
        texts += result.texts.ok() ? result.texts.value()
                                   : QStringList { "failed: " + result.texts.failure().detail };
    }
    return texts;
}

// A server on 127.0.0.1 over HTTPS that answers as the service documents (or through the
// handler given), and the real service made for it as a run makes one.
struct LocalRun {
    // The order of these members matters. The server's initializer needs the certificate files, so
    // they come first. Destruction goes the other way: the service goes before the session and the
    // server, so a glossary it deletes in its destructor still has a server to reach.
    TestCertificates certificates;
    TestServer server { certificates.certFile(), certificates.keyFile() };
    std::unique_ptr<HttpSession> session = std::make_unique<HttpSession>();
    // Stays null when MakeService fails, so a test must check it before its first translate call.
    std::unique_ptr<TranslationService> service;

    explicit LocalRun(const QString& name, TestServer::Handler handler = {})
    {
        server.setHandler(handler ? std::move(handler) : DocumentedHandler(name, kKey));
        ServiceSettings settings;
        // Google is given a host with port and the others a URL; both are set whatever the name.
        // The CA file lets the client accept the test server's certificate.
        settings.google.caFile = certificates.caFile();
        settings.google.host = server.hostPort();
        settings.setValue(name, kUrlSetting, server.url(QString()));
        const QByteArray variable = KeyVariable(name).toLatin1();
        // The key reaches the service through the environment, as in a real run, and is needed
        // there only while MakeService runs. It is unset at once so that it cannot leak into a
        // later test.
        qputenv(variable.constData(), kKey);
        Result<std::unique_ptr<TranslationService>> made = MakeService(settings, name, *session);
        qunsetenv(variable.constData());
        if (made)
            service = std::move(made.value());
    }

    // The same list for the whole run, as a run has.
    std::shared_ptr<const TermList> terms = ElectricalTerms();

    // Passes the same list object on each call, which the reuse of glossaries between calls is
    // tested with. ElectricalTerms() called anew would build another list.
    QList<TargetResult> translate(
        const QString& source, const QStringList& texts, const QStringList& targets)
    {
        return translateWith(terms, source, texts, targets);
    }
    // For a run whose list changes, or that has none: a null list makes a job without terms.
    QList<TargetResult> translateWith(std::shared_ptr<const TermList> list, const QString& source,
        const QStringList& texts, const QStringList& targets)
    {
        TranslationJob job { source, texts, targets };
        job.terms = std::move(list);
        return service->translate(job, {});
    }
};

// Answers `method` on paths under `path` with `status`, and hands every other request to DeepL's
// handler.
TestServer::Handler DeepLRefusing(const QByteArray& method, const QByteArray& path, int status)
{
    return [inner = DeepLHandler(kKey), method, path, status](const Request& request) {
        // The method has to match as well, so refusing DELETE below "/v2/glossaries/" leaves
        // creating and translating as documented.
        if (request.method == method && Path(request).startsWith(path)) {
            Response refused;
            refused.status = status;
            refused.body = R"({"message":"Refused for the test"})";
            return refused;
        }
        return inner(request);
    };
}

} // namespace

class TestServiceTerms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void deeplGlossary_data();
    void deeplGlossary();
    void deeplGlossaryReusedWhileItHoldsTheTerms();
    void deeplGlossaryDeletedAtTheEnd_data();
    void deeplGlossaryDeletedAtTheEnd();

    void azureDictionary_data();
    void azureDictionary();
    void azureMarkupCountsAsCharacters_data();
    void azureMarkupCountsAsCharacters();

    void othersIgnoreTerms_data();
    void othersIgnoreTerms();
};

// ---- DeepL ----------------------------------------------------------------------------------

void TestServiceTerms::deeplGlossary_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("refuseCreate");
    QTest::addColumn<QString>("pair"); // of the glossary made; empty: none asked for
    // One line per term, source name and target name with a tab between. It is compared as one
    // string, so the order of the terms counts too.
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QStringList>("translations");

    // Three terms are found in two of the three texts, and all of them go into one glossary. Relay
    // is in the list but in no text, so it is left out. Siemens is kept as it is and therefore
    // maps to itself. Lamp has no term but travels in the same request.
    QTest::newRow("terms of every text, one glossary")
        << "en"
        << "de" << QStringList { "Contactor coil", "Normally open contact, Siemens", "Lamp" }
        << false << "EN>DE"
        << "Contactor\tSchütz\nNormally open contact\tSchließer\nSiemens\tSiemens"
        << QStringList { "DE:Schütz coil", "DE:Schließer, Siemens", "DE:Lamp" };
    // The glossary's target has no variant; the translation keeps it.
    QTest::newRow("target with a variant")
        << "en"
        << "pt_BR" << QStringList { "Siemens contactor" } << false << "EN>PT"
        << "Siemens\tSiemens" << QStringList { "PT-BR:Siemens contactor" };
    // Contactors begins with the term, and Precontactor ends with it but for the capital. Neither
    // counts, so no glossary is created at all.
    QTest::newRow("a term only inside a word is none")
        << "en"
        << "de" << QStringList { "Contactors", "Precontactor" } << false << ""
        << "" << QStringList { "DE:Contactors", "DE:Precontactor" };
    // Relay is found in the text, but without a German name there is nothing to enter, and an
    // empty glossary is not asked for.
    QTest::newRow("no name in the target") << "en"
                                           << "de" << QStringList { "Relay coil" } << false << ""
                                           << "" << QStringList { "DE:Relay coil" };
    // The term is looked up by its name in the source language, so a row without an English name
    // still works from German to French.
    QTest::newRow("from another language")
        << "de"
        << "fr" << QStringList { "Taster rot" } << false << "DE>FR"
        << "Taster\tBouton-poussoir" << QStringList { "FR:Bouton-poussoir rot" };
    QTest::newRow("pair without glossaries")
        << "en"
        << "cs" << QStringList { "Contactor coil" } << false << ""
        << "" << QStringList { "CS:Contactor coil" };
    // The failed create does not fail the translation: the text goes out without a glossary and
    // Contactor comes back unchanged. The pair is still given here because the create request
    // itself is expected, once.
    QTest::newRow("create refused")
        << "en"
        << "fr" << QStringList { "Contactor coil" } << true << "EN>FR"
        << "Contactor\tContacteur" << QStringList { "FR:Contactor coil" };
}

// A text with terms goes out with the glossary of their names; the answer follows it.
void TestServiceTerms::deeplGlossary()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QStringList, texts);
    QFETCH(bool, refuseCreate);
    QFETCH(QString, pair);
    QFETCH(QString, entries);
    QFETCH(QStringList, translations);

    LocalRun run(
        "deepl", refuseCreate ? DeepLRefusing("POST", "/v2/glossaries", 400) : DeepLHandler(kKey));
    QVERIFY(run.service);
    QCOMPARE(Texts(run.translate(source, texts, { target })), translations);

    const QList<Request> creates = Seen(run.server, "POST", "/v2/glossaries");
    const QList<Request> translates = Seen(run.server, "POST", "/v2/translate");
    QCOMPARE(translates.size(), 1);
    QCOMPARE(creates.size(), pair.isEmpty() ? 0 : 1);
    // Stays empty when no glossary was wanted or its creation was refused. The checks below follow
    // from it: whether translate names a glossary, and whether there is one to delete.
    QString id;
    if (!pair.isEmpty()) {
        const QJsonObject create = Body(creates.first());
        QCOMPARE(
            create.value("source_lang").toString() + '>' + create.value("target_lang").toString(),
            pair);
        QCOMPARE(create.value("entries").toString(), entries);
        QCOMPARE(create.value("entries_format").toString(), QStringLiteral("tsv"));
        QVERIFY(!create.value("name").toString().isEmpty());
        QCOMPARE(creates.first().header("Authorization"), "DeepL-Auth-Key " + kKey);
        if (!refuseCreate) {
            QVERIFY(Body(translates.first()).contains("glossary_id"));
            id = Body(translates.first()).value("glossary_id").toString();
            QVERIFY(!id.isEmpty());
        }
    }
    // The translate request needs a source language for its glossary; without one it is the
    // same request as ever.
    const QJsonObject translate = Body(translates.first());
    QCOMPARE(translate.contains("glossary_id"), !id.isEmpty());
    QVERIFY(translate.contains("source_lang"));
    // The exact set of keys is compared. QJsonObject returns its keys sorted, so the expected list
    // is alphabetical.
    if (id.isEmpty())
        QCOMPARE(translate.keys(), QStringList({ "source_lang", "target_lang", "text" }));

    // endRun returns warnings, so an empty list means that nothing went wrong, also when there was
    // no glossary to delete.
    QCOMPARE(run.service->endRun(), QStringList());
    const QList<Request> deletes = Seen(run.server, "DELETE", "/v2/glossaries/");
    QCOMPARE(deletes.size(), id.isEmpty() ? 0 : 1);
    if (!id.isEmpty())
        QCOMPARE(Path(deletes.first()), "/v2/glossaries/" + id.toUtf8());
    // Nothing is left to delete when the service goes.
    const int before = int(run.server.requests().size());
    run.service.reset();
    QCOMPARE(int(run.server.requests().size()), before);
}

// One glossary a pair serves every request of the run that it holds the terms of; a request
// with a term it lacks gets a new one, with the earlier terms too, and the old one goes.
void TestServiceTerms::deeplGlossaryReusedWhileItHoldsTheTerms()
{
    LocalRun run("deepl");
    QVERIFY(run.service);
    // The index counts the translate requests since the run began, one per target here: the first
    // call makes 0 and 1, the next call 2. Adding a translate call to this test shifts the numbers
    // after it. A request without a glossary gives an empty string.
    const auto glossaryOf = [&](int translateIndex) {
        return Body(Seen(run.server, "POST", "/v2/translate").at(translateIndex))
            .value("glossary_id")
            .toString();
    };

    QCOMPARE(Texts(run.translate("en", { "Contactor coil" }, { "de", "fr" })),
        QStringList({ "DE:Schütz coil", "FR:Contacteur coil" }));
    QCOMPARE(Seen(run.server, "POST", "/v2/glossaries").size(), 2);
    // Requests follow the order of the targets, so 0 is German and 1 French.
    const QString german = glossaryOf(0);
    const QString french = glossaryOf(1);
    QVERIFY(!german.isEmpty() && !french.isEmpty() && german != french);

    // The same terms again, and a text without any: no new glossary, the same one sent.
    QCOMPARE(Texts(run.translate("en", { "Contactor 3-pole", "Lamp" }, { "de" })),
        QStringList({ "DE:Schütz 3-pole", "DE:Lamp" }));
    QCOMPARE(Seen(run.server, "POST", "/v2/glossaries").size(), 2);
    // Contactor is already in the German glossary and Lamp needs no entry, so the glossary of
    // request 0 serves this one too.
    QCOMPARE(glossaryOf(2), german);
    // The list of pairs was asked for once.
    QCOMPARE(Seen(run.server, "GET", "/v2/glossary-language-pairs").size(), 1);

    // A new term: a new glossary with both, and the one it replaces deleted.
    QCOMPARE(Texts(run.translate("en", { "Normally open contact" }, { "de" })),
        QStringList({ "DE:Schließer" }));
    const QList<Request> creates = Seen(run.server, "POST", "/v2/glossaries");
    QCOMPARE(creates.size(), 3);
    QCOMPARE(Body(creates.last()).value("entries").toString(),
        QStringLiteral("Contactor\tSchütz\nNormally open contact\tSchließer"));
    const QString grown = glossaryOf(3);
    QVERIFY(grown != german);
    QList<Request> deletes = Seen(run.server, "DELETE", "/v2/glossaries/");
    // Only the replaced German glossary goes now. The French one belongs to another pair and stays
    // until the run ends.
    QCOMPARE(deletes.size(), 1);
    QCOMPARE(Path(deletes.first()), "/v2/glossaries/" + german.toUtf8());

    // The first term alone is still served by the grown glossary.
    run.translate("en", { "Contactor" }, { "de" });
    // Replacing the glossary added to its terms and dropped none, so going back to Contactor alone
    // creates nothing.
    QCOMPARE(glossaryOf(4), grown);
    QCOMPARE(Seen(run.server, "POST", "/v2/glossaries").size(), 3);

    // Another terms list: a glossary of its terms alone.
    QCOMPARE(
        Texts(run.translateWith(Terms({ { { "en", "Contactor" }, { "de", "Leistungsschütz" } } }),
            "en", { "Contactor" }, { "de" })),
        QStringList({ "DE:Leistungsschütz" }));
    QCOMPARE(Body(Seen(run.server, "POST", "/v2/glossaries").last()).value("entries").toString(),
        QStringLiteral("Contactor\tLeistungsschütz"));
    // When the grown glossary is deleted is left open here; the check after endRun only needs it
    // to be gone by then.
    const QString other = glossaryOf(5);
    QVERIFY(other != grown);

    QCOMPARE(run.service->endRun(), QStringList());
    QStringList deleted;
    // "/v2/glossaries/" has 15 characters, so mid(15) leaves the bare id.
    for (const Request& request : Seen(run.server, "DELETE", "/v2/glossaries/"))
        deleted.append(QString::fromUtf8(Path(request).mid(15)));
    // Both lists are sorted because the order of the deletes is not fixed. Comparing whole lists
    // also shows that each of the four glossaries was deleted exactly once, the German one already
    // during the run.
    deleted.sort();
    QStringList expected { german, french, grown, other };
    expected.sort();
    QCOMPARE(deleted, expected);
}

void TestServiceTerms::deeplGlossaryDeletedAtTheEnd_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("deleteStatus"); // 0: as documented
    QTest::addColumn<bool>("warned");

    QTest::newRow("run ended") << "endRun" << 0 << false;
    // A destructor returns nothing, so only the server's record can show that the delete was sent.
    QTest::newRow("service destroyed") << "destroyed" << 0 << false;
    // The run's session is cancelled and takes no more requests; the delete goes all the same.
    QTest::newRow("run cancelled") << "cancelled" << 0 << false;
    // A glossary that may still exist on the server is worth a warning. The 404 in the next row
    // means that it is gone already, which is the result wanted, so that row expects none.
    QTest::newRow("delete fails") << "endRun" << 500 << true;
    QTest::newRow("glossary already gone") << "endRun" << 404 << false;
}

void TestServiceTerms::deeplGlossaryDeletedAtTheEnd()
{
    QFETCH(QString, end);
    QFETCH(int, deleteStatus);
    QFETCH(bool, warned);

    // A status of 0 counts as false and selects the handler that answers as documented.
    LocalRun run("deepl",
        deleteStatus ? DeepLRefusing("DELETE", "/v2/glossaries/", deleteStatus)
                     : DeepLHandler(kKey));
    QVERIFY(run.service);
    QCOMPARE(Texts(run.translate("en", { "Contactor" }, { "de" })), QStringList({ "DE:Schütz" }));
    const QString id
        = Body(Seen(run.server, "POST", "/v2/translate").first()).value("glossary_id").toString();
    QVERIFY(!id.isEmpty());

    // Stays empty in the rows that destroy the service, which therefore must expect no warning.
    QStringList warnings;
    if (end == "endRun") {
        warnings = run.service->endRun();
    } else {
        if (end == "cancelled") {
            // French has no glossary yet, so a translation that still went through after the
            // cancel could create a second one and upset the count of deletes below.
            run.session->cancel();
            run.service->cancel();
            // Cancelled for good: a request through the run's session fails at once.
            QVERIFY(!run.translate("en", { "Contactor" }, { "fr" }).first().texts.ok());
        }
        run.service.reset();
    }
    const QList<Request> deletes = Seen(run.server, "DELETE", "/v2/glossaries/");
    // A refused delete is counted as well, so this holds in each row: one attempt, whatever the
    // answer.
    QCOMPARE(deletes.size(), 1);
    QCOMPARE(Path(deletes.first()), "/v2/glossaries/" + id.toUtf8());
    QCOMPARE(deletes.first().header("Authorization"), "DeepL-Auth-Key " + kKey);
    QCOMPARE(warnings.size(), warned ? 1 : 0);
    if (warned) {
        // The warning has to name the glossary that was left behind, and must not show the key.
        QVERIFY2(warnings.first().contains(id), qPrintable(warnings.first()));
        QVERIFY2(
            !warnings.first().contains(QString::fromLatin1(kKey)), qPrintable(warnings.first()));
    }
    // Tried once: a second end has nothing left to delete.
    if (run.service) {
        // Only the endRun rows still have a service here. After the 500 the glossary was not
        // deleted, yet a second endRun neither tries again nor repeats the warning.
        QCOMPARE(run.service->endRun(), QStringList());
        QCOMPARE(Seen(run.server, "DELETE", "/v2/glossaries/").size(), 1);
    }
}

// ---- Azure ----------------------------------------------------------------------------------

void TestServiceTerms::azureDictionary_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("requests"); // "<to>...|<texts as JSON>" per request
    QTest::addColumn<QStringList>("translations");

    // In a raw string the backslashes stay. They are the JSON escapes of the quotes inside the
    // text, needed because the request bodies are compared as they were sent, not parsed.
    const QString de
        = R"(<mstrans:dictionary translation=\"Schütz\">Contactor</mstrans:dictionary>)";
    const QString fr
        = R"(<mstrans:dictionary translation=\"Contacteur\">Contactor</mstrans:dictionary>)";
    // Expected is one request to "de" whose first text carries the markup around Contactor, with "
    // coil" after it. Lamp goes along unmarked.
    QTest::newRow("one target") << "en" << QStringList { "de" }
                                << QStringList { "Contactor coil", "Lamp" }
                                << QStringList { R"(de|[{"Text":")" + de
                                       + R"( coil"},{"Text":"Lamp"}])" }
                                << QStringList { "de:Schütz coil", "de:Lamp" };
    // The markup holds a single translation, so the text for German differs from the one for
    // French and the two cannot share a request. The results still come grouped by target.
    QTest::newRow("names differ: a request per target")
        << "en" << QStringList { "de", "fr" } << QStringList { "Contactor coil", "Lamp" }
        << QStringList { R"(de|[{"Text":")" + de + R"( coil"},{"Text":"Lamp"}])",
               R"(fr|[{"Text":")" + fr + R"( coil"},{"Text":"Lamp"}])" }
        << QStringList { "de:Schütz coil", "de:Lamp", "fr:Contacteur coil", "fr:Lamp" };
    // Siemens is kept in both languages, so the marked text is the same and one request with two
    // "to" values serves both targets.
    QTest::newRow("names agree: one request")
        << "en" << QStringList { "de", "fr" } << QStringList { "Siemens lamp" }
        << QStringList { R"(de,fr|[{"Text":"<mstrans:dictionary translation=\"Siemens\">Siemens</mstrans:dictionary> lamp"}])" }
        << QStringList { "de:Siemens lamp", "fr:Siemens lamp" };
    // A target without a name for the term shares the request of the unmarked text.
    QTest::newRow("no name in one target")
        << "en" << QStringList { "de", "nl", "fr" } << QStringList { "Relay coil" }
        << QStringList { R"(de,nl|[{"Text":"Relay coil"}])",
               R"(fr|[{"Text":"<mstrans:dictionary translation=\"Relais\">Relay</mstrans:dictionary> coil"}])" }
        << QStringList { "de:Relay coil", "nl:Relay coil", "fr:Relais coil" };
    QTest::newRow("no terms: as before")
        << "en" << QStringList { "de", "fr" } << QStringList { "Lamp", "Motor" }
        << QStringList { R"(de,fr|[{"Text":"Lamp"},{"Text":"Motor"}])" }
        << QStringList { "de:Lamp", "de:Motor", "fr:Lamp", "fr:Motor" };
    // The term and its name are escaped inside the markup, while the rest of the text is not: "<16
    // A>" goes out as it stands. The answer has to come back with plain characters.
    QTest::newRow("markup characters escaped")
        << "en" << QStringList { "de" } << QStringList { "Plug & socket <16 A>" }
        << QStringList { R"(de|[{"Text":"<mstrans:dictionary translation=\"Stecker &quot;X&quot; &amp; &lt;Dose&gt;\">Plug &amp; socket</mstrans:dictionary> <16 A>"}])" }
        << QStringList { R"(de:Stecker "X" & <Dose> <16 A>)" };
    // Azure's dictionary works only between English and another language.
    QTest::newRow("neither side English")
        << "de" << QStringList { "fr" } << QStringList { "Taster rot" }
        << QStringList { R"(fr|[{"Text":"Taster rot"}])" } << QStringList { "fr:Taster rot" };
    // The French target stays unmarked although Schütz has a French name, since neither side of
    // that pair is English. German to English is marked, so the two targets need separate
    // requests.
    QTest::newRow("into English")
        << "de" << QStringList { "en", "fr" } << QStringList { "Schütz" }
        << QStringList { R"(en|[{"Text":"<mstrans:dictionary translation=\"Contactor\">Schütz</mstrans:dictionary>"}])",
               R"(fr|[{"Text":"Schütz"}])" }
        << QStringList { "en:Contactor", "fr:Schütz" };
}

// A text with terms carries their names for its target in the dictionary's markup.
void TestServiceTerms::azureDictionary()
{
    QFETCH(QString, source);
    QFETCH(QStringList, targets);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, requests);
    QFETCH(QStringList, translations);

    LocalRun run("azure");
    QVERIFY(run.service);
    QCOMPARE(Texts(run.translate(source, texts, targets)), translations);
    QStringList seen;
    for (const Request& request : TranslationRequests(run.server)) {
        const QUrlQuery query(QString::fromUtf8(request.query));
        QCOMPARE(query.queryItemValue("from"), source);
        // Rebuilds the form used in the data rows: the "to" values joined by commas, a bar, then
        // the body. The whole list is compared, so the order of the requests counts too.
        seen.append(
            query.allQueryItemValues("to").join(',') + '|' + QString::fromUtf8(request.body));
    }
    QCOMPARE(seen, requests);
    QCOMPARE(run.service->endRun(), QStringList());
}

// The markup around Contactor adds 62 characters, and 14 + 62 = 76. With a limit of 160, two
// marked texts fit (152) but three do not (228), so two requests are needed. With 60, a single
// marked text is already too long, so the texts go out unmarked, 42 characters together in one
// request.
void TestServiceTerms::azureMarkupCountsAsCharacters_data()
{
    QTest::addColumn<int>("maxCharacters");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("marked");

    // Three texts of 14 characters; marked, each is 76.
    QTest::newRow("marked texts need more requests") << 160 << 2 << true;
    // Three marked texts make 228 characters, which is below 250.
    QTest::newRow("one request when all fit") << 250 << 1 << true;
    // Markup that alone makes a text too long for a request is left off.
    QTest::newRow("too long only with the markup") << 60 << 1 << false;
}

void TestServiceTerms::azureMarkupCountsAsCharacters()
{
    QFETCH(int, maxCharacters);
    QFETCH(int, requests);
    QFETCH(bool, marked);

    TestCertificates certificates;
    TestServer server(certificates.certFile(), certificates.keyFile());
    server.setHandler(AzureHandler(kKey, {}));
    TransportOptions options;
    options.caFile = certificates.caFile();
    WebServiceConfig config;
    config.url = server.url(QString());
    config.key = QString::fromLatin1(kKey);
    config.transport = CurlTransport(options);
    // Built directly and not through LocalRun, because the limits are given to the constructor.
    // 1000 is far above the three texts of the job, so only the character limit can split it.
    AzureService service(config, {}, AzureLimits { 1000, maxCharacters });

    TranslationJob job { "en", { "Contactor coil", "Contactor lamp", "Contactor fuse" }, { "de" } };
    job.terms = ElectricalTerms();
    const QList<TargetResult> results = service.translate(job, {});
    QCOMPARE(Texts(results),
        marked ? QStringList({ "de:Schütz coil", "de:Schütz lamp", "de:Schütz fuse" })
               : QStringList({ "de:Contactor coil", "de:Contactor lamp", "de:Contactor fuse" }));
    QCOMPARE(int(server.requests().size()), requests);
    for (const Request& request : server.requests()) {
        // Counts the texts after JSON decoding, so an escaped quote is one character, as in the 76
        // above. JSON punctuation and the rest of the body do not count.
        qsizetype characters = 0;
        for (const QJsonValue& item : QJsonDocument::fromJson(request.body).array())
            characters += item.toObject().value("Text").toString().size();
        QVERIFY2(characters <= maxCharacters, request.body.constData());
        // Checked for every request: markup is used throughout or not at all in a row, never for
        // some requests only.
        QCOMPARE(request.body.contains("mstrans:dictionary"), marked);
    }
}

// ---- services that cannot be told ---------------------------------------------------------

void TestServiceTerms::othersIgnoreTerms_data()
{
    QTest::addColumn<QString>("service");
    QTest::newRow("google") << "google";
    QTest::newRow("libretranslate") << "libretranslate";
}

// Makes two runs that differ only in the term list, one with none and one with ElectricalTerms,
// and compares them. Contactor has a name in both targets, so a service that used the terms would
// show it.
void TestServiceTerms::othersIgnoreTerms()
{
    QFETCH(QString, service);
    const QStringList texts { "Contactor coil" };
    const QStringList targets { "de", "fr" };

    LocalRun plain(service);
    QVERIFY(plain.service);
    const QStringList without = Texts(plain.translateWith(nullptr, "en", texts, targets));
    LocalRun told(service);
    QVERIFY(told.service);
    QCOMPARE(Texts(told.translate("en", texts, targets)), without);
    QCOMPARE(told.service->endRun(), QStringList());

    const QList<Request> a = plain.server.requests();
    const QList<Request> b = told.server.requests();
    // Compared first, so that the loop cannot read past the end of the second list.
    QCOMPARE(b.size(), a.size());
    for (int i = 0; i < a.size(); ++i) {
        // The target includes the query, so terms passed there would be noticed too. Headers are
        // left out of the comparison: each run has its own server.
        QCOMPARE(b.at(i).target, a.at(i).target);
        QCOMPARE(b.at(i).body, a.at(i).body);
    }
}

// Runs the tests with a core application and no GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestServiceTerms)
#include "tst_service_terms.moc"

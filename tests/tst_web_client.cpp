/*
 * Runs the HTTP client, the answer parser and the Google service against servers on the loopback
 * interface and checks both what arrives there and what comes back. Two shared servers, one with
 * TLS and one without, are made once in initTestCase(); their answers and request logs carry over
 * between tests, so a test sets its answer before asking and clears the log before counting. Tests
 * that count connections or hold back an answer start a server of their own. Where the exact bytes
 * or their timing matter, ScriptedPeer answers instead. Timing checks use wide windows around the
 * configured limits.
 */
#include "support/local_service.h"
#include "support/stalled_listener.h"
#include "support/test_certificates.h"
#include "support/test_server.h"
#include "support/window_fixture.h"

#include "core/ini_file.h"
#include "domain/languages/language_list.h"
#include "domain/services/curl_transport.h"
#include "domain/services/google/google_service.h"
#include "domain/services/probe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

// A raw HTTP peer for one connection: reads the request head, then sends its pieces with a
// pause before each, then closes; it gives up when the client hangs up. For answers that the HTTP
// server library cannot shape.
class ScriptedPeer {
public:
    // The pause comes before the bytes. A long pause with empty bytes makes a peer that accepts
    // the request and stays silent.
    struct Piece {
        int pauseMs;
        QByteArray bytes;
    };

    explicit ScriptedPeer(QList<Piece> pieces)
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        // The port is left at 0, so the system picks a free one; getsockname() below reads back
        // which.
        sockaddr_in addr {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || listen(listener_, 4)
            || getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            qFatal("cannot listen");
        port_ = ntohs(addr.sin_port);
        // Listening has begun by now, so a client may connect before the thread reaches accept().
        // The pieces are copied because the caller's list may be a temporary; the object itself is
        // used by the thread and must stay in place until the destructor has joined it.
        thread_ = std::thread([this, pieces] { serve(pieces); });
    }
    ~ScriptedPeer()
    {
        // Wakes accept() if no client ever came; without it the join would wait for ever. The
        // descriptor is closed only after the join, so the thread cannot be left using a number
        // that has been given to something else.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
    }

    QByteArray url() const { return "http://127.0.0.1:" + QByteArray::number(port_) + "/"; }

private:
    void serve(const QList<Piece>& pieces)
    {
        const int fd = accept(listener_, nullptr, nullptr);
        if (fd < 0)
            return;
        QByteArray head;
        char buffer[4096];
        // The head may arrive in several parts, so reading goes on until the blank line. Only the
        // head is waited for: bytes of a request body that arrive later would look like a hang-up
        // to the poll below, so this peer suits requests without a body.
        while (!head.contains("\r\n\r\n")) {
            const auto n = recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            head.append(buffer, n);
        }
        for (const Piece& piece : pieces) {
            // Waits out the pause, but stops as soon as the client hangs up.
            pollfd p { fd, POLLIN, 0 };
            // 0 means that the pause ran out with nothing to read. Any other result ends the
            // script, since a closed connection also counts as readable. This is why a piece with
            // a 5000 ms pause does not hold up the destructor once the client has timed out.
            if (poll(&p, 1, piece.pauseMs) != 0)
                break;
            // Without MSG_NOSIGNAL, sending to a client that has already closed would raise
            // SIGPIPE and end the whole test program.
            if (send(fd, piece.bytes.constData(), size_t(piece.bytes.size()), MSG_NOSIGNAL) < 0)
                break;
        }
        // For an answer without a length the close marks the end of the body; for one that
        // announced more than was sent it is a dropped connection.
        close(fd);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// The server must have been started with the same certificates, otherwise the handshake fails. The
// probe address is left at its default, so a test of the probe has to set its own.
ServiceConfig ConfigFor(const TestServer& https, const TestCertificates& certs)
{
    ServiceConfig config;
    config.host = https.hostPort();
    config.caFile = certs.caFile();
    return config;
}

// Ends the whole program when the file is missing, so that a row cannot go on with an empty body.
QByteArray Fixture(const QString& name)
{
    QFile file(QStringLiteral(WORDLOOM_FIXTURES "/google/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

const SourceLanguage English(0, QStringLiteral("en"), QStringLiteral("English"));

// How a request ended, as far as a run tells the cases apart.
enum class Outcome { Ok, Failed, Refused, Cancelled };

// Timeouts, dropped connections, TLS errors and bad answers all come out as Failed. A test that
// must tell them apart looks at failure().kind itself.
template <typename T> Outcome outcomeOf(const Result<T>& result)
{
    if (result)
        return Outcome::Ok;
    switch (result.failure().kind) {
    case Failure::Kind::Refused:
        return Outcome::Refused;
    case Failure::Kind::Cancelled:
        return Outcome::Cancelled;
    default:
        return Outcome::Failed;
    }
}

// One GET as a service sends it: the body of a 200, else a failure.
Result<QString> GetText(const QByteArray& url, const ServiceConfig& config)
{
    HttpRequest request;
    request.url = url;
    const Result<HttpAnswer> answer = HttpFetch(request, config.transport());
    // A failure of the transport is passed on with its kind unchanged.
    if (!answer)
        return answer.failure();
    // HttpFetch counts an answer with another status as a success, so the status has to be turned
    // into a failure here.
    if (answer.value().status != 200)
        return Failure::of(Failure::Kind::BadAnswer);
    return QString::fromUtf8(answer.value().body);
}

} // namespace

// Needed for these types to be used as data columns. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Failure::Kind)
Q_DECLARE_METATYPE(HttpRequest::Method)
Q_DECLARE_METATYPE(ScriptedPeer::Piece)

class TestWebClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the other slots; if it fails, Qt Test runs none of them.
    void initTestCase();

    void queryAsReceived_data();
    void queryAsReceived();
    void serviceCodes_data();
    void serviceCodes();

    void statusCodes_data();
    void statusCodes();
    void bodies_data();
    void bodies();

    void refusedConnection();
    void connectTimeout();
    void slowPeers_data();
    void slowPeers();
    void bodyCap_data();
    void bodyCap();
    void probeIgnoresAnnouncedLength_data();
    void probeIgnoresAnnouncedLength();
    void tls_data();
    void tls();

    void sessionReusesOneConnection();
    void cancelEndsRequestAtOnce();

    void exchange_data();
    void exchange();
    void refusalWithLongPage_data();
    void refusalWithLongPage();
    void failureKinds_data();
    void failureKinds();

    void serviceJob_data();
    void serviceJob();
    void serviceCancel();

    void serviceSettings();
    void serviceSettingsAtStartup();

private:
    // Declared before the servers, so it is destroyed after them.
    std::unique_ptr<TestCertificates> certs_;
    std::unique_ptr<TestServer> https_;
    std::unique_ptr<TestServer> http_;
};

void TestWebClient::initTestCase()
{
    certs_ = std::make_unique<TestCertificates>();
    QVERIFY(certs_->isValid());
    // With a certificate and key the server speaks TLS; the one below, made without them, speaks
    // plain HTTP.
    https_ = std::make_unique<TestServer>(certs_->certFile(), certs_->keyFile());
    http_ = std::make_unique<TestServer>();
}

void TestWebClient::queryAsReceived_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("query");

    const QByteArray tail = "&dt=t&ie=UTF-8&oe=UTF-8";
    // Puts the expected query together in one fixed order, so the rows pin down the order of the
    // parameters as well as their encoding.
    auto row = [&](const char* name, const char* source, const QString& text, const char* target,
                   const QByteArray& q, const QByteArray& sl, const QByteArray& tl) {
        QTest::newRow(name) << QString::fromUtf8(source) << text << QString::fromUtf8(target)
                            << "client=gtx&q=" + q + "&sl=" + sl + "&tl=" + tl + tail;
    };
    row("words", "en", QStringLiteral("Motor protection switch"), "de", "Motor+protection+switch",
        "en", "de");
    row("query characters", "en", QStringLiteral("a&b=c"), "de", "a%26b%3Dc", "en", "de");
    row("umlauts", "de", QStringLiteral("Grüße"), "en", "Gr%C3%BC%C3%9Fe", "de", "en");
    row("parentheses", "de", QStringLiteral("Schütz (3-polig)"), "fr", "Sch%C3%BCtz+(3-polig)",
        "de", "fr");
    row("tilde", "en", QStringLiteral("~"), "de", "%7E", "en", "de");
    // A plus sign stands for a blank in the query, so a real one has to be sent as %2B.
    row("plus", "en", QStringLiteral("+"), "de", "%2B", "en", "de");
    row("percent", "en", QStringLiteral("%"), "de", "%25", "en", "de");
    // These characters go out unchanged, while the row above and the row below show ones that do
    // not.
    row("copied as is", "en", QStringLiteral("E-Mail!$'*.@_"), "de", "E-Mail!$'*.@_", "en", "de");
    row("never copied", "en", QStringLiteral("#/?"), "de", "%23%2F%3F", "en", "de");
    // An empty text is still sent, as a q parameter without a value.
    row("empty", "en", QString(), "de", "", "en", "de");
    // Both codes go through the service's own table: zh becomes zh-CN, and pt_BR loses its region.
    row("codes mapped", "zh", QStringLiteral("x"), "pt_BR", "x", "zh-CN", "pt");
    row("regional code", "nb", QStringLiteral("x"), "fr_CA", "x", "no", "fr-CA");
    // Unescaped, the & in this code would end the tl parameter and add a second q to the query.
    row("hand-edited code", "en", QStringLiteral("x"), "de&q=x", "x", "en", "de%26q%3Dx");
}

void TestWebClient::queryAsReceived()
{
    QFETCH(QString, source);
    QFETCH(QString, text);
    QFETCH(QString, target);
    QFETCH(QByteArray, query);

    // The server is shared, so requests from earlier rows would spoil the count below.
    https_->clearRequests();
    https_->respond(200, R"([[["ok","x",null,null,1]],null,"en"])");
    const SourceLanguage from(0, source, QString());
    const Result<QString> got = TranslateText(from, text, target, ConfigFor(*https_, *certs_));
    QCOMPARE(got.valueOr({}), QStringLiteral("ok"));
    QCOMPARE(outcomeOf(got), Outcome::Ok);
    const auto seen = https_->requests();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().method, QByteArray("GET"));
    // Compares the target as it came over the wire; comparing decoded values would hide a
    // difference in the encoding.
    QCOMPARE(seen.first().target, "/translate_a/single?" + query);
}

void TestWebClient::serviceCodes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("sent");
    // Covers three cases: codes with a replacement, such as he to iw; a language with a region,
    // where the underscore becomes a hyphen, as in de_AT to de-AT; and codes passed on untouched.
    // x_y belongs to the last, so an underscore alone is not enough to be changed.
    const char* rows[][2] = {
        { "zh", "zh-CN" },
        { "zh_TW", "zh-TW" },
        { "pt_BR", "pt" },
        { "nb", "no" },
        { "nl_BE", "nl" },
        { "he", "iw" },
        { "jv", "jw" },
        { "fil", "tl" },
        { "de_AT", "de-AT" },
        { "de", "de" },
        { "pt", "pt" },
        { "sr", "sr" },
        { "zh-TW", "zh-TW" },
        { "x_y", "x_y" },
    };
    for (const auto& r : rows)
        QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1]);
}

void TestWebClient::serviceCodes()
{
    QFETCH(QString, stored);
    QFETCH(QString, sent);
    QCOMPARE(ServiceLanguageCode(stored), sent);
}

void TestWebClient::statusCodes_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("200") << 200 << QByteArray() << QStringLiteral("Motorschutz") << Outcome::Ok;
    QTest::newRow("301") << 301 << QByteArray("/elsewhere") << QString() << Outcome::Failed;
    // A redirect to the sorry page counts as a refusal, while the redirect in the row above is an
    // ordinary failure.
    QTest::newRow("302 sorry") << 302 << QByteArray("https://www.google.com/sorry/index?continue=x")
                               << QString() << Outcome::Refused;
    QTest::newRow("429") << 429 << QByteArray() << QString() << Outcome::Refused;
    QTest::newRow("500") << 500 << QByteArray() << QString() << Outcome::Failed;
}

void TestWebClient::statusCodes()
{
    QFETCH(int, status);
    QFETCH(QByteArray, location);
    QFETCH(QString, text);
    QFETCH(Outcome, outcome);

    // Captures by value because the shared servers keep the handler after this function has
    // returned.
    auto handler = [=](const TestServer::Request&) {
        TestServer::Response r;
        r.status = status;
        // Every answer carries a translation, so only the status can make it fail.
        r.body = R"([[["Motorschutz","x",null,null,1]],null,"en"])";
        if (!location.isEmpty())
            r.headers.append({ "Location", location });
        return r;
    };
    https_->setHandler(handler);
    http_->setHandler(handler);
    http_->clearRequests();

    const Result<QString> seen = TranslateText(
        English, QStringLiteral("Motorschutz"), QStringLiteral("de"), ConfigFor(*https_, *certs_));
    QCOMPARE(seen.valueOr({}), text);
    QCOMPARE(outcomeOf(seen), outcome);

    ServiceConfig probe;
    probe.probe = http_->url(QStringLiteral("/generate_204"));
    // The probe asks only whether anything answers: it succeeds in every row, also for 429 and
    // 500.
    QVERIFY(InternetAvailable(probe));
    const auto requests = http_->requests();
    // A single request also shows that the probe does not follow the redirects of the 301 and 302
    // rows.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QByteArray("HEAD"));
    QCOMPARE(requests.first().target, QByteArray("/generate_204"));
}

void TestWebClient::bodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");

    // Answers with status 200 that hold no translation. They must fail and not pass as an empty
    // text.
    QTest::newRow("empty body") << QByteArray() << QString() << false;
    QTest::newRow("[]") << QByteArray("[]") << QString() << false;
    QTest::newRow("[null]") << QByteArray("[null]") << QString() << false;
    QTest::newRow("{}") << QByteArray("{}") << QString() << false;
    QTest::newRow("not JSON") << QByteArray("Motorschutz") << QString() << false;
    QTest::newRow("unusual traffic page")
        << QByteArray("<html><head><title>Sorry...</title></head><body>Our systems have detected "
                      "unusual traffic from your computer network.</body></html>")
        << QString() << false;
    QTest::newRow("trimmed") << QByteArray(R"([[["  Motorschutz  ","x"]]])")
                             << QStringLiteral("Motorschutz") << true;
    // Trimming takes the tab and the line break from the end but leaves the no-break space at the
    // start.
    QTest::newRow("no-break space stays") << QByteArray("[[[\"\\u00a0Motorschutz\\t\\n\",\"x\"]]]")
                                          << QStringLiteral("\u00a0Motorschutz") << true;
    // An empty string in the right place is a valid translation. Its text equals that of the
    // failed rows, so only the ok column tells them apart.
    QTest::newRow("empty translation") << QByteArray(R"([[["","x"]]])") << QString() << true;
    // The segments are joined first: " One. " and "Two " give " One. Two ", trimmed to "One. Two".
    // Trimming each one first would lose the blank between the sentences. An element that is not
    // an array is passed over.
    QTest::newRow("segments joined, trimmed once")
        << QByteArray(R"([[[" One. ","x"],"skipped",["Two ","y"]]])") << QStringLiteral("One. Two")
        << true;
    // A segment that is an array but does not begin with a string spoils the whole answer, even
    // though "One" could be read before it.
    QTest::newRow("empty segment") << QByteArray(R"([[["One","x"],[]]])") << QString() << false;
    QTest::newRow("number first") << QByteArray(R"([[["One","x"],[42,"y"]]])") << QString()
                                  << false;
    QTest::newRow("boolean first") << QByteArray(R"([[[true,"y"]]])") << QString() << false;
    QTest::newRow("object first") << QByteArray(R"([[[{},"y"]]])") << QString() << false;

    // Whole answers from fixture files, each row named after its file. Line breaks inside a text
    // have to survive, as in "Hello World\nHow are you".
    const struct {
        const char* file;
        QString text;
    } fixtures[] = {
        { "gtx_phrase_en-fi_translate-shell-pr197.json", QStringLiteral("Hei maailma") },
        { "gtx_dt-t_multisentence_en-pt_resxmanager.json",
            QStringLiteral("Ei! Como tá indo? Isso é ótimo! K, tchau") },
        { "gtx_dt-t_newlines-and-escapes_en-de_resxmanager.json",
            QStringLiteral("hallo\n<resxmanager-batch-8d5f5a34-1/>\nWelt") },
        { "gtx_linebreak_de-en_pop-culture-quiz.json", QStringLiteral("Hello World\nHow are you") },
        { "gtx_multisentence_en-de_pop-culture-quiz.json",
            QStringLiteral("Ich habe von dir gehört. Ich habe gehört, Sie haben allen gesagt, dass "
                           "Mandingos nicht verdammt gut sind, nichts, was niemand verkauft, ist "
                           "einen Kauf wert - ich bin neugierig. Was macht Sie so zu einem "
                           "Mandingo-Experten?") },
        { "gtx_translit-segment_en-ar_pop-culture-quiz.json",
            QStringLiteral("هذا النص سوف يسافر حول العالم") },
    };
    for (const auto& f : fixtures)
        QTest::newRow(f.file) << Fixture(QString::fromLatin1(f.file)) << f.text << true;
}

void TestWebClient::bodies()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QFETCH(bool, ok);

    https_->respond(200, body);
    const Result<QString> got = TranslateText(
        English, QStringLiteral("x"), QStringLiteral("de"), ConfigFor(*https_, *certs_));
    QCOMPARE(got.valueOr({}), text);
    QCOMPARE(outcomeOf(got), ok ? Outcome::Ok : Outcome::Failed);
}

void TestWebClient::refusedConnection()
{
    RefusingPort closed;
    QVERIFY(closed.port() > 0);
    ServiceConfig config;
    config.host = closed.hostPort();
    // The probe gets the same closed port, so both calls below meet a refused connection.
    config.probe = QStringLiteral("http://%1/").arg(closed.hostPort());

    QElapsedTimer clock;
    clock.start();
    QVERIFY(!InternetAvailable(config));
    const Result<QString> got
        = TranslateText(English, QStringLiteral("x"), QStringLiteral("de"), config);
    QCOMPARE(got.valueOr({}), QString());
    QCOMPARE(outcomeOf(got), Outcome::Failed);
    // Covers both calls. A refusal has to be reported when it comes and not after the connect
    // timeout, which is about three seconds in connectTimeout().
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

void TestWebClient::connectTimeout()
{
    StalledListener full(StalledListener::Mode::Full);
    QVERIFY(full.isValid());
    ServiceConfig config;
    config.probe = full.url();

    QElapsedTimer clock;
    clock.start();
    QVERIFY(!InternetAvailable(config));
    const qint64 elapsed = clock.elapsed();
    // The lower bound shows that the probe really waited and did not fail for some other reason;
    // the upper one shows that the wait for a connection is limited by default.
    QVERIFY2(elapsed >= 2900 && elapsed < 4500, qPrintable(QString::number(elapsed)));
}

void TestWebClient::slowPeers_data()
{
    QTest::addColumn<QList<ScriptedPeer::Piece>>("pieces");
    QTest::addColumn<int>("idleMs");
    QTest::addColumn<int>("totalMs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");

    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n";
    // Six letters, 150 ms apart, take about 900 ms. Each gap is inside an idle limit of 400 ms,
    // but the whole is over a total limit of 500 ms, so the same pieces serve a row that succeeds
    // and one that fails.
    QList<ScriptedPeer::Piece> steady { { 0, head } };
    for (char c : QByteArray("steady"))
        steady.append({ 150, QByteArray(1, c) });

    // Pieces of one line, each well inside the idle bound, the whole line well over it.
    auto trickled = [](const QByteArray& bytes, int size) {
        QList<ScriptedPeer::Piece> pieces;
        for (qsizetype at = 0; at < bytes.size(); at += size)
            pieces.append({ 150, bytes.mid(at, size) });
        return pieces;
    };
    // The status line has 17 bytes, so pieces of two make nine pauses, the last before a single
    // byte: about 1350 ms.
    const QList<ScriptedPeer::Piece> slowStatus = trickled("HTTP/1.1 200 OK\r\n", 2)
        + QList<ScriptedPeer::Piece> { { 0, "Content-Length: 6\r\n\r\nsteady" } };
    // Twelve characters, one at a time, take about 1800 ms. Like the status line above, this
    // passes only if every byte received restarts the idle clock, not just a finished line.
    const QList<ScriptedPeer::Piece> slowHeader
        = QList<ScriptedPeer::Piece> { { 0, "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nX-Pad: " } }
        + trickled("0123456789ab", 1) + QList<ScriptedPeer::Piece> { { 0, "\r\n\r\nsteady" } };

    QTest::newRow("silent") << QList<ScriptedPeer::Piece> { { 5000, head } } << 400 << 30000
                            << QString() << 350 << 1500;
    // Half of the body arrives before the silence; the expected text is empty, so the part
    // received is not handed out.
    QTest::newRow("stops midway") << QList<ScriptedPeer::Piece> { { 0, head + "ste" },
        { 5000, "ady" } } << 400 << 30000
                                  << QString() << 350 << 1500;
    QTest::newRow("slow but steady")
        << steady << 400 << 30000 << QStringLiteral("steady") << 800 << 2500;
    QTest::newRow("over the total") << steady << 400 << 500 << QString() << 450 << 1500;
    QTest::newRow("status line trickled")
        << slowStatus << 400 << 30000 << QStringLiteral("steady") << 1100 << 3500;
    QTest::newRow("header line trickled")
        << slowHeader << 400 << 30000 << QStringLiteral("steady") << 1600 << 4000;
}

void TestWebClient::slowPeers()
{
    QFETCH(QList<ScriptedPeer::Piece>, pieces);
    QFETCH(int, idleMs);
    QFETCH(int, totalMs);
    QFETCH(QString, text);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);

    QElapsedTimer clock;
    QString got;
    {
        ScriptedPeer peer(pieces);
        ServiceConfig config;
        config.limits.idleTimeoutMs = idleMs;
        config.limits.totalTimeoutMs = totalMs;
        clock.start();
        got = GetText(peer.url(), config).valueOr({});
        // Taken before the block ends, so the time the peer's destructor spends joining its thread
        // is not counted.
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= minMs && elapsed < maxMs, qPrintable(QString::number(elapsed)));
    }
    QCOMPARE(got, text);
}

void TestWebClient::bodyCap_data()
{
    QTest::addColumn<bool>("sized");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("kept");

    // 1048576 bytes are still accepted; one more is refused, whether or not the length was
    // announced.
    const qint64 cap = qint64(1) << 20;
    QTest::newRow("1 MiB, sized") << true << cap << true;
    QTest::newRow("1 MiB + 1, sized") << true << cap + 1 << false;
    QTest::newRow("1 MiB, unsized") << false << cap << true;
    QTest::newRow("1 MiB + 1, unsized") << false << cap + 1 << false;
}

void TestWebClient::bodyCap()
{
    QFETCH(bool, sized);
    QFETCH(qint64, length);
    QFETCH(bool, kept);

    const QByteArray body(length, 'x');
    // Starts as a failure that neither kind of row expects, so a value left over from here could
    // not pass.
    Result<QString> got = Failure::of(Failure::Kind::Cancelled);
    if (sized) {
        http_->respond(200, body);
        got = GetText(http_->url().toUtf8(), ServiceConfig());
    } else {
        // Without a length the cap can only act while the body streams in.
        ScriptedPeer peer({ { 0, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" }, { 0, body } });
        got = GetText(peer.url(), ServiceConfig());
    }
    // A body over the cap is dropped whole and not cut to the cap, hence the size of 0.
    QCOMPARE(got.valueOr({}).size(), kept ? length : 0);
    QCOMPARE(outcomeOf(got), kept ? Outcome::Ok : Outcome::Failed);
}

void TestWebClient::probeIgnoresAnnouncedLength_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("length"); // empty: the local server sends a real body

    const QByteArray cap = QByteArray::number(qint64(1) << 20);
    QTest::newRow("200, 1 MiB + 1, local server") << 200 << QByteArray();
    // 2^40 bytes. Only the head is sent, so the number costs nothing.
    QTest::newRow("200, 1 TiB") << 200 << QByteArray("1099511627776");
    // The probe accepts a 404 just as it accepts a 200.
    QTest::newRow("404, 1 MiB + 1") << 404 << QByteArray::number((qint64(1) << 20) + 1);
    QTest::newRow("200, exactly 1 MiB") << 200 << cap;
}

void TestWebClient::probeIgnoresAnnouncedLength()
{
    QFETCH(int, status);
    QFETCH(QByteArray, length);

    ServiceConfig config;
    if (length.isEmpty()) {
        // The server announces the length of the body that a GET would get.
        http_->clearRequests();
        http_->respond(status, QByteArray((qint64(1) << 20) + 1, 'x'));
        config.probe = http_->url();
        QVERIFY(InternetAvailable(config));
        const auto requests = http_->requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QByteArray("HEAD"));
    } else {
        // The peer closes after the head. That is a complete answer to a HEAD request, whereas a
        // GET would find its body missing.
        ScriptedPeer peer({ { 0,
            "HTTP/1.1 " + QByteArray::number(status) + " Whatever\r\nContent-Length: " + length
                + "\r\n\r\n" } });
        config.probe = QString::fromUtf8(peer.url());
        QVERIFY(InternetAvailable(config));
    }
}

void TestWebClient::tls_data()
{
    // "ours" stands for the authority of the shared server, "other" for one made in the test;
    // empty leaves just the system's store.
    QTest::addColumn<QString>("caFile");
    QTest::addColumn<bool>("byName");
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("test authority") << QStringLiteral("ours") << false << true;
    QTest::newRow("system store only") << QString() << false << false;
    QTest::newRow("another authority") << QStringLiteral("other") << false << false;
    // The authority is the right one here, so the host name alone makes the handshake fail.
    QTest::newRow("name not in certificate") << QStringLiteral("ours") << true << false;
}

void TestWebClient::tls()
{
    QFETCH(QString, caFile);
    QFETCH(bool, byName);
    QFETCH(bool, succeeds);

    // A second valid authority that did not sign the server's certificate, so the failure is a
    // matter of trust and not of a broken file.
    TestCertificates other;
    QVERIFY(other.isValid());
    https_->respond(200, R"([[["Motorschutz","x"]]])");
    https_->clearRequests();
    ServiceConfig config = ConfigFor(*https_, *certs_);
    if (caFile.isEmpty())
        config.caFile.clear();
    else if (caFile == QLatin1String("other"))
        config.caFile = other.caFile();
    if (byName)
        config.host = QStringLiteral("localhost:%1").arg(https_->port());

    const Result<QString> got
        = TranslateText(English, QStringLiteral("x"), QStringLiteral("de"), config);
    QCOMPARE(got.valueOr({}), succeeds ? QStringLiteral("Motorschutz") : QString());
    QCOMPARE(outcomeOf(got), succeeds ? Outcome::Ok : Outcome::Failed);
    // When the certificate is rejected no request reaches the server, so the text to translate has
    // not been sent either.
    QCOMPARE(https_->requests().size(), succeeds ? 1 : 0);
}

void TestWebClient::sessionReusesOneConnection()
{
    // A server of its own, because connections are counted and other tests would add to the number
    // on a shared one.
    TestServer server(certs_->certFile(), certs_->keyFile());
    server.respond(200, R"([[["ok","x"]]])");
    const ServiceConfig config = ConfigFor(server, *certs_);
    const QStringList targets { "de", "fr", "it", "nl", "pl", "ru", "es", "cs" };

    for (const QString& target : targets)
        QCOMPARE(TranslateText(English, QStringLiteral("x"), target, config).valueOr({}),
            QStringLiteral("ok"));
    // Without a session each call opens a connection of its own: eight targets, eight connections.
    QCOMPARE(server.connectionCount(), int(targets.size()));

    // The connection count starts again as well, which is why 1 and not 9 is expected at the end.
    server.clearRequests();
    {
        // Passed to every call below, it keeps the connection open between them, so eight requests
        // need a single handshake.
        HttpSession session;
        for (const QString& target : targets)
            QCOMPARE(
                TranslateText(English, QStringLiteral("x"), target, config, &session).valueOr({}),
                QStringLiteral("ok"));
        QCOMPARE(session.connectionsOpened(), 1);
    }
    QCOMPARE(server.requests().size(), targets.size());
    QCOMPARE(server.connectionCount(), 1);
}

void TestWebClient::cancelEndsRequestAtOnce()
{
    TestServer server(certs_->certFile(), certs_->keyFile());
    std::promise<void> arrived;
    std::promise<void> release;
    // The handler is stored as a copyable function, and a plain future cannot be copied; a shared
    // one can.
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> first { true };
    server.setHandler([&, released](const TestServer::Request&) {
        // Only the first request waits. A second set_value() on the same promise would throw.
        if (first.exchange(false)) {
            arrived.set_value();
            released.wait();
        }
        TestServer::Response r;
        r.body = R"([[["late","x"]]])";
        return r;
    });
    const ServiceConfig config = ConfigFor(server, *certs_);

    HttpSession session;
    // A value no check accepts, so a result that was never assigned would be noticed.
    Result<QString> got = QStringLiteral("unset");
    std::thread worker([&] {
        got = TranslateText(English, QStringLiteral("x"), QStringLiteral("de"), config, &session);
    });
    // Cancelling before the request has reached the server would test something easier: a request
    // that was never sent.
    arrived.get_future().wait();
    QElapsedTimer sinceCancel;
    sinceCancel.start();
    session.cancel();
    // The result belongs to the worker until it has been joined; reading it earlier would be a
    // data race.
    worker.join();
    const qint64 took = sinceCancel.elapsed();
    // The answer is still held back while the time is taken, so only the cancel can have ended the
    // call. It is released before the checks, since a failed one leaves the function at once.
    release.set_value();

    QVERIFY2(took < 150, qPrintable(QString::number(took)));
    QCOMPARE(outcomeOf(got), Outcome::Cancelled);
    QCOMPARE(got.valueOr({}), QString());
    QVERIFY(session.isCancelled());

    // Nothing more goes out once the run is cancelled.
    got = TranslateText(English, QStringLiteral("x"), QStringLiteral("fr"), config, &session);
    // The session stays cancelled: this call and the probe below fail without sending anything, so
    // the server has still seen just the one request.
    QCOMPARE(got.valueOr({}), QString());
    QCOMPARE(outcomeOf(got), Outcome::Cancelled);
    QVERIFY(!InternetAvailable(config, &session));
    QCOMPARE(server.requests().size(), 1);
}

void TestWebClient::exchange_data()
{
    QTest::addColumn<HttpRequest::Method>("method");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("seenMethod");

    QTest::newRow("GET") << HttpRequest::Method::Get << QByteArray() << QByteArray("GET");
    QTest::newRow("HEAD") << HttpRequest::Method::Head << QByteArray() << QByteArray("HEAD");
    QTest::newRow("DELETE") << HttpRequest::Method::Delete << QByteArray() << QByteArray("DELETE");
    QTest::newRow("POST") << HttpRequest::Method::Post
                          << QByteArray(R"({"q":["Motor"],"target":"de"})") << QByteArray("POST");
    QTest::newRow("POST without body")
        << HttpRequest::Method::Post << QByteArray() << QByteArray("POST");
    // Large enough that a client would ask for a 100 Continue first.
    QTest::newRow("POST of 256 KiB")
        << HttpRequest::Method::Post << QByteArray(256 * 1024, 'q') << QByteArray("POST");
}

// Method, request headers and body go out as given; status, headers and body come back.
void TestWebClient::exchange()
{
    QFETCH(HttpRequest::Method, method);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, seenMethod);

    https_->clearRequests();
    https_->setHandler([](const TestServer::Request&) {
        TestServer::Response r;
        // Any status is a success for HttpFetch; what it means is left to the caller.
        r.status = 201;
        r.body = "answer";
        r.headers.append({ QByteArray("X-Request-Id"), QByteArray("r-17") });
        return r;
    });
    HttpRequest request;
    request.method = method;
    request.url = https_->url(QStringLiteral("/v2/translate?x=1")).toUtf8();
    request.headers
        = { { "Authorization", "DeepL-Auth-Key k:fx" }, { "Content-Type", "application/json" } };
    request.body = body;
    const Result<HttpAnswer> answer = HttpFetch(request, ConfigFor(*https_, *certs_).transport());

    QVERIFY(answer);
    // The status is a long, and QCOMPARE wants both sides to have the same type.
    QCOMPARE(answer.value().status, 201L);
    QVERIFY(answer.value().complete);
    // The handler sets a body for every method, but an answer to HEAD does not carry one.
    QCOMPARE(answer.value().body,
        method == HttpRequest::Method::Head ? QByteArray() : QByteArray("answer"));
    // Looking up a header ignores case, while the list, searched below, keeps the name as the
    // server wrote it.
    QCOMPARE(answer.value().header("x-request-id"), QByteArray("r-17"));
    bool named = false;
    for (const auto& [name, value] : answer.value().headers)
        named = named || name == "X-Request-Id";
    QVERIFY(named);

    const auto seen = https_->requests();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().method, seenMethod);
    QCOMPARE(seen.first().target, QByteArray("/v2/translate?x=1"));
    QCOMPARE(seen.first().header("Authorization"), QByteArray("DeepL-Auth-Key k:fx"));
    QCOMPARE(seen.first().header("Content-Type"), QByteArray("application/json"));
    // A client that sends Expect holds the body back until the server says to continue. No row may
    // do so, not even the one with 256 KiB.
    QCOMPARE(seen.first().header("Expect"), QByteArray());
    QCOMPARE(seen.first().body, body);
}

void TestWebClient::refusalWithLongPage_data()
{
    QTest::addColumn<QList<ScriptedPeer::Piece>>("pieces");
    QTest::addColumn<long>("status");

    // 2 MiB, twice what the client accepts as a body.
    const QByteArray page(2 << 20, 'x');
    const QByteArray sorry = "Location: https://www.google.com/sorry/index?continue=x\r\n";
    QTest::newRow("429, announced 2 MiB")
        << QList<ScriptedPeer::Piece> { { 0,
                                            "HTTP/1.1 429 Too Many Requests\r\nContent-Length: "
                                                + QByteArray::number(page.size()) + "\r\n\r\n" },
               { 0, page } }
        << 429L;
    // Six of the 100 announced bytes arrive, then the peer closes the connection.
    QTest::newRow("429, page never ends") << QList<ScriptedPeer::Piece> {
        { 0, "HTTP/1.1 429 Too Many Requests\r\nContent-Length: 100\r\n\r\n<html>" }
    } << 429L;
    // No length is announced, so the page is found to be too long only while it streams in.
    QTest::newRow("sorry redirect, 2 MiB unannounced") << QList<ScriptedPeer::Piece> {
        { 0, "HTTP/1.1 302 Found\r\n" + sorry + "Connection: close\r\n\r\n" }, { 0, page }
    } << 302L;
}

// A refusal is seen as one whatever page comes with it, cut short or too long.
void TestWebClient::refusalWithLongPage()
{
    QFETCH(QList<ScriptedPeer::Piece>, pieces);
    QFETCH(long, status);

    ScriptedPeer peer(pieces);
    ServiceConfig config;
    config.limits.idleTimeoutMs = 300;
    HttpRequest request;
    request.url = peer.url();
    const Result<HttpAnswer> answer = HttpFetch(request, config.transport());
    // With status 200, a page too long or cut short is a failure, as failureKinds() shows. For a
    // refusal the answer has to get through, because its status and headers say what happened.
    QVERIFY(answer);
    QCOMPARE(answer.value().status, status);
    // Tells the caller that the empty body below means a dropped page and not an empty one.
    QVERIFY(!answer.value().complete);
    QCOMPARE(answer.value().body, QByteArray());
    const Result<QString> read = ReadTranslationAnswer(answer.value());
    QVERIFY(!read);
    // The refusal is read from the status or the Location header. Judging the empty body first
    // would give a bad answer instead.
    QCOMPARE(read.failure().kind, Failure::Kind::Refused);
}

void TestWebClient::failureKinds_data()
{
    QTest::addColumn<QString>("peer"); // what answers
    QTest::addColumn<Failure::Kind>("kind");

    QTest::newRow("nobody listens") << "refusing port" << Failure::Kind::NoConnection;
    QTest::newRow("silent after the request") << "silent" << Failure::Kind::TimedOut;
    QTest::newRow("body too large") << "large body" << Failure::Kind::BadAnswer;
    // Three of ten announced bytes arrive before the connection closes.
    QTest::newRow("connection drops mid-body") << "drop" << Failure::Kind::NoConnection;
    QTest::newRow("certificate of another authority") << "other authority" << Failure::Kind::Tls;
    // The bracket is never closed, so no host can be read from the address and no connection is
    // tried.
    QTest::newRow("no address") << "bad url" << Failure::Kind::Invalid;
}

void TestWebClient::failureKinds()
{
    QFETCH(QString, peer);
    QFETCH(Failure::Kind, kind);

    ServiceConfig config;
    config.limits.idleTimeoutMs = 300;
    HttpRequest request;
    RefusingPort closed;
    // Made only in the rows that need one, but declared here because the peer has to live until
    // the request below is over.
    std::unique_ptr<ScriptedPeer> scripted;
    TestCertificates other;
    if (peer == "refusing port") {
        request.url = "http://" + closed.hostPort().toUtf8() + "/";
    } else if (peer == "silent") {
        // The client gives up after 300 ms of silence; its hang-up then ends the peer's
        // five-second pause.
        scripted = std::make_unique<ScriptedPeer>(QList<ScriptedPeer::Piece> { { 5000, "" } });
        request.url = scripted->url();
    } else if (peer == "large body") {
        http_->respond(200, QByteArray((1 << 20) + 1, 'x'));
        request.url = http_->url().toUtf8();
    } else if (peer == "drop") {
        scripted = std::make_unique<ScriptedPeer>(QList<ScriptedPeer::Piece> {
            { 0, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc" } });
        request.url = scripted->url();
    } else if (peer == "other authority") {
        QVERIFY(other.isValid());
        // The shared server is running as usual; the client just trusts a different authority.
        config.caFile = other.caFile();
        request.url = https_->url().toUtf8();
    } else {
        request.url = "http://[/";
    }
    const Result<HttpAnswer> answer = HttpFetch(request, config.transport());
    QVERIFY(!answer);
    QCOMPARE(answer.failure().kind, kind);
}

void TestWebClient::serviceJob_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<int>("failAt"); // the request that fails, from 0; -1: none
    QTest::addColumn<int>("failStatus");
    QTest::addColumn<QStringList>("results"); // per target: texts joined by '|', or the failure
    QTest::addColumn<QStringList>("progress");
    QTest::addColumn<int>("requests");

    const QStringList four { "de", "fr", "it", "nl" };
    QTest::newRow("one text, four targets")
        << QStringList { "Motor" } << four << -1 << 0
        << QStringList { "Motor [de]", "Motor [fr]", "Motor [it]", "Motor [nl]" }
        << QStringList { "started 0", "finished 0", "started 1", "finished 1", "started 2",
               "finished 2", "started 3", "finished 3" }
        << 4;
    // Two texts for two targets make four requests, but progress is reported per target, so each
    // is started and finished once.
    QTest::newRow("two texts, a request each")
        << QStringList { "Motor", "Pumpe" } << QStringList { "de", "fr" } << -1 << 0
        << QStringList { "Motor [de]|Pumpe [de]", "Motor [fr]|Pumpe [fr]" }
        << QStringList { "started 0", "finished 0", "started 1", "finished 1" } << 4;
    // Request 1, for French, is refused. Italian and Dutch are then not asked for and never start,
    // yet they are reported as finished and get the same failure, so the caller still hears of all
    // four.
    QTest::newRow("refused: the job stops")
        << QStringList { "Motor" } << four << 1 << 429
        << QStringList { "Motor [de]", "refused", "refused", "refused" }
        << QStringList { "started 0", "finished 0", "started 1", "finished 1", "finished 2",
               "finished 3" }
        << 2;
    // Request 1 is "Pumpe" for German. "Motor" had already come back, but a target succeeds only
    // as a whole, so German is refused too.
    QTest::newRow("refused at the second text of a target")
        << QStringList { "Motor", "Pumpe" } << QStringList { "de", "fr" } << 1 << 429
        << QStringList { "refused", "refused" }
        << QStringList { "started 0", "finished 0", "finished 1" } << 2;
    // A 500 costs only its own target. The job goes on, and all four requests are sent.
    QTest::newRow("a server error: the job goes on")
        << QStringList { "Motor" } << four << 1 << 500
        << QStringList { "Motor [de]", "bad answer", "Motor [it]", "Motor [nl]" }
        << QStringList { "started 0", "finished 0", "started 1", "finished 1", "started 2",
               "finished 2", "started 3", "finished 3" }
        << 4;
    QTest::newRow("no targets") << QStringList { "Motor" } << QStringList() << -1 << 0
                                << QStringList() << QStringList() << 0;
}

// One result per target in job order, one request per text and target, all over one connection.
void TestWebClient::serviceJob()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, targets);
    QFETCH(int, failAt);
    QFETCH(int, failStatus);
    QFETCH(QStringList, results);
    QFETCH(QStringList, progress);
    QFETCH(int, requests);

    TestServer server(certs_->certFile(), certs_->keyFile());
    // Shared, because the handler keeps a copy of the pointer while the count has to be the same
    // one; atomic, because the handler may run on the server's threads.
    auto seen = std::make_shared<std::atomic<int>>(0);
    server.setHandler([=](const TestServer::Request& request) {
        TestServer::Response r;
        const LocalService::Query q = LocalService::decode(request);
        // fetch_add() returns the count before adding, so the first request is 0, as in failAt.
        // With -1 nothing matches.
        if (seen->fetch_add(1) == failAt)
            r.status = failStatus;
        // A request meant to fail carries a usable translation too, so its status alone decides.
        r.body = LocalService::answer(q.text + " [" + q.target + "]");
        return r;
    });
    GoogleService service(ConfigFor(server, *certs_));
    QCOMPARE(service.name(), QStringLiteral("google"));
    QCOMPARE(service.batching(), Batching::OneTargetOneText);

    QStringList trace;
    TranslationProgress report;
    report.started = [&](int t) { trace << QStringLiteral("started %1").arg(t); };
    report.finished
        = [&](const TargetResult& r) { trace << QStringLiteral("finished %1").arg(r.target); };
    const QList<TargetResult> got = service.translate({ "en", texts, targets }, report);

    QStringList described;
    for (int i = 0; i < got.size(); ++i) {
        // The target is an index into the job's list, and the results have to follow that order.
        QCOMPARE(got.at(i).target, i);
        const Result<QStringList>& r = got.at(i).texts;
        if (r)
            described << r.value().join(u'|');
        else if (r.failure().kind == Failure::Kind::Refused)
            described << QStringLiteral("refused");
        else if (r.failure().kind == Failure::Kind::BadAnswer)
            described << QStringLiteral("bad answer");
        else
            described << QStringLiteral("other failure");
    }
    QCOMPARE(described, results);
    QCOMPARE(trace, progress);
    QCOMPARE(server.requests().size(), requests);
    for (const TestServer::Request& request : server.requests())
        QCOMPARE(LocalService::decode(request).source, QStringLiteral("en"));
    // One connection serves the whole job, and a job without targets opens none.
    QCOMPARE(server.connectionCount(), requests > 0 ? 1 : 0);
}

// Cancelling ends the job under way at once; it does not reach a job that starts later.
void TestWebClient::serviceCancel()
{
    TestServer server(certs_->certFile(), certs_->keyFile());
    std::promise<void> arrived;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> first { true };
    // Works as in cancelEndsRequestAtOnce(): the first request is held, later ones are answered at
    // once with their target code as the text.
    server.setHandler([&, released](const TestServer::Request& request) {
        if (first.exchange(false)) {
            arrived.set_value();
            released.wait();
        }
        TestServer::Response r;
        r.body = LocalService::answer(LocalService::decode(request).target);
        return r;
    });
    GoogleService service(ConfigFor(server, *certs_));
    service.cancel(); // no job under way: nothing happens
    const TranslationJob job { "en", { "x" }, { "de", "fr", "it" } };

    QList<TargetResult> got;
    // The progress is left empty, so a job has to run without callbacks.
    std::thread worker([&] { got = service.translate(job, {}); });
    arrived.get_future().wait();
    QElapsedTimer sinceCancel;
    sinceCancel.start();
    service.cancel();
    worker.join();
    const qint64 took = sinceCancel.elapsed();
    release.set_value();

    QVERIFY2(took < 150, qPrintable(QString::number(took)));
    // A cancelled job still returns one result per target, including the two it had not reached.
    QCOMPARE(got.size(), 3);
    for (const TargetResult& r : std::as_const(got)) {
        QVERIFY(!r.texts);
        QCOMPARE(r.texts.failure().kind, Failure::Kind::Cancelled);
    }
    // Only the request for German had gone out.
    QCOMPARE(server.requests().size(), 1);

    // The next job runs in full.
    got = service.translate(job, {});
    QCOMPARE(got.size(), 3);
    QCOMPARE(got.at(2).texts.valueOr({}), QStringList { "it" });
    // One request from the cancelled job and three from this one.
    QCOMPARE(server.requests().size(), 4);
}

void TestWebClient::serviceSettings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wordloom.ini"));
    IniFile missing;
    // A file that does not exist loads without an error and leaves the defaults in force.
    QVERIFY(missing.load(path).ok());
    const ServiceConfig defaults = ReadServiceConfig(missing);
    QCOMPARE(defaults.host, QStringLiteral("translate.googleapis.com"));
    QVERIFY(defaults.probe.startsWith(QLatin1String("http://")));
    QCOMPARE(defaults.caFile, QString());

    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Names of sections and keys match in any case, and blanks around keys and values are dropped.
    // The probe is left out on purpose of the comparison below: a missing key keeps its default.
    file.write(
        "[qet_cad]\nelements=/x\n[Service]\n  HOST = 127.0.0.1:8443  \nCa_File=/tmp/ca.pem\n");
    file.close();
    IniFile ini;
    QVERIFY(ini.load(path).ok());
    const ServiceConfig config = ReadServiceConfig(ini);
    QCOMPARE(config.host, QStringLiteral("127.0.0.1:8443"));
    QCOMPARE(config.probe, defaults.probe);
    QCOMPARE(config.caFile, QStringLiteral("/tmp/ca.pem"));
}

void TestWebClient::serviceSettingsAtStartup()
{
    WindowFixture f;
    f.writeLanguages({ "de;German;Deutsch" });
    // Written before open(), so that the settings are there when the window starts.
    f.writeFile(QStringLiteral("wordloom.ini"),
        "[service]\nhost=" + https_->hostPort().toUtf8() + "\nprobe=" + http_->url().toUtf8()
            + "\nca_file=" + certs_->caFile().toUtf8() + "\n");
    f.dialogs().allowUnscripted(true);
    f.open();
    // A reference into the window, so the fixture has to outlive its use.
    const ServiceConfig& config = f.window()->serviceConfig();
    QCOMPARE(config.host, https_->hostPort());
    QCOMPARE(config.probe, http_->url());
    QCOMPARE(config.caFile, certs_->caFile());

    https_->respond(200, R"([[["Motorschutz","x"]]])");
    // Uses the window's settings for a real request, which succeeds only if host and authority
    // file fit together.
    QCOMPARE(TranslateText(English, QStringLiteral("x"), QStringLiteral("de"), config).valueOr({}),
        QStringLiteral("Motorschutz"));
}

// The fixture opens a window, so this program needs the full application object and not the one
// without a GUI.
QTEST_MAIN(TestWebClient)
#include "tst_web_client.moc"

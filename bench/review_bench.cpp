// The Collection page's review at the size of the collection and of 4 and 16 copies of it: the
// real window fills a generated tree through a local service, then accepts and rejects every
// row. Each size runs in a process of its own, so that its peak memory is its own.
#include "support/collection_tree.h"
#include "support/documented_services.h"
#include "support/test_certificates.h"
#include "support/test_server.h"
#include "support/window_fixture.h"

#include "domain/services/service_keys.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The key and the region go both to the local service's handler and to the window, the key through
// the environment and the region through the settings file, so the two sides agree.
const QByteArray kKey = "bench-key-not-secret";
const QByteArray kRegion = "westeurope";
// The folders of the official collection; a fill of them proposes about 20,600 names.
const int kDirectories = 1155;
const double kAcceptGoalMs = 100;
// About the rows of the largest default size: 16 times 20,600 is 329,600. Times measured on
// another number of rows are scaled to this one before they meet the goal.
const int kAcceptGoalRows = 330000;
const double kPeakGoalMb = 400;

// "VmHWM" (the peak) or "VmRSS" (now) of this process, in MB.
double Megabytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line such as "VmHWM:   409600 kB" gives 409600 / 1024 = 400 MB.
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    // Marks a figure that could not be read; main counts such a peak as a missed goal.
    return -1;
}

double Milliseconds(const QElapsedTimer& clock) { return double(clock.nsecsElapsed()) / 1e6; }

// A click, and the window drawn again after it.
double TimedClick(QPushButton* button)
{
    QElapsedTimer clock;
    clock.start();
    // Directly connected slots run inside click(), and processEvents then handles the repaints
    // they queued, so both are in the measured time.
    button->click();
    QCoreApplication::processEvents();
    return Milliseconds(clock);
}

// One size: prints "rows accept_ms reject_ms sort_ms fill_s peak_mb" on one line.
int RunOne(int scale, int directories)
{
    TestCertificates certs;
    if (!certs.isValid()) {
        std::fprintf(stderr, "cannot make test certificates\n");
        return 1;
    }
    TestServer server(certs.certFile(), certs.keyFile());
    server.setHandler(DocumentedHandler(QStringLiteral("azure"), kKey, kRegion));
    qputenv(KeyVariable(QStringLiteral("azure")).toLatin1().constData(), kKey);

    WindowFixture fixture;
    const QString tree = fixture.path(QStringLiteral("tree"));
    QDir().mkpath(tree);
    CollectionShape shape;
    // The scale multiplies the folders of a single tree: 1155 at scale 4 makes 4620.
    shape.directories = directories * scale;
    const GeneratedCollection made = GenerateCollection(tree, shape);
    QStringList lines;
    // Each line holds the code and the language's English name twice. The name is looked up by the
    // part before the underscore, so pt_BR is listed as Portuguese.
    for (const QString& code : made.languages) {
        const QString name = QLocale::languageToString(
            QLocale::codeToLanguage(code.section(QLatin1Char('_'), 0, 0)));
        lines.append(QStringLiteral("%1;%2;%2").arg(code, name));
    }
    fixture.writeLanguages(lines);
    fixture.writeFile(QStringLiteral("wordloom.ini"),
        "[qet_cad]\nelements=" + tree.toUtf8()
            + "\n[service]\nname=azure\nca_file=" + certs.caFile().toUtf8()
            + "\n[azure]\nurl=https://" + server.hostPort().toUtf8() + "\nregion=" + kRegion
            + "\n[memory]\nfile=" + fixture.path(QStringLiteral("memory.sqlite")).toUtf8() + "\n");
    // The fill's notes (languages the service lacks) are answered as a person would.
    fixture.dialogs().allowUnscripted(true);
    fixture.open();
    // Widgets on a hidden tab are not painted, so the page must be in front for the timed clicks
    // to include drawing.
    fixture.child<QTabWidget>(QStringLiteral("pg_wordloom"))->setCurrentIndex(3);
    auto* table = fixture.child<QTableView>(QStringLiteral("sg_coll_review"));
    auto* fill = fixture.child<QPushButton>(QStringLiteral("btn_coll_fill"));
    auto* accept = fixture.child<QPushButton>(QStringLiteral("btn_coll_accept_all"));
    auto* reject = fixture.child<QPushButton>(QStringLiteral("btn_coll_reject_all"));
    if (!table || !fill || !accept || !reject) {
        std::fprintf(stderr, "the Collection page is not as expected\n");
        return 1;
    }
    const double before = Megabytes("VmRSS");
    QElapsedTimer clock;
    clock.start();
    // The row count is read right after these two calls, so the fill has to be finished when they
    // return.
    fill->click();
    QCoreApplication::processEvents();
    const double fillSeconds = Milliseconds(clock) / 1000;
    const int rows = table->model()->rowCount();

    // The best of three, each after the opposite, so that every row changes.
    double acceptMs = 1e9;
    double rejectMs = 1e9;
    for (int round = 0; round < 3; ++round) {
        // Rejecting first gives the accept rows to change in each round, and leaves all rows
        // accepted for the sort below.
        rejectMs = std::min(rejectMs, TimedClick(reject));
        acceptMs = std::min(acceptMs, TimedClick(accept));
    }
    clock.start();
    table->sortByColumn(4, Qt::AscendingOrder);
    QCoreApplication::processEvents();
    const double sortMs = Milliseconds(clock);
    // Goes to stderr, which the parent passes on, because stdout must hold nothing but the six
    // figures. The parent splits those at single spaces and reads them by position, so their order
    // and number have to match main.
    std::fprintf(stderr, "%dx: %.1f MB before the fill, %.1f MB after, peak %.1f MB\n", scale,
        before, Megabytes("VmRSS"), Megabytes("VmHWM"));
    std::printf("%d %.2f %.2f %.1f %.2f %.1f\n", rows, acceptMs, rejectMs, sortMs, fillSeconds,
        Megabytes("VmHWM"));
    // Without rows there was nothing to measure, and the exit code makes the parent stop.
    return rows > 0 ? 0 : 1;
}

// A single bad part empties the whole list, which main answers with the usage: "1,x,16" gives no
// values, not 1 and 16.
QList<int> ParseList(const char* text)
{
    QList<int> values;
    for (const QString& part : QString::fromLatin1(text).split(QLatin1Char(','))) {
        bool ok = false;
        const int value = part.toInt(&ok);
        if (!ok || value < 1)
            return {};
        values.append(value);
    }
    return values;
}

// Leaves out --one, which main passes to its own child processes. The exit code 2 tells wrong
// arguments from a failed run, which gives 1.
int Usage()
{
    std::fprintf(stderr, "usage: wordloom_review_bench [--scales 1,4,16] [--directories 1155]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Everything stays on loopback, whatever proxy the environment names; no display is needed.
    setenv("no_proxy", "*", 1);
    setenv("NO_PROXY", "*", 1);
    // A platform chosen by the caller is kept. This has to come before the QApplication, which
    // loads its platform plugin when it is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QList<int> scales { 1, 4, 16 };
    int directories = kDirectories;
    int one = 0;
    for (int i = 1; i < argc; ++i) {
        // An option counts only with a value after it, so a trailing "--scales" ends in the usage.
        const bool hasValue = i + 1 < argc;
        if (hasValue && std::strcmp(argv[i], "--scales") == 0)
            scales = ParseList(argv[++i]);
        else if (hasValue && std::strcmp(argv[i], "--directories") == 0)
            directories = std::atoi(argv[++i]);
        else if (hasValue && std::strcmp(argv[i], "--one") == 0)
            one = std::atoi(argv[++i]);
        else
            return Usage();
    }
    // atoi turns text that is no number into 0, which the lower bound catches.
    if (scales.isEmpty() || directories < 1)
        return Usage();
    QApplication app(argc, argv);
    // The child's path, taken before any heading is printed, as the parent would read that as
    // figures.
    if (one > 0)
        return RunOne(one, directories);

    std::printf("review of a fill (%d folders at 1x), the window on the offscreen platform:\n",
        directories);
    std::printf("%5s %9s %10s %10s %9s %8s %9s\n", "size", "rows", "accept ms", "reject ms",
        "sort ms", "fill s", "peak MB");
    struct Figures {
        int scale = 0;
        int rows = 0;
        double acceptMs = 0;
        double peakMb = 0;
    };
    QList<Figures> all;
    for (int scale : scales) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("--one"), QString::number(scale), QStringLiteral("--directories"),
                QString::number(directories) });
        // The default wait ends after 30 seconds; -1 lets a large size take as long as it needs.
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            std::fprintf(stderr, "the run at %dx failed\n", scale);
            return 1;
        }
        const QStringList values
            = QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        if (values.size() != 6) {
            std::fprintf(stderr, "the run at %dx printed no figures\n", scale);
            return 1;
        }
        Figures figures { scale, values.at(0).toInt(), values.at(1).toDouble(),
            values.at(5).toDouble() };
        std::printf("%4dx %9d %10s %10s %9s %8s %9s\n", scale, figures.rows,
            qPrintable(values.at(1)), qPrintable(values.at(2)), qPrintable(values.at(3)),
            qPrintable(values.at(4)), qPrintable(values.at(5)));
        all.append(figures);
    }
    // The figures keep the order of --scales, so sizes should be given rising: the first is the
    // baseline for the growth, the last is held to the goals.
    const Figures& first = all.first();
    const Figures& last = all.last();
    // Linear: each size's time per row within twice the smallest size's.
    bool linear = true;
    for (const Figures& figures : all) {
        const double perRow = figures.acceptMs / std::max(figures.rows, 1);
        const double firstPerRow = first.acceptMs / std::max(first.rows, 1);
        std::printf("accept all at %dx: %.1f times the 1x time for %.1f times the rows\n",
            figures.scale, figures.acceptMs / std::max(first.acceptMs, 1e-3),
            double(figures.rows) / std::max(first.rows, 1));
        // The small constant keeps timer noise on tiny figures from counting as growth. If 20,000
        // rows take 5 ms at first, that is 0.00025 ms a row and the limit is 0.0006, so 320,000
        // rows may take up to 192 ms.
        linear = linear && perRow <= 2 * firstPerRow + 1e-4;
    }
    // The goals are printed, not enforced: times depend on the machine.
    const double acceptAtGoal = last.acceptMs * kAcceptGoalRows / std::max(last.rows, 1);
    // The scaled time decides, not the measured one: 100 ms on 300,000 rows becomes 110 ms on
    // 330,000 and misses the goal.
    std::printf("accept all on %d rows: %.1f ms (%.1f ms scaled to %d rows), goal under %.0f ms: "
                "%s; growth %s\n",
        last.rows, last.acceptMs, acceptAtGoal, kAcceptGoalRows, kAcceptGoalMs,
        acceptAtGoal < kAcceptGoalMs ? "met" : "missed", linear ? "linear" : "not linear");
    // Unlike the time, the peak is compared as measured, without scaling to the goal's rows.
    std::printf("window peak memory at %dx: %.1f MB, goal under %.0f MB: %s\n\n", last.scale,
        last.peakMb, kPeakGoalMb, last.peakMb > 0 && last.peakMb < kPeakGoalMb ? "met" : "missed");
    return 0;
}

/*
 * Checks the PDF tools and the finished user guide. For AddPdfOutline, small PDFs are made in
 * memory, updated, and read back through qpdf's JSON into Outline trees; WithWindowFrame is
 * compared pixel by pixel. The guide tests take sections and pictures from the Markdown source and
 * look for them in the built PDF, so they follow the source as it changes. External programs go
 * through run(), and initTestCase() first makes sure that qpdf and pdftotext can be found.
 */
#include "docs/pdf_outline.h"
#include "docs/window_frame.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The bookmarks are read back by qpdf and the text by poppler: readers that share no code with
// the writer.
class TestGuide : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void outlineIsRead_data();
    void outlineIsRead();
    void secondOutlineReplacesTheFirst();
    void refusesWhatItCannotUpdate_data();
    void refusesWhatItCannotUpdate();
    void guideIsValid();
    void guideBookmarksEverySection();
    void guideContentsGiveThePages();
    void guideSectionsShareLongPages();
    void windowFrameKeepsTheGrab();
    void guideShowsFramedScreenshots();

private:
    // Holds the PDFs that the outline tests write for qpdf; it is deleted together with the test
    // object.
    QTemporaryDir dir_;
};

namespace {

struct Outline {
    // The defaults let the data rows write just title and page, with nested braces for the
    // children.
    Outline(QString title_, int page_, QList<Outline> kids_ = {}, double top_ = 0)
        : title(std::move(title_))
        , page(page_)
        , top(top_)
        , kids(std::move(kids_))
    {
    }
    QString title;
    int page = 0; // from 1
    double top = 0; // of the destination, from the page's foot
    QList<Outline> kids;
};

// `top` is left out because the PDF rounds it; the tests that care compare it with a tolerance.
// Comparing `kids` calls this operator again, so whole trees are compared.
bool operator==(const Outline& a, const Outline& b)
{
    return a.title == b.title && a.page == b.page && a.kids == b.kids;
}

// QCOMPARE finds this by its name and argument and frees the result with delete[], which is why
// the text is copied with qstrdup(). A child "B.x" on page 3 prints as "B.x@3".
char* toString(const Outline& outline)
{
    return qstrdup(qPrintable(QStringLiteral("%1@%2").arg(outline.title).arg(outline.page)));
}

struct Run {
    // Stays -1 when the program does not start, takes more than a minute or crashes, so callers
    // need only compare with 0.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(60000))
        return result;
    // After a crash exitCode() has no meaning, so it is used only for a normal exit.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QByteArray pdfOfPages(int pages)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        // The block ends before the buffer is read: the painter goes first, then the writer, and
        // the PDF is complete only once painting has ended.
        QPdfWriter pdf(&bytes);
        pdf.setPageSize(QPageSize(QPageSize::A5));
        QPainter painter(&pdf);
        for (int i = 0; i < pages; ++i) {
            // The writer starts with its first page open, so a new one is begun only between
            // pages; otherwise the PDF would have a page too many.
            if (i > 0)
                pdf.newPage();
            painter.drawText(100, 100, QStringLiteral("page %1").arg(i + 1));
        }
    }
    return bytes.data();
}

QList<Outline> outlineOf(const QJsonArray& items)
{
    QList<Outline> list;
    // Calls itself for the children, so the depth of the tree follows the JSON; an item without
    // kids gives an empty list.
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        list.append(Outline(item.value(QStringLiteral("title")).toString(),
            item.value(QStringLiteral("destpageposfrom1")).toInt(),
            outlineOf(item.value(QStringLiteral("kids")).toArray()),
            item.value(QStringLiteral("dest")).toArray().at(3).toDouble()));
    }
    return list;
}

// The outline as qpdf reads it, or a failure message.
QString readOutline(const QString& file, QList<Outline>& outline)
{
    // Checked before the outline is read, so damage to the file is reported as such and not as a
    // wrong bookmark. qpdf also exits with a status other than 0 when it merely warns.
    const Run check = run(QStringLiteral("qpdf"), { QStringLiteral("--check"), file });
    if (check.status != 0)
        return QStringLiteral("qpdf --check: ") + QString::fromUtf8(check.out + check.err);
    const Run json = run(QStringLiteral("qpdf"),
        { QStringLiteral("--json=2"), QStringLiteral("--json-key=outlines"), file });
    if (json.status != 0)
        return QStringLiteral("qpdf --json: ") + QString::fromUtf8(json.err);
    // Output that is no valid JSON gives an empty outline, which then fails the caller's
    // comparison.
    outline = outlineOf(
        QJsonDocument::fromJson(json.out).object().value(QStringLiteral("outlines")).toArray());
    return {};
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // The file is closed when the function returns, so the data has left Qt's buffer before
    // another program opens it.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The text of one page, with the ligatures that the PDF may hold spelled out.
QString pageText(const QString& file, int page, bool layout = false)
{
    // First and last page are the same, which limits the output to one page; the "-" at the end
    // sends it to standard output.
    QStringList arguments { QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
        QString::number(page) };
    if (layout)
        arguments << QStringLiteral("-layout");
    const Run text = run(QStringLiteral("pdftotext"), arguments << file << QStringLiteral("-"));
    // U+FB01 and U+FB02 are single characters for fi and fl. Without the replacement a heading
    // with such a pair would not match its title.
    return QString::fromUtf8(text.out)
        .replace(QChar(0xFB01), QLatin1String("fi"))
        .replace(QChar(0xFB02), QLatin1String("fl"));
}

// The lines of one page with the distance of their tops from the page's top, in points.
QList<QPair<QString, double>> pageLines(const QString& file, int page)
{
    const Run text = run(QStringLiteral("pdftotext"),
        { QStringLiteral("-bbox-layout"), QStringLiteral("-f"), QString::number(page),
            QStringLiteral("-l"), QString::number(page), file, QStringLiteral("-") });
    // The words of a line stand on lines of their own in the output, so the dot has to match line
    // ends too; the lazy .*? stops at the first closing tag and so keeps neighbouring lines apart.
    static const QRegularExpression lineRe(
        QStringLiteral("<line xMin=\"[-\\d.]+\" yMin=\"([-\\d.]+)\"[^>]*>(.*?)</line>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression wordRe(QStringLiteral("<word[^>]*>([^<]*)</word>"));
    QList<QPair<QString, double>> lines;
    // yMin, the line's top, is captured first and the words second. The words are joined by single
    // blanks, so that a heading can be compared with its title as a whole.
    for (auto it = lineRe.globalMatch(QString::fromUtf8(text.out)); it.hasNext();) {
        const QRegularExpressionMatch line = it.next();
        QStringList words;
        for (auto w = wordRe.globalMatch(line.captured(2)); w.hasNext();)
            words.append(w.next().captured(1));
        lines.append({ words.join(QLatin1Char(' '))
                           .replace(QChar(0xFB01), QLatin1String("fi"))
                           .replace(QChar(0xFB02), QLatin1String("fl")),
            line.captured(1).toDouble() });
    }
    return lines;
}

// The section headings of the guide's source, in order, and whether a picture or a table
// follows each directly.
QStringList sourceSections(QList<bool>* tall = nullptr)
{
    QFile source(QStringLiteral(WORDLOOM_SOURCE_DIR "/docs/guide.md"));
    // An unreadable source gives an empty list; guideBookmarksEverySection() demands at least five
    // sections, so this cannot pass unnoticed.
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QStringList sections;
    bool inCode = false;
    bool afterHeading = false;
    for (const QByteArray& line : source.readAll().split('\n')) {
        if (afterHeading && !line.trimmed().isEmpty()) {
            if (tall)
                tall->append(line.startsWith("![") || line.startsWith("|"));
            afterHeading = false;
        }
        // A fence toggles the state, so a line beginning with "## " inside a code block is not
        // taken for a heading.
        if (line.startsWith("```")) {
            inCode = !inCode;
        } else if (!inCode && line.startsWith("## ")) {
            // Removes the three characters "## ". Deeper headings do not get here, since "###" has
            // no blank in third place.
            sections.append(QString::fromUtf8(line.mid(3)).trimmed());
            afterHeading = true;
        }
    }
    return sections;
}

const QString kGuide = QStringLiteral(WORDLOOM_GUIDE_PDF);
const QString kShots = QStringLiteral(WORDLOOM_SHOTS_DIR);

} // namespace

void TestGuide::initTestCase()
{
    QVERIFY(dir_.isValid());
    // When initTestCase() fails, Qt Test runs none of the other tests, so a missing tool is
    // reported once and not by each of them.
    for (const char* tool : { "qpdf", "pdftotext" }) {
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
            qPrintable(QStringLiteral("%1 is missing; scripts/install-deps.sh installs it")
                           .arg(QLatin1String(tool))));
    }
}

void TestGuide::outlineIsRead_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QList<PdfOutlineItem>>("items");
    QTest::addColumn<QList<Outline>>("expected");

    // An item gives title, level from 1, page from 0 and the distance from the page's top. qpdf
    // counts pages from 1, so page 0 is expected as 1.
    QTest::newRow("one bookmark") << 1
                                  << QList<PdfOutlineItem> { { QStringLiteral("Only"), 1, 0, 0 } }
                                  << QList<Outline> { { QStringLiteral("Only"), 1 } };
    QTest::newRow("flat, the last page too")
        << 3
        << QList<PdfOutlineItem> { { QStringLiteral("One"), 1, 0, 10 },
               { QStringLiteral("Two"), 1, 1, 200 }, { QStringLiteral("Three"), 1, 2, 400 } }
        << QList<Outline> { { QStringLiteral("One"), 1 }, { QStringLiteral("Two"), 2 },
               { QStringLiteral("Three"), 3 } };
    // PDF strings need escapes for these; the titles must arrive unchanged all the same.
    QTest::newRow("titles with brackets, backslashes and other scripts")
        << 2
        << QList<PdfOutlineItem> { { QStringLiteral("(Klammern) \\ und )"), 1, 0, 0 },
               { QStringLiteral("Größe – 名前 – Ελληνικά 🙂"), 1, 1, 0 } }
        << QList<Outline> { { QStringLiteral("(Klammern) \\ und )"), 1 },
               { QStringLiteral("Größe – 名前 – Ελληνικά 🙂"), 2 } };
    // B at level 1 closes both A.1.a and A.1. B.x is at level 3 with no level 2 before it and so
    // hangs directly under B; B.y at level 2 then becomes its sibling, not its parent.
    QTest::newRow("nested, back up two levels, and a skipped level")
        << 3
        << QList<PdfOutlineItem> { { QStringLiteral("A"), 1, 0, 0 },
               { QStringLiteral("A.1"), 2, 0, 100 }, { QStringLiteral("A.1.a"), 3, 1, 0 },
               { QStringLiteral("B"), 1, 1, 300 }, { QStringLiteral("B.x"), 3, 2, 0 },
               { QStringLiteral("B.y"), 2, 2, 50 } }
        << QList<Outline> {
               { QStringLiteral("A"), 1,
                   { { QStringLiteral("A.1"), 1, { { QStringLiteral("A.1.a"), 2 } } } } },
               { QStringLiteral("B"), 2,
                   { { QStringLiteral("B.x"), 3 }, { QStringLiteral("B.y"), 3 } } },
           };
}

void TestGuide::outlineIsRead()
{
    QFETCH(int, pages);
    QFETCH(QList<PdfOutlineItem>, items);
    QFETCH(QList<Outline>, expected);

    const QByteArray original = pdfOfPages(pages);
    // AddPdfOutline() changes its argument in place, so the original is kept for the comparison.
    QByteArray updated = original;
    QCOMPARE(AddPdfOutline(updated, items), QString());
    // An incremental update: what was written stays byte for byte.
    QVERIFY(updated.startsWith(original));
    QVERIFY(updated.size() > original.size());

    const QString file = dir_.filePath(QStringLiteral("outline.pdf"));
    QVERIFY(writeFile(file, updated));
    QList<Outline> outline;
    const QString error = readOutline(file, outline);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(outline, expected);

    // The destination is the given distance below the page's top edge (A5: 595 points high).
    QVERIFY(qAbs(outline.first().top - (595 - items.first().top)) < 1.5);
    const Run info = run(QStringLiteral("pdfinfo"), { file });
    QVERIFY2(info.out.contains("Pages:") && info.out.contains(QByteArray::number(pages)),
        info.out.constData());
}

// The second update finds the catalog in the first update and the pages in the original file.
void TestGuide::secondOutlineReplacesTheFirst()
{
    QByteArray pdf = pdfOfPages(2);
    QCOMPARE(AddPdfOutline(pdf, { { QStringLiteral("Old"), 1, 0, 0 } }), QString());
    // The two items run against the page order, page index 1 before 0. The outline has to keep the
    // order given, and "Old" must be gone.
    QCOMPARE(
        AddPdfOutline(pdf,
            { { QStringLiteral("New one"), 1, 1, 0 }, { QStringLiteral("New two"), 1, 0, 0 } }),
        QString());
    const QString file = dir_.filePath(QStringLiteral("twice.pdf"));
    QVERIFY(writeFile(file, pdf));
    QList<Outline> outline;
    const QString error = readOutline(file, outline);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QList<Outline> expected { { QStringLiteral("New one"), 2 },
        { QStringLiteral("New two"), 1 } };
    QCOMPARE(outline, expected);
}

void TestGuide::refusesWhatItCannotUpdate_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<int>("page");

    const QByteArray good = pdfOfPages(2);
    // Up to the last two rows the page is 0, so there it is the bytes that have to be refused.
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("no PDF") << QByteArray("%PDF-1.4\nhello\n") << 0;
    // The trailer and startxref stand at the end of a PDF, so the first half has neither.
    QTest::newRow("cut before the trailer") << good.left(good.size() / 2) << 0;
    // Puts a 9 in front of the offset: 1234 would become 91234, beyond the end of the file.
    QTest::newRow("offset past the end")
        << QByteArray(good).replace("startxref\n", "startxref\n9") << 0;
    // Two pages have the indexes 0 and 1, so 2 is the first that does not exist.
    QTest::newRow("page beyond the last") << good << 2;
    QTest::newRow("negative page") << good << -1;
}

// A refusal says why and leaves the bytes as they were; nothing half-written is shipped.
void TestGuide::refusesWhatItCannotUpdate()
{
    QFETCH(QByteArray, pdf);
    QFETCH(int, page);
    QByteArray updated = pdf;
    const QString error = AddPdfOutline(updated, { { QStringLiteral("X"), 1, page, 0 } });
    QVERIFY(!error.isEmpty());
    QCOMPARE(updated, pdf);
}

void TestGuide::guideIsValid()
{
    QVERIFY2(QFile::exists(kGuide), qPrintable(kGuide));
    const Run check = run(QStringLiteral("qpdf"), { QStringLiteral("--check"), kGuide });
    QVERIFY2(check.status == 0, check.out.constData());
    const Run info = run(QStringLiteral("pdfinfo"), { kGuide });
    // pdfinfo prints the document's properties and not its pages, so the title must be set there.
    QVERIFY(info.out.contains("wordloom user guide"));
}

// One bookmark for the contents and one for each section, each on the page that shows the
// section's heading, a little above it.
void TestGuide::guideBookmarksEverySection()
{
    const QStringList sections = sourceSections();
    // Guards against a source that was not found or not understood, for which the comparison below
    // would prove little.
    QVERIFY(sections.size() >= 5);
    QList<Outline> outline;
    const QString error = readOutline(kGuide, outline);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList titles;
    for (const Outline& item : std::as_const(outline))
        titles.append(item.title);
    QCOMPARE(titles, QStringList(QStringLiteral("Contents")) + sections);

    constexpr double kPageHeight = 842; // A4, in points
    for (const Outline& item : std::as_const(outline)) {
        // The contents list the same words, so any line with the title may be the heading.
        const double fromTop = kPageHeight - item.top;
        QList<double> found;
        bool below = false;
        for (const auto& [text, top] : pageLines(kGuide, item.page)) {
            if (text != item.title)
                continue;
            // All matching lines are collected and one suitable line is enough. An empty list
            // means the wrong page, a failed `below` the wrong height, and each has its own
            // message.
            found.append(top);
            // The bookmark may lie less than 24 points above the line, or up to 1 point below its
            // top. For a line at 100 that allows distances above 76 and up to 101.
            below = below || (fromTop <= top + 1 && top - fromTop < 24);
        }
        QVERIFY2(!found.isEmpty(),
            qPrintable(QStringLiteral("\"%1\" is not on page %2").arg(item.title).arg(item.page)));
        QVERIFY2(below,
            qPrintable(QStringLiteral("\"%1\" has its bookmark at %2 pt, not just above it")
                           .arg(item.title)
                           .arg(fromTop)));
    }
}

// A section that opens with a table may share the page of the section before it. Shown on a
// small guide of its own, so that the real guide's length decides nothing here.
void TestGuide::guideSectionsShareLongPages()
{
    QTemporaryDir dir;
    QFile source(dir.filePath(QStringLiteral("guide.md")));
    QVERIFY(source.open(QIODevice::WriteOnly));
    // "Second" opens with a table, and all three sections are short enough for one page.
    source.write("# wordloom user guide\n\n## First\n\nA short section.\n\n## Second\n\n"
                 "| a | b |\n|---|---|\n| 1 | 2 |\n\n## Third\n\nThe end.\n");
    // Closed before the tool starts, so that it finds the complete text.
    source.close();
    const QString pdf = dir.filePath(QStringLiteral("guide.pdf"));
    const Run rendered
        = run(QStringLiteral(WORDLOOM_GUIDE_TOOL), { source.fileName(), dir.path(), pdf });
    QVERIFY2(rendered.status == 0, rendered.err.constData());
    QList<Outline> outline;
    const QString error = readOutline(pdf, outline);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(outline.size(), 4); // the contents and three sections
    // Entry 0 is the contents, so entries 1 to 3 are the sections, and all three must be on one
    // page.
    QCOMPARE(outline[2].page, outline[1].page);
    QCOMPARE(outline[3].page, outline[2].page);
}

void TestGuide::guideContentsGiveThePages()
{
    QList<Outline> outline;
    const QString error = readOutline(kGuide, outline);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!outline.isEmpty());
    // The layout option keeps a title and its page number on the same line of text, which the
    // pattern below relies on.
    const QString contents = pageText(kGuide, outline.first().page, true);
    for (qsizetype i = 1; i < outline.size(); ++i) {
        // A row is the title, blanks and a number, with nothing else on the line: "First    3"
        // gives 3. The title is escaped because it may hold characters with a meaning in patterns;
        // the multiline option lets ^ and $ match at each line.
        const QRegularExpression row(QStringLiteral("^\\s*%1\\s+(\\d+)\\s*$")
                                         .arg(QRegularExpression::escape(outline[i].title)),
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = row.match(contents);
        QVERIFY2(
            m.hasMatch(), qPrintable(QStringLiteral("no contents row for ") + outline[i].title));
        // The printed number must be the page's position in the PDF counted from 1, as the outline
        // gives it. The loop starts at 1 because the contents do not list themselves.
        QCOMPARE(m.captured(1).toInt(), outline[i].page);
    }
}

void TestGuide::windowFrameKeepsTheGrab()
{
    QImage grab(120, 80, QImage::Format_RGB32);
    // Each pixel gets a colour of its own, with red up to 238 and green up to 237, so a shifted,
    // scaled or mirrored copy would not compare equal.
    for (int y = 0; y < grab.height(); ++y)
        for (int x = 0; x < grab.width(); ++x)
            grab.setPixel(x, y, qRgb(x * 2, y * 3, 77));

    const QImage plain = WithWindowFrame(grab, QString());
    const QImage captioned = WithWindowFrame(grab, QStringLiteral("wordloom - 0.0.0.3"));
    // The caption must not affect the size, so the frame of an empty caption can serve as a
    // measure for others.
    QCOMPARE(captioned.size(), plain.size());
    QVERIFY(plain.width() > grab.width() && plain.height() > grab.height() + 20);
    // The grab sits unchanged at the bottom, inside the border.
    const QPoint at((plain.width() - grab.width()) / 2, plain.height() - grab.height() - 1);
    // Both images have to be in the same format, or a difference in format alone would make them
    // unequal.
    QCOMPARE(captioned.copy(QRect(at, grab.size())).convertToFormat(QImage::Format_RGB32), grab);
    QVERIFY2(captioned != plain, "the caption is not drawn");
    // The mark is stored as text in the image itself.
    QCOMPARE(captioned.text(QString::fromLatin1(kWindowFrameKey)), QStringLiteral("window"));
}

// Each picture of the source is in the PDF with a frame around the grab, stored losslessly.
void TestGuide::guideShowsFramedScreenshots()
{
    QFile source(QStringLiteral(WORDLOOM_SOURCE_DIR "/docs/guide.md"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    // Captures the path between the parentheses of a Markdown picture; it is looked up in the
    // folder of screenshots.
    static const QRegularExpression pictureRe(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    QList<QSize> grabs;
    for (auto it = pictureRe.globalMatch(QString::fromUtf8(source.readAll())); it.hasNext();) {
        const QString path = kShots + QLatin1Char('/') + it.next().captured(1);
        const QImage grab(path);
        QVERIFY2(!grab.isNull(), qPrintable(path));
        grabs.append(grab.size());
    }
    QVERIFY(grabs.size() >= 3);

    const Run list = run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), kGuide });
    // The list begins with two heading lines, and the final line end leaves an empty entry, which
    // is removed.
    QList<QByteArray> rows = list.out.split('\n').mid(2);
    rows.removeAll(QByteArray());
    // Equal counts also rule out a separate mask, which pdfimages would list as a row of its own.
    QCOMPARE(rows.size(), grabs.size());
    // A grab of one pixel measures the frame: the framed size less 1 by 1 is what the frame adds
    // to each picture.
    const QImage framed = WithWindowFrame(QImage(QSize(1, 1), QImage::Format_RGB32), QString());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The columns are padded with blanks, which simplified() reduces to one each. Columns 3
        // and 4 are width and height, column 8 the encoding.
        const QList<QByteArray> columns = rows[i].simplified().split(' ');
        QVERIFY(columns.size() > 8);
        // Compares pictures by position, so they must come in the order of the source, at full
        // size and without scaling.
        QCOMPARE(
            QSize(columns[3].toInt(), columns[4].toInt()), grabs[i] + framed.size() - QSize(1, 1));
        QCOMPARE(columns[8], QByteArray("image")); // not "jpeg"
    }
}

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"

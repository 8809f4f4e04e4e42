/*
 * Adds bookmarks to a finished PDF by appending objects, never rewriting bytes already there.
 * PdfReader starts at the last cross-reference table and looks objects up by number, which yields
 * the catalog, the page list and each target page's height. AddPdfOutline then links the flat item
 * list into a tree of Node indexes, and writes the outline, its items and a replacement catalog
 * into a separate buffer, noting each offset for a new table that chains back to the old one. The
 * buffer joins the PDF only as the last step, so every error return leaves the input untouched.
 */
#include "docs/pdf_outline.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

// An indirect reference: text() gives the form used inside dictionaries, so number 12 with
// generation 0 becomes "12 0 R".
struct Ref {
    int number = 0;
    int generation = 0;
    QByteArray text() const
    {
        return QByteArray::number(number) + ' ' + QByteArray::number(generation) + " R";
    }
};

// The parts of a PDF that an update needs to see.
class PdfReader {
public:
    // Only a reference to the bytes is kept, so the array must outlive the reader and stay
    // unchanged while objects are looked up.
    explicit PdfReader(const QByteArray& pdf)
        : pdf_(pdf)
    {
    }

    // The last trailer and the offset of the cross-reference table it closes.
    bool readTrailer(QString& error)
    {
        // Each incremental update ends with its own startxref, so the last one belongs to the
        // newest table.
        const qsizetype at = pdf_.lastIndexOf("startxref");
        if (at < 0) {
            error = QStringLiteral("no startxref");
            return false;
        }
        bool ok = false;
        // Skips the 9 letters of the keyword and takes the first line after it: "\n1234\n%%EOF" is
        // trimmed, split and read as 1234.
        lastXref_ = pdf_.mid(at + 9, 32).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
        // The table must lie before the keyword that points to it. Zero is refused too, as
        // object() uses it for the end of the chain.
        if (!ok || lastXref_ <= 0 || lastXref_ >= at) {
            error = QStringLiteral("no cross-reference offset after startxref");
            return false;
        }
        if (!pdf_.mid(lastXref_, 4).startsWith("xref")) {
            error = QStringLiteral(
                "no cross-reference table (cross-reference streams are not supported)");
            return false;
        }
        const qsizetype trailer = pdf_.indexOf("trailer", lastXref_);
        if (trailer < 0 || trailer > at) {
            error = QStringLiteral("no trailer");
            return false;
        }
        trailer_ = pdf_.mid(trailer, at - trailer);
        return true;
    }

    const QByteArray& trailer() const { return trailer_; }
    qint64 lastXref() const { return lastXref_; }

    // The text of an object from "N G obj" to "endobj", found through the cross-reference
    // tables from the newest to the oldest.
    std::optional<QByteArray> object(int number) const
    {
        qint64 xref = lastXref_;
        // The hop limit ends the walk even when /Prev entries form a loop.
        for (int hops = 0; xref > 0 && hops < 64; ++hops) {
            // The first table that gives an offset wins, so an object rewritten by an update hides
            // its older copy.
            if (const std::optional<qint64> offset = offsetIn(xref, number)) {
                const qsizetype end = pdf_.indexOf("endobj", *offset);
                const QByteArray head = QByteArray::number(number) + ' ';
                // Checks that the offset really leads to this object. The space in the header
                // keeps object 5 from matching "57 0 obj".
                if (end < 0 || pdf_.mid(*offset, head.size()) != head)
                    return std::nullopt;
                return pdf_.mid(*offset, end - *offset);
            }
            // An older table, named by /Prev in the trailer that closes this one.
            const qsizetype trailer = pdf_.indexOf("trailer", xref);
            const qsizetype end = pdf_.indexOf("startxref", trailer);
            static const QRegularExpression prev(QStringLiteral("/Prev\\s+(\\d+)"));
            const QRegularExpressionMatch m = trailer < 0 || end < 0
                ? QRegularExpressionMatch()
                : prev.match(QString::fromLatin1(pdf_.mid(trailer, end - trailer)));
            // A trailer without /Prev closes the oldest table; zero then ends the loop.
            xref = m.hasMatch() ? m.captured(1).toLongLong() : 0;
        }
        return std::nullopt;
    }

private:
    // The offset that the table at `xref` gives for an object in use, if it lists it.
    std::optional<qint64> offsetIn(qint64 xref, int number) const
    {
        // Steps over the "xref" line. If no line break is found, -1 + 1 gives 0, which the loop
        // condition rejects.
        qsizetype at = pdf_.indexOf('\n', xref) + 1;
        while (at > 0 && at < pdf_.size()) {
            const qsizetype eol = pdf_.indexOf('\n', at);
            if (eol < 0)
                return std::nullopt;
            // A subsection starts with its first object number and its entry count, such as "5 3"
            // for objects 5 to 7.
            const QList<QByteArray> head = pdf_.mid(at, eol - at).trimmed().split(' ');
            if (head.size() != 2)
                return std::nullopt; // "trailer"
            const int first = head[0].toInt();
            const int count = head[1].toInt();
            at = eol + 1;
            if (number >= first && number < first + count) {
                // Entries have a fixed length of 20 bytes, so the right one is reached by
                // arithmetic: object 7 in a subsection starting at 5 lies 40 bytes in.
                const QByteArray entry = pdf_.mid(at + qsizetype(number - first) * 20, 20);
                // Ten offset digits, a space, five generation digits and a space put the state
                // letter at index 17; 'n' means in use.
                if (entry.size() < 18 || entry[17] != 'n')
                    return std::nullopt;
                return entry.left(10).toLongLong();
            }
            at += qsizetype(count) * 20;
        }
        return std::nullopt;
    }

    const QByteArray& pdf_;
    QByteArray trailer_;
    qint64 lastXref_ = 0;
};

// Finds the first "/key N G R" in the text. The key goes into the pattern unescaped, so it must
// hold no regular expression characters. Latin-1 maps each byte to one character, so binary
// content does no harm.
std::optional<Ref> refIn(const QByteArray& text, const char* key)
{
    const QRegularExpression re(
        QStringLiteral("/%1\\s+(\\d+)\\s+(\\d+)\\s+R").arg(QLatin1String(key)));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(text));
    if (!m.hasMatch())
        return std::nullopt;
    return Ref { m.captured(1).toInt(), m.captured(2).toInt() };
}

// A PDF text string as UTF-16 in hex, which needs no escaping.
QByteArray textString(const QString& text)
{
    // The byte-order mark FE FF marks the string as big-endian UTF-16, hence the high byte first
    // below: "A" becomes <FEFF0041>.
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar c : text) {
        utf16 += char(c.unicode() >> 8);
        utf16 += char(c.unicode() & 0xFF);
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

// Fixed notation, because PDF numbers allow no exponent.
QByteArray number(double value) { return QByteArray::number(value, 'f', 2); }

// An item's links to its neighbours in the tree, as indexes into the item list, with -1 for none.
// descendants counts all levels below, not just the children.
struct Node {
    int parent = -1; // -1: the outline's root
    int prev = -1;
    int next = -1;
    int first = -1;
    int last = -1;
    int descendants = 0;
};

} // namespace

QString AddPdfOutline(QByteArray& pdf, const QList<PdfOutlineItem>& items)
{
    if (items.isEmpty())
        return {};
    PdfReader reader(pdf);
    QString error;
    if (!reader.readTrailer(error))
        return error;
    const std::optional<Ref> rootRef = refIn(reader.trailer(), "Root");
    static const QRegularExpression sizeRe(QStringLiteral("/Size\\s+(\\d+)"));
    const QRegularExpressionMatch size = sizeRe.match(QString::fromLatin1(reader.trailer()));
    if (!rootRef || !size.hasMatch())
        return QStringLiteral("the trailer names no /Root or /Size");

    const std::optional<QByteArray> catalog = reader.object(rootRef->number);
    const qsizetype open = catalog ? catalog->indexOf("<<") : -1;
    const qsizetype close = catalog ? catalog->lastIndexOf(">>") : -1;
    static const QRegularExpression catalogType(QStringLiteral("/Type\\s*/Catalog\\b"));
    if (open < 0 || close < open || !QString::fromLatin1(*catalog).contains(catalogType))
        return QStringLiteral("no catalog dictionary");
    // From the first "<<" to the last ">>", so dictionaries nested in the catalog stay whole.
    QByteArray catalogBody = catalog->mid(open + 2, close - open - 2);
    const std::optional<Ref> pagesRef = refIn(catalogBody, "Pages");
    const std::optional<QByteArray> pagesObject
        = pagesRef ? reader.object(pagesRef->number) : std::nullopt;
    if (!pagesObject)
        return QStringLiteral("no page tree");

    // The pages in order; a nested page tree is not read.
    static const QRegularExpression kidsRe(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]"));
    static const QRegularExpression countRe(QStringLiteral("/Count\\s+(\\d+)"));
    static const QRegularExpression refRe(QStringLiteral("(\\d+)\\s+(\\d+)\\s+R"));
    static const QRegularExpression boxRe(QStringLiteral(
        "/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"));
    const QString pagesText = QString::fromLatin1(*pagesObject);
    const QRegularExpressionMatch kids = kidsRe.match(pagesText);
    const QRegularExpressionMatch count = countRe.match(pagesText);
    QList<Ref> pages;
    for (auto it = refRe.globalMatch(kids.captured(1)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pages.append(Ref { m.captured(1).toInt(), m.captured(2).toInt() });
    }
    // /Count gives the pages of the whole tree, so it equals the number of kids in a flat tree. A
    // /Count of 12 with three kids means that the kids are themselves page trees.
    if (!kids.hasMatch() || !count.hasMatch() || count.captured(1).toInt() != pages.size())
        return QStringLiteral("the page tree is nested or has no pages");

    // /Size is one above the highest object number in use, so it is the first free one. The
    // outline takes it and item i takes firstNew + 1 + i.
    const qsizetype firstNew = size.captured(1).toInt();
    const qsizetype n = items.size();
    QList<Node> nodes(n);
    QList<QByteArray> destinations;
    Node root;
    // The nearest open ancestor of each level, for nesting.
    QList<int> stack;
    for (qsizetype i = 0; i < n; ++i) {
        const PdfOutlineItem& item = items[i];
        if (item.page < 0 || item.page >= pages.size())
            return QStringLiteral("\"%1\" points at page %2 of %3")
                .arg(item.title)
                .arg(item.page + 1)
                .arg(pages.size());
        const std::optional<QByteArray> page = reader.object(pages[item.page].number);
        QRegularExpressionMatch box = boxRe.match(QString::fromLatin1(page.value_or(QByteArray())));
        // A page may inherit its media box from the page tree.
        if (!box.hasMatch())
            box = boxRe.match(pagesText);
        if (!box.hasMatch())
            return QStringLiteral("page %1 has no media box").arg(item.page + 1);
        // PDF heights count up from the bottom: with an upper edge of 842, a top of 100 gives 742.
        // The nulls in the destination keep the viewer's horizontal position and zoom.
        const double y = box.captured(4).toDouble() - item.top;
        destinations.append('[' + pages[item.page].text() + " /XYZ null " + number(y) + " null]");

        // Closes items of the same or a deeper level. With levels 1, 3, 2 the third item drops the
        // second from the stack and nests under the first.
        while (!stack.isEmpty() && items[stack.last()].level >= item.level)
            stack.removeLast();
        const int parent = stack.isEmpty() ? -1 : stack.last();
        Node& siblings = parent < 0 ? root : nodes[parent];
        nodes[i].parent = parent;
        nodes[i].prev = siblings.last;
        if (siblings.last >= 0)
            nodes[siblings.last].next = int(i);
        else
            siblings.first = int(i);
        siblings.last = int(i);
        // Each new item counts for every ancestor, up to the top level.
        for (int a = parent; a >= 0; a = nodes[a].parent)
            ++nodes[a].descendants;
        stack.append(int(i));
    }

    const auto objectNumber = [&](int node) { return firstNew + 1 + node; };
    const auto ref = [&](int node) {
        return QByteArray::number(node < 0 ? firstNew : objectNumber(node)) + " 0 R";
    };

    QByteArray update;
    if (!pdf.endsWith('\n'))
        update += '\n';
    struct Written {
        qint64 number;
        qint64 offset;
        int generation;
    };
    QList<Written> written;
    // The offset is taken before the object is appended, and counts from the start of the final
    // file. This holds only while pdf itself stays unchanged and everything goes through update in
    // order.
    const auto add = [&](qint64 num, int generation, const QByteArray& body) {
        written.append({ num, pdf.size() + update.size(), generation });
        update += QByteArray::number(num) + ' ' + QByteArray::number(generation) + " obj\n" + body
            + "\nendobj\n";
    };

    // A positive /Count means an open entry, so the whole tree shows expanded; the same goes for
    // the items below.
    add(firstNew, 0,
        "<<\n/Type /Outlines\n/First " + ref(root.first) + "\n/Last " + ref(root.last) + "\n/Count "
            + QByteArray::number(n) + "\n>>");
    for (qsizetype i = 0; i < n; ++i) {
        const Node& node = nodes[i];
        QByteArray body = "<<\n/Title " + textString(items[i].title) + "\n/Parent "
            + ref(node.parent) + "\n/Dest " + destinations[i];
        if (node.prev >= 0)
            body += "\n/Prev " + ref(node.prev);
        if (node.next >= 0)
            body += "\n/Next " + ref(node.next);
        if (node.first >= 0) {
            body += "\n/First " + ref(node.first) + "\n/Last " + ref(node.last) + "\n/Count "
                + QByteArray::number(node.descendants);
        }
        add(objectNumber(int(i)), 0, body + "\n>>");
    }

    // The catalog again, under its own number, now naming the outline and opening it.
    static const QRegularExpression oldKeys(
        QStringLiteral("/(Outlines\\s+\\d+\\s+\\d+\\s+R|PageMode\\s*/\\w+)"));
    // Old entries are removed first, as a dictionary must not hold a key twice.
    catalogBody = QString::fromLatin1(catalogBody).remove(oldKeys).toLatin1();
    add(rootRef->number, rootRef->generation,
        "<<" + catalogBody.trimmed().prepend('\n') + "\n/Outlines " + ref(-1)
            + "\n/PageMode /UseOutlines\n>>");

    const qint64 xref = pdf.size() + update.size();
    update += "xref\n";
    // The catalog was added last but usually has a lower number than the new objects. Sorted,
    // catalog 1 and objects 20 to 22 give the subsections "1 1" and "20 3".
    std::sort(written.begin(), written.end(),
        [](const Written& a, const Written& b) { return a.number < b.number; });
    // One subsection per run of consecutive numbers; each entry is exactly 20 bytes.
    for (qsizetype i = 0; i < written.size();) {
        qsizetype j = i;
        while (j + 1 < written.size() && written[j + 1].number == written[j].number + 1)
            ++j;
        update
            += QByteArray::number(written[i].number) + ' ' + QByteArray::number(j - i + 1) + '\n';
        for (; i <= j; ++i) {
            update += QByteArray::number(written[i].offset).rightJustified(10, '0') + ' '
                + QByteArray::number(written[i].generation).rightJustified(5, '0') + " n \n";
        }
    }
    // Covers the outline and its n items: with firstNew 20 and three items the highest number is
    // 23 and /Size is 24.
    QByteArray trailer = "trailer\n<<\n/Size " + QByteArray::number(firstNew + 1 + n) + "\n/Root "
        + rootRef->text();
    if (const std::optional<Ref> info = refIn(reader.trailer(), "Info"))
        trailer += "\n/Info " + info->text();
    static const QRegularExpression idRe(QStringLiteral("/ID\\s*\\[[^\\]]*\\]"));
    const QRegularExpressionMatch id = idRe.match(QString::fromLatin1(reader.trailer()));
    if (id.hasMatch())
        trailer += '\n' + id.captured(0).toLatin1();
    // Links to the previous table, through which all objects not rewritten here are still found.
    trailer += "\n/Prev " + QByteArray::number(reader.lastXref()) + "\n>>\n";
    update += trailer + "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    pdf += update;
    return {};
}

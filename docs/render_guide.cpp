// Renders the Markdown guide to the PDF that the Help button opens: a contents list with page
// numbers, bookmarks, shaded code blocks and screenshots in a window frame.
// Usage: wordloom_guide <guide.md> <folder the picture paths are relative to> <output.pdf>
#include "docs/pdf_outline.h"
#include "docs/window_frame.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <cstdio>

namespace {

constexpr int kResolution = 300;

// Widest picture, in the document's 96-dpi units; the text is about 640 wide on A4.
constexpr qreal kMaxImageWidth = 440;

// Page margins of 2 cm, in 96-dpi units like every other length of the document.
constexpr qreal kMargin = 2 / 2.54 * 96;

// The heading levels that the contents and the bookmarks list.
constexpr int kFirstListedLevel = 2;
constexpr int kLastListedLevel = 3;

const QString kContentsTitle = QStringLiteral("Contents");

// Marks the contents' own heading, which the contents do not list.
constexpr int kContentsProperty = QTextFormat::UserProperty + 1;

void fail(const QString& message)
{
    std::fprintf(stderr, "wordloom_guide: %s\n", qPrintable(message));
}

// Markdown cannot size a picture, so screenshots wider than the text are scaled down here, and
// each gets a window frame unless it was taken with one.
// Returns false when a picture cannot be loaded: a guide with holes is not shipped.
bool fitImages(QTextDocument& doc)
{
    bool ok = true;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            // Read from the file, so that the PNG's text keys come along.
            const QString file = doc.baseUrl().resolved(QUrl(format.name())).toLocalFile();
            QImage image(file);
            if (image.isNull()) {
                fail(QStringLiteral("cannot load %1").arg(format.name()));
                ok = false;
                continue;
            }
            if (image.text(QString::fromLatin1(kWindowFrameKey)).isEmpty()) {
                image = WithWindowFrame(image, image.text(QStringLiteral("Title")));
                const QUrl framed(QStringLiteral("framed:") + format.name());
                doc.addResource(QTextDocument::ImageResource, framed, image);
                format.setName(framed.toString());
            }
            const qreal width = qMin<qreal>(image.width(), kMaxImageWidth);
            format.setWidth(width);
            format.setHeight(image.height() * width / image.width());
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
            QTextBlockFormat spaced;
            spaced.setAlignment(Qt::AlignHCenter);
            spaced.setTopMargin(6);
            spaced.setBottomMargin(10);
            cursor.mergeBlockFormat(spaced);
        }
    }
    return ok;
}

// Markdown tables come with doubled borders and no padding, which reads poorly on paper.
void styleTables(QTextFrame* frame)
{
    const QList<QTextFrame*> children = frame->childFrames();
    for (QTextFrame* child : children) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setBorderCollapse(true);
            format.setBorder(1);
            format.setBorderBrush(QColor(0x99, 0x99, 0x99));
            format.setCellPadding(3);
            format.setCellSpacing(0);
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            format.setHeaderRowCount(1); // repeated when the table goes on over a page
            table->setFormat(format);
        }
        styleTables(child);
    }
}

// A frame inserted around blocks leaves an empty block on either side, which would show as a
// blank line; the paragraphs around take their place.
void dropEmptyBlocksAround(QTextFrame* frame)
{
    QTextCursor before(frame->firstCursorPosition().block().previous());
    if (before.block().text().isEmpty() && before.currentFrame() == frame->parentFrame()
        && before.block().previous().isValid())
        before.deletePreviousChar();
    QTextCursor after(frame->document());
    after.setPosition(frame->lastPosition() + 1);
    const QTextBlock next = after.block().next();
    if (after.block().text().isEmpty() && after.currentFrame() == frame->parentFrame()
        && next.isValid() && QTextCursor(next).currentFrame() == frame->parentFrame()) {
        const QTextBlockFormat format = next.blockFormat();
        after.deleteChar();
        after.setBlockFormat(format);
    }
}

bool isCode(const QTextBlock& block)
{
    return block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
}

// Each fenced code block, one text block per line, goes into a shaded and indented box.
// Returns the boxes.
QList<QTextFrame*> shadeCodeBlocks(QTextDocument& doc)
{
    QList<QPair<int, int>> ranges;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!isCode(block))
            continue;
        QTextBlock last = block;
        while (last.next().isValid() && isCode(last.next()))
            last = last.next();
        ranges.append({ block.position(), last.position() + last.length() - 1 });
        block = last;
    }

    QTextCharFormat mono;
    mono.setFontFamilies({ QStringLiteral("DejaVu Sans Mono") });
    mono.setFontPointSize(9);
    QTextFrameFormat box;
    box.setBackground(QColor(0xf0, 0xf0, 0xf0));
    box.setBorder(0.75);
    box.setBorderBrush(QColor(0xcc, 0xcc, 0xcc));
    box.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    box.setPadding(6);
    box.setLeftMargin(18);
    box.setTopMargin(4);
    box.setBottomMargin(10);

    QList<QTextFrame*> frames;
    // From the end, so that the earlier positions stay valid.
    for (auto it = ranges.crbegin(); it != ranges.crend(); ++it) {
        QTextCursor cursor(&doc);
        cursor.setPosition(it->first);
        cursor.setPosition(it->second, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(mono);
        QTextBlockFormat tight;
        tight.setTopMargin(0);
        tight.setBottomMargin(0);
        cursor.mergeBlockFormat(tight);
        QTextFrame* frame = cursor.insertFrame(box);
        dropEmptyBlocksAround(frame);
        frames.prepend(frame);
    }
    return frames;
}

struct Heading {
    QTextBlock block;
    int level = 0;
    int page = 0; // from 0
};

QList<Heading> listedHeadings(const QTextDocument& doc)
{
    QList<Heading> headings;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level >= kFirstListedLevel && level <= kLastListedLevel && !block.text().isEmpty()
            && !block.blockFormat().hasProperty(kContentsProperty))
            headings.append({ block, level });
    }
    return headings;
}

// The contents list: its own heading before the first listed heading, then a borderless table
// of titles and page numbers. The numbers start as placeholders, filled in once laid out.
QTextTable* insertContents(QTextDocument& doc, const QList<Heading>& headings)
{
    // Block handles move with the split below, so the titles are read first.
    QStringList titles;
    for (const Heading& heading : headings)
        titles.append(heading.block.text());
    const QTextBlock first = headings.first().block;
    const QTextCharFormat headingChars = first.begin().fragment().charFormat();
    QTextBlockFormat headingFormat = first.blockFormat();
    QTextCursor cursor(first);
    cursor.insertText(kContentsTitle, headingChars);
    cursor.insertBlock(headingFormat, headingChars);
    cursor.movePosition(QTextCursor::PreviousBlock);
    headingFormat.setProperty(kContentsProperty, true);
    cursor.setBlockFormat(headingFormat);
    cursor.movePosition(QTextCursor::EndOfBlock);

    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setCellPadding(1.5);
    format.setCellSpacing(0);
    format.setTopMargin(2);
    format.setBottomMargin(8);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints({ QTextLength(QTextLength::PercentageLength, 90),
        QTextLength(QTextLength::PercentageLength, 10) });
    QTextTable* table = cursor.insertTable(int(headings.size()), 2, format);
    dropEmptyBlocksAround(table);

    QTextBlockFormat plain;
    plain.setHeadingLevel(0);
    QTextBlockFormat number = plain;
    number.setAlignment(Qt::AlignRight);
    QTextCharFormat chars;
    chars.setFontPointSize(doc.defaultFont().pointSizeF());
    chars.setFontWeight(QFont::Normal);
    for (int row = 0; row < headings.size(); ++row) {
        QTextBlockFormat title = plain;
        title.setIndent(headings[row].level - kFirstListedLevel);
        QTextCursor cell = table->cellAt(row, 0).firstCursorPosition();
        cell.setBlockFormat(title);
        cell.insertText(titles[row], chars);
        cell = table->cellAt(row, 1).firstCursorPosition();
        cell.setBlockFormat(number);
        cell.insertText(QStringLiteral("0"), chars);
    }
    return table;
}

// The top of a block's first line in document coordinates; the layout moves lines, not blocks,
// to the next page.
qreal lineTop(const QTextDocument& doc, const QTextBlock& block)
{
    const QRectF rect = doc.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    return rect.top() + (layout->lineCount() > 0 ? layout->lineAt(0).y() : 0);
}

qreal lineBottom(const QTextDocument& doc, const QTextBlock& block)
{
    const QRectF rect = doc.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    const int lines = layout->lineCount();
    return lines > 0 ? rect.top() + layout->lineAt(lines - 1).rect().bottom() : rect.bottom();
}

int pageAt(const QTextDocument& doc, qreal y) { return int(y / doc.pageSize().height()); }

void breakBefore(QTextBlock block)
{
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).mergeBlockFormat(format);
}

// One pass over the laid-out document: finds each heading's page, keeps headings with what
// follows and code boxes whole, and writes the page numbers into the contents. Returns whether
// anything changed, which makes the document lay itself out again.
bool settlePages(QTextDocument& doc, QList<Heading>& headings, QTextTable* contents,
    const QList<QTextFrame*>& codeBoxes)
{
    // Everything is measured before anything changes: a change mid-way leaves the layout of
    // the blocks after it half redone.
    QList<QTextBlock> lonely;
    for (Heading& heading : headings) {
        heading.page = pageAt(doc, lineTop(doc, heading.block));
        // A heading moved to a new page once stays there, however tall what follows it.
        const QTextBlock next = heading.block.next();
        if (next.isValid() && pageAt(doc, lineTop(doc, next)) > heading.page
            && heading.block.blockFormat().pageBreakPolicy() == QTextFormat::PageBreak_Auto)
            lonely.append(heading.block);
    }
    QList<QTextFrame*> split;
    for (QTextFrame* box : codeBoxes) {
        const QTextBlock first = box->firstCursorPosition().block();
        const QTextBlock last = box->lastCursorPosition().block();
        if (pageAt(doc, lineTop(doc, first)) != pageAt(doc, lineBottom(doc, last))
            && box->frameFormat().pageBreakPolicy() == QTextFormat::PageBreak_Auto)
            split.append(box);
    }

    bool changed = !lonely.isEmpty() || !split.isEmpty();
    for (const QTextBlock& block : std::as_const(lonely))
        breakBefore(block);
    for (QTextFrame* box : std::as_const(split)) {
        QTextFrameFormat format = box->frameFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        box->setFrameFormat(format);
    }
    for (int row = 0; row < headings.size(); ++row) {
        const QString number = QString::number(headings[row].page + 1);
        const QTextTableCell cell = contents->cellAt(row, 1);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        if (cursor.selectedText() != number) {
            cursor.insertText(number);
            changed = true;
        }
    }
    return changed;
}

// As QTextDocument::print draws a page, with the number at the foot.
void drawPage(QPainter& painter, const QTextDocument& doc, int page, qreal footY, qreal numberX)
{
    const QSizeF size = doc.pageSize();
    painter.save();
    painter.translate(0, -page * size.height());
    const QRectF view(0, page * size.height(), size.width(), size.height());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    doc.documentLayout()->draw(&painter, context);
    painter.setClipping(false);
    painter.setFont(doc.defaultFont());
    const QString number = QString::number(page + 1);
    painter.drawText(
        QPointF(numberX - painter.fontMetrics().horizontalAdvance(number), footY + view.top()),
        number);
    painter.restore();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: wordloom_guide <guide.md> <picture folder> <output.pdf>\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1").arg(source.fileName()));
        return 1;
    }

    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    doc.setBaseUrl(QUrl::fromLocalFile(
        QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath() + QLatin1Char('/')));
    doc.setMarkdown(QString::fromUtf8(source.readAll()));
    if (!fitImages(doc))
        return 1;
    styleTables(doc.rootFrame());
    const QList<QTextFrame*> codeBoxes = shadeCodeBlocks(doc);
    const QList<Heading> sections = listedHeadings(doc);
    if (sections.isEmpty()) {
        fail(QStringLiteral("the guide has no sections"));
        return 1;
    }
    QTextTable* contents = insertContents(doc, sections);
    QList<Heading> headings = listedHeadings(doc);
    QTextBlock contentsHeading = doc.begin();
    while (!contentsHeading.blockFormat().hasProperty(kContentsProperty))
        contentsHeading = contentsHeading.next();

    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bytes);
    pdf.setTitle(QStringLiteral("wordloom user guide"));
    pdf.setCreator(QStringLiteral("wordloom"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setResolution(kResolution);
    QPainter painter(&pdf);
    // Screenshots keep sharp edges; JPEG, the default, blurs text.
    painter.setRenderHint(QPainter::LosslessImageRendering);

    // Laid out on the PDF itself, in its pixels, so that what is measured is what is drawn.
    doc.documentLayout()->setPaintDevice(&pdf);
    doc.setPageSize(QSizeF(pdf.width(), pdf.height()));
    QTextFrameFormat page = doc.rootFrame()->frameFormat();
    page.setMargin(kMargin);
    doc.rootFrame()->setFrameFormat(page);

    int passes = 0;
    while (settlePages(doc, headings, contents, codeBoxes)) {
        if (++passes == 10) {
            fail(QStringLiteral("the page numbers do not settle"));
            return 1;
        }
    }

    // A block without lines would be a silent hole in the guide.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty() && block.layout()->lineCount() == 0) {
            fail(QStringLiteral("\"%1\" was not laid out").arg(block.text().left(40)));
            return 1;
        }
    }

    const qreal scale = qreal(kResolution) / 96;
    const qreal footY = pdf.height() - kMargin * scale
        + QFontMetricsF(doc.defaultFont(), &pdf).ascent() + 5 * kResolution / 72.0;
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0)
            pdf.newPage();
        drawPage(painter, doc, i, footY, pdf.width() - kMargin * scale);
    }
    painter.end();

    // The bookmarks: the contents, then each listed heading, a little above its text.
    const auto item = [&](const QString& title, int level, const QTextBlock& block) {
        const qreal top = lineTop(doc, block);
        const int at = pageAt(doc, top);
        const qreal inPage = top - at * doc.pageSize().height();
        return PdfOutlineItem { title, level, at, qMax<qreal>(0, inPage * 72 / kResolution - 6) };
    };
    QList<PdfOutlineItem> outline { item(kContentsTitle, 1, contentsHeading) };
    for (const Heading& heading : std::as_const(headings))
        outline.append(
            item(heading.block.text(), heading.level - kFirstListedLevel + 1, heading.block));
    QByteArray data = bytes.data();
    if (const QString error = AddPdfOutline(data, outline); !error.isEmpty()) {
        fail(QStringLiteral("cannot add the bookmarks: %1").arg(error));
        return 1;
    }

    QSaveFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        fail(QStringLiteral("cannot write %1").arg(out.fileName()));
        return 1;
    }
    return 0;
}

// Renders the Markdown guide to the PDF that the Help button opens.
// Usage: wordloom_guide <guide.md> <folder the picture paths are relative to> <output.pdf>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <cstdio>

namespace {

// Widest picture, in the document's 96-dpi units; the text is about 640 wide on A4.
constexpr qreal kMaxImageWidth = 440;

// Markdown cannot size a picture, so screenshots wider than the text are scaled down here.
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
            const QImage image
                = doc.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
            if (image.isNull()) {
                std::fprintf(stderr, "wordloom_guide: cannot load %s\n", qPrintable(format.name()));
                ok = false;
                continue;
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
            table->setFormat(format);
        }
        styleTables(child);
    }
}

// A section that opens with a screenshot or a table starts a fresh sheet, so its heading never
// sits alone at the foot of a page; each page of the window so gets a sheet of its own.
void breakBeforeTallSections(QTextDocument& doc)
{
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        if (block.blockFormat().headingLevel() == 0 || !next.isValid())
            continue;
        bool tall = QTextCursor(next).currentTable() != nullptr;
        for (auto it = next.begin(); !it.atEnd(); ++it)
            tall = tall || it.fragment().charFormat().isImageFormat();
        if (!tall)
            continue;
        QTextBlockFormat format;
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).mergeBlockFormat(format);
    }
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
        std::fprintf(stderr, "wordloom_guide: cannot read %s\n", argv[1]);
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
    breakBeforeTallSections(doc);

    QPdfWriter pdf(QString::fromLocal8Bit(argv[3]));
    pdf.setTitle(QStringLiteral("wordloom user guide"));
    pdf.setCreator(QStringLiteral("wordloom"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    doc.print(&pdf);
    return 0;
}

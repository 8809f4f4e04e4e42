#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One bookmark of a PDF's outline.
struct PdfOutlineItem {
    QString title;
    int level = 1; // 1 is the top; a deeper item nests under the nearest shallower one before it
    int page = 0; // from 0
    double top = 0; // distance from the page's top edge, in points
};

// Adds the outline to a PDF with a classic cross-reference table, such as QPdfWriter writes, as
// an incremental update: the original bytes stay as they are and new objects follow them.
// Returns an empty string on success, otherwise why the PDF was left unchanged.
QString AddPdfOutline(QByteArray& pdf, const QList<PdfOutlineItem>& items);

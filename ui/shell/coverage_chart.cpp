/*
 * Draws one bar per language from a stored list of counts. Setting the list replaces it whole,
 * rebuilds the tooltip and requests a repaint; painting then works out the geometry afresh from
 * the list and the widget's current size, so a resize needs no extra handling.
 */
#include "ui/shell/coverage_chart.h"

#include <QPainter>

namespace {

// Full coverage is green, none red; the eye finds the short bars by their colour too.
QColor ShareColour(double share) { return QColor::fromHsvF(float(0.33 * share), 0.65f, 0.85f); }

} // namespace

CoverageChart::CoverageChart(QWidget* parent)
    : QWidget(parent)
{
    setToolTip(tr("Share of the files that name each language"));
}

void CoverageChart::setBars(const QList<Bar>& bars)
{
    bars_ = bars;
    QStringList tips;
    for (const Bar& bar : bars_)
        tips.append(QStringLiteral("%1: %2 of %3").arg(bar.code).arg(bar.named).arg(bar.total));
    setToolTip(
        tips.isEmpty() ? tr("Share of the files that name each language") : tips.join(u'\n'));
    update();
}

QSize CoverageChart::sizeHint() const { return { 400, 110 }; }

QSize CoverageChart::minimumSizeHint() const { return { 100, 70 }; }

void CoverageChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    // Returning here also keeps the slot width below from being divided by zero.
    if (bars_.isEmpty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect(), Qt::AlignCenter, tr("Scan a folder to see its coverage"));
        return;
    }
    const QFontMetrics metrics = painter.fontMetrics();
    const int labelHeight = metrics.height();
    // Leaves a text line above for the percentage and one below for the code; a full bar's number
    // then starts at y = 1, still inside the widget.
    const QRect plot = rect().adjusted(4, labelHeight + 2, -4, -labelHeight - 4);
    const int count = int(bars_.size());
    // Kept fractional so that rounding does not add up: 30 bars on 392 pixels give slots of 13.07,
    // hence bars 11 or 12 wide after the gap.
    const double slot = double(plot.width()) / count;
    const int gap = slot > 6 ? 2 : 0;
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (int i = 0; i < count; ++i) {
        const Bar& bar = bars_.at(i);
        const int left = plot.left() + int(i * slot);
        // At least one pixel, so a bar survives when there are more languages than pixels.
        const int width = qMax(1, int((i + 1) * slot) - int(i * slot) - gap);
        const int height = int(bar.share() * plot.height() + 0.5);
        const QRect column(left, plot.bottom() - height + 1, width, height);
        // The empty part is outlined, so a language without any name still shows a slot.
        painter.setPen(palette().color(QPalette::Midlight));
        painter.setBrush(Qt::NoBrush);
        // The one-pixel pen draws a column beyond the rectangle's width, hence the minus one.
        painter.drawRect(QRect(left, plot.top(), width - 1, plot.height()));
        painter.fillRect(column, ShareColour(bar.share()));
        painter.setPen(palette().color(QPalette::Text));
        const QRect below(left - 4, plot.bottom() + 2, width + 8, labelHeight);
        painter.drawText(below, Qt::AlignHCenter | Qt::AlignTop, bar.code);
        // Measured with the widest number, so a bar's own value does not decide whether its
        // percentage appears.
        if (metrics.horizontalAdvance(QStringLiteral("100")) <= width + 6) {
            const QRect above(left - 4, column.top() - labelHeight - 1, width + 8, labelHeight);
            painter.drawText(above, Qt::AlignHCenter | Qt::AlignBottom,
                QString::number(int(bar.share() * 100 + 0.5)));
        }
    }
}

/*
 * Draws a title bar and a thin border around a picture of a window's inside and returns a new
 * image. The new image is first filled with the border colour; bar, caption, buttons and client
 * picture are painted over it, and what stays uncovered is the border. A text entry under
 * kWindowFrameKey then marks the result as framed.
 */
#include "docs/window_frame.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kBorder = 1;
constexpr int kTitleHeight = 30;
constexpr int kButtonsWidth = 90;

// Minimise, maximise and close, from the right edge inwards.
void drawButtons(QPainter& painter, int right)
{
    painter.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const int mid = kBorder + kTitleHeight / 2;
    const int half = 5;
    // With `right` at 400 the centres lie at 380, 352 and 324. The leftmost stroke starts at 319,
    // inside the 90 pixels that the caption leaves free.
    int x = right - 20;
    painter.drawLine(x - half, mid - half, x + half, mid + half);
    painter.drawLine(x - half, mid + half, x + half, mid - half);
    x -= 28;
    painter.drawRect(x - half, mid - half, 2 * half, 2 * half);
    x -= 28;
    painter.drawLine(x - half, mid + half, x + half, mid + half);
}

} // namespace

QImage WithWindowFrame(const QImage& client, const QString& caption)
{
    // A client of 800 by 600 becomes 802 by 632.
    const int width = client.width() + 2 * kBorder;
    const int height = client.height() + kTitleHeight + 2 * kBorder;
    QImage framed(width, height, QImage::Format_RGB32);
    framed.fill(QColor(0x7a, 0x7a, 0x7a));

    QPainter painter(&framed);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect title(kBorder, kBorder, client.width(), kTitleHeight);
    QLinearGradient shade(title.topLeft(), title.bottomLeft());
    shade.setColorAt(0, QColor(0xec, 0xec, 0xec));
    shade.setColorAt(1, QColor(0xd6, 0xd6, 0xd6));
    painter.fillRect(title, shade);
    // bottom() is the bar's own last row, so this line does not cover the client picture, which
    // starts one row below.
    painter.fillRect(
        QRect(title.left(), title.bottom(), title.width(), 1), QColor(0xb0, 0xb0, 0xb0));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x22, 0x22, 0x22));
    // The buttons take the right end, where there is room for them; the caption stays centred
    // on the whole bar.
    const bool buttons = title.width() >= 4 * kButtonsWidth;
    // Both sides lose the same width, which keeps the caption centred. At the limit of 360 pixels
    // it still has 180.
    const int side = buttons ? kButtonsWidth : 4;
    const QRect text = title.adjusted(side, 0, -side, 0);
    painter.drawText(text, Qt::AlignCenter,
        painter.fontMetrics().elidedText(caption, Qt::ElideRight, text.width()));
    if (buttons)
        drawButtons(painter, title.right());

    painter.drawImage(kBorder, kBorder + kTitleHeight, client);
    // Painting must be over before the image itself is changed and returned.
    painter.end();
    framed.setText(QString::fromLatin1(kWindowFrameKey), QStringLiteral("window"));
    return framed;
}

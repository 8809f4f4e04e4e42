/*
 * Shows a frameless about window of fixed size. The constructor fills in the texts, fits the
 * height to the last visible one and centres the result; after that an event filter on the picture
 * and three labels turns a left click into accepting the dialog.
 */
#include "ui/shell/info_dialog.h"

#include "ui/shell/widget_look.h"
#include "ui_info_dialog.h"

#include <QMouseEvent>
#include <QScreen>
#include <QUrl>

InfoDialog::InfoDialog(QWidget* owner, const QString& homepage)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , ui(std::make_unique<Ui::InfoDialog>())
{
    ui->setupUi(this);
    ui->lbl_Info_02->setText(
        tr("Version %1 · Licence: GPL-2.0-or-later").arg(QStringLiteral(WORDLOOM_VERSION)));
    const QUrl address(homepage, QUrl::TolerantMode);
    // An address without a scheme, or with one other than these two, is treated like an empty one:
    // no link is shown.
    const bool link = !homepage.isEmpty() && address.isValid()
        && (address.scheme() == QLatin1String("https")
            || address.scheme() == QLatin1String("http"));
    if (link)
        ui->lbl_Info_03->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                     .arg(address.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                                         homepage.toHtmlEscaped()));
    ui->lbl_Info_03->setVisible(link);
    // The window ends just under the last visible label; bottom() is the last row inside it, hence
    // the plus one.
    setFixedSize(533, (link ? ui->lbl_Info_03 : ui->lbl_Info_02)->geometry().bottom() + 1);

    for (QLabel* label : { ui->lbl_Info_00, ui->lbl_Info_01, ui->lbl_Info_02, ui->lbl_Info_03 }) {
        QFont font = label->font();
        font.setPixelSize(15);
        label->setFont(font);
    }
    for (QLabel* label : { ui->lbl_Info_00, ui->lbl_Info_01, ui->lbl_Info_02 }) {
        QPalette palette = label->palette();
        palette.setColor(
            QPalette::WindowText, ReadableOn(Qt::blue, palette.color(QPalette::Window)));
        label->setPalette(palette);
    }
    // A click on the link opens it instead of closing the window.
    for (QLabel* clickable : { ui->Image1, ui->lbl_Info_00, ui->lbl_Info_01, ui->lbl_Info_02 })
        clickable->installEventFilter(this);
    // Centred on the screen rather than over the owner; a moved dialog keeps its place.
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    // Must follow setFixedSize(), since rect() supplies the half size subtracted here. Without a
    // screen the position is left to the system.
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
}

InfoDialog::~InfoDialog() = default;

bool InfoDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A click is a press and a release of the left button over the same control.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The cast holds because the filter is installed on labels only.
        auto* widget = static_cast<QWidget*>(watched);
        // Qt sends the release to the control that was pressed, even when the pointer has left it,
        // so dragging off before letting go cancels the click.
        if (mouse->button() == Qt::LeftButton
            && widget->rect().contains(mouse->position().toPoint())) {
            closeOnClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void InfoDialog::closeOnClick() { accept(); }

#include "app/uinfo.h"

#include "ui_uinfo.h"

#include <QMouseEvent>
#include <QScreen>

TfrmInfo::TfrmInfo(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , ui(std::make_unique<Ui::frmInfo>())
{
    ui->setupUi(this);
    setFixedSize(533, 390);

    for (QLabel* label : { ui->lbl_Info_00, ui->lbl_Info_01 }) {
        QFont font = label->font();
        font.setPixelSize(15);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::blue);
        label->setPalette(palette);
    }
    for (QLabel* clickable : { ui->Image1, ui->lbl_Info_00, ui->lbl_Info_01 })
        clickable->installEventFilter(this);
    // Centred on the screen rather than over the owner; a moved dialog keeps its place.
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
}

TfrmInfo::~TfrmInfo() = default;

bool TfrmInfo::eventFilter(QObject* watched, QEvent* event)
{
    // A click is a press and a release of the left button over the same control.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton
            && widget->rect().contains(mouse->position().toPoint())) {
            lbl_Info_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmInfo::lbl_Info_Click() { accept(); }

#include "app/uinfo.h"

#include "ui_uinfo.h"

TfrmInfo::TfrmInfo(QWidget* owner)
    : QDialog(owner)
    , ui(std::make_unique<Ui::frmInfo>())
{
    ui->setupUi(this);
}

TfrmInfo::~TfrmInfo() = default;

#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class frmInfo;
}

// The borderless "about" window; a click on its content closes it.
class TfrmInfo : public QDialog {
    Q_OBJECT

public:
    explicit TfrmInfo(QWidget* owner);
    ~TfrmInfo() override;

private:
    std::unique_ptr<Ui::frmInfo> ui;
};

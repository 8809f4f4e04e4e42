#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class frmInfo;
}

// The borderless "about" window; a click on its picture or on either label closes it, and so
// does Escape, as the window has no close button.
class TfrmInfo : public QDialog {
    Q_OBJECT

public:
    explicit TfrmInfo(QWidget* owner);
    ~TfrmInfo() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lbl_Info_Click();

    std::unique_ptr<Ui::frmInfo> ui;
};

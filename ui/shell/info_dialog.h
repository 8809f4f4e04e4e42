#pragma once

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class frmInfo;
}

// The borderless "about" window; a click on its picture or on a text closes it, and so does
// Escape, as the window has no close button. Under the texts stand the version and the
// licence, and the project's address as a link when there is one.
class TfrmInfo : public QDialog {
    Q_OBJECT

public:
    explicit TfrmInfo(QWidget* owner, const QString& homepage = QStringLiteral(WORDLOOM_HOMEPAGE));
    ~TfrmInfo() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lbl_Info_Click();

    std::unique_ptr<Ui::frmInfo> ui;
};

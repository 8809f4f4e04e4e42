#pragma once

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class InfoDialog;
}

// The borderless "about" window; a click on its picture or on a text closes it, and so does
// Escape, as the window has no close button. Under the texts stand the version and the
// licence, and the project's address as a link when there is one.
class InfoDialog : public QDialog {
    Q_OBJECT

public:
    explicit InfoDialog(
        QWidget* owner, const QString& homepage = QStringLiteral(WORDLOOM_HOMEPAGE));
    ~InfoDialog() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeOnClick();

    std::unique_ptr<Ui::InfoDialog> ui;
};

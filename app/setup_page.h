#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class WindowServices;

namespace Ui {
class SetupPage;
}

// The Setup page: the QElectroTech elements folder, stored in the settings file.
class SetupPage : public QWidget {
    Q_OBJECT

public:
    // Shows `elementsFolder`, the folder read from the file at `iniPath` at start-up. The folder
    // dialog starts in `programDir` while the field is empty.
    SetupPage(WindowServices& services, const QString& iniPath, const QString& programDir,
        const QString& elementsFolder, QWidget* parent = nullptr);
    ~SetupPage() override;

    // The live value: the field's text as typed or chosen, untrimmed.
    QString elementsFolder() const;

private Q_SLOTS:
    void cmd_pn02_qet_elementsClick();

private:
    std::unique_ptr<Ui::SetupPage> ui;
    WindowServices& services_;
    QString ini_path;
    QString program_dir_;
};

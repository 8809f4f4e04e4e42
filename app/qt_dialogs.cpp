/*
 * Shows the program's messages, file choices and folder choices in Qt dialogs opened over parent_.
 * Each call blocks until the user answers. A cancelled file or folder dialog comes back as
 * std::nullopt, which the caller can tell from a choice.
 */
#include "app/qt_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon iconFor(Dialogs::Kind kind)
{
    switch (kind) {
    case Dialogs::Kind::Notice:
        return QMessageBox::NoIcon;
    case Dialogs::Kind::Information:
        return QMessageBox::Information;
    case Dialogs::Kind::Warning:
        return QMessageBox::Warning;
    case Dialogs::Kind::Error:
        return QMessageBox::Critical;
    case Dialogs::Kind::Question:
        return QMessageBox::Question;
    }
    // Reached only by a value outside the enumeration; with no default label a compiler can warn
    // about a new kind without a case.
    return QMessageBox::NoIcon;
}

// "qet_directory|qet_directory" becomes "qet_directory (qet_directory)": Qt wants
// "label (patterns)" and shows the label.
QString qtFilter(const QString& filter)
{
    // Only the first bar splits the text: "Text|*.txt" becomes "Text (*.txt)". A filter without a
    // bar is passed on unchanged.
    const auto bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    return filter.left(bar) + QStringLiteral(" (") + filter.mid(bar + 1) + QLatin1Char(')');
}

} // namespace

bool QtDialogs::message(Kind kind, const QString& title, const QString& text)
{
    const bool question = kind == Kind::Question;
    QMessageBox box(iconFor(kind), title, text,
        question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent_);
    // Enter then answers Yes, while Escape or closing the box counts as No.
    if (question)
        box.setDefaultButton(QMessageBox::Yes);
    const int answer = box.exec();
    // Only a question can give false; a box with just OK gives true however it was closed.
    return question ? answer == QMessageBox::Yes : true;
}

std::optional<QString> QtDialogs::saveFile(const SaveFileRequest& request)
{
    QFileDialog dialog(parent_, request.title, request.initialDir, qtFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The caller asks about an existing file itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Proposes the name within the folder the dialog was opened on; the user may change both.
    dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::chooseFolder(const QString& startDir, const QString& title)
{
    const QString dir = QFileDialog::getExistingDirectory(parent_, title, startDir);
    // Qt reports a cancel as an empty string.
    if (dir.isEmpty())
        return std::nullopt;
    return dir;
}

std::optional<QString> QtDialogs::openFile(const SaveFileRequest& request)
{
    QFileDialog dialog(parent_, request.title, request.initialDir, qtFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Limits the choice to one file that exists, so a name typed for a new file is not accepted.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

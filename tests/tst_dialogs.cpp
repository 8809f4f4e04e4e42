/*
 * Puts QtDialogs through real modal boxes. Each test queues a zero timer before it makes the call
 * that blocks, so the timer fires inside the dialog's own event loop. The timer's lambda waits for
 * the dialog, records what it shows and closes it, which lets the blocking call return. The result
 * and the recorded values are compared only after that.
 */
#include "app/qt_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The real dialog seam: the boxes a person sees, answered by a click from a timer.
class TestDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messageBoxes_data();
    void messageBoxes();
    void saveDialogCancelled();
};

namespace {

struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Waits for the modal box, records it and presses `press`.
void answerNextBox(Seen* seen, QMessageBox::StandardButton press)
{
    // Nothing runs until an event loop spins, so this must be called before the box is opened, and
    // `seen` must live until the box has been answered.
    QTimer::singleShot(0, [seen, press] {
        QMessageBox* box = nullptr;
        // The box may not be up yet when the timer fires, so this retries while events are
        // processed.
        QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())));
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->buttons = box->standardButtons();
        // The click comes last because it closes the box.
        QTest::mouseClick(box->button(press), Qt::LeftButton);
    });
}

} // namespace

void TestDialogs::messageBoxes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("press");
    QTest::addColumn<bool>("result");

    // Enums and flags travel as plain int, so the columns need no registered types; messageBoxes()
    // casts them back.
    const int ok = QMessageBox::Ok;
    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    QTest::newRow("notice") << int(Dialogs::Kind::Notice) << int(QMessageBox::NoIcon) << ok << ok
                            << true;
    QTest::newRow("information") << int(Dialogs::Kind::Information) << int(QMessageBox::Information)
                                 << ok << ok << true;
    QTest::newRow("warning") << int(Dialogs::Kind::Warning) << int(QMessageBox::Warning) << ok << ok
                             << true;
    QTest::newRow("error") << int(Dialogs::Kind::Error) << int(QMessageBox::Critical) << ok << ok
                           << true;
    QTest::newRow("question, Yes") << int(Dialogs::Kind::Question) << int(QMessageBox::Question)
                                   << yesNo << int(QMessageBox::Yes) << true;
    QTest::newRow("question, No") << int(Dialogs::Kind::Question) << int(QMessageBox::Question)
                                  << yesNo << int(QMessageBox::No) << false;
}

void TestDialogs::messageBoxes()
{
    QFETCH(int, kind);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(bool, result);

    QtDialogs dialogs;
    Seen seen;
    answerNextBox(&seen, QMessageBox::StandardButton(press));
    QCOMPARE(
        dialogs.message(Dialogs::Kind(kind), kMessageTitle, QStringLiteral("Some text.")), result);
    QCOMPARE(seen.title, QStringLiteral("wordloom"));
    QCOMPARE(seen.text, QStringLiteral("Some text."));
    QCOMPARE(int(seen.icon), icon);
    QCOMPARE(int(seen.buttons), buttons);
}

void TestDialogs::saveDialogCancelled()
{
    QtDialogs dialogs;
    QString title;
    QStringList filters;
    // The references stay valid because saveFile() blocks until the dialog is closed.
    QTimer::singleShot(0, [&title, &filters] {
        QFileDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())));
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        // Ends the dialog as a cancel does, so saveFile() returns no path.
        dialog->reject();
    });
    const auto chosen = dialogs.saveFile(
        { QDir::tempPath(), QStringLiteral("Select storage location for the file."),
            QStringLiteral("qet_directory"), QStringLiteral("qet_directory|qet_directory") });
    QVERIFY(!chosen.has_value());
    QCOMPARE(title, QStringLiteral("Select storage location for the file."));
    // The request's "label|pattern" reaches the dialog as Qt's "label (pattern)".
    QCOMPARE(filters, QStringList { QStringLiteral("qet_directory (qet_directory)") });
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"

#include "support/cell_typing.h"

#include <QLineEdit>
#include <QTableView>
#include <QTest>

QLineEdit* TypeInto(QTableView* view, int row, int column, const QString& text)
{
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, column));
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(view->currentIndex()));
    if (!editor)
        return nullptr;
    editor->selectAll();
    // QTest's own typing knows only ASCII; a key beyond it comes with its text, as a keyboard
    // layout sends it.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(editor, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    return editor;
}

/*
 * Gives widgets their fonts, icons, sizes and shortcut hints while the program runs. Fonts and
 * tool buttons are driven by properties, fontHeight on widgets and imageIndex and showCaption on
 * actions, so these must be set before ApplyFontHeights or SetUpToolBar runs. SetUpToolBar takes
 * its pictures from IconForImage and covers just the actions the bar holds at that moment.
 * SetUpGrid and SetShortcuts work from their arguments.
 */
#include "gui/widget_look.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QKeySequence>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

void ApplyFontHeights(QWidget* root)
{
    QList<QWidget*> widgets { root };
    // The root comes first in the list, so children that build on its font find it already set.
    widgets += root->findChildren<QWidget*>();
    for (QWidget* w : std::as_const(widgets)) {
        const QVariant height = w->property("fontHeight");
        if (!height.isValid())
            continue;
        const QWidget* parent = w->parentWidget();
        // Height 0 resets to the application's font. Any other height keeps the parent's font, or
        // without a parent the application's, and changes its size: -13 gives 13 pixels.
        QFont font = height.toInt() == 0 || !parent ? QApplication::font() : parent->font();
        if (height.toInt() != 0)
            font.setPixelSize(-height.toInt());
        w->setFont(font);
    }
}

QIcon IconForImage(int index)
{
    static const QHash<int, QString> files = {
        { 5, QStringLiteral("save_file") },
        { 19, QStringLiteral("add") },
        { 20, QStringLiteral("remove") },
        { 28, QStringLiteral("clipboard") },
        { 31, QStringLiteral("save_list") },
        { 36, QStringLiteral("load") },
        { 44, QStringLiteral("info") },
        { 52, QStringLiteral("close") },
        { 54, QStringLiteral("clean") },
        { 58, QStringLiteral("help") },
        { 59, QStringLiteral("translate") },
    };
    // An index outside the table gives an empty icon, as does an action without imageIndex, which
    // reads as 0.
    const QString name = files.value(index);
    if (name.isEmpty())
        return {};
    // Both sizes, so that a high-density screen gets sharp pictures.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(name), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icons/%1-32.png").arg(name), QSize(32, 32));
    return icon;
}

void SetUpToolBar(QToolBar* bar)
{
    bar->setIconSize(QSize(16, 16));
    const auto actions = bar->actions();
    for (QAction* action : actions) {
        action->setIcon(IconForImage(action->property("imageIndex").toInt()));
        // A separator has no QToolButton and is left alone.
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        if (!button)
            continue;
        const bool caption = action->property("showCaption").toBool();
        button->setObjectName(action->objectName());
        // A shown caption may need more than the 38 pixels of a picture-only button.
        button->setMinimumWidth(38);
        button->setFixedHeight(44);
        if (!caption)
            button->setFixedWidth(38);
        button->setToolButtonStyle(caption ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    }
}

void SetUpGrid(QTableWidget* grid, const QList<GridColumn>& columns)
{
    for (int column = 0; column < columns.size(); ++column) {
        grid->setColumnWidth(column, columns[column].width);
        // A column without a header item gets its width only.
        if (QTableWidgetItem* title = grid->horizontalHeaderItem(column))
            title->setTextAlignment(columns[column].titleAlignment);
    }
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->verticalHeader()->setDefaultSectionSize(22);
}

void SetShortcuts(QAction* action, const QList<QKeySequence>& keys)
{
    if (!action || keys.isEmpty())
        return;
    action->setShortcuts(keys);
    const QString tip = action->toolTip();
    // Each call adds the first key to the tip, "Save" with Ctrl+S becoming "Save (Ctrl+S)", so
    // call this once per action.
    action->setToolTip(tip + (tip.endsWith(QLatin1Char(' ')) ? QString() : QStringLiteral(" "))
        + QLatin1Char('(') + keys.first().toString(QKeySequence::NativeText) + QLatin1Char(')'));
}

/*
 * Turns dynamic properties of widgets and actions into fonts, icons and button sizes, and prepares
 * grids, shortcuts and legible colours. SetUpToolBar() takes its pictures from IconForImage(),
 * while ReadableOn() measures with ContrastRatio() and blends a colour until it stands out enough.
 * The set-up functions work on what exists when they are called, so actions added to a tool bar
 * later are not styled.
 */
#include "ui/shell/widget_look.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QHash>
#include <QHeaderView>
#include <QKeySequence>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

void ApplyFontHeights(QWidget* root)
{
    // The root comes first because its children may start from its font.
    QList<QWidget*> widgets { root };
    widgets += root->findChildren<QWidget*>();
    for (QWidget* w : std::as_const(widgets)) {
        const QVariant height = w->property("fontHeight");
        if (!height.isValid())
            continue;
        const QWidget* parent = w->parentWidget();
        // Zero selects the application font; otherwise the parent's family and style are kept and
        // only the size changes. Heights are negative: -13 gives 13 pixels.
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
    // An index outside the table, or the 0 read from an action without the property, gives a null
    // icon.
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
        // Separators and embedded widgets are not tool buttons and keep their own look.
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
        // A column whose title was never set has no header item.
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
    // Only the first key is shown: "Save" with Ctrl+S becomes "Save (Ctrl+S)". Each call appends
    // again, so call this once per action.
    const QString tip = action->toolTip();
    action->setToolTip(tip + (tip.endsWith(QLatin1Char(' ')) ? QString() : QStringLiteral(" "))
        + QLatin1Char('(') + keys.first().toString(QKeySequence::NativeText) + QLatin1Char(')'));
}

namespace {

// Runs from 0 for black to 1 for white. The channels are made linear first, since the weights
// apply to light and not to stored sRGB values.
double relativeLuminance(const QColor& colour)
{
    const auto channel
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF())
        + 0.0722 * channel(rgb.blueF());
}

// A share of 0 gives `from` and 1 gives `to`; the result is opaque.
QColor mixed(const QColor& from, const QColor& to, double share)
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share),
        float(a.greenF() + (b.greenF() - a.greenF()) * share),
        float(a.blueF() + (b.blueF() - a.blueF()) * share));
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The order of the arguments does not matter. Equal colours give 1, and black on white gives
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& wanted, const QColor& background)
{
    constexpr double kMinimum = 4.5;
    if (ContrastRatio(wanted, background) >= kMinimum)
        return wanted;
    // The ratios of white and black against one background multiply to 21, so the larger is at
    // least about 4.58 and the target itself always reaches the minimum.
    const QColor target
        = ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background)
        ? QColor(Qt::white)
        : QColor(Qt::black);
    // Contrast grows steadily towards the target, so the smallest step that suffices is found
    // by halving.
    double low = 0.0;
    // `high` always holds a share that suffices and `low` one that does not, so `high` is the one
    // to return. Twenty halvings bring them within about a millionth.
    double high = 1.0;
    for (int i = 0; i < 20; ++i) {
        const double middle = (low + high) / 2;
        (ContrastRatio(mixed(wanted, target, middle), background) >= kMinimum ? high : low)
            = middle;
    }
    return mixed(wanted, target, high);
}

#pragma once

#include <QIcon>
#include <QList>

class QAction;
class QColor;
class QKeySequence;
class QTableWidget;
class QToolBar;
class QWidget;

// What a .ui file cannot say about the look, shared by the window and its pages.

// Applies the integer property "fontHeight" of `root` and its children: a character height in
// pixels taken negative, as -13; 0 for the system's default font. Parents come before their
// children, so a child's font starts from its parent's.
void ApplyFontHeights(QWidget* root);

// The picture of an image-list index that a control shows; none for the other indices.
QIcon IconForImage(int index);

// Buttons of 38 x 44 with the picture of each action's "imageIndex" property, and its caption
// under the picture where its "showCaption" property asks for it. Each button takes the name
// of its action.
void SetUpToolBar(QToolBar* bar);

struct GridColumn {
    int width;
    Qt::Alignment titleAlignment;
};

// Column widths and title alignments of a string grid, the user may resize the columns, and
// rows are 22 pixels high.
void SetUpGrid(QTableWidget* grid, const QList<GridColumn>& columns);

// Gives `action` its keys and names the first of them at the end of its tooltip, as in
// "help (F1)".
void SetShortcuts(QAction* action, const QList<QKeySequence>& keys);

// The WCAG contrast ratio of two colours, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// `wanted` where it stands out from `background` by a ratio of at least 4.5; otherwise
// `wanted` mixed towards white or black, whichever the background is farther from, just
// enough to reach that ratio. Keeps a fixed text colour readable under a dark theme.
QColor ReadableOn(const QColor& wanted, const QColor& background);

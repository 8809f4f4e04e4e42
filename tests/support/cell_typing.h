#pragma once

#include <QString>

class QLineEdit;
class QTableView;

// Opens the editor of a cell with F2, as a person does, and types `text` over its content;
// the editor stays open. Null when the cell opens none.
QLineEdit* TypeInto(QTableView* view, int row, int column, const QString& text);

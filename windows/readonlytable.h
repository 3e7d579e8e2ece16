#ifndef DORL_READONLYTABLE_H
#define DORL_READONLYTABLE_H

#include <QString>

class QTableWidget;

// Puts a new item holding text at (row, column); unless editable, the cell
// can be selected but not edited. The table takes the item.
void putTableItem(QTableWidget *table, int row, int column, const QString &text, bool editable);

#endif

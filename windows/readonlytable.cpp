#include "windows/readonlytable.h"

#include <QTableWidget>
#include <QTableWidgetItem>

// Clearing only ItemIsEditable keeps the item's other default flags, so a read-only cell stays
// selectable.
void putTableItem(QTableWidget *table, int row, int column, const QString &text, bool editable)
{
    auto *item = new QTableWidgetItem(text);
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    table->setItem(row, column, item);
}

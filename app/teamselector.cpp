#include "app/teamselector.h"

#include <QAbstractItemView>

TeamSelector::TeamSelector(QWidget *parent) : QComboBox(parent)
{
    // Fusion's pop-up ignores the item limit unless it is a plain list. Set
    // before anything makes the list: a list made for Fusion's own pop-up
    // keeps that pop-up's scrolling, without a scroll bar.
    setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

void TeamSelector::showPopup()
{
    QComboBox::showPopup();
    dropPartRow();
}

// Where the screen's edge limits the pop-up, its list can end inside a row:
// the pop-up gives up that part, on the side away from the selector.
void TeamSelector::dropPartRow()
{
    QAbstractItemView *list = view();
    const int height = list->viewport()->height();
    const QRect lastRow = list->visualRect(list->indexAt(QPoint(0, height - 1)));
    if (!lastRow.isValid() || lastRow.bottom() < height)
        return;
    QWidget *popup = list->window();
    QRect geometry = popup->geometry();
    const int part = height - lastRow.top();
    if (geometry.top() < mapToGlobal(QPoint(0, 0)).y())
        geometry.setTop(geometry.top() + part);
    else
        geometry.setBottom(geometry.bottom() - part);
    popup->setGeometry(geometry);
}

/*
 * Holds a combo box's reference index and restyles it through HighlightStyle on each index change;
 * both reference setters store the index and mark it set before passing through setCurrentIndex,
 * so doHighlight compares against the new reference.
 */
#include "widgets/dorlcombobox.h"

#include "widgets/highlightstyle.h"

DorlComboBox::DorlComboBox(QWidget *parent)
    : QComboBox(parent), originalIndex(0), initialised(false)
{
    connect(this, &QComboBox::currentIndexChanged, this, &DorlComboBox::doHighlight);
    // Starts with the empty rule, which update would not write before a reference exists.
    HighlightStyle::show(this, staticMetaObject.className(), true);
}

void DorlComboBox::setOriginalIndex(int index)
{
    initialised = true;
    originalIndex = index;
    setCurrentIndex(index);
}

void DorlComboBox::commitCurrentIndex()
{
    const int index = currentIndex();
    originalIndex = index;
    initialised = true;
    setCurrentIndex(index);
}

void DorlComboBox::setCurrentIndex(int index)
{
    QComboBox::setCurrentIndex(index);
    // Also decides the style when Qt saw no change and so emitted nothing.
    doHighlight(index);
}

void DorlComboBox::doHighlight(int index)
{
    HighlightStyle::update(this, staticMetaObject.className(), initialised, index == originalIndex);
}

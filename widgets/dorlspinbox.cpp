/*
 * Holds a spin box's reference value and restyles it through HighlightStyle on each value change;
 * commitCurrentValue takes the shown value as reference, and its direct highlight call clears the
 * yellow though setValue emits nothing.
 */
#include "widgets/dorlspinbox.h"

#include "widgets/highlightstyle.h"

DorlSpinBox::DorlSpinBox(QWidget *parent) : QSpinBox(parent), originalValue(0), initialised(false)
{
    connect(this, &QSpinBox::valueChanged, this, &DorlSpinBox::doHighlight);
    HighlightStyle::show(this, staticMetaObject.className(), true);
}

void DorlSpinBox::setOriginalValue(int value)
{
    initialised = true;
    originalValue = value;
    setCurrentValue(value);
}

void DorlSpinBox::commitCurrentValue()
{
    const int shown = value();
    originalValue = shown;
    initialised = true;
    setCurrentValue(shown);
}

void DorlSpinBox::setCurrentValue(int value)
{
    setValue(value);
    // Also decides the style when Qt saw no change and so emitted nothing.
    doHighlight(value);
}

void DorlSpinBox::doHighlight(int value)
{
    HighlightStyle::update(this, staticMetaObject.className(), initialised, value == originalValue);
}

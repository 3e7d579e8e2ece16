/*
 * Holds a check box's reference state and restyles it through HighlightStyle on each state change;
 * setOriginalChecked and commitChecked store the reference, mark it set, then pass through
 * setChecked.
 */
#include "widgets/dorlcheckbox.h"

#include "widgets/highlightstyle.h"

DorlCheckBox::DorlCheckBox(QWidget *parent)
    : QCheckBox(parent), originalChecked(false), initialised(false)
{
    connect(this, &QCheckBox::stateChanged, this, &DorlCheckBox::doHighlight);
}

void DorlCheckBox::setOriginalChecked(bool checked)
{
    initialised = true;
    originalChecked = checked;
    setChecked(checked);
}

void DorlCheckBox::commitChecked()
{
    const bool shown = isChecked();
    originalChecked = shown;
    initialised = true;
    setChecked(shown);
}

void DorlCheckBox::setChecked(bool val)
{
    QAbstractButton::setChecked(val);
    // Also decides the style when Qt saw no change and so emitted nothing.
    doHighlight(val ? 1 : 0);
}

void DorlCheckBox::doHighlight(int state)
{
    // Partially checked (1) and checked (2) both compare as true: state 1 with a reference of true
    // leaves the box plain.
    HighlightStyle::update(this, staticMetaObject.className(), initialised,
                           (state > 0) == originalChecked);
}

/*
 * Holds a line edit's reference text and restyles it through HighlightStyle on each text change,
 * by user or program; the reference setters store the text before calling setCurrentValue, so the
 * highlight compares against it.
 */
#include "widgets/dorllineedit.h"

#include "widgets/highlightstyle.h"

DorlLineEdit::DorlLineEdit(QWidget *parent) : QLineEdit(parent), initialised(false)
{
    connect(this, &QLineEdit::textChanged, this, &DorlLineEdit::doHighlight);
    HighlightStyle::show(this, staticMetaObject.className(), true);
}

void DorlLineEdit::setOriginalValue(const QString &value)
{
    initialised = true;
    originalText = value;
    setCurrentValue(value);
}

void DorlLineEdit::commitCurrentValue()
{
    const QString shown = text();
    originalText = shown;
    initialised = true;
    setCurrentValue(shown);
}

void DorlLineEdit::setCurrentValue(const QString &value)
{
    setText(value);
    // Also decides the style when Qt saw no change and so emitted nothing.
    doHighlight(value);
}

void DorlLineEdit::doHighlight(const QString &value)
{
    // The comparison is exact: "Ann " against a reference of "Ann" turns the field yellow.
    HighlightStyle::update(this, staticMetaObject.className(), initialised, value == originalText);
}

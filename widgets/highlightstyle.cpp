#include "widgets/highlightstyle.h"

#include <QWidget>

void HighlightStyle::show(QWidget *widget, const char *className, bool highlighted)
{
    const QString sheet =
        QLatin1String(className) + QLatin1String(highlighted ? "{background:yellow}" : "{}");
    // Qt re-polishes on every call, even with the same text; a table of these
    // widgets would spend most of its build time on that.
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

void HighlightStyle::update(QWidget *widget, const char *className, bool initialised,
                            bool matchesReference)
{
    if (initialised)
        show(widget, className, !matchesReference);
}

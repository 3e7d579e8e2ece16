#ifndef DORL_HIGHLIGHTSTYLE_H
#define DORL_HIGHLIGHTSTYLE_H

class QWidget;

// The style sheet of a change-highlighting widget: a yellow background while
// its value differs from its reference, an empty rule otherwise. The rule's
// type selector is the widget class's meta-object name.
class HighlightStyle
{
public:
    static void show(QWidget *widget, const char *className, bool highlighted);
    // Leaves the style sheet alone until the widget has a reference.
    static void update(QWidget *widget, const char *className, bool initialised,
                       bool matchesReference);
};

#endif

#ifndef DORL_TESTS_WHEELEVENT_H
#define DORL_TESTS_WHEELEVENT_H

class QWidget;

// Rolls the mouse wheel by notches (positive: away from the user) with the
// pointer over the centre of widget, as the window system delivers it: Qt
// hands the event to the widget under the pointer, passes it on to the
// parents while it stays unaccepted, and gives the focus to a widget whose
// policy takes it by the wheel. A wheel event sent straight to a widget does
// none of this. The widget's window must be shown.
void rollWheel(QWidget *widget, int notches);

#endif

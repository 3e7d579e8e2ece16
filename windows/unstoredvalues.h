#ifndef DORL_UNSTOREDVALUES_H
#define DORL_UNSTOREDVALUES_H

class QWidget;

// Tells the user that an Apply left values unstored because their place lies
// beyond the end of the image.
void warnUnstoredValues(QWidget *window);

#endif

/*
 * Shows a modal warning, parented to the given window, that some values were not stored; the text
 * is translated in the UnstoredValues context.
 */
#include "windows/unstoredvalues.h"

#include <QCoreApplication>
#include <QMessageBox>

void warnUnstoredValues(QWidget *window)
{
    QMessageBox::warning(window, QStringLiteral("DORL"),
                         QCoreApplication::translate("UnstoredValues",
                                                     "Some values could not be stored: their place "
                                                     "lies beyond the end of this ROM image."),
                         QMessageBox::Ok);
}

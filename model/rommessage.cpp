#include "model/rommessage.h"

namespace {

void showMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    if (icon == QMessageBox::Warning)
        QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
    else
        QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
}

RomMessageHandler currentHandler = showMessageBox;

} // namespace

void showRomMessage(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    currentHandler(icon, title, text);
}

void setRomMessageHandler(RomMessageHandler handler)
{
    currentHandler = handler ? handler : showMessageBox;
}

#include "model/rommessage.h"

namespace {

void showMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    showPlainTextMessage(nullptr, icon, title, text);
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

// As QMessageBox::warning and QMessageBox::information build their box, but
// with the text format fixed instead of guessed.
void showPlainTextMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                          const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(box.addButton(QMessageBox::Ok));
    box.exec();
}

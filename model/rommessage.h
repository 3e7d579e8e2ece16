#ifndef DORL_ROMMESSAGE_H
#define DORL_ROMMESSAGE_H

#include <QMessageBox>
#include <QString>

// The model's own message boxes (shown without a parent window) go through
// here, so a harness that loads thousands of images can count them instead.
using RomMessageHandler = void (*)(QMessageBox::Icon icon, const QString &title,
                                   const QString &text);

void showRomMessage(QMessageBox::Icon icon, const QString &title, const QString &text);
// Passing nullptr restores the real message box.
void setRomMessageHandler(RomMessageHandler handler);

// A modal box with one OK button that shows its text as it stands, so a path
// or folder in it that looks like markup is neither styled nor cut.
void showPlainTextMessage(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                          const QString &text);

#endif

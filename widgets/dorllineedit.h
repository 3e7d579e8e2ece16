#ifndef DORL_DORLLINEEDIT_H
#define DORL_DORLLINEEDIT_H

#include <QLineEdit>

// A line edit that turns yellow while its text differs from its reference
// text (the one last loaded from the image or applied to it).
class DorlLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DorlLineEdit(QWidget *parent = nullptr);

    void setOriginalValue(const QString &value);
    void commitCurrentValue();

public slots:
    // Shows value without making it the reference.
    void setCurrentValue(const QString &value);
    void doHighlight(const QString &value);

private:
    QString originalText;
    bool initialised;
};

#endif

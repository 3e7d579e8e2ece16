#ifndef DORL_DORLSPINBOX_H
#define DORL_DORLSPINBOX_H

#include <QSpinBox>

// A spin box that turns yellow while its value differs from its reference
// value (the one last loaded from the image or applied to it).
class DorlSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit DorlSpinBox(QWidget *parent = nullptr);

    void setOriginalValue(int value);
    void commitCurrentValue();

public slots:
    // Shows value without making it the reference.
    void setCurrentValue(int value);
    void doHighlight(int value);

private:
    int originalValue;
    bool initialised;
};

#endif

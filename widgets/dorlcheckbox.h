#ifndef DORL_DORLCHECKBOX_H
#define DORL_DORLCHECKBOX_H

#include <QCheckBox>

// A check box that turns yellow while its checked state differs from its
// reference state (the one last loaded from the image or applied to it).
class DorlCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit DorlCheckBox(QWidget *parent = nullptr);

    void setOriginalChecked(bool checked);
    void commitChecked();

public slots:
    // Shows val without making it the reference.
    void setChecked(bool val);
    // A partially checked box counts as checked.
    void doHighlight(int state);

private:
    bool originalChecked;
    bool initialised;
};

#endif

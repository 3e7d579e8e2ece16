#ifndef DORL_DORLCOMBOBOX_H
#define DORL_DORLCOMBOBOX_H

#include <QComboBox>

// A combo box that turns yellow while its current index differs from its
// reference index (the one last loaded from the image or applied to it).
class DorlComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit DorlComboBox(QWidget *parent = nullptr);

    void setOriginalIndex(int index);
    void commitCurrentIndex();

public slots:
    // Shows index without making it the reference.
    void setCurrentIndex(int index);
    void doHighlight(int index);

private:
    int originalIndex;
    bool initialised;
};

#endif

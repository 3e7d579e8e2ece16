#ifndef DORL_TEAMSELECTOR_H
#define DORL_TEAMSELECTOR_H

#include <QComboBox>

// The tool bar's team selector. Its pop-up is a plain list that scrolls when
// it holds more teams than it shows, and shows whole rows only.
class TeamSelector : public QComboBox
{
    Q_OBJECT

public:
    explicit TeamSelector(QWidget *parent);

    void showPopup() override;

private:
    void dropPartRow();
};

#endif

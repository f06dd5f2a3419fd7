#pragma once

#include <QTabWidget>

// The sub-tabs "形态一" and "形态二" of the shape tab: per attribute family a list box `lb(k)`
// of every straight pattern and a combo `cbx(k)` of the group shapes.
class PatternTabs : public QTabWidget
{
    Q_OBJECT
public:
    explicit PatternTabs(QWidget* parent = nullptr);

signals:
    // A pattern of list box `lb(family)` was chosen.
    void straightChosen(int family, const QString& pattern);
    // Entry `entry` of combo `cbx(family)` was chosen.
    void groupChosen(int family, int entry);

private:
    QWidget* makePage(int firstFamily);
};

#pragma once

#include "panels/PanelDialog.h"

#include <QList>

class ConditionList;
class QCheckBox;

// "形态快捷点选面板": check-box grids of the 大小, 奇偶, 质合 and 012 patterns; "确定" appends
// one straight row of every ticked pattern to the shape list.
class ShapePanel : public PanelDialog
{
    Q_OBJECT
public:
    ShapePanel(ConditionList* target, QWidget* owner);

    void confirm();
    // The ticked patterns in confirmation order.
    QString joinedPatterns() const;

private:
    QWidget* grid(const QString& title, const QString& prefix, int family, int columns,
                  const QStringList& keys, QList<QCheckBox*>& boxes);

    ConditionList* m_target;
    QList<QCheckBox*> m_dx, m_jo, m_zh, m_012;
};

#include "PageControls.h"

#include <QLabel>
#include <QPushButton>

QPushButton* PageControls::button(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

QLabel* PageControls::countLabel(const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(objectName);
    label->setToolTip(QStringLiteral("规范化后的个数"));
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

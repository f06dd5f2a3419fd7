/*
 * Lays out numbered check boxes in a row and converts between their ticks and a DigitBoxes value.
 * A click on one box emits changed() directly, while setValue(), clear() and invert() may change
 * many boxes and emit it once. The clear and invert buttons end in those same methods.
 */
#include "widgets/DigitBoxRow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>

DigitBoxRow::DigitBoxRow(const QString& name, int count, int firstCaption, QWidget* parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this)), m_firstCaption(firstCaption)
{
    setObjectName(name + QStringLiteral("_row"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    for (int i = 0; i < count; ++i) {
        auto* box = new QCheckBox(QString::number(firstCaption + i), this);
        // The name counts from 0 whatever the caption: with firstCaption 1 the first box shows 1
        // and its name ends in _0.
        box->setObjectName(name + QLatin1Char('_') + QString::number(i));
        connect(box, &QCheckBox::toggled, this, &DigitBoxRow::changed);
        m_layout->addWidget(box);
        m_boxes.append(box);
    }
}

QPushButton* DigitBoxRow::addButton(const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    // Wide enough for the caption, no wider: rows of boxes sit one under the other.
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(caption) + 16);
    m_layout->addWidget(button);
    return button;
}

QPushButton* DigitBoxRow::addClearButton(const QString& objectName, const QString& caption)
{
    QPushButton* button = addButton(objectName, caption);
    connect(button, &QPushButton::clicked, this, [this] {
        // changed() has gone out by the time clearClicked() follows, so receivers of the latter
        // find the boxes already empty.
        clear();
        emit clearClicked();
    });
    return button;
}

QPushButton* DigitBoxRow::addInvertButton(const QString& objectName, const QString& caption)
{
    QPushButton* button = addButton(objectName, caption);
    connect(button, &QPushButton::clicked, this, &DigitBoxRow::invert);
    return button;
}

DigitBoxes DigitBoxRow::value() const
{
    DigitBoxes boxes(int(m_boxes.size()), m_firstCaption);
    for (int i = 0; i < m_boxes.size(); ++i)
        boxes.setChecked(i, m_boxes[i]->isChecked());
    return boxes;
}

void DigitBoxRow::setValue(const DigitBoxes& boxes)
{
    {
        // Blocks the row's changed(), not the boxes' own toggled(), so listeners on a single box
        // still hear it. The inner scope must end before the emit below, or that would be
        // swallowed too.
        const QSignalBlocker blocker(this);
        for (int i = 0; i < m_boxes.size(); ++i)
            m_boxes[i]->setChecked(boxes.isChecked(i));
    }
    emit changed();
}

void DigitBoxRow::clear()
{
    setValue(DigitBoxes(int(m_boxes.size()), m_firstCaption));
}

void DigitBoxRow::invert()
{
    DigitBoxes boxes = value();
    boxes.invert();
    setValue(boxes);
}

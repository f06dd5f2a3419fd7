#pragma once

#include "model/DigitBoxes.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QPushButton;
class QHBoxLayout;

// A row of digit check boxes (captions "0".."9", or "1".."6" for the AC row) named
// name_0 .. name_n, with optional "清" (untick all) and "反" (invert) buttons.
class DigitBoxRow : public QWidget
{
    Q_OBJECT
public:
    DigitBoxRow(const QString& name, int count = 10, int firstCaption = 0, QWidget* parent = nullptr);

    // The clear button; its name is the caller's (e.g. "pb_Clear_0").
    QPushButton* addClearButton(const QString& objectName, const QString& caption = QStringLiteral("清"));
    QPushButton* addInvertButton(const QString& objectName, const QString& caption = QStringLiteral("反"));

    DigitBoxes value() const;
    void setValue(const DigitBoxes& boxes);
    void clear();
    void invert();

    QCheckBox* box(int index) const { return m_boxes.value(index); }
    int count() const { return int(m_boxes.size()); }

signals:
    void changed();
    void clearClicked();

private:
    QPushButton* addButton(const QString& objectName, const QString& caption);

    QList<QCheckBox*> m_boxes;
    QHBoxLayout* m_layout;
    int m_firstCaption;
};

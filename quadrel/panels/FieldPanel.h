#pragma once

#include "panels/PanelDialog.h"

#include <QPointer>

class QLayout;
class QLineEdit;

// A panel that composes a text in its own field `fe` and, on its confirm key, writes it into
// the field it was opened from (when that field still exists).
class FieldPanel : public PanelDialog
{
    Q_OBJECT
public:
    void confirm();
    QLineEdit* field() const { return m_field; }

protected:
    FieldPanel(const QString& name, const QString& caption, QLineEdit* target, QWidget* owner);

    // The field over the key pad over the confirm and cancel keys, which this wires.
    void layOut(QLayout* pad, QPushButton* ok, QPushButton* cancel);

private:
    QPointer<QLineEdit> m_target;
    QLineEdit* m_field;
};

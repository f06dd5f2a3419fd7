/*
 * Creates the entry field in the constructor, so a subclass can attach keys to it before layOut
 * arranges everything and connects the confirm and cancel keys.
 */
#include "panels/FieldPanel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FieldPanel::FieldPanel(const QString& name, const QString& caption, QLineEdit* target, QWidget* owner)
    : PanelDialog(name, caption, owner), m_target(target), m_field(new QLineEdit(this))
{
    m_field->setObjectName(QStringLiteral("fe"));
}

void FieldPanel::layOut(QLayout* pad, QPushButton* ok, QPushButton* cancel)
{
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    auto* body = new QVBoxLayout(this);
    body->addWidget(m_field);
    body->addLayout(pad);
    body->addLayout(bottom);
    connect(ok, &QPushButton::clicked, this, &FieldPanel::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FieldPanel::confirm()
{
    // The guarded pointer is null once the target is destroyed; the panel then closes without
    // writing. Otherwise the target's whole text is replaced.
    if (m_target)
        m_target->setText(m_field->text());
    accept();
}

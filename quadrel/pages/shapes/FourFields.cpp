/*
 * Fills, reads and empties four line edits as one unit. The parent widget given to the constructor
 * owns the fields, so this object must not be used once that parent is gone.
 */
#include "pages/shapes/FourFields.h"

#include "widgets/Clipboard.h"
#include "widgets/Notice.h"

#include <QLineEdit>

FourFields::FourFields(const QString& name, QWidget* parent)
{
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        auto* field = new QLineEdit(parent);
        // With the name "fe_dwrc" the fields become fe_dwrc_0 to fe_dwrc_3.
        field->setObjectName(name + u'_' + QString::number(i));
        m_fields[i] = field;
    }
}

SupplementRows::Fields FourFields::texts() const
{
    SupplementRows::Fields out;
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        out[i] = m_fields[i]->text();
    return out;
}

void FourFields::clear()
{
    for (QLineEdit* field : m_fields)
        field->clear();
}

void FourFields::paste()
{
    const std::optional<QString> text = Clipboard::text();
    // Without clipboard text the command ends silently; only a text that cannot be split brings a
    // message.
    if (!text)
        return;
    const std::optional<SupplementRows::Fields> pieces = SupplementRows::splitPaste(*text);
    if (!pieces) {
        Notice::info(SupplementRows::pasteRefusedMessage());
        return;
    }
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setText((*pieces)[i]);
}

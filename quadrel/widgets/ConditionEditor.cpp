/*
 * Keeps a page's window-opening keys and its nested editors, passing requests up that tree and the
 * enabling of keys down it.
 */
#include "widgets/ConditionEditor.h"

#include "widgets/PendingFeature.h"

#include <QAbstractButton>

void ConditionEditor::enablePanelKeys()
{
    for (QAbstractButton* key : std::as_const(m_panelKeys)) {
        key->setEnabled(true);
        key->setToolTip(QString());
    }
    for (ConditionEditor* part : std::as_const(m_panelParts))
        part->enablePanelKeys();
}

void ConditionEditor::addPanelKey(QAbstractButton* key, std::function<PanelRequest()> request)
{
    PendingFeature::mark(key);
    m_panelKeys.append(key);
    // The request is built at the click, not here, so it can carry the page's state at that
    // moment.
    connect(key, &QAbstractButton::clicked, this,
            [this, request = std::move(request)] { emit panelWanted(request()); });
}

void ConditionEditor::addPanelPart(ConditionEditor* part)
{
    m_panelParts.append(part);
    connect(part, &ConditionEditor::panelWanted, this, &ConditionEditor::panelWanted);
}

/*
 * Lets the user pick sums from 0 to 18 and shows them in picking order. m_selection is the one
 * source of truth: toggle() and back() change it, then refresh() rebuilds both the field text and
 * the look of the keys from it.
 */
#include "panels/SumsPanel.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

SumsPanel::SumsPanel(QLineEdit* target, QWidget* owner)
    : FieldPanel(QStringLiteral("Form30"), QStringLiteral("两码合值快捷点选面板"), target, owner)
{
    // Typing is blocked because refresh() overwrites the field from m_selection, so hand edits
    // would be lost.
    field()->setReadOnly(true);
    auto* pad = new QGridLayout;
    for (int s = 0; s <= 19; ++s) {
        QPushButton* key = button(QStringLiteral("PushButton1_%1").arg(s),
                                  s < 19 ? QString::number(s) : QStringLiteral("退"));
        key->setFixedSize(40, 30);
        pad->addWidget(key, s / 5, s % 5);
        if (s < 19) {
            // Keys are appended in order from 0, so an index in m_keys equals its sum; the "退" key
            // stays out of the list.
            m_keys << key;
            connect(key, &QPushButton::clicked, this, [this, s] { toggle(s); });
        } else {
            connect(key, &QPushButton::clicked, this, &SumsPanel::back);
        }
    }
    QPushButton* ok = button(QStringLiteral("PushButton2"), QStringLiteral("确定添加"));
    QPushButton* cancel = button(QStringLiteral("PushButton3"), QStringLiteral("取    消"));
    layOut(pad, ok, cancel);

    // The panel opens on the field's current sums.
    if (target)
        for (const QString& piece : target->text().split(u' ', Qt::SkipEmptyParts)) {
            bool isNumber = false;
            const int sum = piece.toInt(&isNumber);
            // Stray, out-of-range and repeated pieces are dropped: "3 10 3 25 x" opens as 3, 10.
            if (isNumber && sum >= 0 && sum <= 18 && !m_selection.contains(sum))
                m_selection << sum;
        }
    refresh();
}

// A sum picked again after removal goes to the end: from 3 10 12, toggling 10 twice gives 3 12 10.
void SumsPanel::toggle(int sum)
{
    if (m_selection.contains(sum))
        m_selection.removeAll(sum);
    else
        m_selection << sum;
    refresh();
}

void SumsPanel::back()
{
    // removeLast() must not be called on an empty list.
    if (!m_selection.isEmpty())
        m_selection.removeLast();
    refresh();
}

void SumsPanel::refresh()
{
    QString text;
    for (int s : m_selection)
        text += QString::number(s) + u' ';
    field()->setText(text);
    for (int s = 0; s < m_keys.size(); ++s) {
        const bool on = isHighlighted(s);
        QPushButton* key = m_keys[s];
        QFont font = key->font();
        font.setPointSize(on ? 12 : 9);
        font.setBold(on);
        key->setFont(font);
        key->setStyleSheet(on ? QStringLiteral("color: rgb(192, 0, 0);")
                              : QStringLiteral("color: rgb(0, 0, 0);"));
    }
}

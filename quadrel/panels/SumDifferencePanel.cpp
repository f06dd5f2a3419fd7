/*
 * Edits one "digits=counts:flag" entry in a dialog and writes it back to the caller's field and
 * check box. The constructor splits the field's current text over the digit field, the ten count
 * boxes and the repeat box; confirm() joins them again. Count boxes push their changes into the
 * counts text, but typing there does not move the boxes, and confirm() reads only the text.
 */
#include "panels/SumDifferencePanel.h"

#include "panels/Keypad.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Digits, optionally separated by commas: what the panel accepts as a number.
bool readsAsNumber(const QString& text)
{
    // Commas are dropped before the test, so "1,2" passes as "12"; the caller's text keeps its
    // commas.
    QString digits = text;
    digits.remove(u',');
    // Without this check an empty text, or one of commas alone, would pass the loop below.
    if (digits.isEmpty())
        return false;
    for (QChar c : digits)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}
} // namespace

SumDifferencePanel::SumDifferencePanel(QLineEdit* targetField, QCheckBox* targetBox, QWidget* owner)
    : PanelDialog(QStringLiteral("Form24"), QStringLiteral("和差快捷点选面板"), owner),
      m_targetField(targetField), m_targetBox(targetBox), m_field(new QLineEdit(this)),
      m_counts(new QLineEdit(this)), m_repeats(new QCheckBox(QStringLiteral("重复选项"), this))
{
    m_field->setObjectName(QStringLiteral("fe"));
    m_counts->setObjectName(QStringLiteral("fe_cs"));
    m_repeats->setObjectName(QStringLiteral("cb_cf"));
    auto* pad = new QGridLayout;
    const std::array<QPushButton*, 15> keys = keypadKeys(
        pad, {QStringLiteral("清"), QStringLiteral(":"), QStringLiteral("←"), QString(), QString()});
    // The last two keys have empty captions; an explicit hide() keeps them hidden when the dialog
    // is shown.
    keys[13]->hide();
    keys[14]->hide();
    m_keypad = new Keypad(keys, m_field, QStringLiteral(":"));

    auto* countsGroup = new QGroupBox(QStringLiteral("出数设置"), this);
    auto* countsLayout = new QGridLayout(countsGroup);
    for (int d = 0; d < 10; ++d) {
        auto* box = new QCheckBox(QString::number(d), countsGroup);
        box->setObjectName(QStringLiteral("cb_cs_%1").arg(d));
        countsLayout->addWidget(box, d / 5, d % 5);
        m_countBoxes << box;
        // Ticking appends the digit, so the counts stand in ticking order: 3 then 1 gives "31".
        // The contains() tests keep a digit already typed by hand from being doubled, and
        // unticking removes each occurrence of it.
        connect(box, &QCheckBox::toggled, this, [this, d](bool on) {
            const QString digit = QString::number(d);
            if (on && !m_counts->text().contains(digit))
                m_counts->setText(m_counts->text() + digit);
            else if (!on && m_counts->text().contains(digit))
                m_counts->setText(QString(m_counts->text()).remove(digit));
        });
    }
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(m_field);
    countRow->addWidget(new QLabel(QStringLiteral("="), this));
    countRow->addWidget(m_counts);
    auto* bottom = new QHBoxLayout;
    QPushButton* ok = button(QStringLiteral("PushButton1_0"), QStringLiteral("确定添加"));
    QPushButton* cancel = button(QStringLiteral("PushButton1_1"), QStringLiteral("取消"));
    bottom->addWidget(m_repeats);
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    auto* body = new QVBoxLayout(this);
    body->addLayout(countRow);
    body->addLayout(pad);
    body->addWidget(countsGroup);
    body->addLayout(bottom);
    connect(ok, &QPushButton::clicked, this, &SumDifferencePanel::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The panel opens on the field's current entry "digits=counts:flag".
    if (m_targetField && !m_targetField->text().isEmpty()) {
        // "0123=12:1" gives the digits "0123" and the counts "12". A text without "=" leaves the
        // counts empty, and confirm() then refuses until some are entered.
        const QString text = m_targetField->text();
        m_field->setText(text.section(u'=', 0, 0));
        const QString counts = text.section(u'=', 1).section(u':', 0, 0);
        for (QChar c : counts)
            if (c >= u'0' && c <= u'9')
                m_countBoxes[c.unicode() - u'0']->setChecked(true);
        // Must follow the ticking: each tick has already appended its digit, and this puts back
        // the exact original, so "1,2" does not stay "12".
        m_counts->setText(counts);
        // The repeat state comes from the caller's box; the flag after the colon is not read.
        m_repeats->setChecked(m_targetBox && m_targetBox->isChecked());
        m_keypad->showDigitsOfField();
    }
}

void SumDifferencePanel::confirm()
{
    if (!readsAsNumber(m_field->text()) || !readsAsNumber(m_counts->text()))
        return; // stays open, silently
    const bool repeats = m_repeats->isChecked();
    // The target pointers are QPointers and turn null when the widgets are destroyed, so either
    // one can be skipped and the dialog still closes as accepted.
    if (m_targetField)
        m_targetField->setText(m_field->text() + u'=' + m_counts->text() + u':' + (repeats ? u'1' : u'0'));
    if (m_targetBox)
        m_targetBox->setChecked(repeats);
    accept();
}

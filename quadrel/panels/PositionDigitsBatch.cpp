/*
 * Builds a batch form that can read its lines in two ways, depending on a checkbox. Unticked, a
 * line carries positions and digits, as in "123:012"; ticked, the lines hold digits and the
 * position comes from the combo box. The mode is read when the add key is pressed, so switching it
 * beforehand affects the whole entry.
 */
#include "panels/PositionDigitsBatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

PositionDigitsBatch::PositionDigitsBatch(ConditionList* target, const QStringList& positionChoices,
                                         QWidget* owner)
    : BatchForm(QStringLiteral("Form33"), QStringLiteral("定位有码-批量添加"), target, owner),
      m_fixed(new QCheckBox(QStringLiteral("快捷定位选项固定"), this)), m_positions(new QComboBox(this))
{
    addLabels({QStringLiteral("批量文本格式如下："),
               QStringLiteral("123：012 含义是【123】=千百十；【012】=胆码内容")});
    m_fixed->setObjectName(QStringLiteral("cb"));
    m_positions->setObjectName(QStringLiteral("cbx"));
    m_positions->addItems(positionChoices);
    // An empty choice list has no index 0, so nothing is selected then and currentText() is empty.
    m_positions->setCurrentIndex(positionChoices.isEmpty() ? -1 : 0);
    auto* options = new QHBoxLayout;
    options->addWidget(m_fixed);
    options->addWidget(m_positions);
    body()->addLayout(options);
    body()->addWidget(entry());
    auto* keys = new QHBoxLayout;
    QPushButton* add = button(QStringLiteral("PushButton1"), QStringLiteral("添  加"));
    QPushButton* paste = button(QStringLiteral("PushButton3"), QStringLiteral("粘贴"));
    QPushButton* clear = button(QStringLiteral("PushButton4"), QStringLiteral("清空"));
    QPushButton* quit = button(QStringLiteral("PushButton2"), QStringLiteral("退  出"));
    for (QPushButton* b : {add, paste, clear, quit})
        keys->addWidget(b);
    body()->addLayout(keys);
    connect(add, &QPushButton::clicked, this, &PositionDigitsBatch::confirm);
    connect(paste, &QPushButton::clicked, this, &BatchForm::pasteClipboard);
    connect(clear, &QPushButton::clicked, entry(), &QPlainTextEdit::clear);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
}

// Unlike a form that closes on apply() alone, this one also asks for at least one parsed row, so
// confirming an entry that yields no rows keeps it open.
void PositionDigitsBatch::confirm()
{
    const QString text = entry()->toPlainText();
    const BatchLines::Outcome outcome =
        m_fixed->isChecked() ? BatchLines::fixedPositionDigits(text, m_positions->currentText())
                             : BatchLines::positionDigits(text);
    // The form closes once rows went in and no line was refused.
    if (apply(outcome) && !outcome.rows.isEmpty())
        accept();
}

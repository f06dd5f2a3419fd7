/*
 * Builds a dialog for typing banker rows as text and, on its confirm key, parses the whole entry
 * in one go, has the base class append the rows to the target list, and closes.
 */
#include "panels/BankerBatch.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

BankerBatch::BankerBatch(ConditionList* target, QWidget* owner)
    : BatchForm(QStringLiteral("Form7"), QStringLiteral("胆组批量手工输入"), target, owner),
      m_repeats(new QCheckBox(QStringLiteral("重复选项"), this))
{
    addLabels({QStringLiteral("胆组手工输入有其独到的方便之处，如能熟练操作则会事半功倍！"),
               QStringLiteral("操作示例如下："),
               QStringLiteral("每个胆码单独一行，每行胆码的形式为：12345=123"),
               QStringLiteral("其中，等号左边为胆码内容，等号右边为胆码出数")});
    body()->addWidget(entry());
    m_repeats->setObjectName(QStringLiteral("cb"));
    auto* keys = new QHBoxLayout;
    QPushButton* ok = button(QStringLiteral("pb_0"), QStringLiteral("确  定"));
    QPushButton* cancel = button(QStringLiteral("pb_1"), QStringLiteral("取  消"));
    keys->addWidget(m_repeats);
    keys->addStretch();
    keys->addWidget(ok);
    keys->addWidget(cancel);
    body()->addLayout(keys);
    connect(ok, &QPushButton::clicked, this, &BankerBatch::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void BankerBatch::confirm()
{
    // The repeat choice is read once and handed over for the whole batch, not per line. The form
    // then closes whatever apply returns.
    apply(BatchLines::bankers(entry()->toPlainText(), m_repeats->isChecked()));
    accept();
}

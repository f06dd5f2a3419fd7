#include "SplitGroupBatch.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

SplitGroupBatch::SplitGroupBatch(ConditionList* target, QWidget* owner)
    : BatchForm(QStringLiteral("Form29"), QStringLiteral("断组-批量添加"), target, owner)
{
    addLabels({QStringLiteral("断组手工输入有其独到的方便之处，如能熟练操作则会事半功倍！"),
               QStringLiteral("操作示例如下："),
               QStringLiteral("每个断组内容单独一行，每行断组的形式为：123/123/123/123:01"),
               QStringLiteral("其中，冒号左边为断组内容，冒号右边为断组的出数")});
    body()->addWidget(entry());
    auto* keys = new QHBoxLayout;
    QPushButton* paste = button(QStringLiteral("PushButton1"), QStringLiteral("粘贴"));
    QPushButton* add = button(QStringLiteral("PushButton2"), QStringLiteral("确定添加"));
    QPushButton* quit = button(QStringLiteral("PushButton3"), QStringLiteral("退    出"));
    keys->addWidget(paste);
    keys->addWidget(add);
    keys->addWidget(quit);
    body()->addLayout(keys);
    connect(paste, &QPushButton::clicked, this, &BatchForm::pasteClipboard);
    connect(add, &QPushButton::clicked, this, &SplitGroupBatch::confirm);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
}

void SplitGroupBatch::confirm()
{
    if (apply(BatchLines::splitGroups(entry()->toPlainText())))
        accept();
}

#include "PositionToleranceBatch.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

PositionToleranceBatch::PositionToleranceBatch(ConditionList* target, QWidget* owner)
    : BatchForm(QStringLiteral("Form28"), QStringLiteral("定位容错-批量添加"), target, owner)
{
    addLabels({QStringLiteral("定位容错手工输入有其方便之处，如能熟练操作则会事半功倍！"),
               QStringLiteral("操作示例如下："), QStringLiteral("每个条件单独一行，每行的形式如下："),
               QStringLiteral("d:123/123/123/*:0-1"), QStringLiteral("s:123/123/123/*:0-1"),
               QStringLiteral("其中："), QStringLiteral("【d】 代表【保留】，【s】 代表【删除】"),
               QStringLiteral("123/123/123/123 代表定位容错的内容，支持通配符【*】的使用"),
               QStringLiteral("0-1 代表定位容错的【容措置】"), QStringLiteral("各参量均以冒号【：】分隔")});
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
    connect(add, &QPushButton::clicked, this, &PositionToleranceBatch::confirm);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
}

void PositionToleranceBatch::confirm()
{
    if (apply(BatchLines::positionTolerance(entry()->toPlainText())))
        accept();
}

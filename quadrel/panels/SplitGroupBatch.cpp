/*
 * Sets up a batch-paste form that hands its pasted lines to BatchLines::splitGroups; this class
 * adds only the captions, help text and parser.
 */
#include "panels/SplitGroupBatch.h"

SplitGroupBatch::SplitGroupBatch(ConditionList* target, QWidget* owner)
    : PasteAddBatchForm(QStringLiteral("Form29"), QStringLiteral("断组-批量添加"),
                        {QStringLiteral("断组手工输入有其独到的方便之处，如能熟练操作则会事半功倍！"),
                         QStringLiteral("操作示例如下："),
                         QStringLiteral("每个断组内容单独一行，每行断组的形式为：123/123/123/123:01"),
                         QStringLiteral("其中，冒号左边为断组内容，冒号右边为断组的出数")},
                        BatchLines::splitGroups, target, owner)
{}

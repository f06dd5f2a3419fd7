/*
 * Supplies the window texts, the example lines and the parsing rule for tolerance conditions by
 * position; the base form does the rest, passing the entry to BatchLines::positionTolerance when
 * the user confirms and closing on success.
 */
#include "panels/PositionToleranceBatch.h"

PositionToleranceBatch::PositionToleranceBatch(ConditionList* target, QWidget* owner)
    : PasteAddBatchForm(
          QStringLiteral("Form28"), QStringLiteral("定位容错-批量添加"),
          {QStringLiteral("定位容错手工输入有其方便之处，如能熟练操作则会事半功倍！"),
           QStringLiteral("操作示例如下："), QStringLiteral("每个条件单独一行，每行的形式如下："),
           QStringLiteral("d:123/123/123/*:0-1"), QStringLiteral("s:123/123/123/*:0-1"),
           QStringLiteral("其中："), QStringLiteral("【d】 代表【保留】，【s】 代表【删除】"),
           QStringLiteral("123/123/123/123 代表定位容错的内容，支持通配符【*】的使用"),
           QStringLiteral("0-1 代表定位容错的【容措置】"), QStringLiteral("各参量均以冒号【：】分隔")},
          BatchLines::positionTolerance, target, owner)
{}

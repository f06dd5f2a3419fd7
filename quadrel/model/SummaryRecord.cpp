/*
 * Writes the summary rows out as text and carries a row's check mark back into the condition
 * model.
 */
#include "model/SummaryRecord.h"

#include "model/ConditionModel.h"
#include "model/GroupTable.h"

#include <QStringList>

QString SummaryFileText(const QList<SummaryRecord>& records)
{
    const QString separator = QStringLiteral("--");
    const QString lineEnd = QStringLiteral("\r\n");
    QString text =
        QStringList{QStringLiteral("序号"),   QStringLiteral("指标编号"), QStringLiteral("主类型"),
                    QStringLiteral("子类型"), QStringLiteral("指标内容"), QStringLiteral("操作方式")}
            .join(separator) +
        lineEnd;
    for (const SummaryRecord& record : records) {
        // The empty first cell makes a record's line begin with "--", which keeps the columns
        // under their titles; rc is not written.
        text += QStringList{QString(),      record.xuhao,   record.maintype,
                            record.subtype, record.zhibiao, record.caozuo}
                    .join(separator) +
                lineEnd;
    }
    return text;
}

bool SummaryItemCheck(ConditionModel& model, const QString& xuhao, bool checked)
{
    // Leaves before setSwitch, so the model stays untouched for these codes.
    if (xuhao == u"1-29" || xuhao == u"1-30" || xuhao == u"1-38")
        return false;
    setSwitch(model, DuiYing(xuhao), checked);
    return checked;
}

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The text rules of the 和差 editor: how a quick field becomes a row of `lv_hecha`, and how
// the "计重" box rewrites a field in the full form values=counts:flag.
namespace SumDifferenceEntry {
// The kind a field's label names: the caption without its final "：".
QString kindFromLabel(const QString& caption);

// The row (指标名称, 指标内容, 出数, 附加) for a field's text, or nothing for an empty field.
// The full form 0123=12:1 gives its three parts; any other text is the values, with every
// count "123456789" and flag "1".
std::optional<QStringList> row(const QString& kind, const QString& field);

// The field after its "计重" box was ticked (":0" becomes ":1") or unticked (":1" becomes ":0").
QString withRepeatFlag(const QString& field, bool countOnce);
} // namespace SumDifferenceEntry

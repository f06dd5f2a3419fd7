#pragma once

#include <QList>
#include <QString>

// The special-shape tree of group 1-31 and the number lists behind its leaves: which numbers
// each leaf stands for (the classification the data files are generated from) and the file in
// the program folder's "data" that holds them.
struct SpecialShapeLeaf
{
    QString text;
    QString key;
    QString fileName;
};

struct SpecialShapeParent
{
    QString text;
    QString key;
    QList<SpecialShapeLeaf> leaves;
};

namespace SpecialShapes {
const QList<SpecialShapeParent>& tree();
// The 21 leaves in tree order.
const QList<SpecialShapeLeaf>& leaves();
// Index into leaves(), or -1 for a text that names no leaf.
int leafIndex(const QString& text);

// Whether number n (0-9999) belongs to the leaf's pattern.
bool fits(int leaf, int n);
// The leaf's numbers, ascending.
QList<int> numbers(int leaf);
// The leaf's data file: one four-digit number per line, every line ending with CR LF.
QString fileContent(int leaf);

// `get_TSXT_content`: the whole content of the leaf's file in dataDir, the empty text for a
// name that is no leaf or a file that cannot be read.
QString get_TSXT_content(const QString& NodeName, const QString& dataDir);
} // namespace SpecialShapes

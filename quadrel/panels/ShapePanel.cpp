/*
 * Offers the shape patterns of four families as checkboxes and appends the ticked ones to a
 * condition list as a single row. grid() builds each family's group from ShapePatterns and records
 * its boxes in a member list; joinedPatterns() later turns box positions back into patterns. Both
 * sides therefore depend on ShapePatterns::patterns() giving the same order each time.
 */
#include "panels/ShapePanel.h"

#include "pagerules/ShapePatterns.h"
#include "widgets/ConditionList.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Families of the pattern lists: 大小, 奇偶, 质合, 012.
constexpr int kBigSmall = 0;
constexpr int kOddEven = 1;
constexpr int kPrimeComposite = 2;
constexpr int kRoads = 3;
} // namespace

ShapePanel::ShapePanel(ConditionList* target, QWidget* owner)
    : PanelDialog(QStringLiteral("Form6"), QStringLiteral("形态快捷点选面板"), owner), m_target(target)
{
    const QStringList shortKeys{QStringLiteral("全"), QStringLiteral("反"), QStringLiteral("重置")};
    auto* top = new QHBoxLayout;
    top->addWidget(grid(QStringLiteral("大小"), QStringLiteral("cbdx"), kBigSmall, 4, shortKeys, m_dx));
    top->addWidget(grid(QStringLiteral("奇偶"), QStringLiteral("cbjo"), kOddEven, 4, shortKeys, m_jo));
    top->addWidget(grid(QStringLiteral("质合"), QStringLiteral("cbzh"), kPrimeComposite, 4, shortKeys, m_zh));
    QWidget* roads = grid(QStringLiteral("012路"), QStringLiteral("cb012"), kRoads, 9,
                          {QStringLiteral("全选"), QStringLiteral("反选"), QStringLiteral("重置")}, m_012);
    auto* keys = new QHBoxLayout;
    QPushButton* ok = button(QStringLiteral("pb_0"), QStringLiteral("确定"));
    QPushButton* cancel = button(QStringLiteral("pb_1"), QStringLiteral("取消"));
    keys->addStretch();
    keys->addWidget(ok);
    keys->addWidget(cancel);
    auto* body = new QVBoxLayout(this);
    body->addLayout(top);
    body->addWidget(roads);
    body->addLayout(keys);
    connect(ok, &QPushButton::clicked, this, &ShapePanel::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Builds one family's group and fills `boxes` in pattern order. `boxes` must be a member of the
// panel, because the key handlers keep a reference to it after this method returns.
QWidget* ShapePanel::grid(const QString& title, const QString& prefix, int family, int columns,
                          const QStringList& keys, QList<QCheckBox*>& boxes)
{
    auto* group = new QGroupBox(title, this);
    auto* layout = new QGridLayout(group);
    layout->setSpacing(2);
    const QStringList patterns = ShapePatterns::patterns(family);
    for (int i = 0; i < patterns.size(); ++i) {
        auto* box = new QCheckBox(patterns[i], group);
        box->setObjectName(QStringLiteral("%1_%2").arg(prefix).arg(i));
        layout->addWidget(box, i / columns, i % columns);
        boxes << box;
    }
    auto* row = new QHBoxLayout;
    for (int k = 0; k < keys.size(); ++k) {
        auto* key = new QPushButton(keys[k], group);
        key->setObjectName(QStringLiteral("pb_%1_%2").arg(prefix).arg(k));
        key->setAutoDefault(false);
        row->addWidget(key);
        connect(key, &QPushButton::clicked, this, [&boxes, k] {
            // Key 0 ticks all boxes, key 1 inverts each one, and the remaining key clears them.
            for (QCheckBox* box : boxes)
                box->setChecked(k == 0 ? true : k == 1 ? !box->isChecked() : false);
        });
    }
    // Division rounded up gives the first free row below the boxes. For example, 10 patterns in 4
    // columns fill rows 0 to 2, and (10 + 3) / 4 = 3 puts the keys in row 3.
    layout->addLayout(row, int(patterns.size() + columns - 1) / columns, 0, 1, columns);
    return group;
}

QString ShapePanel::joinedPatterns() const
{
    // Box i of a family stands for pattern i of that family.
    const QStringList bigSmall = ShapePatterns::patterns(kBigSmall);
    const QStringList oddEven = ShapePatterns::patterns(kOddEven);
    const QStringList primeComposite = ShapePatterns::patterns(kPrimeComposite);
    const QStringList roads = ShapePatterns::patterns(kRoads);
    QStringList ticked;
    // One index runs through three families, so they must have equally many patterns. The output
    // is interleaved: with boxes 0 and 1 of 大小 and box 0 of 奇偶 ticked, the order is 大小 0, 奇偶 0, 大小
    // 1.
    for (int i = 0; i < m_dx.size(); ++i) {
        if (m_dx[i]->isChecked())
            ticked << bigSmall[i];
        if (m_jo[i]->isChecked())
            ticked << oddEven[i];
        if (m_zh[i]->isChecked())
            ticked << primeComposite[i];
    }
    // The 012 family has its own loop, so its length may differ, and its patterns come last.
    for (int i = 0; i < m_012.size(); ++i)
        if (m_012[i]->isChecked())
            ticked << roads[i];
    return ticked.join(u',');
}

void ShapePanel::confirm()
{
    const QString joined = joinedPatterns();
    // No row is added when nothing is ticked or when the panel has no target list. The joined text
    // fills both the content cell and the one after it.
    if (!joined.isEmpty() && m_target)
        m_target->appendRow({QStringLiteral("直选"), joined, joined});
    accept(); // also when nothing was ticked
}

/*
 * Collects compound bets in a list and writes them as text into the target field on confirm. A row
 * comes either from the four position fields, filled by their digit keys, or from one typed set
 * that is used for all four positions; addCompound decides which and refuses a mix. Rows can be
 * removed through the context menu before confirming. confirm joins the rows into lines, checks
 * the flag and only then touches the target.
 */
#include "panels/MultiSetPanel.h"

#include "widgets/ConditionList.h"
#include "widgets/MultiLineField.h"
#include "widgets/Notice.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

MultiSetPanel::MultiSetPanel(MultiLineField* target, const QString& flag, QWidget* owner)
    : PanelDialog(QStringLiteral("Form18"), QStringLiteral("复式点选面板"), owner), m_target(target),
      m_flag(flag), m_entry(new QLineEdit(this)), m_list(new ConditionList(QStringLiteral("lv"),
                                                                           {{QStringLiteral("序号"), 600},
                                                                            {QStringLiteral("第一位"), 1000},
                                                                            {QStringLiteral("第二位"), 1000},
                                                                            {QStringLiteral("第三位"), 1000},
                                                                            {QStringLiteral("第四位"), 1000}},
                                                                           this)),
      m_menu(new QMenu(this))
{
    auto* keys = new QGridLayout;
    const QStringList names{QStringLiteral("千位"), QStringLiteral("百位"), QStringLiteral("十位"),
                            QStringLiteral("个位")};
    for (int p = 0; p < 4; ++p) {
        QLineEdit* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("fe%1").arg(p + 1));
        // The user can fill this field through the keys alone, so the duplicate check in the key
        // handler is enough to keep its digits distinct.
        field->setReadOnly(true);
        m_positions[std::size_t(p)] = field;
        keys->addWidget(new QLabel(names[p], this), p, 0);
        keys->addWidget(field, p, 1);
        for (int k = 0; k < 12; ++k) {
            const QString caption = k < 10    ? QString::number(k)
                                    : k == 10 ? QStringLiteral("退")
                                              : QStringLiteral("清");
            QPushButton* key = button(QStringLiteral("pbsz%1_%2").arg(p + 1).arg(k), caption);
            key->setFixedWidth(30);
            keys->addWidget(key, p, k + 2);
            // Each key keeps its own field pointer, index and caption by value, since the loop
            // variables are gone when it is clicked.
            connect(key, &QPushButton::clicked, this, [field, k, caption] {
                if (k < 10) {
                    // A digit goes in once per position: with 01 in the field, pressing 1 changes
                    // nothing and pressing 2 gives 012.
                    if (!field->text().contains(caption))
                        field->setText(field->text() + caption);
                } else if (k == 10) {
                    // An empty field must chop 0 characters, since chopped may not be asked for
                    // more than the text holds.
                    field->setText(field->text().chopped(field->text().isEmpty() ? 0 : 1));
                } else {
                    field->clear();
                }
            });
        }
    }
    m_entry->setObjectName(QStringLiteral("fe"));
    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(new QLabel(QStringLiteral("单复式输入："), this));
    entryRow->addWidget(m_entry);
    QPushButton* add = button(QStringLiteral("PushButton1"), QStringLiteral("添加复式"));
    entryRow->addWidget(add);

    m_menu->setObjectName(QStringLiteral("menu_lv"));
    QAction* remove = m_menu->addAction(QStringLiteral("删除所选"));
    remove->setObjectName(QStringLiteral("mnu_delete"));
    QAction* clear = m_menu->addAction(QStringLiteral("清空列表"));
    clear->setObjectName(QStringLiteral("mnu_clear"));
    connect(remove, &QAction::triggered, this, &MultiSetPanel::deleteCurrent);
    connect(clear, &QAction::triggered, m_list, &ConditionList::clearRows);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The right-clicked row becomes the remembered one, so 删除所选 acts on the row under the
        // cursor. Over blank space this step is skipped and the menu still opens.
        if (QTreeWidgetItem* item = m_list->itemAt(at)) {
            m_list->setCurrentItem(item);
            m_list->setCurrentRowNumber(m_list->indexOfTopLevelItem(item) + 1);
        }
        // A scroll area reports this point in viewport coordinates, so the viewport, not the list,
        // must map it to the screen.
        m_menu->popup(m_list->viewport()->mapToGlobal(at));
    });

    auto* bottom = new QHBoxLayout;
    QPushButton* ok = button(QStringLiteral("PushButton2_0"), QStringLiteral("确认添加"));
    QPushButton* cancel = button(QStringLiteral("PushButton2_1"), QStringLiteral("取消"));
    bottom->addStretch();
    bottom->addWidget(ok);
    bottom->addWidget(cancel);

    auto* body = new QVBoxLayout(this);
    body->addLayout(keys);
    body->addLayout(entryRow);
    body->addWidget(m_list);
    body->addLayout(bottom);
    connect(add, &QPushButton::clicked, this, &MultiSetPanel::addCompound);
    connect(ok, &QPushButton::clicked, this, &MultiSetPanel::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void MultiSetPanel::addCompound()
{
    bool allFilled = true;
    bool anyFilled = false;
    for (QLineEdit* field : m_positions) {
        allFilled = allFilled && !field->text().isEmpty();
        anyFilled = anyFilled || !field->text().isEmpty();
    }
    // Four filled positions are taken only while the typed set is empty; with both present the
    // check below refuses them.
    if (allFilled && m_entry->text().isEmpty()) {
        m_list->appendRow(
            {m_positions[0]->text(), m_positions[1]->text(), m_positions[2]->text(), m_positions[3]->text()});
        for (QLineEdit* field : m_positions)
            field->clear();
        return;
    }
    // Reached with partly filled positions, with both kinds of input, or with none. Nothing is
    // cleared, so the user can go on from what was entered.
    if (anyFilled || m_entry->text().isEmpty()) {
        Notice::info(QStringLiteral("复式内容不完整，请检查后重新添加！"));
        return;
    }
    const QString set = m_entry->text();
    m_list->appendRow({set, set, set, set});
    m_entry->clear();
}

void MultiSetPanel::deleteCurrent()
{
    if (m_list->rowCount() == 0 || m_list->currentRowNumber() == 0)
        return; // only a clicked row goes
    // The remembered number can exceed the row count after a deletion: 5 with four rows left
    // removes row 4.
    const int row = std::min(m_list->currentRowNumber(), m_list->rowCount());
    delete m_list->takeTopLevelItem(row - 1);
}

void MultiSetPanel::confirm()
{
    const ConditionRows rows = m_list->rows();
    if (rows.isEmpty())
        return;
    QStringList lines;
    for (const QStringList& row : rows)
        lines << row.join(u'/');
    // A flag other than these two stops the method before the target is written, and the panel
    // stays open.
    if (m_flag != QStringLiteral("dfs") && m_flag != QStringLiteral("sfs")) {
        Notice::error(QStringLiteral("异常！请检查输入内容及格式"));
        return;
    }
    // The lines are parted by a carriage return and line feed, with none after the last.
    if (m_target)
        m_target->setModelText(lines.join(QStringLiteral("\r\n")));
    accept();
}

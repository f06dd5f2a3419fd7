/*
 * Shows a two-level tree of shapes with check boxes, reports the texts of the checked leaves and
 * offers one leaf's numbers through a context menu. A user's click on a parent goes down to its
 * leaves through onItemChanged, while a click on a leaf leaves the parent alone. Code that sets
 * many checks itself raises m_settingChecks first, so that onItemChanged stays out of the way. The
 * clear button hides after use, and a timer then polls the tree until something is checked and
 * brings the button back.
 */
#include "pages/numbers/SpecialShapeTree.h"

#include "model/SpecialShapes.h"
#include "widgets/PendingFeature.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Falls back to the style's standard icon when the path is missing or is not a regular file, so
// the tree also works without its pictures.
QIcon nodeIcon(const QString& programDir, const QString& relativePath, QStyle::StandardPixmap fallback,
               const QStyle* style)
{
    const QString path = QDir(programDir).filePath(relativePath);
    if (QFileInfo(path).isFile())
        return QIcon(path);
    return style->standardIcon(fallback);
}

constexpr int kKeyRole = Qt::UserRole;

} // namespace

SpecialShapeTree::SpecialShapeTree(const QString& programDir, QWidget* parent)
    : QWidget(parent), m_tree(new QTreeWidget(this)), m_clear(new QPushButton(QStringLiteral("清空"), this)),
      m_menu(new QMenu(this)), m_clearButtonTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("special_shape_tree"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_tree->setObjectName(QStringLiteral("TV"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setExpandsOnDoubleClick(true);
    const QIcon parentIcon =
        nodeIcon(programDir, QStringLiteral("icon/文件夹.bmp"), QStyle::SP_DirIcon, style());
    const QIcon leafIcon =
        nodeIcon(programDir, QStringLiteral("Icon/打开.bmp"), QStyle::SP_FileIcon, style());
    // The tree is filled before itemChanged is connected further down, so setting up the nodes
    // does not run onItemChanged.
    for (const SpecialShapeParent& parentNode : SpecialShapes::tree()) {
        auto* parentItem = new QTreeWidgetItem(m_tree, {parentNode.text});
        parentItem->setData(0, kKeyRole, parentNode.key);
        parentItem->setIcon(0, parentIcon);
        parentItem->setFlags(parentItem->flags() | Qt::ItemIsUserCheckable);
        parentItem->setCheckState(0, Qt::Unchecked);
        for (const SpecialShapeLeaf& leaf : parentNode.leaves) {
            auto* leafItem = new QTreeWidgetItem(parentItem, {leaf.text});
            leafItem->setData(0, kKeyRole, leaf.key);
            leafItem->setIcon(0, leafIcon);
            leafItem->setFlags(leafItem->flags() | Qt::ItemIsUserCheckable);
            leafItem->setCheckState(0, Qt::Unchecked);
        }
    }
    m_tree->expandAll();
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Wide enough for the longest node text beside a vertical scroll bar, so no name is cut.
    const QAbstractItemView* view = m_tree; // the column hint is public on the base
    m_tree->setMinimumWidth(view->sizeHintForColumn(0) + 2 * m_tree->frameWidth() +
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    layout->addWidget(m_tree, 1);

    m_clear->setObjectName(QStringLiteral("pb_Clear_13"));
    m_clear->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_clear);
    layout->addLayout(buttons);

    m_menu->setObjectName(QStringLiteral("menu_TV"));
    m_viewAction = m_menu->addAction(QStringLiteral("查看号码"));
    m_viewAction->setObjectName(QStringLiteral("act_TV_chakanhaoma"));
    connect(m_viewAction, &QAction::triggered, this, [this] { emit numbersRequested(m_menuLeaf); });

    m_clearButtonTimer->setObjectName(QStringLiteral("tmr_TV_clear"));
    // The timer is not started here: the clear button is visible at first, and polling is needed
    // only after clearChecks has hidden it.
    m_clearButtonTimer->setInterval(100);
    connect(m_clearButtonTimer, &QTimer::timeout, this, &SpecialShapeTree::showClearButtonWhenChecked);

    connect(m_tree, &QTreeWidget::itemChanged, this, &SpecialShapeTree::onItemChanged);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &SpecialShapeTree::onDoubleClicked);
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &SpecialShapeTree::showLeafMenu);
    connect(m_clear, &QPushButton::clicked, this, &SpecialShapeTree::clearChecks);
}

// Looks at leaves only. A parent's own check adds nothing, since it can stay checked after its
// leaves were unchecked one by one.
QStringList SpecialShapeTree::checkedLeaves() const
{
    QStringList texts;
    for (int p = 0; p < m_tree->topLevelItemCount(); ++p) {
        const QTreeWidgetItem* parentItem = m_tree->topLevelItem(p);
        for (int c = 0; c < parentItem->childCount(); ++c)
            if (parentItem->child(c)->checkState(0) == Qt::Checked)
                texts << parentItem->child(c)->text(0);
    }
    return texts;
}

void SpecialShapeTree::setCheckedLeaves(const QStringList& texts)
{
    // Parents are set from their leaves here, not the other way round.
    m_settingChecks = true;
    for (int p = 0; p < m_tree->topLevelItemCount(); ++p) {
        QTreeWidgetItem* parentItem = m_tree->topLevelItem(p);
        // A parent without leaves starts at false and so shows unchecked. With leaves, one that is
        // not named is enough: two of three gives an unchecked parent, not a partial mark.
        bool all = parentItem->childCount() > 0;
        for (int c = 0; c < parentItem->childCount(); ++c) {
            QTreeWidgetItem* leafItem = parentItem->child(c);
            // Leaves are matched by their text: a name not in the tree is ignored, and one that
            // occurred under two parents would check both leaves.
            const bool checked = texts.contains(leafItem->text(0));
            leafItem->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
            all = all && checked;
        }
        parentItem->setCheckState(0, all ? Qt::Checked : Qt::Unchecked);
    }
    m_settingChecks = false;
}

// Copies a parent's new state to its leaves and opens it so the result is visible. Leaves have no
// children and return at once, so nothing is passed upwards.
void SpecialShapeTree::onItemChanged(QTreeWidgetItem* item)
{
    if (m_settingChecks || item->childCount() == 0)
        return;
    m_settingChecks = true;
    const Qt::CheckState state = item->checkState(0);
    for (int c = 0; c < item->childCount(); ++c)
        item->child(c)->setCheckState(0, state);
    item->setExpanded(true);
    m_settingChecks = false;
}

// Lets a double click on a leaf's text flip its check; a double click on a parent just expands or
// collapses it.
void SpecialShapeTree::onDoubleClicked(QTreeWidgetItem* item)
{
    if (item->childCount() != 0)
        return;
    item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void SpecialShapeTree::showLeafMenu(const QPoint& position)
{
    const QTreeWidgetItem* item = m_tree->itemAt(position);
    if (item == nullptr || item->childCount() != 0)
        return;
    // The leaf is remembered because popup returns at once and the entry is triggered later, when
    // the pointer may be elsewhere.
    m_menuLeaf = item->text(0);
    if (m_viewerAvailable && m_viewerAvailable()) {
        // The action is reused for each menu, so enabling it and emptying the tooltip undo what an
        // earlier mark left on it.
        m_viewAction->setEnabled(true);
        m_viewAction->setToolTip(QString());
    } else {
        PendingFeature::mark(m_viewAction);
    }
    m_menu->popup(m_tree->viewport()->mapToGlobal(position));
}

// The flag keeps onItemChanged from running for each node, which would also expand parents the
// user had collapsed.
void SpecialShapeTree::clearChecks()
{
    m_settingChecks = true;
    for (int p = 0; p < m_tree->topLevelItemCount(); ++p) {
        QTreeWidgetItem* parentItem = m_tree->topLevelItem(p);
        parentItem->setCheckState(0, Qt::Unchecked);
        for (int c = 0; c < parentItem->childCount(); ++c)
            parentItem->child(c)->setCheckState(0, Qt::Unchecked);
    }
    m_settingChecks = false;
    m_clear->hide();
    m_clearButtonTimer->start();
}

// Runs on each timer tick, every 100 ms. Polling catches a check however it was made, by click or
// by setCheckedLeaves; the first hit shows the button and ends the polling.
void SpecialShapeTree::showClearButtonWhenChecked()
{
    if (!anyChecked())
        return;
    m_clear->show();
    m_clearButtonTimer->stop();
}

bool SpecialShapeTree::anyChecked() const
{
    for (int p = 0; p < m_tree->topLevelItemCount(); ++p) {
        const QTreeWidgetItem* parentItem = m_tree->topLevelItem(p);
        // Parents count too: a parent still checked above unchecked leaves is something the clear
        // button can remove.
        if (parentItem->checkState(0) != Qt::Unchecked)
            return true;
        for (int c = 0; c < parentItem->childCount(); ++c)
            if (parentItem->child(c)->checkState(0) != Qt::Unchecked)
                return true;
    }
    return false;
}

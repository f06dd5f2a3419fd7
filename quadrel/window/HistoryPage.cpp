#include "HistoryPage.h"

#include "Twips.h"
#include "draws/DrawCache.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QTreeWidget* makeList(const QString& name, const QStringList& titles, const QList<int>& twips, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->setHeaderLabels(titles);
    for (int c = 0; c < twips.size(); ++c) {
        if (twips[c] == 0)
            list->setColumnHidden(c, true);
        else
            list->setColumnWidth(c, Twips::toPixels(twips[c]));
    }
    return list;
}

QGroupBox* framed(const QString& title, QWidget* content, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(content);
    return box;
}
} // namespace

HistoryPage::HistoryPage(QWidget* parent)
    : QWidget(parent),
      m_draws(makeList(QStringLiteral("lv_kaijiang"),
                       {QStringLiteral("期号"), QStringLiteral("开奖号码"), QStringLiteral("开奖时间")},
                       {1500, 1200, 2500}, this)),
      m_runs(makeList(QStringLiteral("lv_lishi"),
                      {QStringLiteral("序号"), QStringLiteral("生成时间"), QStringLiteral("号码注数"),
                       QStringLiteral("号码详情"), QStringLiteral("文件名")},
                      {600, 2000, 1000, 2000, 0}, this))
{
    setObjectName(QStringLiteral("page_lishi"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(framed(QStringLiteral("开奖记录"), m_draws, this), 2);
    layout->addWidget(framed(QStringLiteral("计算历史"), m_runs, this), 3);
}

void HistoryPage::showDraws(const QList<DrawRecord>& rows)
{
    m_draws->clear();
    for (const DrawRecord& draw : rows) {
        auto* item = new QTreeWidgetItem(m_draws);
        item->setText(0, draw.qh);
        item->setText(1, draw.jh);
        item->setText(2, DrawCache::formatDrawTime(draw.tm));
    }
}

void HistoryPage::addRun(const RunOutcome& outcome, const QString& countCaption)
{
    auto* item = new QTreeWidgetItem(m_runs);
    item->setText(0, QString::number(m_runs->topLevelItemCount()));
    item->setText(1, QLocale::system().toString(outcome.finishedAt, QLocale::ShortFormat));
    item->setText(2, countCaption);
    item->setText(3, outcome.result.left(100));
    item->setText(4, outcome.stamp);
}

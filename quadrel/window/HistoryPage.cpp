/*
 * Shows the draws and the finished runs side by side and gives a run's numbers back on demand. A
 * row holds just a preview; the full result stays in a text file under the program folder.
 * Clicking a row copies its stem, count and position into members, and copying and viewing work
 * from those members, not from the list's selection. The program folder must be set before a row's
 * file can be found.
 */
#include "window/HistoryPage.h"

#include "core/NumberText.h"
#include "draws/DrawCache.h"
#include "util/FileC.h"
#include "util/ShownTime.h"
#include "widgets/Clipboard.h"
#include "widgets/Notice.h"
#include "widgets/ReportList.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// addWidget hands the content to the box, so a list created with the page as parent ends up a
// child of its frame.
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
    : QWidget(parent), m_draws(ReportList::make(
                           QStringLiteral("lv_kaijiang"),
                           {QStringLiteral("期号"), QStringLiteral("开奖号码"), QStringLiteral("开奖时间")},
                           {1500, 1200, 2500}, this)),
      m_runs(ReportList::make(QStringLiteral("lv_lishi"),
                              {QStringLiteral("序号"), QStringLiteral("生成时间"), QStringLiteral("号码注数"),
                               QStringLiteral("号码详情"), QStringLiteral("文件名")},
                              {600, 2000, 1000, 2000, 0}, this)),
      m_menu(new QMenu(this))
{
    m_menu->setObjectName(QStringLiteral("historyMenu"));
    m_menu->addAction(QStringLiteral("复制号码"), this, &HistoryPage::copyNumbers);
    m_menu->addAction(QStringLiteral("清空列表"), this, &HistoryPage::clearRuns);
    m_menu->addAction(QStringLiteral("查看号码内容"), this, &HistoryPage::openNumbers);
    m_runs->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_runs, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { rememberRow(item); });
    // A right click first acts as a left click on the row under the pointer; over empty space
    // no menu opens and the remembered row stays.
    connect(m_runs, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QTreeWidgetItem* item = m_runs->itemAt(at);
        if (!item)
            return;
        rememberRow(item);
        // The position comes in viewport coordinates, so the viewport maps it, not the tree. popup
        // returns at once; the chosen command runs later, on the row remembered just above.
        m_menu->popup(m_runs->viewport()->mapToGlobal(at));
    });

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
    // The new item already counts here, so the first run gets 1; after clearRuns the numbering
    // starts at 1 again.
    item->setText(0, QString::number(m_runs->topLevelItemCount()));
    item->setText(1, ShownTime::text(outcome.finishedAt));
    item->setText(2, countCaption);
    item->setText(3, outcome.result.left(100));
    item->setText(4, outcome.stamp);
}

void HistoryPage::rememberRow(QTreeWidgetItem* item)
{
    if (!item)
        return;
    m_stem = item->text(4);
    m_count = item->text(2);
    m_row = m_runs->indexOfTopLevelItem(item);
}

std::optional<QString> HistoryPage::readRememberedFile() const
{
    // No row clicked yet, or the list cleared since: nothing to read, and no message.
    if (m_row < 0)
        return std::nullopt;
    const QString path =
        QDir(m_programDir).filePath(QStringLiteral("his/") + m_stem + QStringLiteral(".txt"));
    const QString text = FileC().Open_File_FromBinary(path);
    // A failed read is told by the text's prefix. It is reported here, so both callers simply do
    // nothing on an empty optional.
    if (text.startsWith(QStringLiteral("[error]"))) {
        Notice::info(QStringLiteral("历史记录文件无法读取：") + QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    // The file holds the result followed by one line break.
    return NumberText::withoutTrailingLineBreaks(text);
}

void HistoryPage::copyNumbers()
{
    if (const auto text = readRememberedFile())
        Clipboard::setText(*text);
}

void HistoryPage::clearRuns()
{
    m_runs->clear();
    // Stem and count keep their old values; the position of -1 alone stops copying and viewing.
    // The files on disk stay.
    m_row = -1;
}

void HistoryPage::openNumbers()
{
    if (const auto text = readRememberedFile())
        emit resultRequested(*text, m_count);
}

/*
 * Loads the stored draws and decides whether any can be tested, putting the reason into error when
 * not.
 */
#include "backtestui/TestableHistory.h"

#include "draws/DrawSeries.h"
#include "draws/DrawStore.h"

#include <QDir>

using namespace Qt::StringLiterals;

TestableHistory TestableHistory::load(const QString& programDir, const QString& work)
{
    TestableHistory history;
    const DrawStore store(DrawStore::pathIn(programDir));
    DrawStore::LoadResult loaded = store.load();
    if (!loaded.ok) {
        history.error = u"开奖记录文件无法读取："_s + QDir::toNativeSeparators(store.fileName());
        return history;
    }
    history.draws = std::move(loaded.draws);
    // At exactly kContextDraws every draw is context and none is left to test, so that size is
    // refused too. The draws stay in the result.
    if (history.draws.size() <= DrawSeries::kContextDraws)
        history.error = u"开奖记录不足：%1至少需要 %2 期开奖记录（前 %3 期只作为形态参考）。"_s.arg(work)
                            .arg(DrawSeries::kContextDraws + 1)
                            .arg(DrawSeries::kContextDraws);
    return history;
}

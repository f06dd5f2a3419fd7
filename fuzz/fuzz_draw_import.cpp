// Draw text as the backtest and the history import read it (a file or the clipboard, UTF-8 or
// GBK): every draw taken has a stored-form issue and five digits, each issue once; skipped
// lines are numbered in order; the draws written back as store lines read as the same draws.

#include "FuzzCheck.h"
#include "draws/DrawImport.h"
#include "draws/DrawStore.h"

#include <QSet>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DrawImportResult read = DrawImport::parseBytes(bytes);

    QSet<QString> issues;
    QStringList storeLines;
    for (const DrawRecord& draw : read.draws) {
        require(DrawImport::canonicalIssue(draw.qh) == draw.qh);
        require(DrawImport::isDrawNumber(draw.jh));
        require(!issues.contains(draw.qh));
        issues.insert(draw.qh);
        storeLines << DrawStore::lineOf(draw);
    }
    int previous = 0;
    for (const SkippedLine& skipped : read.skipped) {
        require(skipped.line > previous);
        require(!skipped.reason.isEmpty());
        previous = skipped.line;
    }

    const DrawImportResult again = DrawImport::parse(storeLines.join(QStringLiteral("\r\n")));
    require(again.skipped.isEmpty());
    require(again.draws == read.draws);
    return 0;
}

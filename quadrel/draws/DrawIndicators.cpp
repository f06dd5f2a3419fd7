/*
 * Derives nine digit sets from the newest draws. compute gets three texts of the form "a-b-c", two
 * from NumClass_4 and one from hotWarmCold, and threeParts splits each so that the fields are
 * filled by position.
 */
#include "draws/DrawIndicators.h"

#include "core/NumClass_4.h"
#include "core/NumberText.h"
#include "draws/DrawRecord.h"

#include <QStringList>
#include <array>

namespace {

// Splits "a-b-c" into its three parts; missing parts read as empty.
std::array<QString, 3> threeParts(const QString& joined)
{
    const QStringList parts = joined.split(u'-');
    return {parts.value(0), parts.value(1), parts.value(2)};
}

constexpr int kHotWarmColdDraws = 5;

} // namespace

QString DrawIndicators::hotWarmCold(const DrawHistory& draws, bool P4L4)
{
    const NumClass_4 library;
    std::array<int, 10> counts{};
    for (int k = 0; k < kHotWarmColdDraws; ++k) {
        for (const QChar c : library.js_p4l4(draws.draw(k).jh, P4L4)) {
            // A negative result marks a character that is no digit; it must not reach the array
            // index.
            if (const int d = NumberText::digitOrNone(c); d >= 0)
                ++counts[std::size_t(d)];
        }
    }
    QString hot, warm, cold;
    for (int d = 0; d < 10; ++d) {
        const QChar digit(u'0' + d);
        // If the five views were 1123, 1456, 1278, 2390 and 5567, digit 1 would count 4 and 3
        // would count 2, giving "125-367-0489". Digits not seen are cold.
        const int n = counts[std::size_t(d)];
        (n >= 3 ? hot : n == 2 ? warm : cold) += digit;
    }
    return hot + u'-' + warm + u'-' + cold;
}

DrawIndicators DrawIndicators::compute(const DrawHistory& draws, bool P4L4)
{
    const NumClass_4 library;
    DrawIndicators out;
    const auto fgz = threeParts(library.js_FuGeZhong(draws.LatestJH, draws.pre[0].jh, P4L4));
    out.fu = fgz[0];
    out.ge = fgz[1];
    out.zhong = fgz[2];
    const auto rwl = threeParts(hotWarmCold(draws, P4L4));
    out.re = rwl[0];
    out.wen = rwl[1];
    out.leng = rwl[2];
    const auto lgc = threeParts(library.js_LinGuChuan(draws.LatestJH, P4L4));
    out.lin = lgc[0];
    out.gu = lgc[1];
    out.chuan = lgc[2];
    return out;
}

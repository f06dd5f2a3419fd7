/*
 * Enumerates ordered arrangements by backtracking. Permute clamps the length, reserves the output
 * with Pnm and starts a recursive helper, which fills one shared row and appends a copy of it
 * whenever the row is full.
 */
#include "core/plzh.h"

#include <algorithm>
#include <vector>

namespace {

// Depth-first generation of the arrangements, elements tried in index order at every depth.
class Arranger
{
public:
    Arranger(const QStringList& elements, int length, QList<QStringList>& out)
        : m_elements(elements), m_used(std::size_t(elements.size()), false), m_out(out)
    {
        m_current.resize(length);
    }

    void run(int depth)
    {
        // With length 0 this holds at once, so the result is one empty row, matching Pnm's 1.
        if (depth == m_current.size()) {
            m_out.append(m_current);
            return;
        }
        for (qsizetype i = 0; i < m_elements.size(); ++i) {
            if (m_used[std::size_t(i)])
                continue;
            m_used[std::size_t(i)] = true;
            m_current[depth] = m_elements.at(i);
            run(depth + 1);
            // Frees the element for the other branches; the slot in m_current needs no undo, as
            // the next choice overwrites it.
            m_used[std::size_t(i)] = false;
        }
    }

private:
    const QStringList& m_elements;
    std::vector<bool> m_used;
    QStringList m_current;
    QList<QStringList>& m_out;
};

} // namespace

void plzh::Permute(const QStringList& vData, int iPm, QList<QStringList>& vPData)
{
    const int n = int(vData.size());
    const int m = std::clamp(iPm, 0, n);
    vPData.clear();
    vPData.reserve(qsizetype(Pnm(n, m)));
    Arranger(vData, m, vPData).run(0);
}

qint64 plzh::Pnm(int n, int m)
{
    m = std::clamp(m, 0, std::max(n, 0));
    qint64 count = 1;
    // Pnm(5, 3) multiplies 5 * 4 * 3 = 60.
    for (int i = 0; i < m; ++i)
        count *= n - i;
    return count;
}

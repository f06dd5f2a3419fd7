#pragma once

#include <QList>
#include <QString>
#include <array>

// One draw of the followed lottery: issue "yyyyMMdd-nnn", the five drawn digits and the
// draw time as the settings file holds it.
struct DrawRecord
{
    QString qh;
    QString jh;
    QString tm;

    bool isEmpty() const { return qh.isEmpty() && jh.isEmpty() && tm.isEmpty(); }
    friend bool operator==(const DrawRecord&, const DrawRecord&) = default;
};

// The newest draw and the nine before it, newest first (pre[0] is the draw just before the
// newest). This is the main program's draw cache and what a scheme may carry as `draws`.
struct DrawHistory
{
    static constexpr int kPredecessors = 9;

    QString LatestQH;
    QString LatestJH;
    QString LatestTM;
    std::array<DrawRecord, kPredecessors> pre;

    DrawRecord latest() const { return {LatestQH, LatestJH, LatestTM}; }
    void setLatest(const DrawRecord& record)
    {
        LatestQH = record.qh;
        LatestJH = record.jh;
        LatestTM = record.tm;
    }
    // Draw k of the ten, 0 = newest, 1..9 = predecessors.
    DrawRecord draw(int k) const { return k == 0 ? latest() : pre[std::size_t(k - 1)]; }

    // The draws held, newest first; empty places left out.
    QList<DrawRecord> draws() const
    {
        QList<DrawRecord> held;
        for (int k = 0; k <= kPredecessors; ++k) {
            if (!draw(k).isEmpty())
                held.append(draw(k));
        }
        return held;
    }

    // A new newest draw arrives: the ninth predecessor is dropped, every predecessor moves one
    // place back and the cached newest draw becomes the first predecessor.
    void shiftIn(const DrawRecord& newest)
    {
        for (std::size_t k = kPredecessors - 1; k > 0; --k)
            pre[k] = pre[k - 1];
        pre[0] = latest();
        setLatest(newest);
    }

    friend bool operator==(const DrawHistory&, const DrawHistory&) = default;
};

#include "draws/DrawStream.h"

#include "util/TextEncoding.h"

#include <QIODevice>
#include <algorithm>
#include <array>

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;

// Takes the lines of the stream one by one into the history.
class LineTaker
{
public:
    explicit LineTaker(PastDrawList& history) : m_history(history) {}

    void take(QByteArrayView bytes)
    {
        ++m_lineNumber;
        const QString line = decoded(bytes);
        QString reason;
        const std::optional<DrawRecord> draw = DrawImport::readLine(line, &reason);
        if (draw) {
            const PastDraw past = PastDraw::of(*draw);
            reason = m_repeats.reasonFor(past);
            if (reason.isEmpty())
                m_history.draws.append(past);
        }
        if (!reason.isEmpty())
            m_history.skipped.append({m_lineNumber, line, reason});
    }

private:
    // Each line on its own: UTF-8 when it is valid UTF-8, else GBK, as a whole text would be read
    // (draw lines are ASCII; only comments and times may hold other characters).
    static QString decoded(QByteArrayView bytes)
    {
        const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
        return ascii ? QString::fromLatin1(bytes) : TextCodec::decode(bytes.toByteArray()).text;
    }

    PastDrawList& m_history;
    DrawImport::RepeatCheck m_repeats;
    int m_lineNumber = 0;
};

} // namespace

DrawStream::Status DrawStream::read(QIODevice& device, qint64 maxBytes, PastDrawList* history)
{
    LineTaker taker(*history);
    QByteArray pending;   // the start of a line whose end has not come yet
    bool afterCr = false; // an LF right after a CR ends no second line
    qint64 total = 0;
    std::array<char, kChunkBytes> chunk;
    // Until the stream ends: a pipe or FIFO says nothing of its size, and may be slow to come.
    for (;;) {
        const qint64 got = device.read(chunk.data(), kChunkBytes);
        if (got < 0)
            return Status::Unreadable;
        if (got == 0)
            break;
        total += got;
        if (total > maxBytes)
            return Status::TooLarge;
        pending.append(chunk.data(), got);
        const char* bytes = pending.constData();
        qsizetype start = 0;
        for (qsizetype i = 0; i < pending.size(); ++i) {
            const char c = bytes[i];
            if (afterCr) {
                afterCr = false;
                if (c == '\n') {
                    start = i + 1;
                    continue;
                }
            }
            if (c != '\n' && c != '\r')
                continue;
            taker.take(QByteArrayView(pending).sliced(start, i - start));
            start = i + 1;
            afterCr = c == '\r';
        }
        pending.remove(0, start);
    }
    if (!pending.isEmpty())
        taker.take(pending);
    std::stable_sort(history->draws.begin(), history->draws.end(),
                     [](const PastDraw& a, const PastDraw& b) { return a.issueKey() < b.issueKey(); });
    return Status::Read;
}

/*
 * Calculates what a decoded picture costs in memory and whether that is allowed, and words the
 * message for a refusal.
 */
#include "core/datei/Bildspeicher.h"

#include <algorithm>

#include "core/datei/PngCodec.h"

namespace kreidolin {

namespace {
constexpr qint64 kMiB = 1024 * 1024;
}

qint64 Bildbytes(QSize groesse) {
    // Widened to 64 bits before multiplying: 50000 x 50000 pixels need 10,000,000,000 bytes.
    // Negative edges count as 0.
    return qint64(std::max(0, groesse.width())) * std::max(0, groesse.height()) * 4;
}

bool BildkantenErlaubt(QSize g) {
    return g.width() >= 1 && g.height() >= 1 && g.width() <= kMaxBildKante &&
           g.height() <= kMaxBildKante;
}

bool BildPasstInsBudget(QSize g, qint64 budget) {
    // The edge check is needed as well, since an empty size costs 0 bytes and would fit a budget.
    return BildkantenErlaubt(g) && Bildbytes(g) <= budget;
}

QString TextEntpacktZuGross(const QString& wer, qint64 benoetigt, qint64 budget) {
    return QStringLiteral("%1 entpackt mehr als %2 MB Speicher; erlaubt sind %3 MB.")
        .arg(wer)
        .arg(std::max<qint64>(1, (benoetigt + kMiB - 1) / kMiB))
        .arg(budget / kMiB);
}

} // namespace kreidolin

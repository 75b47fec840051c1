#pragma once

#include <QSize>
#include <QString>

namespace kreidolin {

// The bytes a picture of this size takes decoded (4 a pixel).
qint64 Bildbytes(QSize groesse);

// Whether a picture of this size has pixels and is within the edge limit.
bool BildkantenErlaubt(QSize groesse);

// Whether a picture of this size is within the edge limit and, decoded, fits the budget.
bool BildPasstInsBudget(QSize groesse, qint64 budget);

// "<wer> entpackt mehr als N MB Speicher; erlaubt sind M MB.", `wer` with its verb
// ("Das Bild braucht", "Die Bilder des Dokuments brauchen").
QString TextEntpacktZuGross(const QString& wer, qint64 benoetigt, qint64 budget);

} // namespace kreidolin

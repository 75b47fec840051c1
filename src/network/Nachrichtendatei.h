#pragma once

#include <QByteArray>
#include <QString>

namespace kreidolin {

// What the teacher reads of one message file: never through a link, never blocking on a pipe,
// never more than a report can be.
struct GeleseneNachrichtendatei {
    qint64 groesse = 0; // 0: empty or not a regular file
    bool lesbar = false;
    QByteArray bytes;
};
GeleseneNachrichtendatei NachrichtendateiOeffnen(const QString& pfad);

// Writes a pupil's message file under a name outside the pattern and renames it into place, so
// the teacher never reads it half-written. False when it could not be written.
bool NachrichtendateiAblegen(const QString& pfad, const QByteArray& inhalt);

} // namespace kreidolin

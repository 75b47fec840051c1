#pragma once

#include <QString>

#include "exercise/Bestenliste.h"

namespace kreidolin {

// Best-list files shared by several computers. Writers hold an exclusive advisory lock while
// they append, readers a shared one, so that an entry is never torn or lost; a try that finds
// the lock taken waits for it a short while before it gives up. Every wait is on the real
// clock: the other holders run in real time whatever clock the caller keeps.
enum class DateiZugriff { Erfolg, Belegt, Fehler, KeinPlatz, Voll };

// One try to append the entry: creates the file with magic and key list when it is empty, and
// refuses a file whose content is not a readable best list, so that nothing is written behind
// garbage. A failed write leaves the file as it was; a list that holds the most entries a
// reader takes is full.
DateiZugriff BestlisteEinmalAnhaengen(const QString& pfad, const BestListDataTyp& eintrag);
// One try to read the whole file.
DateiZugriff BestlisteEinmalLesen(const QString& pfad, BestlisteInhalt& inhalt);

// Up to five tries with a pause of 100 ms after each failure; no message. The outcome of the
// last try.
DateiZugriff BestlisteAnhaengen(const QString& pfad, const BestListDataTyp& eintrag);
bool BestlisteDateiLesen(const QString& pfad, BestlisteInhalt& inhalt);

inline constexpr int kBestlisteVersuche = 5;
inline constexpr int kBestlistePauseMs = 100;
// How long one try waits for another computer's lock.
inline constexpr int kBestlisteSperrWarteMs = 100;

} // namespace kreidolin

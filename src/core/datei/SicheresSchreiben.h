#pragma once

#include <QByteArray>
#include <QString>

class QSaveFile;

namespace kreidolin {

class UiPort;

// How writing a file ended.
enum class Schreibergebnis { Geschrieben, KeinPlatz, Fehlgeschlagen };

// Ends writing through a QSaveFile. When the content was handed over completely, Qt's buffer is
// flushed and the device's error checked before commit(): Qt's commit() renames over the target
// even when the buffered bytes never reached the disk. Any failure drops the new file, so the
// old one stays as it was. Every writer of the program ends its files here.
Schreibergebnis SicherAbschliessen(QSaveFile& datei, bool vollstaendig = true);

// The whole new content of a file in one go, by the rule above.
Schreibergebnis DateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt);

// Why writing failed at the end of the file behind `fd`: no room when not even one byte more
// fits there. The file is left as it was.
Schreibergebnis UrsacheAmDateiende(int fd);

// Why a file that some other writer (the PDF printer) could not complete failed: no room when
// not even one byte more fits at its end. For a file about to be dropped only.
Schreibergebnis UrsacheEinesAbbruchs(const QString& wegzuwerfen);

// What a failed system call's errno means for a write: a full disk, a used-up quota and the file
// size limit are all "no room".
Schreibergebnis SchreibergebnisAusErrno(int fehlernummer);

// The text of a full disk, the standard write error otherwise; an extra text follows after an
// empty line.
QString TextSchreibfehler(const QString& dateiname, Schreibergebnis ergebnis,
                          const QString& zusatz = {});
void MeldeSchreibfehler(UiPort& ui, const QString& dateiname, Schreibergebnis ergebnis,
                        const QString& zusatz = {});

} // namespace kreidolin

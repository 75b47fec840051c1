#pragma once

#include <QString>

namespace kreidolin {

class UiPort;

// The communication settings as the dialog edits them.
struct Kommunikationswahl {
    QString ordner;
    QString kanal;
    int verfahren = 1; // 1 mailslot plus folder, 0 folder only
};

inline const QString kKomWaehrendUebung = QStringLiteral(
    "Die Einstellungen zur Netzwerk-Kommunikation können nicht während einer Netzwerk-Übung "
    "geändert werden.");

// The access test: nothing to test with the mailslot method; otherwise the first free
// "AVXZ_1", "AVXZ_2", .. is created, closed and deleted. The warning on failure, and with
// `meldenBeiErfolg` the information on success. True when it passed.
bool Zugriffstest(const Kommunikationswahl& w, bool meldenBeiErfolg, UiPort& ui);

// "OK" of the dialog: the trailing '/', the folder check and the access test. False when the
// dialog stays open; `w.ordner` gets its '/' either way. `uebernehmen` says whether the values
// are taken over (also when only the access test failed).
bool KommunikationOk(Kommunikationswahl& w, UiPort& ui, bool& uebernehmen);

} // namespace kreidolin

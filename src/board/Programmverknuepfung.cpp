/*
 * Moves the program links between the settings and an editable copy, checks them and starts them.
 * VerknuepfungenLesen fills the copy, VerknuepfungLoeschen and UngueltigeVerknuepfung work on it,
 * and VerknuepfungenSchreiben puts it back. Checking and starting share suchpfadProgramm, so a
 * bare program name is accepted by both.
 */
#include "board/Programmverknuepfung.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "core/dienste/UiPort.h"
#include "core/einstellungen/Einstellungen.h"

namespace kreidolin {

Verknuepfungsangaben VerknuepfungenLesen(const Einstellungen& e) {
    Verknuepfungsangaben a;
    for (size_t i = 0; i < 3; ++i) {
        a.pfad[i] = e.Verknuepfung[i];
        a.name[i] = e.VerknuepfungName[i];
        a.hinweis[i] = e.VerknuepfungHint[i];
    }
    // The keyboard field has its own settings and takes only a path and a hint, no name.
    a.pfad[kTastaturfeld] = e.VerknuepfungT;
    a.hinweis[kTastaturfeld] = e.VerknuepfungHintT;
    return a;
}

void VerknuepfungenSchreiben(const Verknuepfungsangaben& a, Einstellungen& e) {
    for (size_t i = 0; i < 3; ++i) {
        e.Verknuepfung[i] = a.pfad[i].trimmed();
        e.VerknuepfungName[i] = a.name[i].trimmed();
        e.VerknuepfungHint[i] = a.hinweis[i].trimmed();
    }
    e.VerknuepfungT = a.pfad[kTastaturfeld].trimmed();
    e.VerknuepfungHintT = a.hinweis[kTastaturfeld].trimmed();
}

// Puts the field back to its default texts, so feld 0 becomes "V1" with "Programmverknüpfung 1".
// Only the copy changes until VerknuepfungenSchreiben is called.
void VerknuepfungLoeschen(Verknuepfungsangaben& a, int feld) {
    const size_t i = size_t(feld);
    a.pfad[i].clear();
    if (feld == kTastaturfeld) {
        a.hinweis[i] = QStringLiteral("Bildschirmtastatur");
        return;
    }
    a.name[i] = QStringLiteral("V%1").arg(feld + 1);
    a.hinweis[i] = QStringLiteral("Programmverknüpfung %1").arg(feld + 1);
}

namespace {

// A bare program name, as the keyboard's default, stands for the program on the search path.
QString suchpfadProgramm(const QString& pfad) {
    // Something that exists, or has a slash, is meant as a path and is not searched for.
    if (QFileInfo::exists(pfad) || pfad.contains(QLatin1Char('/'))) return {};
    return QStandardPaths::findExecutable(pfad);
}

} // namespace

int UngueltigeVerknuepfung(const Verknuepfungsangaben& a) {
    for (int i = 0; i < kVerknuepfungsfelder; ++i) {
        const QString p = a.pfad[size_t(i)].trimmed();
        // An empty field counts as valid. A folder does not: it is no file, and because it exists
        // the search gives nothing.
        if (!p.isEmpty() && !QFileInfo(p).isFile() && suchpfadProgramm(p).isEmpty()) return i;
    }
    return -1;
}

namespace {

QString feldname(int feld) {
    return feld == kTastaturfeld ? QStringLiteral("für Bildschirmtastatur")
                                 : QStringLiteral("V%1").arg(feld + 1);
}

} // namespace

QString VerknuepfungUngueltigText(int feld) {
    return QStringLiteral("Die für Verknüpfungsfeld %1 angegebene Datei ist ungültig.")
        .arg(feldname(feld));
}

QString VerknuepfungDateiTitel(int feld) {
    return QStringLiteral("Datei für Verknüpfungsfeld %1 auswählen").arg(feldname(feld));
}

bool VerknuepfungAusfuehren(const QString& pfad, UiPort& ui, const Programmstart& starten) {
    const QFileInfo info(pfad);
    bool gelungen = false;
    // Folders can count as executable, hence isFile() as well.
    if (info.isFile() && info.isExecutable()) {
        gelungen = starten(info.absoluteFilePath(), {});
    } else if (const QString programm = suchpfadProgramm(pfad); !programm.isEmpty()) {
        gelungen = starten(programm, {});
    } else {
        // What exists but cannot be run, such as a document, goes to the system to open.
        gelungen = info.exists() && ui.mitSystemOeffnen(info.absoluteFilePath());
    }
    if (!gelungen)
        ui.fehler(QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden.").arg(pfad));
    return gelungen;
}

} // namespace kreidolin

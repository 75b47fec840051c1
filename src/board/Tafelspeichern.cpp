#include "board/Tafelspeichern.h"

#include <QDir>
#include <QFileInfo>

#include "board/Tafelstrich.h"
#include "core/datei/DokumentDatei.h"
#include "core/dienste/UiPort.h"
#include "core/modell/DeckStatus.h"
#include "core/modell/Dokument.h"
#include "view/szene/Seitenbild.h"
#include "view/szene/Szene.h"

namespace kreidolin {

namespace {

// The bitmaps an object redraw writes into, kept so the screen can be given back unchanged:
// redrawing a field covered again would wipe the strokes drawn over it.
struct Szenenbilder {
    QImage szenenbild, szenenbildRein, anzeigebild, ausschnittRein;

    explicit Szenenbilder(const Szene& s)
        : szenenbild(s.Szenenbild), szenenbildRein(s.SzenenbildRein), anzeigebild(s.Anzeigebild),
          ausschnittRein(s.AusschnittRein) {}
    void zurueck(Szene& s) const {
        s.Szenenbild = szenenbild;
        s.SzenenbildRein = szenenbildRein;
        s.Anzeigebild = anzeigebild;
        s.AusschnittRein = ausschnittRein;
    }
};

} // namespace

bool TafelAlsDokumentSpeichern(Dokument& dok, Szene& szene, UiPort& ui, DokumentDienste& umgebung,
                               const TafelspeichernDienste& dienste) {
    if (szene.Anzeigebild.isNull()) return false;
    const QString ordner = dienste.ordner ? dienste.ordner() : QString();
    auto pfad = ui.dateiSpeichernWaehlen(
        kDokumentSpeichernTitel, kDokumentFilter, kDokumentEndung,
        ordner.isEmpty() ? QString() : QDir(ordner).absolutePath() + QLatin1Char('/'));
    if (!pfad || pfad->isEmpty()) return false;
    if (QFileInfo(*pfad).suffix().isEmpty()) *pfad += QLatin1Char('.') + kDokumentEndung;

    const Szenenbilder bildschirm(szene);
    for (size_t i = 0; i < dok.Objekte.size(); ++i) {
        ObjDataTyp& o = dok.Objekte[i];
        o.DeckStatusGemerkt = DeckStatus::Sichtbar;
        if (o.DeckStatus != DeckStatus::Verdeckt) continue;
        o.DeckStatusGemerkt = DeckStatus::Verdeckt;
        o.DeckStatus = DeckStatus::Sichtbar;
        // A base picture of the view shows the field uncovered; a flattened one holds no objects.
        if (dienste.objektZeichnen && !dienste.grundbild) dienste.objektZeichnen(int(i));
    }

    // A failed write keeps the board's document as it was.
    const QString titel = dok.Header.titel;
    const QImage basisbild = dok.Basisbild;
    const DRechteck rand = dok.Header.RandErw;
    dok.Header.titel = QFileInfo(*pfad).completeBaseName();
    dok.Basisbild = dienste.grundbild ? dienste.grundbild() : szene.Anzeigebild.copy();
    dok.Header.RandErw = DRechteck{};
    // Not as the current document: leaving the board still returns to the one shown before it.
    const bool geschrieben = DokumentSchreiben(dok, *pfad, false, ui, umgebung);
    if (!geschrieben) {
        dok.Header.titel = titel;
        dok.Basisbild = basisbild;
        dok.Header.RandErw = rand;
    } else if (dienste.themenlisteLesen) {
        dienste.themenlisteLesen();
    }

    for (ObjDataTyp& o : dok.Objekte)
        if (o.DeckStatusGemerkt == DeckStatus::Verdeckt) o.DeckStatus = DeckStatus::Verdeckt;
    bildschirm.zurueck(szene);
    if (dienste.anzeigeErneuern) dienste.anzeigeErneuern();
    return geschrieben;
}

QImage TafelGrundbild(const Dokument& dok, Szene& szene, const Tafelstrich& strich) {
    const QSize g = szene.Szenenbild.size();
    if (g.isEmpty()) return szene.Anzeigebild.copy();
    QImage seite;
    SeiteRendern(dok, szene.Basisbildvorrat, seite, g.width(), g.height(), 1.0);
    if (seite.size() != g) return szene.Anzeigebild.copy();
    const QImage rein = seite.copy();
    strich.AnschriebZeichnen(seite, rein);
    return seite;
}

} // namespace kreidolin

/*
 * Shows the participant how an attempt went, through text, card colours, sound and a pause.
 * RichtigRueckmelden or FalschRueckmelden leaves its colours standing, so a caller ends the
 * feedback with RueckmeldungBeenden.
 */
#include "exercise/Rueckmeldung.h"

#include "exercise/Uebungslauf.h"
#include "exercise/Uebungspanel.h"

namespace kreidolin {

namespace {

// Without a panel nothing is coloured, and negative card numbers are skipped, so a list may hold
// empty places. An empty `farbe` takes the feedback colour off again.
void faerben(Uebungslauf& lauf, const std::vector<int>& karten, std::optional<Farbe> farbe) {
    if (Uebungspanel* panel = lauf.panel())
        for (int k : karten)
            if (k >= 0) panel->karteFaerben(k, farbe);
}

} // namespace

void RichtigRueckmelden(Uebungslauf& lauf, const std::vector<int>& karten) {
    const Einstellungen& einst = lauf.einstellungen();
    lauf.ZeigeRueckmeldung(einst.RichtigText, rueckmeldefarbe::RichtigText);
    faerben(lauf, karten, rueckmeldefarbe::KarteRichtig);
    lauf.SpieleTon(einst.RichtigTonDatei);
    lauf.uhrAktualisieren();
    // The pause comes last, so text and colours are already set while it runs.
    lauf.Warte(750);
}

void FalschRueckmelden(Uebungslauf& lauf, const std::vector<int>& karten, bool mitText) {
    const Einstellungen& einst = lauf.einstellungen();
    faerben(lauf, karten, rueckmeldefarbe::KarteFalsch);
    if (mitText) lauf.ZeigeRueckmeldung(einst.FalschText, rueckmeldefarbe::FalschText);
    lauf.SpieleTon(einst.FalschTonDatei);
    lauf.uhrAktualisieren();
    lauf.Warte(100);
}

void RueckmeldungBeenden(Uebungslauf& lauf, const std::vector<int>& karten) {
    faerben(lauf, karten, std::nullopt);
    lauf.ZeigeRueckmeldung(QString(), rueckmeldefarbe::Neutral);
}

} // namespace kreidolin

/*
 * Stateless rules behind the options dialogs: a document type picks a dialog, and the dialog
 * decides which option groups exist and which settings fields receive its choices. The other
 * helpers work on plain values or change the caller's UebOptWerte in place. Minutes and seconds
 * are clamped both when the limit is computed and when it is stored, so a record filled without
 * ZeitfeldWert still gives a valid limit.
 */
#include "exercise/Uebungsoptionen.h"

#include <algorithm>

#include "core/einstellungen/Einstellungen.h"

namespace kreidolin {

OptionenDialog OptionenDialogFuer(int dokTyp) {
    switch (dokTyp) {
    case 0:
    case 1:
        return OptionenDialog::Zuordnung;
    case 2:
    case 3:
        return OptionenDialog::Fragen;
    case 4:
        return OptionenDialog::Korb;
    case 5:
        return OptionenDialog::Kreuzverbindung;
    default:
        return OptionenDialog::Keiner;
    }
}

// The values follow the member order of OptionenGruppenGroessen, so reordering those fields shifts
// their meaning here.
OptionenGruppenGroessen GruppenGroessen(OptionenDialog dialog) {
    switch (dialog) {
    case OptionenDialog::Zuordnung:
        return {2, 2, 2, 3, 4, 3};
    case OptionenDialog::Fragen:
        return {0, 2, 2, 2, 0, 3};
    case OptionenDialog::Korb:
        return {0, 0, 0, 0, 2, 3};
    case OptionenDialog::Kreuzverbindung:
        return {0, 0, 0, 0, 0, 3};
    case OptionenDialog::Keiner:
        break;
    }
    return {0, 0, 0, 0, 0, 0};
}

int ZeitfeldWert(const QString& text) {
    bool ok = false;
    // Empty text or a number too large for int clears ok and gives 0, whereas "75" gives 59.
    const int wert = text.trimmed().toInt(&ok);
    return ok ? std::clamp(wert, 0, 59) : 0;
}

int ZeitLimitSekunden(const UebOptWerte& w) {
    // Excess seconds are cut, not carried: 2 min 75 s gives 2 * 60 + 59 = 179.
    return std::clamp(w.ZLimitMin, 0, 59) * 60 + std::clamp(w.ZLimitSek, 0, 59);
}

void ZeitGeaendert(UebOptWerte& w) {
    w.Zeitlimit = ZeitLimitArten::MitZeitlimit;
}

bool ZuordnungFalschFrei(int riFaRueckmeldung) {
    return riFaRueckmeldung == 0;
}

void RiFaRueckmeldungAnwenden(int riFaRueckmeldung, UebOptWerte& w) {
    // Other values leave the field alone, so going back to 0 does not restore an earlier choice.
    if (riFaRueckmeldung == 1) w.ZuordnungFalsch = 1;
}

void OptionenSpeichern(OptionenDialog dialog, const UebOptWerte& w, Einstellungen& e) {
    const QString min = QString::number(std::clamp(w.ZLimitMin, 0, 59));
    const QString sek = QString::number(std::clamp(w.ZLimitSek, 0, 59));
    switch (dialog) {
    case OptionenDialog::Zuordnung:
        e.UebOptZuordnungRichtig = w.ZuordnungRichtig;
        e.UebOptZuordnungFalsch = w.ZuordnungFalsch;
        e.UebOptZuordnungstexte = w.Zuordnungstexte;
        e.UebOptZuordnungsziele = w.Zuordnungsziele;
        e.UebOptAbfrageModus = w.AbfrageModus;
        e.UebOptZeitLimit = w.Zeitlimit;
        e.UebOptZLimitMin = min;
        e.UebOptZLimitSek = sek;
        e.UebOptAnzZeichenVorgeben = w.AnzZeichenVorgabe;
        break;
    case OptionenDialog::Fragen:
        // Only groups this dialog shows are written; the right-answer and query-mode settings keep
        // their values.
        e.UebOptFragenZuordnungFalsch = w.ZuordnungFalsch;
        e.UebOptFragenZuordnungstexte = w.Zuordnungstexte;
        e.UebOptFragenZuordnungsziele = w.Zuordnungsziele;
        e.UebOptFragenZeitlimit = w.Zeitlimit;
        e.UebOptFragenZLimitMin = min;
        e.UebOptFragenZLimitSek = sek;
        break;
    case OptionenDialog::Korb:
        e.UebOptKorbAbfrageModus = w.AbfrageModus;
        e.UebOptKorbZeitlimit = w.Zeitlimit;
        e.UebOptKorbZLimitMin = min;
        e.UebOptKorbZLimitSek = sek;
        break;
    case OptionenDialog::Kreuzverbindung:
    case OptionenDialog::Keiner:
        break;
    }
}

SerienRueckmeldung SerienModusRueckmeldung(int serienModus) {
    static constexpr SerienRueckmeldung kModi[3] = {{0, 0}, {0, 1}, {2, 2}};
    // The range check must precede the indexing; 5 or -1 falls back to {0, 0}.
    return serienModus >= 0 && serienModus <= 2 ? kModi[serienModus] : kModi[0];
}

} // namespace kreidolin

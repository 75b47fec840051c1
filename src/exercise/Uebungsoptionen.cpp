#include "exercise/Uebungsoptionen.h"

#include <algorithm>

#include "core/Einstellungen.h"
#include "exercise/UebDataTyp.h"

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
    const int wert = text.trimmed().toInt(&ok);
    return ok ? std::clamp(wert, 0, 59) : 0;
}

int ZeitLimitSekunden(const UebOptWerte& w) {
    return std::clamp(w.ZLimitMin, 0, 59) * 60 + std::clamp(w.ZLimitSek, 0, 59);
}

void ZeitGeaendert(UebOptWerte& w) {
    w.Zeitlimit = ZeitLimitArten::MitZeitlimit;
}

bool ZuordnungFalschFrei(int riFaRueckmeldung) {
    return riFaRueckmeldung == 0;
}

void RiFaRueckmeldungAnwenden(int riFaRueckmeldung, UebOptWerte& w) {
    if (riFaRueckmeldung == 1) w.ZuordnungFalsch = 1;
}

namespace {

// A stored index within a group of `anzahl` items; anything else is the first item.
int imBereich(int index, int anzahl) {
    return index >= 0 && index < anzahl ? index : 0;
}

} // namespace

UebOptWerte GespeicherteOptionen(OptionenDialog dialog, const Einstellungen& e) {
    UebOptWerte w;
    const OptionenGruppenGroessen g = GruppenGroessen(dialog);
    switch (dialog) {
    case OptionenDialog::Zuordnung:
        w.ZuordnungRichtig = imBereich(e.UebOptZuordnungRichtig, g.zuordnungRichtig);
        w.ZuordnungFalsch = imBereich(e.UebOptZuordnungFalsch, g.zuordnungFalsch);
        w.Zuordnungstexte = imBereich(e.UebOptZuordnungstexte, g.zuordnungstexte);
        w.Zuordnungsziele = imBereich(e.UebOptZuordnungsziele, g.zuordnungsziele);
        w.AbfrageModus = imBereich(e.UebOptAbfrageModus, g.abfrageModus);
        w.Zeitlimit = imBereich(e.UebOptZeitLimit, g.zeitlimit);
        w.ZLimitMin = ZeitfeldWert(e.UebOptZLimitMin);
        w.ZLimitSek = ZeitfeldWert(e.UebOptZLimitSek);
        w.AnzZeichenVorgabe = e.UebOptAnzZeichenVorgeben;
        break;
    case OptionenDialog::Fragen:
        w.ZuordnungFalsch = imBereich(e.UebOptFragenZuordnungFalsch, g.zuordnungFalsch);
        w.Zuordnungstexte = imBereich(e.UebOptFragenZuordnungstexte, g.zuordnungstexte);
        w.Zuordnungsziele = imBereich(e.UebOptFragenZuordnungsziele, g.zuordnungsziele);
        w.Zeitlimit = imBereich(e.UebOptFragenZeitlimit, g.zeitlimit);
        w.ZLimitMin = ZeitfeldWert(e.UebOptFragenZLimitMin);
        w.ZLimitSek = ZeitfeldWert(e.UebOptFragenZLimitSek);
        break;
    case OptionenDialog::Korb:
        w.AbfrageModus = imBereich(e.UebOptKorbAbfrageModus, g.abfrageModus);
        w.Zeitlimit = imBereich(e.UebOptKorbZeitlimit, g.zeitlimit);
        w.ZLimitMin = ZeitfeldWert(e.UebOptKorbZLimitMin);
        w.ZLimitSek = ZeitfeldWert(e.UebOptKorbZLimitSek);
        break;
    case OptionenDialog::Kreuzverbindung:
    case OptionenDialog::Keiner:
        break;
    }
    return w;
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

void NotenskalaUebernehmen(const Einstellungen& e, UebDataTyp& ueb) {
    ueb.NoteMinQuote.front() = 1.0;
    std::copy(e.NoteMinQuote.begin(), e.NoteMinQuote.end(), ueb.NoteMinQuote.begin() + 1);
    ueb.NoteMinQuote.back() = 0.0;
    ueb.PunkteMinQuote.front() = 0.0;
    std::copy(e.PunkteMinQuote.begin(), e.PunkteMinQuote.end(), ueb.PunkteMinQuote.begin() + 1);
    ueb.PunkteMinQuote.back() = 1.0;
    ueb.BewertSkala = e.BewertSkala;
}

void OptionenUebernehmen(int dokTyp, const UebOptWerte& w, const Einstellungen& e,
                         UebDataTyp& ueb) {
    const OptionenDialog dialog = OptionenDialogFuer(dokTyp);
    if (dialog == OptionenDialog::Keiner) return;
    ueb.ZeitLimitIndex = w.Zeitlimit;
    ueb.ZeitLimitWert = ZeitLimitSekunden(w);
    switch (dialog) {
    case OptionenDialog::Zuordnung:
        ueb.ZuordnungRichtigItemIndex = w.ZuordnungRichtig;
        ueb.ZuordnungFalschItemIndex = w.ZuordnungFalsch;
        ueb.ZuordnungstexteItemIndex = w.Zuordnungstexte;
        ueb.ZuordnungszieleItemIndex = w.Zuordnungsziele;
        ueb.AbfrageModusItemIndex = w.AbfrageModus;
        ueb.AnzZeichenVorgeben = w.AnzZeichenVorgabe ? 1 : 0;
        break;
    case OptionenDialog::Fragen:
        ueb.ZuordnungRichtigItemIndex = 0;
        ueb.ZuordnungFalschItemIndex = w.ZuordnungFalsch;
        ueb.ZuordnungstexteItemIndex = w.Zuordnungstexte;
        ueb.ZuordnungszieleItemIndex = w.Zuordnungsziele;
        ueb.AbfrageModusItemIndex = 0;
        ueb.AnzZeichenVorgeben = 0;
        break;
    case OptionenDialog::Korb:
    case OptionenDialog::Kreuzverbindung:
        // Clusters and cross connections always shuffle the cards and show "?" on every
        // position; the assignment itself has no options there.
        if (dialog == OptionenDialog::Korb) ueb.AbfrageModusItemIndex = w.AbfrageModus;
        ueb.ZuordnungRichtigItemIndex = 0;
        ueb.ZuordnungFalschItemIndex = 0;
        ueb.ZuordnungstexteItemIndex = 1;
        ueb.ZuordnungszieleItemIndex = 2;
        break;
    case OptionenDialog::Keiner:
        break;
    }
    ueb.RiFaRueckmeldungItemIndex = 0;
    NotenskalaUebernehmen(e, ueb);
}

void SerienOptionenAnwenden(int dokTyp, int serienModus, int minuten, UebDataTyp& ueb) {
    if (dokTyp < 0 || dokTyp >= 4) return;
    // Mode 2 takes away both feedbacks; mode 1 one try per position.
    static constexpr int kRichtig[3] = {0, 0, 2};
    static constexpr int kFalsch[3] = {0, 1, 2};
    const int modus = serienModus >= 0 && serienModus <= 2 ? serienModus : 0;
    const int min = std::clamp(minuten, 0, 999);
    ueb.AbfrageModusItemIndex = AbfrageModi::Frei;
    ueb.ZuordnungRichtigItemIndex = kRichtig[modus];
    ueb.ZuordnungFalschItemIndex = kFalsch[modus];
    ueb.ZuordnungstexteItemIndex = 0;
    ueb.ZuordnungszieleItemIndex = 1;
    ueb.ZeitLimitIndex = min > 0 ? ZeitLimitArten::MitZeitlimit : ZeitLimitArten::MitUhr;
    ueb.ZeitLimitWert = min * 60;
}

} // namespace kreidolin

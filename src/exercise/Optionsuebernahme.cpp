/*
 * Turns stored settings into the values an option dialog opens with, and writes chosen values into
 * the record of a run. GespeicherteOptionen yields a UebOptWerte, the same type that
 * OptionenUebernehmen copies into a UebDataTyp. SerienOptionenAnwenden overwrites part of the same
 * fields, so it must run after that copy for the series to win. OptionSetzen writes a single field
 * chosen by its name. Nothing is kept between calls; the results lie in the record or the returned
 * value.
 */
#include "exercise/Optionsuebernahme.h"

#include <algorithm>

#include "core/modell/ObjektTypen.h"
#include "exercise/Notenskala.h"
#include "exercise/Uebungsoptionen.h"

namespace kreidolin {

namespace {

// A stored index within a group of `anzahl` items; anything else is the first item.
int imBereich(int index, int anzahl) {
    // An index out of range falls back to the first item, not to the nearest one: with 3 items, 7
    // becomes 0, whereas std::clamp in OptionenUebernehmen would make it 2.
    return index >= 0 && index < anzahl ? index : 0;
}

} // namespace

// The document type selects the fields to write. For a type outside the switch the function
// returns early and leaves the record untouched, grading scale included.
void OptionenUebernehmen(UebDataTyp& ueb, int dokTyp, const UebOptWerte& w,
                         const Einstellungen& einst) {
    // Shared by the handled types, so that the index and the limit in seconds are taken from the
    // same values.
    const auto zeit = [&] {
        ueb.ZeitLimitIndex = std::clamp(w.Zeitlimit, 0, 2);
        ueb.ZeitLimitWert = ZeitLimitSekunden(w);
    };
    switch (dokTyp) {
    case dok::Zuordnung:
    case dok::Lueckentext:
        ueb.ZuordnungRichtigItemIndex = std::clamp(w.ZuordnungRichtig, 0, 2);
        ueb.ZuordnungFalschItemIndex = std::clamp(w.ZuordnungFalsch, 0, 2);
        ueb.ZuordnungstexteItemIndex = std::clamp(w.Zuordnungstexte, 0, 1);
        ueb.ZuordnungszieleItemIndex = std::clamp(w.Zuordnungsziele, 0, 2);
        ueb.AbfrageModusItemIndex = std::clamp(w.AbfrageModus, 0, 3);
        ueb.AnzZeichenVorgeben = w.AnzZeichenVorgabe ? 1 : 0;
        zeit();
        break;
    case dok::Einzelfragen:
    case dok::MultipleChoice:
        ueb.ZuordnungFalschItemIndex = std::clamp(w.ZuordnungFalsch, 0, 2);
        ueb.ZuordnungstexteItemIndex = std::clamp(w.Zuordnungstexte, 0, 1);
        ueb.ZuordnungszieleItemIndex = std::clamp(w.Zuordnungsziele, 0, 2);
        // These three are written explicitly because the record may still hold values from another
        // document type.
        ueb.ZuordnungRichtigItemIndex = 0;
        ueb.AbfrageModusItemIndex = 0;
        ueb.AnzZeichenVorgeben = 0;
        zeit();
        break;
    case dok::Cluster:
    case dok::Kreuzverbindung:
        // The query mode is written for Cluster alone, with two choices instead of four; for
        // Kreuzverbindung the field keeps what the record already held.
        if (dokTyp == dok::Cluster) ueb.AbfrageModusItemIndex = std::clamp(w.AbfrageModus, 0, 1);
        ueb.ZuordnungRichtigItemIndex = 0;
        ueb.ZuordnungFalschItemIndex = 0;
        ueb.ZuordnungstexteItemIndex = 1;
        ueb.ZuordnungszieleItemIndex = 2;
        zeit();
        break;
    default:
        return;
    }
    // Reached by the handled types only, since the default branch has returned before this point.
    ueb.RiFaRueckmeldungItemIndex = 0;
    NotenskalaUebernehmen(ueb, NotenskalaAusEinstellungen(einst));
}

void SerienOptionenAnwenden(UebDataTyp& ueb, int dokTyp, int serienRichtig, int serienFalsch,
                            int serienMinuten) {
    // The series time binds every kind, baskets and cross connection too: a package made
    // with one minute is a one-minute test throughout.
    const int minuten = std::clamp(serienMinuten, 0, 100000);
    // Index and seconds both come from the minutes: 1 gives index 1 and 60 seconds, while 0 or a
    // negative number gives index 0 and 0 seconds, which also removes a limit set in the dialog.
    // The upper bound of 100000 keeps the product at 6000000, well within an int.
    ueb.ZeitLimitIndex = minuten > 0 ? 1 : 0;
    ueb.ZeitLimitWert = minuten * 60;
    // Relies on the numeric order of the type constants: a new type numbered below Cluster would
    // get the overrides that follow.
    if (dokTyp >= dok::Cluster) return;
    ueb.AbfrageModusItemIndex = 0;
    ueb.ZuordnungRichtigItemIndex = std::clamp(serienRichtig, 0, 2);
    ueb.ZuordnungFalschItemIndex = std::clamp(serienFalsch, 0, 2);
    ueb.ZuordnungstexteItemIndex = 0;
    ueb.ZuordnungszieleItemIndex = 1;
}

// Fields without an assignment for the type keep the defaults of UebOptWerte, and a type outside
// the switch gets nothing but defaults. The group sizes come from the dialog of the same type, so
// an index is checked against the choices that dialog offers.
UebOptWerte GespeicherteOptionen(const Einstellungen& e, int dokTyp) {
    UebOptWerte w;
    const OptionenGruppenGroessen g = GruppenGroessen(OptionenDialogFuer(dokTyp));
    switch (dokTyp) {
    case dok::Zuordnung:
    case dok::Lueckentext:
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
    case dok::Einzelfragen:
    case dok::MultipleChoice:
        w.ZuordnungFalsch = imBereich(e.UebOptFragenZuordnungFalsch, g.zuordnungFalsch);
        w.Zuordnungstexte = imBereich(e.UebOptFragenZuordnungstexte, g.zuordnungstexte);
        w.Zuordnungsziele = imBereich(e.UebOptFragenZuordnungsziele, g.zuordnungsziele);
        w.Zeitlimit = imBereich(e.UebOptFragenZeitlimit, g.zeitlimit);
        w.ZLimitMin = ZeitfeldWert(e.UebOptFragenZLimitMin);
        w.ZLimitSek = ZeitfeldWert(e.UebOptFragenZLimitSek);
        break;
    case dok::Cluster:
        w.AbfrageModus = imBereich(e.UebOptKorbAbfrageModus, g.abfrageModus);
        w.Zeitlimit = imBereich(e.UebOptKorbZeitlimit, g.zeitlimit);
        w.ZLimitMin = ZeitfeldWert(e.UebOptKorbZLimitMin);
        w.ZLimitSek = ZeitfeldWert(e.UebOptKorbZLimitSek);
        break;
    default:
        break;
    }
    return w;
}

// The value is stored as given, without the clamping done in OptionenUebernehmen, so its range is
// up to the caller.
bool OptionSetzen(UebDataTyp& ueb, const QString& name, int wert) {
    struct Feld {
        const char* name;
        int UebDataTyp::*feld;
    };
    // Each row pairs a name with a pointer to the member, so a further int field needs just one
    // more row. The comparison is exact, including upper and lower case.
    static constexpr Feld felder[] = {
        {"RiFaRueckmeldungItemIndex", &UebDataTyp::RiFaRueckmeldungItemIndex},
        {"ZuordnungRichtigItemIndex", &UebDataTyp::ZuordnungRichtigItemIndex},
        {"ZuordnungFalschItemIndex", &UebDataTyp::ZuordnungFalschItemIndex},
        {"ZuordnungstexteItemIndex", &UebDataTyp::ZuordnungstexteItemIndex},
        {"ZuordnungszieleItemIndex", &UebDataTyp::ZuordnungszieleItemIndex},
        {"AbfrageModusItemIndex", &UebDataTyp::AbfrageModusItemIndex},
        {"ZeitLimitIndex", &UebDataTyp::ZeitLimitIndex},
        {"ZeitLimitWert", &UebDataTyp::ZeitLimitWert},
        {"AnzZeichenVorgeben", &UebDataTyp::AnzZeichenVorgeben},
        {"BewertSkala", &UebDataTyp::BewertSkala},
        {"UebungsArt", &UebDataTyp::UebungsArt},
    };
    for (const Feld& f : felder)
        if (name == QLatin1String(f.name)) {
            ueb.*f.feld = wert;
            return true;
        }
    return false;
}

} // namespace kreidolin

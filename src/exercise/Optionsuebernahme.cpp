#include "exercise/Optionsuebernahme.h"

#include <algorithm>

#include "core/modell/ObjektTypen.h"

namespace kreidolin {

namespace {

int minSek(const QString& text) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::clamp(v, 0, 59) : 0;
}

} // namespace

void OptionenUebernehmen(UebDataTyp& ueb, int dokTyp, const UebOptWerte& w,
                         const Einstellungen& einst) {
    const auto zeit = [&] {
        ueb.ZeitLimitIndex = std::clamp(w.Zeitlimit, 0, 2);
        ueb.ZeitLimitWert = std::clamp(w.ZLimitMin, 0, 59) * 60 + std::clamp(w.ZLimitSek, 0, 59);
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
        ueb.ZuordnungRichtigItemIndex = 0;
        ueb.AbfrageModusItemIndex = 0;
        ueb.AnzZeichenVorgeben = 0;
        zeit();
        break;
    case dok::Cluster:
    case dok::Kreuzverbindung:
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
    ueb.RiFaRueckmeldungItemIndex = 0;
    ueb.NoteMinQuote.fill(0.0);
    ueb.PunkteMinQuote.fill(0.0);
    std::copy_n(einst.NoteMinQuote.begin(),
                std::min(einst.NoteMinQuote.size(), ueb.NoteMinQuote.size()),
                ueb.NoteMinQuote.begin());
    std::copy_n(einst.PunkteMinQuote.begin(),
                std::min(einst.PunkteMinQuote.size(), ueb.PunkteMinQuote.size()),
                ueb.PunkteMinQuote.begin());
    ueb.BewertSkala = einst.BewertSkala;
}

void SerienOptionenAnwenden(UebDataTyp& ueb, int dokTyp, int serienRichtig, int serienFalsch,
                            int serienMinuten) {
    if (dokTyp >= dok::Cluster) return;
    ueb.AbfrageModusItemIndex = 0;
    ueb.ZuordnungRichtigItemIndex = std::clamp(serienRichtig, 0, 2);
    ueb.ZuordnungFalschItemIndex = std::clamp(serienFalsch, 0, 2);
    ueb.ZuordnungstexteItemIndex = 0;
    ueb.ZuordnungszieleItemIndex = 1;
    const int minuten = std::clamp(serienMinuten, 0, 100000);
    ueb.ZeitLimitIndex = minuten > 0 ? 1 : 0;
    ueb.ZeitLimitWert = minuten * 60;
}

UebOptWerte GespeicherteOptionen(const Einstellungen& e, int dokTyp) {
    UebOptWerte w;
    switch (dokTyp) {
    case dok::Zuordnung:
    case dok::Lueckentext:
        w.ZuordnungRichtig = e.UebOptZuordnungRichtig;
        w.ZuordnungFalsch = e.UebOptZuordnungFalsch;
        w.Zuordnungstexte = e.UebOptZuordnungstexte;
        w.Zuordnungsziele = e.UebOptZuordnungsziele;
        w.AbfrageModus = e.UebOptAbfrageModus;
        w.Zeitlimit = e.UebOptZeitLimit;
        w.ZLimitMin = minSek(e.UebOptZLimitMin);
        w.ZLimitSek = minSek(e.UebOptZLimitSek);
        w.AnzZeichenVorgabe = e.UebOptAnzZeichenVorgeben;
        break;
    case dok::Einzelfragen:
    case dok::MultipleChoice:
        w.ZuordnungFalsch = e.UebOptFragenZuordnungFalsch;
        w.Zuordnungstexte = e.UebOptFragenZuordnungstexte;
        w.Zuordnungsziele = e.UebOptFragenZuordnungsziele;
        w.Zeitlimit = e.UebOptFragenZeitlimit;
        w.ZLimitMin = minSek(e.UebOptFragenZLimitMin);
        w.ZLimitSek = minSek(e.UebOptFragenZLimitSek);
        break;
    case dok::Cluster:
        w.AbfrageModus = e.UebOptKorbAbfrageModus;
        w.Zeitlimit = e.UebOptKorbZeitlimit;
        w.ZLimitMin = minSek(e.UebOptKorbZLimitMin);
        w.ZLimitSek = minSek(e.UebOptKorbZLimitSek);
        break;
    default:
        break;
    }
    return w;
}

bool OptionSetzen(UebDataTyp& ueb, const QString& name, int wert) {
    struct Feld {
        const char* name;
        int UebDataTyp::*feld;
    };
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

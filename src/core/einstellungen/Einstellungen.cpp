/*
 * Loads and saves the program's settings through one table that ties each stored name to a field
 * of Einstellungen. Loading runs over the table, turns text into the field's type and keeps the
 * field where the text is unusable, so defaults have to be in place beforehand. Saving runs over
 * the same table and writes a default in place of a value that is out of range. The two protected
 * values, access code and password, are not in the table: they start from a plain entry if there
 * is one and move to the secret store on saving.
 */
#include "core/einstellungen/Einstellungen.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/datei/IniWert.h"
#include "core/einstellungen/Arbeitsordner.h"
#include "core/einstellungen/EinstellungsSpeicher.h"
#include "core/einstellungen/GeheimSpeicher.h"
#include "core/einstellungen/ZentraleVorgaben.h"

namespace kreidolin {

namespace {

// The largest side of a page ratio, far above any screen's or paper's.
constexpr int kSeitenRatioMax = 1000;

} // namespace

// The item indexes take the sizes of the option dialogs' groups.
std::vector<EinstellungsEintrag> EinstellungsTabelle(Einstellungen& e) {
    // Each row holds a pointer into `e`, so the table must not outlive `e`, and writing through a
    // row changes the setting itself. The rows come in the same order for every Einstellungen,
    // which EinstellungenSpeichern relies on.
    std::vector<EinstellungsEintrag> t = {
        {QStringLiteral("Opt-Sound"), &e.OptSound},
        {QStringLiteral("Opt-UebNameEingabe"), &e.OptUebNameEingabe},
        {QStringLiteral("Opt-UebStatusInfo"), &e.OptUebStatusInfo},
        {QStringLiteral("Opt-AutoProtSpeichern"), &e.OptAutoProtSpeichern},
        {QStringLiteral("Opt-ErgebBestListEintragen"), &e.OptErgebBestListEintragen},
        {QStringLiteral("Opt-UebErgebAnzeigen"), &e.OptUebErgebAnzeigen},
        {QStringLiteral("NetzKomOrdner"), &e.NetzKomOrdner},
        {QStringLiteral("NetzKomKanal"), &e.NetzKomKanal},
        {QStringLiteral("NetzKomVerfahren"), &e.NetzKomVerfahren},
        {QStringLiteral("Opt-ChronikOrdner"), &e.ChronikOrdner},
        {QStringLiteral("Opt-TauschboerseOrdner"), &e.TauschboerseOrdner},
        {QStringLiteral("Opt-ProtOrdner"), &e.ProtOrdner},
        {QStringLiteral("Opt-BestListOrdner"), &e.BestListOrdner},
        {QStringLiteral("Opt-BilderGalerieOrdner"), &e.BilderGalerieOrdner},
    };
    // Stored names count from 1, array indexes from 0: "Opt-Verknuepfung1" belongs to
    // Verknuepfung[0]. The numbered rows further down follow the same rule.
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        t.push_back({QStringLiteral("Opt-Verknuepfung") + n, &e.Verknuepfung[i]});
        t.push_back({QStringLiteral("Opt-VerknuepfungName") + n, &e.VerknuepfungName[i]});
        t.push_back({QStringLiteral("Opt-VerknuepfungHint") + n, &e.VerknuepfungHint[i]});
    }
    t.push_back({QStringLiteral("Opt-VerknuepfungT"), &e.VerknuepfungT});
    t.push_back({QStringLiteral("Opt-VerknuepfungHintT"), &e.VerknuepfungHintT});
    t.push_back({QStringLiteral("Opt-WerkzeugPos"), &e.WerkzeugPos});
    t.push_back({QStringLiteral("StartUpdatePruefen"), &e.StartUpdatePruefen});
    for (int i = 0; i < 5; ++i)
        t.push_back(
            {QStringLiteral("Opt-NoteMinQuote") + QString::number(i + 1), &e.NoteMinQuote[i]});
    for (int i = 0; i < 15; ++i)
        t.push_back(
            {QStringLiteral("Opt-PunkteMinQuote") + QString::number(i + 1), &e.PunkteMinQuote[i]});
    // The two numbers after a field are its smallest and largest allowed value, both included.
    // They matter for int fields only; the other types are checked by their own rules in
    // eintragLaden and eintragWert.
    const std::vector<EinstellungsEintrag> rest = {
        {QStringLiteral("Opt-BewertSkala"), &e.BewertSkala, 0, 4},
        {QStringLiteral("Opt-Schriftart"), &e.Schriftart},
        {QStringLiteral("Opt-LetzterThemenordner"), &e.LetzterThemenordner},
        {QStringLiteral("Opt-Uebungsrueckmeldung-RichtigTonDatei"), &e.RichtigTonDatei},
        {QStringLiteral("Opt-Uebungsrueckmeldung-FalschTonDatei"), &e.FalschTonDatei},
        {QStringLiteral("Opt-Uebungsrueckmeldung-RichtigText"), &e.RichtigText},
        {QStringLiteral("Opt-Uebungsrueckmeldung-FalschText"), &e.FalschText},
        {QStringLiteral("Opt-Uebungsrueckmeldung-MCRichtigText"), &e.MCRichtigText},
        {QStringLiteral("Opt-Uebungsrueckmeldung-MCFalschText"), &e.MCFalschText},
        {QStringLiteral("Opt-Uebungsrueckmeldung-MCFehlendText"), &e.MCFehlendText},
        {QStringLiteral("UebOpt-AbfrageModus"), &e.UebOptAbfrageModus, 0, 3},
        {QStringLiteral("UebOpt-ZeitLimit"), &e.UebOptZeitLimit, 0, 2},
        {QStringLiteral("UebOpt-ZuordnungRichtig"), &e.UebOptZuordnungRichtig, 0, 1},
        {QStringLiteral("UebOpt-ZuordnungFalsch"), &e.UebOptZuordnungFalsch, 0, 1},
        {QStringLiteral("UebOpt-Zuordnungstexte"), &e.UebOptZuordnungstexte, 0, 1},
        {QStringLiteral("UebOpt-Zuordnungsziele"), &e.UebOptZuordnungsziele, 0, 2},
        {QStringLiteral("UebOpt-ZLimitMin"), &e.UebOptZLimitMin},
        {QStringLiteral("UebOpt-ZLimitSek"), &e.UebOptZLimitSek},
        {QStringLiteral("UebOpt-AnzZeichenVorgeben"), &e.UebOptAnzZeichenVorgeben},
        {QStringLiteral("UebOptFragen-ZuordnungFalsch"), &e.UebOptFragenZuordnungFalsch, 0, 1},
        {QStringLiteral("UebOptFragen-Zuordnungstexte"), &e.UebOptFragenZuordnungstexte, 0, 1},
        {QStringLiteral("UebOptFragen-Zeitlimit"), &e.UebOptFragenZeitlimit, 0, 2},
        {QStringLiteral("UebOptFragen-Zuordnungsziele"), &e.UebOptFragenZuordnungsziele, 0, 1},
        {QStringLiteral("UebOptFragen-ZLimitMin"), &e.UebOptFragenZLimitMin},
        {QStringLiteral("UebOptFragen-ZLimitSek"), &e.UebOptFragenZLimitSek},
        {QStringLiteral("UebOptKorb-AbfrageModus"), &e.UebOptKorbAbfrageModus, 0, 1},
        {QStringLiteral("UebOptKorb-Zeitlimit"), &e.UebOptKorbZeitlimit, 0, 2},
        {QStringLiteral("UebOptKorb-ZLimitMin"), &e.UebOptKorbZLimitMin},
        {QStringLiteral("UebOptKorb-ZLimitSek"), &e.UebOptKorbZLimitSek},
        {QStringLiteral("TB-Benutzer"), &e.TBBenutzer},
        {QStringLiteral("TB-Name"), &e.TBName},
        {QStringLiteral("TB-Email"), &e.TBEmail},
        {QStringLiteral("Dok-SeitRatioArt"), &e.DokSeitRatioArt, 0, 1},
        {QStringLiteral("Dok-SeitRatioBreite"), &e.DokSeitRatioBreite, 1, kSeitenRatioMax},
        {QStringLiteral("Dok-SeitRatioHoehe"), &e.DokSeitRatioHoehe, 1, kSeitenRatioMax},
        {QStringLiteral("Dok-SeitRatioNeuesBlattVollflaeche"),
         &e.DokSeitRatioNeuesBlattVollflaeche},
        {QStringLiteral("EditorSchriftart-FontName"), &e.EditorSchriftart.FontName},
        {QStringLiteral("EditorSchriftart-FontSize"), &e.EditorSchriftart.FontSize, 1, 500},
        {QStringLiteral("EditorSchriftart-FontFett"), &e.EditorSchriftart.FontFett},
        {QStringLiteral("Symbolstempel-Zeichen"), &e.SymbolstempelZeichen},
        {QStringLiteral("Opt-BildSpeicherMB"), &e.BildSpeicherMB},
    };
    // Copying the rows copies only names, pointers and limits, so they still refer to the fields
    // of `e`.
    t.insert(t.end(), rest.begin(), rest.end());
    for (int i = 0; i < 10; ++i)
        t.push_back({QStringLiteral("Symbolstempel-Fontname") + QString::number(i + 1),
                     &e.SymbolstempelFontname[i]});
    return t;
}

// The bit pattern goes through an integer so that the byte order is little-endian on every
// machine: 0.5 gives six zero bytes, then E0 3F.
QByteArray DoubleAlsBytes(double wert) {
    quint64 bits = 0;
    std::memcpy(&bits, &wert, sizeof bits);
    const quint64 le = qToLittleEndian(bits);
    return QByteArray(reinterpret_cast<const char*>(&le), sizeof le);
}

// The reverse of DoubleAlsBytes. Any length but eight gives nullopt, and so does a pattern that
// means infinity or NaN, so callers only ever get a finite number.
std::optional<double> DoubleAusBytes(const QByteArray& bytes) {
    if (bytes.size() != 8) return std::nullopt;
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData());
    double wert = 0.0;
    std::memcpy(&wert, &bits, sizeof wert);
    if (!std::isfinite(wert)) return std::nullopt;
    return wert;
}

// The cast comes before the multiplication: 2048 MB are 2147483648 bytes, one more than a 32-bit
// int can hold.
qint64 BildSpeicherBytes(const Einstellungen& e) {
    return qint64(e.BildSpeicherMB) * 1024 * 1024;
}

// Has to run before EinstellungenLaden, since it overwrites these fields without looking at them,
// while loading leaves a field alone when nothing usable is stored.
void EinstellungenVorgeben(Einstellungen& e, const Arbeitsordner& o) {
    e.NetzKomOrdner = o.kom;
    e.ChronikOrdner = o.chronik;
    e.TauschboerseOrdner = o.tauschboerse;
    e.ProtOrdner = o.protokolle;
    e.BestListOrdner = o.bestenlisten;
    e.BilderGalerieOrdner = o.bildergalerie;
    // The on-screen keyboard of the desktop, where one is installed.
    for (const char* name : {"onboard", "florence", "matchbox-keyboard"}) {
        const QString pfad = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!pfad.isEmpty()) {
            // The first program found wins, in the order of the list. This leaves the whole
            // function, so a default added below the loop would be skipped on machines with a
            // keyboard installed.
            e.VerknuepfungT = pfad;
            return;
        }
    }
    // With none found, the bare name stays as the link's target.
    e.VerknuepfungT = QStringLiteral("onboard");
}

namespace {

// A decimal comma typed by hand is read as well as the point the program writes.
const QLocale kKommaOderPunkt(QLocale::German);

// Takes whole decimal numbers only, with blanks around them allowed: " 7 " gives 7, while "",
// "3.5" and a number too large for int give nullopt.
std::optional<int> alsInt(const QString& text) {
    bool ok = false;
    const int i = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return i;
}

bool imBereich(const EinstellungsEintrag& eintrag, int wert) {
    return wert >= eintrag.min && wert <= eintrag.max;
}

// Every value is taken as text; what does not parse or lies outside its range keeps the field
// as it is.
void eintragLaden(const EinstellungsEintrag& eintrag, const QString& text) {
    // The variant holds a pointer to the field, and get_if returns a pointer to that pointer,
    // hence the two stars. Any number but 0 counts as true; text such as "ja" leaves the field as
    // it is.
    if (auto* b = std::get_if<bool*>(&eintrag.feld)) {
        if (const auto i = alsInt(text)) **b = *i != 0;
    } else if (auto* i = std::get_if<int*>(&eintrag.feld)) {
        // A number outside the range is ignored, not pulled to the nearest limit: a page ratio
        // width of 0 or 1001 keeps the old width.
        if (const auto w = alsInt(text); w && imBereich(eintrag, *w)) **i = *w;
    } else if (auto* s = std::get_if<QString*>(&eintrag.feld)) {
        // Text that cannot be decoded, or is longer than kEinstellungTextMax, is dropped whole and
        // never cut short.
        const std::optional<QString> klar = IniKlartext(text);
        if (klar && klar->size() <= kEinstellungTextMax) **s = *klar;
    } else if (auto* d = std::get_if<double*>(&eintrag.feld)) {
        // Every float setting is a fraction. Older files hold its eight raw bytes.
        const std::optional<QByteArray> bytes = IniBytes(text);
        // Once the text reads as raw bytes it is not tried as a number any more, so eight bytes
        // that hold no finite value keep the field. Unlike int fields, a fraction out of range is
        // clamped: 1.5 becomes 1.
        const std::optional<double> w =
            bytes ? DoubleAusBytes(*bytes) : ZahlLesen(text, kKommaOderPunkt);
        if (w) **d = std::clamp(*w, 0.0, 1.0);
    }
}

// The value as written: inside its range, the default standing in for one outside.
QString eintragWert(const EinstellungsEintrag& eintrag, const EinstellungsEintrag& vorgabe) {
    // Both arguments must be the same row of two tables: std::get throws when the default's field
    // has another type.
    if (auto* b = std::get_if<bool*>(&eintrag.feld)) return QString::number(**b ? 1 : 0);
    if (auto* i = std::get_if<int*>(&eintrag.feld))
        return QString::number(imBereich(eintrag, **i) ? **i : *std::get<int*>(vorgabe.feld));
    if (auto* s = std::get_if<QString*>(&eintrag.feld))
        return IniTextAusKlartext(
            (*s)->size() <= kEinstellungTextMax ? **s : *std::get<QString*>(vorgabe.feld));
    // A decimal with a point, the shortest that reads back to the same double: the file is
    // meant to be read and edited by people too.
    const double d = *std::get<double*>(eintrag.feld);
    // The test for a finite value comes first because std::clamp would let NaN through. Infinity
    // takes the default as well, whereas 1.2 is written as 1.
    return QString::number(std::isfinite(d) ? std::clamp(d, 0.0, 1.0)
                                            : *std::get<double*>(vorgabe.feld),
                           'g', QLocale::FloatingPointShortest);
}

// Only a plain entry is taken at start: the secret store is asked by nothing that merely
// carries the values, so a locked keyring never prompts when the program starts.
void geschuetztLaden(GeschuetzterWert& w, const QString& name,
                     const EinstellungsSpeicher& speicher) {
    // Without a plain entry `w` is left untouched. With one, `schreiben` asks the next save to
    // move the value to the secret store, and `klartextGefunden` records that the plain entry
    // still exists. An entry that cannot be decoded counts as found, with an empty value.
    if (const auto klartext = speicher.wert(name)) {
        w.wert = IniKlartext(*klartext).value_or(QString());
        w.schreiben = true;
        w.klartextGefunden = true;
    }
}

// The twenty digits are kept as text, so leading zeros survive. The generator comes from the
// caller, which makes the result repeatable with a fixed seed.
QString neuerBenutzer(QRandomGenerator& zufall) {
    QString ziffern;
    for (int i = 0; i < 20; ++i)
        ziffern += QChar(u'0' + zufall.bounded(10));
    return kTBBenutzerPraefix + QLatin1Char('-') + ziffern;
}

} // namespace

void EinstellungenLaden(Einstellungen& e, const EinstellungsSpeicher& speicher,
                        QRandomGenerator& zufall) {
    for (const EinstellungsEintrag& eintrag : EinstellungsTabelle(e))
        if (const auto v = speicher.wert(eintrag.name)) eintragLaden(eintrag, *v);
    // The table row for this field gives no limits, so they are applied here, after the loop. A
    // value outside them is moved to the nearer limit.
    e.BildSpeicherMB = std::clamp(e.BildSpeicherMB, kMinBildSpeicherMB, kMaxBildSpeicherMB);
    // What counts is whether the entry exists, not what it holds. The new identifier lives only in
    // `e` until the next save writes it with the rest of the table.
    if (!speicher.wert(QStringLiteral("TB-Benutzer"))) e.TBBenutzer = neuerBenutzer(zufall);
    geschuetztLaden(e.TBZugangscode, kTBZugangscode, speicher);
    geschuetztLaden(e.TBKennwort, kTBKennwort, speicher);
}

Schreibergebnis EinstellungenSpeichern(Einstellungen& e, EinstellungsSpeicher& speicher,
                                       GeheimSpeicher& geheim) {
    // Supplies the fallback values for eintragWert. It has to stay alive as long as
    // `vorgabeTabelle`, whose rows point into it.
    Einstellungen vorgaben;
    const std::vector<EinstellungsEintrag> tabelle = EinstellungsTabelle(e);
    const std::vector<EinstellungsEintrag> vorgabeTabelle = EinstellungsTabelle(vorgaben);
    for (std::size_t i = 0; i < tabelle.size(); ++i)
        speicher.setzen(tabelle[i].name, eintragWert(tabelle[i], vorgabeTabelle[i]));
    // The pairs carry pointers, so the flags changed below are those of `e` itself.
    for (auto [w, name] :
         {std::pair{&e.TBZugangscode, kTBZugangscode}, std::pair{&e.TBKennwort, kTBKennwort}}) {
        // A plain entry is dropped only once the secret store holds the value; without a store
        // it stays as the user left it, and nothing new is written in plain text.
        if (w->schreiben && geheim.schreiben(name, w->wert)) {
            // Cleared only after the secret store took the value; after a failure the flag stays
            // set and the next save tries again.
            w->schreiben = false;
            w->klartextGefunden = false;
        }
        // The entry gets back the text it already had, not w->wert, so a value changed since
        // loading does not reach the file in plain text.
        if (w->klartextGefunden) {
            if (const std::optional<QString> klartext = speicher.wert(name))
                speicher.setzen(name, *klartext);
        } else {
            // Also reached when there was no plain entry to begin with.
            speicher.entfernen(name);
        }
    }
    // The result tells only how writing the settings went. A refusal by the secret store shows
    // solely in `schreiben` still being set.
    return speicher.schreiben();
}

} // namespace kreidolin

/*
 * Runs the parts of an exercise series one after another on a single shared run and turns their
 * results into one weighted total and one protocol. StarteSerie resets the totals and starts the
 * first part; while a start is under way, the run calls back for the document and options of the
 * entry at SerienPos. SetzeSerieFort books a finished part, advances SerienPos and either starts
 * the next part or goes on to the final grading. aktiv_ spans the whole series and startet_ just
 * one start, and the callbacks go by these two flags to tell a series from other runs.
 */
#include "exercise/Serienlauf.h"

#include <QFileInfo>
#include <cmath>

#include "core/dienste/UiPort.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Kennzahlen.h"
#include "exercise/Optionsuebernahme.h"
#include "exercise/Protokolltext.h"
#include "exercise/Serienpaket.h"
#include "exercise/Uebungsende.h"
#include "exercise/Uebungslauf.h"

namespace kreidolin {

namespace {

const QString kZeile = QStringLiteral("\r\n");
const QString kTab = QStringLiteral("<tab>");

} // namespace

QString TeiluebungBeendetText(int beendet, int anzahl) {
    QString t = QStringLiteral("Teilübung Nr. %1 von %2 ist beendet.").arg(beendet).arg(anzahl);
    if (beendet < anzahl)
        t += QStringLiteral("\r\nMit Klick auf OK startet die nächste Teilübung.");
    return t;
}

// The negated comparison also catches NaN, which `<= 0.0` would let through. Weights 1 and 3 with
// performances 1.0 and 0.5 give 2.5 / 4 = 0.625; weights that are all 0 give 0 instead of a
// division by zero.
double SerienLeistungBerechnen(double summeLeistung, double summeGewichtung) {
    if (!(summeGewichtung > 0.0)) return 0.0;
    const double l = summeLeistung / summeGewichtung;
    return std::isfinite(l) ? l : 0.0;
}

QString Gesamtprotokollkopf(const UebungsserieDataTyp& serie, const QString& teilnehmer,
                            const SerienEndwerte& werte) {
    QString t = QStringLiteral("<tit>Gesamtprotokoll der Übungsserie") + kZeile + kZeile;
    if (!serie.SerienTitel.isEmpty())
        t += QStringLiteral("<tit>") + serie.SerienTitel + kZeile + kZeile;
    // replace() changes a string in place, so it works on a copy and the series keeps its tab
    // marks.
    if (!serie.SerienInfo.isEmpty())
        t += QString(serie.SerienInfo).replace(kTab, QStringLiteral("\t"), Qt::CaseInsensitive) +
             kZeile + kZeile;
    // A name of blanks alone counts as missing; trimming serves this test only, and a real name is
    // printed as passed in.
    const QString name =
        teilnehmer.trimmed().isEmpty() ? QStringLiteral("(kein Name)") : teilnehmer;
    t += QStringLiteral("Teilnehmername:\t") + name + kZeile + kZeile + kZeile;
    t += QStringLiteral("<tit>Gesamtergebnis") + kZeile;
    t += QStringLiteral("Gesamtleistung:\t") + werte.gesamtleistung + kZeile;
    t += QStringLiteral("Bewertung:\t") + werte.bewertung + kZeile;
    t += werte.notenBezeichnung + QLatin1Char('\t') + werte.note + kZeile;
    return t;
}

// The tab mark becomes a single blank here, while the protocol head turns it into a real tab.
QString PaketStartFrage(const QString& titel, const QString& info) {
    return QStringLiteral("Die Übungs-Serie wird jetzt gestartet. Fortfahren?\r\n\r\n") + titel +
           kZeile + kZeile + QString(info).replace(kTab, QStringLiteral(" "), Qt::CaseInsensitive);
}

// Registers as observer for the object's whole lifetime. Run, settings and ui are held by
// reference and must outlive it, the run also because the destructor signs off there.
Serienlauf::Serienlauf(Uebungslauf& lauf, const Einstellungen& einst, UiPort& ui,
                       std::function<QString()> teilnehmerNameErfragen)
    : lauf_(lauf), einst_(einst), ui_(ui), nameErfragen_(std::move(teilnehmerNameErfragen)) {
    lauf_.beobachterAnmelden(this);
}

Serienlauf::~Serienlauf() {
    lauf_.beobachterAbmelden(this);
}

void Serienlauf::optionenErgaenzen(UebDataTyp& ueb) {
    if (!startet_ || serie_.SerienPos >= int(serie_.Dokumente.size())) return;
    SerienOptionenAnwenden(ueb, lauf_.dokument().Header.DokTyp, serie_.SerienZuordnungRichtig,
                           serie_.SerienZuordnungFalsch,
                           serie_.Dokumente[std::size_t(serie_.SerienPos)].Minuten);
}

bool Serienlauf::dokumentLaden() {
    if (!startet_) return true;
    if (serie_.SerienPos < 0 || serie_.SerienPos >= int(serie_.Dokumente.size())) return false;
    const UebungsserieDokTyp& e = serie_.Dokumente[std::size_t(serie_.SerienPos)];
    if (serie_.PaketDatei.isEmpty()) return wirt_->dokumentLaden(e.Pfad, 0);
    // The path of a packed entry only names its source; the bytes come from the package file, at
    // the offset noted when the package was read.
    return wirt_->dokumentLaden(serie_.PaketDatei, e.PaketOffset);
}

// Takes all entries of Dokumente without looking at Aktiv, so the list must hold just the
// documents to run. The totals are cleared before the check for an empty list, so a refused start
// leaves them at zero as well.
bool Serienlauf::StarteSerie(bool nameErzwingen) {
    UebungsserieDataTyp& s = serie_;
    s.SerienPos = 0;
    s.SerienAnzahl = int(s.Dokumente.size());
    s.SerienNote = 0;
    s.SummeLeistung = s.SummeGewichtung = s.SerienLeistung = 0.0;
    for (const UebungsserieDokTyp& d : s.Dokumente)
        s.SummeGewichtung += d.Gewichtung;
    s.SerienProtokoll.clear();
    UebDataTyp& ueb = lauf_.daten();
    ueb.UebungsArt = UebungsArten::Individual;
    ueb.TeilnehmerName.clear();
    if (s.SerienAnzahl == 0) return false;
    // Without a callback the name stays empty and the protocol head prints its substitute. Longer
    // names are cut to 30 characters.
    if ((nameErzwingen || einst_.OptUebNameEingabe) && nameErfragen_)
        ueb.TeilnehmerName = nameErfragen_().left(30);
    // Must be set before the first start: umfeldErgaenzen, serienProtokoll and SetzeSerieFort do
    // nothing while it is false.
    aktiv_ = true;
    return teilStarten();
}

bool Serienlauf::teilStarten() {
    wirt_->serienStatus(serie_.SerienPos + 1, serie_.SerienAnzahl);
    // Raised only around StartUebung, so that dokumentLaden and optionenErgaenzen act for this
    // start and leave other starts of the run alone.
    startet_ = true;
    const bool ok = lauf_.StartUebung(false, false, UebungsArten::Serie);
    startet_ = false;
    // If aktiv_ was cleared while the start was under way, as abgebrochen does, the series has
    // already ended and the view is not left a second time.
    if (!ok && aktiv_) {
        // A document that cannot be loaded stops the series; the reader has said why.
        aktiv_ = false;
        lauf_.uebungsansichtVerlassen();
    }
    return ok;
}

void Serienlauf::SetzeSerieFort() {
    if (!aktiv_ || serie_.SerienPos < 0 || serie_.SerienPos >= int(serie_.Dokumente.size())) return;
    const UebDataTyp& ueb = lauf_.daten();
    const int dokTyp = lauf_.dokument().Header.DokTyp;
    if (dokTyp == dok::Einzelfragen || dokTyp == dok::MultipleChoice)
        wirt_->uebungspanelVerbergen();
    const UebungsserieDokTyp& d = serie_.Dokumente[std::size_t(serie_.SerienPos)];
    // Result and protocol have to be taken before the next start, because `ueb` refers to the
    // run's one data set, which the next part uses too.
    serie_.SummeLeistung += d.Gewichtung * ueb.Gesamtleistung;
    serie_.SerienProtokoll += kZeile + kZeile + ueb.Protokoll + ueb.Ablauf;
    // Raised before the message, so the index doubles as the number of the part just finished:
    // after the first of three parts it is 1, the message says 1 of 3, and index 1 is the next
    // entry to start.
    serie_.SerienPos += 1;
    ui_.information(TeiluebungBeendetText(serie_.SerienPos, serie_.SerienAnzahl));
    if (serie_.SerienPos < serie_.SerienAnzahl) {
        // The result needs no check, as teilStarten itself ends the series when a start fails.
        teilStarten();
        return;
    }
    beenden();
}

void Serienlauf::beenden() {
    UebungsserieDataTyp& s = serie_;
    UebDataTyp& ueb = lauf_.daten();
    s.SerienLeistung = SerienLeistungBerechnen(s.SummeLeistung, s.SummeGewichtung);
    // The scale is derived from the run's data, which at this point are those of the last part.
    const Notenskala skala = NotenskalaDerUebung(ueb);
    s.SerienNote = BerechneNote(s.SerienLeistung, skala);
    endwerte_ = SerienEndwerte{};
    endwerte_.gesamtleistung = Dezimal(s.SerienLeistung * 100.0, 1) + QStringLiteral(" %");
    endwerte_.bewertung = Notenwort(s.SerienNote, skala.BewertSkala);
    endwerte_.note = QString::number(s.SerienNote);
    endwerte_.notenBezeichnung = NotenBezeichnung(skala.BewertSkala) + QLatin1Char(':');
    endwerte_.leistung = s.SerienLeistung;
    endwerte_.skala = skala;
    // From here on serienProtokoll and abgebrochen ignore what the run reports, so closing the
    // view below can neither add to the finished protocol nor count as an abort.
    aktiv_ = false;
    wirt_->statusVerbergen();

    // The head can only be put in front now, since it contains the total and the grade.
    s.SerienProtokoll =
        Gesamtprotokollkopf(s, ueb.TeilnehmerName, endwerte_) + s.SerienProtokoll + kZeile;
    wirt_->serienprotokollZeigen(s.SerienProtokoll);
    wirt_->serienEndfensterZeigen(endwerte_);
    ueb.UebungsArt = UebungsArten::Individual;
    lauf_.BeendeUebungsansicht();
    if (!s.PaketDatei.isEmpty()) wirt_->startseiteZeigen();
}

// The package replaces the series data before the question is asked, so after a refusal daten()
// still holds the package's entries and path.
bool Serienlauf::paketStarten(const QString& pfad, const Serienpaket& paket) {
    serie_.SerienTitel = paket.titel;
    serie_.SerienInfo = paket.info;
    serie_.Dokumente = paket.dokumente;
    for (UebungsserieDokTyp& d : serie_.Dokumente)
        d.Aktiv = true;
    SerienModusSetzen(serie_, paket.modus);
    serie_.PaketDatei = pfad;
    if (!ui_.bestaetigung(PaketStartFrage(serie_.SerienTitel, serie_.SerienInfo))) return false;
    return StarteSerie(true);
}

void Serienlauf::umfeldErgaenzen(ProtokollUmfeld& umfeld) const {
    // Once the last part is counted, SerienPos equals the number of entries and no longer points
    // at one.
    if (!aktiv_ || serie_.SerienPos < 0 || serie_.SerienPos >= int(serie_.Dokumente.size())) return;
    const UebungsserieDokTyp& d = serie_.Dokumente[std::size_t(serie_.SerienPos)];
    umfeld.teiluebung = serie_.SerienPos + 1;
    umfeld.gewichtung = QString::number(d.Gewichtung);
    // A packed document is named by the file it was packed from, not by the package.
    if (!serie_.PaketDatei.isEmpty())
        umfeld.dokumentDatei = QString(d.Pfad).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

void Serienlauf::serienProtokoll(const QString& zeile) {
    if (aktiv_) serie_.SerienProtokoll += zeile;
}

void Serienlauf::abgebrochen(const UebDataTyp& ueb) {
    // Aborting a sub-exercise ends the whole series without a total result; the protocol of
    // the parts done and of the aborted part as far as it went is shown all the same.
    if (!aktiv_ || ueb.UebungsArt != UebungsArten::Serie) return;
    // Its number, weight and file while the series still counts as running; its grade as far
    // as it went.
    const ProtokollUmfeld umfeld = ProtokollUmfeldDesLaufs(lauf_, einst_, this);
    aktiv_ = false;
    // The grade goes into a copy, because the run hands over its data as const.
    UebDataTyp teil = ueb;
    teil.Note = lauf_.note();
    serie_.SerienProtokoll +=
        kZeile + kZeile + ProtokollAufbauen(teil, umfeld, lauf_.uhrtext()) + ueb.Ablauf;
    wirt_->serienprotokollZeigen(
        QStringLiteral("<tit>Protokoll der abgebrochenen Übungsserie\r\n\r\n<tit>") +
        serie_.SerienTitel + QStringLiteral("\r\n") + serie_.SerienProtokoll + kZeile);
}

} // namespace kreidolin

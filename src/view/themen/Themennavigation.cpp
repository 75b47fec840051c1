/*
 * Carries out the document commands on one shared document and keeps the topic list in step with
 * it. Commands that may lose changes ask WechselErlaubt first and then go on to DokumentOeffnen or
 * DokumentSchliessen, which ask nothing themselves. Both end in Lesen, which rebuilds the list,
 * finds the open document in it again and refreshes title bar, menu page and menu. The position is
 * kept in the document and the folder names in strings of the owner, so a change here is seen
 * there at once.
 */
#include "view/themen/Themennavigation.h"

#include <QDir>
#include <QFileInfo>

#include "core/datei/DokumentDatei.h"
#include "core/dienste/Dokumentwechsel.h"
#include "core/dienste/UiPort.h"
#include "core/einstellungen/Kommandozeile.h"
#include "core/modell/Dokument.h"

namespace kreidolin {

namespace {

// An empty folder stays empty; adding the separator would turn it into the root folder "/".
QString mitTrenner(const QString& ordner) {
    if (ordner.isEmpty() || ordner.endsWith(QLatin1Char('/'))) return ordner;
    return ordner + QLatin1Char('/');
}

} // namespace

// The document, the services and the three folder strings are held by reference and must outlive
// this object; only the start picture and the callbacks are kept here.
Themennavigation::Themennavigation(Dokument& dok, UiPort& ui, DokumentDienste& umgebung,
                                   Themenordner ordner, QImage startbild, ThemenDienste schritte)
    : dok_(dok), ui_(ui), umgebung_(umgebung), ordner_(ordner), startbild_(std::move(startbild)),
      schritte_(std::move(schritte)) {}

int Themennavigation::listenposition() const {
    return dok_.Listenposition;
}

// The open document's folder wins over the current folder, so a newly set current folder shows in
// the list only after the document is closed.
QString Themennavigation::listenordner() const {
    if (dok_.offen()) return QFileInfo(dok_.Header.Dateiname).absolutePath();
    return ordner_.aktuellerOrdner;
}

void Themennavigation::Starten(const StartAuswahl& start) {
    ordner_.themenordner = start.themenordner;
    if (!start.startdokument.isEmpty()) {
        ordner_.startdokument = start.startdokument;
        DokumentOeffnen(start.startdokument);
    }
    // Comes after the opening, because a successful read has replaced the topic folder by the
    // document's own, and that one is to become the current folder.
    ordner_.aktuellerOrdner = ordner_.themenordner;
}

void Themennavigation::Lesen() {
    // The old index belongs to the old list, so it is dropped before reading; it stays −1 when no
    // document is open.
    dok_.Listenposition = -1;
    liste_ = ThemenlisteLesen(listenordner(), &ui_);
    if (dok_.offen())
        dok_.Listenposition =
            ThemenPosition(liste_, QFileInfo(dok_.Header.Dateiname).absoluteFilePath());
    schritte_.titelleisteAktualisieren();
    seiten_.Zuruecksetzen();
    seiteDerPosition();
}

// The page is chosen before the menu is refreshed, because the menu draws the page it finds in
// seiten_.
void Themennavigation::seiteDerPosition() {
    seiten_.SeiteMitPosition(dok_.Listenposition, anzahl());
    seiten_.Auffrischen(anzahl());
    schritte_.menueAuffrischen();
}

// Saving from the question runs Speichern, so a document without a name asks for one first.
bool Themennavigation::WechselErlaubt() {
    return DokumentWechselErlaubt(
        dok_, ui_, {schritte_.laufendeUebungAbbrechen, [this] { return Speichern(); }});
}

// Positions outside the list are ignored, including the −1 that an empty list gives as its next or
// previous target.
void Themennavigation::ThemaOeffnen(int position) {
    if (position < 0 || position >= anzahl()) return;
    if (!WechselErlaubt()) return;
    // The list is read anew with the document, so the entry is copied first.
    const QString pfad = liste_[size_t(position)].Pfad;
    DokumentOeffnen(pfad);
}

bool Themennavigation::DokumentOeffnen(const QString& pfadVerweis) {
    // The path may be a field of the document that the reader resets, so it is copied first.
    const QString pfad = pfadVerweis;
    const bool gelesen = DokumentLesen(dok_, pfad, true, 0, ui_, umgebung_);
    if (gelesen)
        ordner_.themenordner = QFileInfo(dok_.Header.Dateiname).absolutePath() + QLatin1Char('/');
    // A file that exists but could not be read closes the document. DokumentSchliessen has re-read
    // the list by then, hence the early return.
    if (!gelesen && QFileInfo::exists(pfad)) {
        DokumentSchliessen();
        return false;
    }
    // A vanished file leaves the document as it was; the list forgets the file.
    Lesen();
    return gelesen;
}

void Themennavigation::NaechstesDokument() {
    if (!schritte_.lernansicht()) return;
    const int ziel = NaechstesThema(dok_.Listenposition, anzahl());
    // An unchanged target opens nothing and so asks nothing. With no listed document open the
    // position is −1 and the target 0, so the first entry opens.
    if (ziel != dok_.Listenposition) ThemaOeffnen(ziel);
    // Brings the menu back to the open document's page if the user had paged away, even when
    // nothing was opened.
    seiteDerPosition();
}

void Themennavigation::VorherigesDokument() {
    if (!schritte_.lernansicht()) return;
    const int ziel = VorherigesThema(dok_.Listenposition, anzahl());
    if (ziel != dok_.Listenposition) ThemaOeffnen(ziel);
    seiteDerPosition();
}

// Only the page moves, not the document; seiteDerPosition would jump straight back to the open
// document's page. The menu is refreshed before it opens again.
void Themennavigation::Vorherige60() {
    seiten_.Vorherige(anzahl());
    schritte_.menueAuffrischen();
    schritte_.menueWiederOeffnen();
}

void Themennavigation::Naechste60() {
    seiten_.Naechste(anzahl());
    schritte_.menueAuffrischen();
    schritte_.menueWiederOeffnen();
}

void Themennavigation::Startseite() {
    if (!WechselErlaubt()) return;
    if (!ordner_.startdokument.isEmpty()) {
        DokumentOeffnen(ordner_.startdokument);
        return;
    }
    ordner_.themenordner = ordner_.aktuellerOrdner;
    DokumentSchliessen();
}

void Themennavigation::ZuvorGezeigtesDokument() {
    if (!schritte_.lernansicht() || dok_.ZuvorGezeigt.isEmpty()) return;
    // Opening it replaces the open document, so its changes are offered for saving first.
    if (!WechselErlaubt()) return;
    DokumentOeffnen(dok_.ZuvorGezeigt);
}

void Themennavigation::OrdnerNeuEinlesen() {
    Lesen();
    ui_.information(TextThemenEingelesen(anzahl()));
}

void Themennavigation::AktuellerOrdnerSetzen(const QString& ordner) {
    ordner_.aktuellerOrdner = mitTrenner(ordner);
}

// The folder is set first, because closing re-reads the list from it.
void Themennavigation::OrdnerOeffnen(const QString& ordner) {
    AktuellerOrdnerSetzen(ordner);
    DokumentSchliessen();
}

void Themennavigation::OrdnerWaehlen() {
    const auto gewaehlt = ui_.ordnerWaehlen(OrdnerWaehlenTitel(), ordner_.aktuellerOrdner);
    // A cancelled dialog ends here, before any question about the open document.
    if (!gewaehlt || gewaehlt->isEmpty()) return;
    // Choosing a folder closes the document, so its changes are offered for saving first.
    if (!WechselErlaubt()) return;
    AktuellerOrdnerSetzen(*gewaehlt);
    DokumentSchliessen();
    ui_.information(TextThemenEingelesen(anzahl()));
}

void Themennavigation::Oeffnen() {
    if (!WechselErlaubt()) return;
    const QString start = listenordner();
    if (const auto pfad = ui_.dateiOeffnenWaehlen(kDokumentOeffnenTitel, kDokumentFilter, start))
        DokumentOeffnen(*pfad);
}

bool Themennavigation::Schliessen() {
    if (!WechselErlaubt()) return false;
    DokumentSchliessen();
    return true;
}

void Themennavigation::DokumentSchliessen() {
    // After a failed read the header is already reset and remembers the document before it.
    const QString zuvor = dok_.offen() ? dok_.Header.Dateiname : dok_.ZuvorGezeigt;
    dok_.Basisbild = startbild_;
    ObjekteLoeschen(dok_);
    schritte_.bestenlisteVergessen();
    // The reset comes after the file name was taken into zuvor and before Lesen, which would
    // otherwise still list the closed document's folder.
    KopfZuruecksetzen(dok_);
    dok_.ZuvorGezeigt = zuvor;
    schritte_.seitenraenderBerechnen();
    // Cleared after the steps above, so that emptying the document does not count as a change to
    // be saved.
    dok_.Header.Geaendert = false;
    Lesen();
    umgebung_.DokumentGeschlossen();
}

bool Themennavigation::Speichern() {
    if (!dok_.offen()) return SpeichernUnter();
    if (!DokumentSchreiben(dok_, dok_.Header.Dateiname, true, ui_, umgebung_)) return false;
    // The written file may be new to the folder or carry another title, so the list is read again;
    // a failed write leaves it alone.
    Lesen();
    return true;
}

bool Themennavigation::SpeichernUnter() {
    const QString vorschlag = dok_.offen() ? dok_.Header.Dateiname : listenordner();
    auto pfad = ui_.dateiSpeichernWaehlen(kDokumentSpeichernTitel, kDokumentFilter, kDokumentEndung,
                                          vorschlag);
    if (!pfad || pfad->isEmpty()) return false;
    // Only a name without any suffix gets the ending: "Herz" is extended, "Herz.v2" already has
    // the suffix "v2" and stays.
    if (QFileInfo(*pfad).suffix().isEmpty()) *pfad += QLatin1Char('.') + kDokumentEndung;
    if (!DokumentSchreiben(dok_, *pfad, true, ui_, umgebung_)) return false;
    Lesen();
    return true;
}

} // namespace kreidolin

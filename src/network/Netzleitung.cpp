/*
 * Runs the teacher's end of a network exercise from the offer to the clean-up. initiieren fills
 * the channel folder, numbers the tasks and starts one of two inputs: the mailslot's signal or the
 * polling timer. Both end in zeilenBehandeln, which finds the participant by its id and updates
 * the grid or the best list. The position of an id in teilnehmer_ fixes its grid row, so ids are
 * only appended until the next initiieren clears the list. aktiv_ decides whether mailslot reports
 * count, whether the timer restarts and whether files are cleaned up.
 */
#include "network/Netzleitung.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <algorithm>

#include "core/datei/DokumentDatei.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/dienste/Systemdienste.h"
#include "core/dienste/UiPort.h"
#include "core/modell/ObjektTypen.h"
#include "core/zeichnen/Textfluss.h"
#include "exercise/Bestenlistenzugang.h"
#include "exercise/Protokolltext.h"
#include "network/Nachrichtendatei.h"
#include "network/Netzadresse.h"
#include "network/Netznachricht.h"
#include "network/Netzuebungsdatei.h"
#include "view/szene/Nummerierung.h"
#include "view/szene/Objektzeichnen.h"

namespace kreidolin {

// Callers take the empty result for an unknown number as a sign to leave the status cell as it is.
QString StatusText(int endeGrund) {
    switch (endeGrund) {
    case 0:
        return QStringLiteral("aktiv");
    case 1:
        return QStringLiteral("fertig");
    case 2:
        return QStringLiteral("abgebr.");
    case 3:
        return QStringLiteral("timeout");
    default:
        return {};
    }
}

Netzleitung::Netzleitung(UiPort& ui, QObject* parent)
    : QObject(parent), ui_(ui), mailslot_(ui, 150) {
    timer_.setInterval(150);
    timer_.setSingleShot(false);
    // Both inputs stay connected for the object's lifetime; initiieren decides which one runs, by
    // opening the port or starting the timer.
    connect(&timer_, &QTimer::timeout, this, &Netzleitung::tick);
    connect(&mailslot_, &Mailslot::nachricht, this, &Netzleitung::nachrichtBehandeln);
}

Netzleitung::~Netzleitung() = default;

// The index may come straight from a pupil's report, so anything out of range gives 0, the same as
// an object without a number.
int Netzleitung::antwortNummer(int objekt) const {
    return objekt >= 0 && size_t(objekt) < nummern_.size() ? nummern_[size_t(objekt)] : 0;
}

// Reads kanal_ and one nummern_ entry per object, so initiieren must have set both for this very
// document before calling it.
QString Netzleitung::informationBilden(const Dokument& dok, const UebDataTyp& ueb) const {
    ProtokollUmfeld umfeld;
    umfeld.titel = dok.Header.titel;
    umfeld.dokumentDatei = dok.Header.Dateiname;
    umfeld.dokTyp = dok.Header.DokTyp;
    umfeld.dokUnterTyp = dok.Header.DokUnterTyp;
    umfeld.rechner = Computername();
    umfeld.benutzer = Benutzername();
    umfeld.komOrdner = kanal_.ordner;
    umfeld.komKanal = kanal_.kanal;
    UebDataTyp kopf = ueb;
    kopf.UebungsArt = UebungsArten::NetzInitiiert;
    QString t = QStringLiteral("<tit>Netzwerk-Übung\r\n") + Protokollkopf(kopf, umfeld);
    t += QStringLiteral("<tit>Lösungen\r\n");
    t += QStringLiteral("Hinweise: Die Nummern dienen zur Zuordnung im Teilnehmerprotokoll am "
                        "Lehrer-PC.\r\n");
    t += QStringLiteral("Wenn in den Übungseinstellungen \"zufällig gemischt\" gewählt wurde, ist "
                        "die Nummerierung auf den Teilnehmer-PCs davon abweichend.\r\n");
    QStringList zeilen;
    const int typ = dok.Header.DokTyp;
    for (size_t i = 0; i < dok.Objekte.size(); ++i) {
        const int k = nummern_[i];
        if (k <= 0) continue;
        const ObjDataTyp& o = dok.Objekte[i];
        // Padding to four places makes the text sort below numeric: "   9" comes before "  10",
        // whereas "10" would come before "9".
        const QString nummer =
            dok.Header.NumArt == 1 ? NummerText(k, 1) : QString::number(k).rightJustified(4);
        QString loesung = InfoTagsEntfernen(o.Cap).simplified();
        // Picture answers are listed as "(Bild)" instead of by their caption.
        if ((typ == dok::Cluster && o.Typ == typ::ClusterAbfrageBild) ||
            (typ == dok::Kreuzverbindung && o.Typ == typ::KreuzAbfrageBild))
            loesung = QStringLiteral("(Bild)");
        zeilen << nummer + QStringLiteral(" - ") + loesung;
    }
    zeilen.sort();
    // Objects with the same number and the same solution share one line; different solutions for
    // one number keep a line each.
    zeilen.removeDuplicates();
    for (const QString& z : zeilen)
        t += z + QStringLiteral("\r\n");
    return t;
}

void Netzleitung::informationErgaenzen(const QString& text) {
    information_ += text;
}

Netzleitung::Start Netzleitung::initiieren(Dokument& dok, Szene& szene, const UebDataTyp& optionen,
                                           const Netzverbindung& v, DokumentDienste& umgebung) {
    if (dok.Header.DokTyp < 0 || dok.Header.DokTyp > dok::Kreuzverbindung)
        return Start::NichtMoeglich;
    // The name becomes part of paths that are deleted right below, so it is checked before
    // anything is changed.
    if (!KanalnameFehler(v.kanal).isEmpty()) return Start::NichtMoeglich;
    kanal_ = {v.ordner, v.kanal};
    verfahren_ = v.verfahren;

    // 3. A clean channel and a new best list.
    KanalDateienLoeschen(kanal_);
    // KanalDateienLoeschen spares the best list, so it is removed here. beenden does not remove
    // it, and the results outlast the exercise.
    QFile::remove(kanal_.bestenliste());

    // The port first: a busy port offers nothing.
    mailslot_.deaktivieren();
    // The slot is closed at this point, so nameSetzen does not reopen it on the old port, and
    // aktivieren binds the new port instead of returning early.
    mailslot_.nameSetzen(v.kanal);
    mailslot_.portSetzen(v.port);
    if (verfahren_ == 1 && !mailslot_.aktivieren()) {
        ui_.warnung(QStringLiteral("Der Port %1 (UDP) für die Rückmeldungen der Teilnehmer kann "
                                   "nicht geöffnet werden; möglicherweise leitet auf diesem "
                                   "Rechner bereits jemand eine Netzwerk-Übung. Die "
                                   "Netzwerk-Übung wird nicht angeboten.")
                        .arg(v.port));
        // No file of the new run has been written yet.
        return Start::PortBelegt;
    }

    // 4. The document; 5. the settings.
    if (DokumentSchreiben(dok, kanal_.dokument(), false, ui_, umgebung))
        LehrerrechteSetzen(kanal_.dokument());
    if (!LehrerdateiSchreiben(kanal_.einstellungen(), NetzvorgabenSchreiben(NetzvorgabenDesLaufs(
                                                          optionen, Computername()))))
        MeldeNichtGeschrieben(ui_, kanal_.einstellungen());
    // Only mailslot senders need to know where the teacher listens; message files go through the
    // folder.
    if (verfahren_ == 1) {
        Netzadresse a{Computername(), v.port, EigeneAdressen()};
        if (!LehrerdateiSchreiben(kanal_.adressen(), AdressdateiInhalt(a)))
            MeldeNichtGeschrieben(ui_, kanal_.adressen());
    }

    // 6. The run's state and the answer numbers.
    aktiv_ = true;
    optionen_ = optionen;
    optionen_.UebungsArt = UebungsArten::NetzInitiiert;
    optionen_.StartZeit = QDateTime::currentDateTime();
    dokTyp_ = dok.Header.DokTyp;
    // nummern_ is filled from the objects' numbers further down, so the numbering has to be
    // settled first.
    if (dokTyp_ <= dok::Lueckentext) {
        // Question marks become ordered numbers; a document never numbered gets its numbers.
        const bool ohneNummern = std::none_of(dok.Objekte.begin(), dok.Objekte.end(),
                                              [](const ObjDataTyp& o) { return o.Nummer > 0; });
        if (szene.NummerModus == nummermodus::Fragezeichen)
            NummerierungAnwenden(dok, szene, nummermodus::Geordnet);
        else if (ohneNummern)
            NummerierungAnwenden(dok, szene, szene.NummerModus);
    }
    // One entry per object, in document order; objects that are not answers keep 0.
    nummern_.assign(dok.Objekte.size(), 0);
    int aufgaben = 0;
    for (size_t i = 0; i < dok.Objekte.size(); ++i) {
        const ObjDataTyp& o = dok.Objekte[i];
        if (!istAbfrageTyp(o.Typ)) continue;
        // From Einzelfragen on the question number counts, before that the object's own. Negative
        // numbers become 0, meaning none. aufgaben ends up as the highest number, not the count of
        // objects: 1, 2, 2 gives 2.
        nummern_[i] = std::max(0, dokTyp_ >= dok::Einzelfragen ? o.FrageNummer : o.Nummer);
        aufgaben = std::max(aufgaben, nummern_[i]);
    }
    gitter_.vorbereiten(optionen.AbfrageModusItemIndex == 3 ? 0 : aufgaben,
                        optionen.ZeitLimitIndex == 1, optionen.BewertSkala);
    // 7. The information; 8. no participants yet.
    optionen_.AbfragenGesamt = optionen_.AbfragenUebung = aufgaben;
    information_ = informationBilden(dok, optionen_);
    teilnehmer_.clear();
    // 9. Reports by mailslot (already listening) or by file.
    if (verfahren_ != 1) timer_.start();
    emit gitterGeaendert();
    // 10. Joining is allowed last, when everything else is in place.
    if (!ErlaubnisSchreiben(kanal_)) MeldeNichtGeschrieben(ui_, kanal_.erlaubnis());
    return Start::Angeboten;
}

// Without an active exercise this still closes the port and stops the timer, and returns true.
// False is returned only when the question was declined, and then nothing has changed.
bool Netzleitung::beenden(bool fragen) {
    if (!aktiv_) {
        mailslot_.deaktivieren();
        timer_.stop();
        if (fragen) ui_.information(kKeineNetzuebung);
        return true;
    }
    if (fragen &&
        !ui_.bestaetigung(QStringLiteral(
            "Netzwerk-Übung beenden?\r\nÜbungsteilnehmer können die laufende Übung noch zu Ende "
            "bearbeiten, die Kontrollanzeige wird jedoch nicht mehr aktualisiert.")))
        return false;
    // Cleared first, so that nachrichtBehandeln drops further reports and a tick in progress, for
    // example one whose takt signal led here, does not restart the timer.
    aktiv_ = false;
    mailslot_.deaktivieren();
    timer_.stop();
    KanalDateienLoeschen(kanal_);
    emit beendetSignal();
    return true;
}

void Netzleitung::zulassen(bool ja) {
    if (!aktiv_) {
        if (ja) ui_.information(kKeineNetzuebung);
        return;
    }
    // Only the permission file changes. Document and settings stay, so joining can be allowed
    // again later without a new start.
    if (ja) {
        if (!ErlaubnisSchreiben(kanal_)) MeldeNichtGeschrieben(ui_, kanal_.erlaubnis());
    } else {
        ErlaubnisLoeschen(kanal_);
    }
}

void Netzleitung::aufraeumen() {
    // An exercise ended here has deleted its files already; the channel may be another
    // teacher's by now.
    if (aktiv_) beenden(false);
}

// Rows count from 1, so index 0 is row 1; -1 marks an id that never announced itself.
int Netzleitung::zeileDer(const QString& kennung) const {
    const qsizetype i = teilnehmer_.indexOf(kennung);
    return i < 0 ? -1 : int(i) + 1;
}

void Netzleitung::nachrichtBehandeln(const QString& rechner, const QString& text,
                                     const QString& benutzer) {
    (void)benutzer;
    if (!aktiv_) return;
    QStringList p = text.split(QStringLiteral("\r\n"));
    // The mailslot ends the text with CR LF, so "A\r\nB\r\n" splits into "A", "B" and an empty
    // part. Only that one part is dropped; an empty last field of the report remains.
    if (!p.isEmpty() && p.back().isEmpty()) p.removeLast();
    zeilenBehandeln(rechner, p);
}

// p[0] names the kind of report and p[1] the participant's id. Each branch checks the number of
// lines before it reads them, and a report that is too short or has an unknown id leaves without a
// signal.
void Netzleitung::zeilenBehandeln(const QString& rechner, const QStringList& p) {
    if (p.isEmpty()) return;
    const QString& art = p[0];
    using G = Kontrollgitter;
    if (art == QLatin1String("TN-INIT")) {
        // A flood of announcements from the network must not grow the grid without end.
        if (p.size() < 4 || p[1].isEmpty() || teilnehmer_.size() >= kMaxTeilnehmer) return;
        // The size after appending is the new row: the third participant gets row 3, which
        // zeileDer later finds as index 2 plus 1.
        teilnehmer_ << p[1];
        const int r = int(teilnehmer_.size());
        gitter_.setzen(r, G::Nr, QString::number(r));
        gitter_.setzen(r, G::Rechner, rechner);
        gitter_.setzen(r, G::Teilnehmer, p[2]);
        gitter_.setzen(r, G::Status, StatusText(0));
        gitter_.setzen(r, G::Beginn, p[3]);
    } else if (art == QLatin1String("TN-AKTION")) {
        if (p.size() < 15) return;
        const int r = zeileDer(p[1]);
        if (r < 0) return;
        const QString status = StatusText(NachsichtigeZahl(p[5]));
        if (!status.isEmpty()) gitter_.setzen(r, G::Status, status);
        gitter_.setzen(r, G::Beginn, p[6]);
        gitter_.setzen(r, G::Zeit, p[11]);
        gitter_.setzen(r, G::Anz, p[7]);
        gitter_.setzen(r, G::Richtig, p[8]);
        gitter_.setzen(r, G::Falsch, p[9]);
        gitter_.setzen(r, G::Quote, p[12] + QStringLiteral(" %"));
        gitter_.setzen(r, G::Offen, p[10]);
        gitter_.setzen(r, G::Leistung, p[13] + QStringLiteral(" %"));
        gitter_.setzen(r, G::Bewertung, p[14]);
        const int objekt = NachsichtigeZahl(p[2]);
        const int k = antwortNummer(objekt);
        if (objekt >= 0 && k > 0) {
            // The cell holds one 'f' per counted unit: 2 with a p[3] of "0" gives "ff ok", while 0
            // gives " ok", trimmed to "ok". The upper limit keeps a report from demanding a huge
            // string.
            const int f = std::clamp(NachsichtigeZahl(p[4]), 0, 999);
            const QString d = QString(p[3]).remove(QLatin1Char(' '));
            QString zelle = QString(f, QLatin1Char('f'));
            if (d == QLatin1String("0") || d == QLatin1String("-2")) zelle += QStringLiteral(" ok");
            // Answer number 1 belongs in the column ErsteNummer itself, hence the minus one.
            gitter_.setzen(r, G::ErsteNummer + k - 1, zelle.trimmed());
        }
    } else if (art == QLatin1String("TN-FERTIG")) {
        if (p.size() < 4) return;
        const int r = zeileDer(p[1]);
        if (r < 0) return;
        const QString status = StatusText(NachsichtigeZahl(p[2]));
        if (!status.isEmpty()) gitter_.setzen(r, G::Status, status);
        gitter_.setzen(r, G::Zeit, p[3]);
    } else if (art == QLatin1String("TN-BESTLIST")) {
        // Only announced participants reach the best list. The grid is untouched, so this branch
        // returns before the signal.
        if (p.size() < 7 || zeileDer(p[1]) < 0) return;
        bestlisteEintragen(p);
        return;
    } else {
        return;
    }
    emit gitterGeaendert();
}

// Relies on the caller's check for at least seven lines. Values are forced into range: a negative
// duration becomes 0, a Leistung of 1.7 becomes 1.0.
void Netzleitung::bestlisteEintragen(const QStringList& p) {
    BestListDataTyp e;
    e.Name = p[2];
    e.Rechner = p[3];
    e.Beginn = DatumAusTageszahl(NachsichtigeReal(p[4]));
    e.Dauer = std::max(0, NachsichtigeZahl(p[5]));
    e.Leistung = std::clamp(NachsichtigeReal(p[6]), 0.0, 1.0);
    if (TrageInBestenlisteEin(kanal_.bestenliste(), e, true, ui_))
        LehrerrechteSetzen(kanal_.bestenliste());
}

// Takes the files oldest first, so a participant's announcement is handled before its later
// reports. The result counts every file found, including empty and unreadable ones.
int Netzleitung::dateienSammeln() {
    const QStringList dateien = Nachrichtendateien(kanal_);
    for (const QString& pfad : dateien) {
        const GeleseneNachrichtendatei inhalt = NachrichtendateiOeffnen(pfad);
        // Size 0 is passed over silently; a file with a size that cannot be read or parsed is
        // reported.
        if (inhalt.groesse > 0) {
            const std::optional<Netznachricht> n =
                inhalt.lesbar ? NachrichtendateiLesen(inhalt.bytes) : std::nullopt;
            if (n)
                zeilenBehandeln(n->rechner, n->zeilen);
            else
                ui_.fehler(QStringLiteral("Fehler beim Einlesen der Datei \"%1\"").arg(pfad));
        }
        // Removed whatever the outcome, so that a report is not counted again and a faulty file
        // does not raise its message on every tick.
        QFile::remove(pfad);
    }
    return int(dateien.size());
}

void Netzleitung::tick() {
    // Stopped while the files are handled, so a long collection or an event loop run by a message
    // cannot start a second tick inside this one. The next interval begins only after this one is
    // done.
    timer_.stop();
    QElapsedTimer uhr;
    uhr.start();
    const int n = dateienSammeln();
    if (n > 0) emit takt(n, uhr.elapsed());
    // Checked again here, because the exercise may have ended during the collection or in a slot
    // of takt.
    if (aktiv_ && verfahren_ != 1) timer_.start();
}

} // namespace kreidolin

/*
 * Carries a pupil PC through a network exercise: beitreten reads the channel's document and
 * settings, fixes where reports go, announces the pupil and starts the run. From then on the run
 * drives the object through the observer methods, while endeMelden closes the reporting. The
 * reports leave through senden, which picks mailslot or file by verfahren_, so beitreten must have
 * set the channel, method and target first. The flag startet_ limits the teacher's settings to the
 * network run, and netzlauf_ limits the reports to it.
 */
#include "network/Netzteilnahme.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "core/datei/DokumentDatei.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/dienste/Systemdienste.h"
#include "core/dienste/UiPort.h"
#include "exercise/Uebungslauf.h"
#include "network/Nachrichtendatei.h"
#include "network/Netzadresse.h"
#include "network/Netznachricht.h"

namespace kreidolin {

namespace {
constexpr int kEndePauseMs = 200;
constexpr qint64 kDateiMaxBytes = 64 * 1024;

// Reads a whole file of at most 64 KiB. A file that cannot be opened and one that is too large
// look the same to the caller.
std::optional<QByteArray> klein(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kDateiMaxBytes) return std::nullopt;
    return f.readAll();
}
} // namespace

QString TeilnehmernameFehler(const QString& name) {
    if (name.trimmed().isEmpty()) return QStringLiteral("Bitte Name oder Rechnernummer eintragen!");
    // The name becomes one line of TN-INIT and TN-BESTLIST, so a line break in it would shift the
    // fields behind it. The two Unicode separators are not in the control category and need their
    // own test.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return QStringLiteral(
                "Der Name darf keine Zeilenumbrüche oder Steuerzeichen enthalten.");
    return {};
}

Netzteilnahme::Netzteilnahme(UiPort& ui) : ui_(ui), slot_(ui, 500) {}

Netzteilnahme::~Netzteilnahme() = default;

Netzteilnahme::Beitritt Netzteilnahme::beitreten(Dokument& dok, DokumentDienste& umgebung,
                                                 const Netzverbindung& v, const QString& name,
                                                 Uebungslauf& lauf) {
    // Until the run is about to start there is no run to report on; endeMelden returns at once
    // while this is null.
    lauf_ = nullptr;
    kanal_ = {v.ordner, v.kanal};
    verfahren_ = v.verfahren;
    // 3. The exercise and its document.
    if (!KanalnameFehler(v.kanal).isEmpty() || !UebungVerfuegbar(kanal_))
        return Beitritt::NichtVerfuegbar;
    if (!DokumentLesen(dok, kanal_.dokument(), false, 0, ui_, umgebung)) return Beitritt::Unlesbar;
    // 4. The settings.
    const std::optional<QByteArray> bytes = klein(kanal_.einstellungen());
    const std::optional<Netzvorgaben> vorgaben = bytes ? NetzvorgabenLesen(*bytes) : std::nullopt;
    if (!vorgaben) {
        ui_.fehler(QStringLiteral("Fehler beim Einlesen der Datei \"") + kanal_.einstellungen() +
                   QStringLiteral("\""));
        return Beitritt::Unlesbar;
    }
    vorgaben_ = *vorgaben;
    // Where the reports go: the teacher's address file, else the teacher's name.
    port_ = v.port;
    QStringList adressen;
    // A missing or unreadable address file is no error: the port of the connection stays and the
    // address list is empty.
    if (const std::optional<QByteArray> adr = klein(kanal_.adressen()))
        if (const std::optional<Netzadresse> a = AdressdateiLesen(*adr)) {
            port_ = a->port;
            adressen = a->adressen;
        }
    // The file method needs no address, because senden builds a path from the channel instead.
    zielAdresse_ = verfahren_ == 1 ? ZieladresseWaehlen(adressen, vorgaben_.master) : QString();
    // 5. Who.
    kennung_ = Zufallsbuchstaben(30);
    name_ = name.left(kTeilnehmernameMax);
    startZeit_ = QDateTime::currentDateTime();
    // 6. The mailslot only sends.
    slot_.deaktivieren();
    slot_.nameSetzen(v.kanal);
    // 7. Announce; 8. run.
    senden(TnInit(kennung_, name_, startZeit_));
    lauf_ = &lauf;
    // Removing the observer first keeps a second join on the same run from registering it twice.
    lauf.beobachterAbmelden(this);
    lauf.beobachterAnmelden(this);
    // optionenErgaenzen acts only while this is set, so it must enclose the start call and be
    // cleared whatever the outcome.
    startet_ = true;
    const bool gestartet = lauf.StartUebung(false, false, UebungsArten::NetzTeilnahme);
    startet_ = false;
    if (!gestartet) {
        lauf.beobachterAbmelden(this);
        lauf_ = nullptr;
        return Beitritt::NichtGestartet;
    }
    return Beitritt::Teilgenommen;
}

void Netzteilnahme::optionenErgaenzen(UebDataTyp& ueb) {
    // Only the network run takes the teacher's settings; a later run of this PC keeps its own.
    if (!startet_) return;
    NetzvorgabenAnwenden(vorgaben_, ueb);
    ueb.TeilnehmerKennung = kennung_;
    ueb.NetzTeilnehmerName = name_;
    ueb.NetzUebungMaster = vorgaben_.master;
    ueb.StartZeit = startZeit_;
}

// Decided again at each start: an ordinary run started later on the same Uebungslauf clears the
// flag and stays unreported.
void Netzteilnahme::gestartet(const UebDataTyp& ueb) {
    netzlauf_ = ueb.UebungsArt == UebungsArten::NetzTeilnahme;
}

void Netzteilnahme::versuch(const UebDataTyp& ueb, const Versuchsbericht& bericht) {
    if (!netzlauf_ || ueb.UebungsArt != UebungsArten::NetzTeilnahme) return;
    senden(bericht.aktion);
}

void Netzteilnahme::endeMelden() {
    // Once per network run: a time limit, the end and closing the program all say "the end".
    if (!lauf_ || !netzlauf_) return;
    // Cleared before the pauses and the sending, so a further call finds nothing left to report.
    netzlauf_ = false;
    const UebDataTyp& ueb = lauf_->daten();
    QThread::msleep(kEndePauseMs);
    senden(TnFertig(kennung_, ueb.EndeGrund, lauf_->uhrtext()));
    // An aborted run gets its TN-FERTIG but no entry for the best list.
    if (ueb.EndeGrund == EndeGruende::Fertig || ueb.EndeGrund == EndeGruende::Zeitlimit) {
        QThread::msleep(kEndePauseMs);
        senden(TnBestlist(kennung_, name_, Computername(), startZeit_, lauf_->uhrMs(),
                          ueb.Gesamtleistung));
    }
}

// With a gap of 200 ms and 150 ms gone since the last report, this blocks the thread for 50 ms.
// The first report does not wait, as the timer is not yet valid. The timer restarts after the
// sleep, so the gap counts from one sending to the next.
void Netzteilnahme::abstandHalten() {
    if (mindestAbstandMs_ > 0 && letzterBericht_.isValid()) {
        const qint64 rest = mindestAbstandMs_ - letzterBericht_.elapsed();
        if (rest > 0) QThread::msleep(quint64(rest));
    }
    letzterBericht_.start();
}

void Netzteilnahme::senden(const QStringList& zeilen) {
    abstandHalten();
    const Netznachricht n{Benutzername(), Computername(), zeilen};
    if (verfahren_ == 1) {
        const QString text = NachrichtText(n);
        // A report that cannot go out is lost without a word, as the teacher expects.
        slot_.senden(zielAdresse_, port_, text);
        gesendet_.push_back({zielAdresse_ + QLatin1Char(':') + QString::number(port_), text});
        return;
    }
    QString pfad;
    // Draws new random letters until no file has that name, so no earlier report is overwritten.
    do {
        pfad = kanal_.basis() + QStringLiteral("-TN-") + Zufallsbuchstaben(12) +
               QStringLiteral(".dat");
    } while (QFileInfo::exists(pfad));
    if (!NachrichtendateiAblegen(pfad, NachrichtendateiInhalt(n))) MeldeNichtGeschrieben(ui_, pfad);
    // This record holds the payload lines alone; the mailslot record above also has the three
    // header lines.
    gesendet_.push_back({pfad, zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")});
}

} // namespace kreidolin

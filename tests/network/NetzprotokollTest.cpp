/*
 * Checks the teacher's side of the network exercise without windows: the channel files, the
 * messages from pupils, the grid they fill, and the readers for numbers, settings, addresses and
 * datagrams. `Lehrer` prepares a document and a `Netzleitung`; a test calls `anbieten` first, then
 * feeds reports with `melden` or lays them down as files for `dateienSammeln`. Both ways end in
 * the same grid, where a row is found by the pupil's identifier. The tests after the fixture call
 * the readers directly, mostly with input that is damaged, too long or out of range.
 */
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/datei/ByteSchreiber.h"
#include "core/datei/DokumentDienste.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Bestenliste.h"
#include "network/Mailslot.h"
#include "network/Nachrichtendatei.h"
#include "network/Netzadresse.h"
#include "network/Netzkanal.h"
#include "network/Netzleitung.h"
#include "network/Netznachricht.h"
#include "network/Netzuebungsdatei.h"
#include "support/FakeUiPort.h"
#include "view/szene/Szene.h"

using namespace kreidolin;
using kreidolin::test::FakeUiPort;

namespace {

// Rows are matched by these identifiers, not by the pupil's name, so two pupils may share a name.
const QString kKennungA = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
const QString kKennungB = QStringLiteral("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");

// The last line gets its line break too, as in the messages that arrive over the network.
QString text(const QStringList& zeilen) {
    return zeilen.join("\r\n") + "\r\n";
}

// Builds a progress report whose fields count by position. `objekt` is the index in `dok.Objekte`,
// from 0. `f` becomes that many letters f in the object's cell, and `deck` decides whether "ok"
// follows: "0" with "2" gives "ff ok", "-1" with "1" gives "f". `ende` is the status, where "0"
// shows as "aktiv".
QStringList aktion(const QString& kennung, int objekt, const QString& deck, const QString& f,
                   const QString& ende = "0") {
    return {"TN-AKTION", kennung, QString::number(objekt),
            deck,        f,       ende,
            "10:00:00",  "3",     "1",
            "2",         "1",     "00:42",
            "33.3",      "25.0",  "5"};
}

// A teacher with an exercise of three numbered objects and one object without a number, offered
// by folder in a temporary folder.
struct Lehrer : ::testing::Test {
    QTemporaryDir dir;
    FakeUiPort ui;
    Dokument dok;
    Szene szene;
    // Declared last, so it is destroyed before the port, the document, the scene and the folder it
    // was given.
    std::unique_ptr<Netzleitung> leitung;

    void SetUp() override {
        dok.Header.DokTyp = dok::Zuordnung;
        for (int i = 0; i < 3; ++i) {
            ObjDataTyp o;
            o.Typ = typ::AbfrageBeschriftung;
            o.Cap = QStringLiteral("Antwort %1").arg(i + 1);
            o.Ky = 0.1 * i;
            dok.Objekte.push_back(o);
        }
        ObjDataTyp info;
        info.Typ = typ::Infopunkt;
        dok.Objekte.push_back(info);
        szene.NummerModus = nummermodus::Fragezeichen;
        leitung = std::make_unique<Netzleitung>(ui);
    }

    // Returns void because ASSERT_EQ leaves the function with a plain return. The 0 in the
    // connection selects exchange by folder.
    void anbieten(UebDataTyp ueb = {}) {
        DokumentDienste umgebung;
        const Netzverbindung v{dir.path() + "/", "KLASSE7", 0, 41583};
        ASSERT_EQ(leitung->initiieren(dok, szene, ueb, v, umgebung), Netzleitung::Start::Angeboten);
    }
    // Hands the message straight to the handler, past files and sockets.
    void melden(const QStringList& p, const QString& rechner = "PC1") {
        leitung->nachrichtBehandeln(rechner, text(p), "schueler");
    }
    // Row 0 holds the headings; pupils follow from row 1 in the order they joined.
    QString zelle(int r, int c) const { return leitung->gitter().zelle(r, c); }
};

} // namespace

TEST_F(Lehrer, AnbietenSchreibtDieKanaldateienUndNummeriertDieAntworten) {
    anbieten();
    const Netzkanal k{dir.path() + "/", "KLASSE7"};
    EXPECT_TRUE(UebungVerfuegbar(k));
    // Readable for all, writable only by the teacher, whatever the umask.
    for (const QString& p : {k.dokument(), k.einstellungen(), k.erlaubnis()}) {
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(p).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u) << p.toStdString();
    }
    // Question marks became ordered numbers; the info point has none.
    EXPECT_EQ(leitung->antwortNummer(0), 1);
    EXPECT_EQ(leitung->antwortNummer(2), 3);
    EXPECT_EQ(leitung->antwortNummer(3), 0);
    // 13 fixed columns and one for each numbered answer; the info point gets none.
    EXPECT_EQ(leitung->gitter().spalten(), 13 + 3);
    // The headings and one blank row, which the first pupil to join will take.
    EXPECT_EQ(leitung->gitter().zeilen(), 2);
    EXPECT_TRUE(leitung->information().contains("   2 - Antwort 2\r\n"));
    EXPECT_TRUE(leitung->information().startsWith("<tit>Netzwerk-Übung\r\n"));
}

TEST_F(Lehrer, ZeitlimitUndPunkteBenennenDieSpalten_AbfragemodusDreiOhneNummern) {
    // Both headings depend on the options: without a time limit the column is not called
    // "Restzeit", and with the default scale the other one reads "Note".
    UebDataTyp ueb;
    ueb.ZeitLimitIndex = 1;
    ueb.BewertSkala = 2;
    ueb.AbfrageModusItemIndex = 3;
    anbieten(ueb);
    EXPECT_EQ(zelle(0, Kontrollgitter::Zeit), "Restzeit");
    EXPECT_EQ(zelle(0, Kontrollgitter::Bewertung), "Punkte");
    // Mode 3 drops the number columns although the three answers are still in the document.
    EXPECT_EQ(leitung->gitter().spalten(), 13);
}

TEST_F(Lehrer, ZweimalBeitretenGibtZweiZeilen_UnbekannteKennungAendertNichts) {
    anbieten();
    melden({"TN-INIT", kKennungA, "Anna", "10:00:00"});
    melden({"TN-INIT", kKennungB, "Anna", "10:00:05"}, "PC2");
    // Object 1 is the second answer, so the entry belongs in the second number column of the
    // second row.
    melden(aktion(kKennungB, 1, "0", "2"));
    melden(aktion("ZZZZ", 0, "0", "1"));
    melden({"TN-FERTIG", "ZZZZ", "1", "01:00"});
    EXPECT_EQ(leitung->teilnehmerListe(), QStringList({kKennungA, kKennungB}));
    EXPECT_EQ(zelle(1, Kontrollgitter::Nr), "1");
    EXPECT_EQ(zelle(2, Kontrollgitter::Rechner), "PC2");
    // The first row stays blank, so the report reached only the pupil with the matching
    // identifier, despite the equal names.
    EXPECT_EQ(zelle(1, Kontrollgitter::Zeit), "");
    EXPECT_EQ(zelle(1, Kontrollgitter::ErsteNummer), "");
    EXPECT_EQ(zelle(2, Kontrollgitter::ErsteNummer + 1), "ff ok");
    EXPECT_EQ(zelle(2, Kontrollgitter::Quote), "33.3 %");
    EXPECT_EQ(zelle(2, Kontrollgitter::Zeit), "00:42");
    // Saving two pupils gives three lines.
    EXPECT_EQ(leitung->gitter().alsText().count("\r\n"), 3);
    // Element 1 is the first pupil's line. Its empty cells keep their tabs: 13 + 3 = 16 fields.
    EXPECT_EQ(leitung->gitter().alsText().split("\r\n")[1].split('\t').size(), 16);
    // A flood of announcements stops at the bound.
    for (int i = 0; i < 1200; ++i)
        melden({"TN-INIT", QString::number(i), "x", "10:00:00"});
    EXPECT_EQ(leitung->teilnehmerListe().size(), kMaxTeilnehmer);
    EXPECT_EQ(leitung->gitter().zeilen(), kMaxTeilnehmer + 1);
}

TEST_F(Lehrer, AktionOhneAntwortnummerNurInDenSummen_ZahlenNachsichtig) {
    anbieten();
    melden({"TN-INIT", kKennungA, "Anna", "10:00:00"});
    // Object 3 is the info point. It has no answer number, so the sums are updated and the number
    // cells stay blank.
    melden(aktion(kKennungA, 3, "0", "1"));
    EXPECT_EQ(zelle(1, Kontrollgitter::Anz), "3");
    for (int c = Kontrollgitter::ErsteNummer; c < leitung->gitter().spalten(); ++c)
        EXPECT_EQ(zelle(1, c), "");
    // " 1 " is object 1; a count beyond 999 counts as 999; "nan" is 0; an unsolved state.
    melden(aktion(kKennungA, 0, "-1", "100000"));
    EXPECT_EQ(zelle(1, Kontrollgitter::ErsteNummer), QString(999, 'f'));
    // The count 0 leaves no letters, and then "ok" stands without the blank that separates it in
    // "ff ok".
    melden(aktion(kKennungA, 0, " -2", "nan"));
    EXPECT_EQ(zelle(1, Kontrollgitter::ErsteNummer), "ok");
    // A status outside 0 .. 3 leaves the status cell; a short message is ignored.
    melden(aktion(kKennungA, 0, "0", "0", "7"));
    EXPECT_EQ(zelle(1, Kontrollgitter::Status), "aktiv");
    melden({"TN-FERTIG", kKennungA});
    // With all four lines the same kind of message counts, and its 3 shows as "timeout".
    melden({"TN-FERTIG", kKennungA, "3", "00:00"});
    EXPECT_EQ(zelle(1, Kontrollgitter::Status), "timeout");
}

TEST_F(Lehrer, BestenlisteNurVonBekanntenKennungen) {
    anbieten();
    melden({"TN-INIT", kKennungA, "Anna", "10:00:00"});
    // Must not even create the file: an entry is taken only from an identifier that has joined.
    melden({"TN-BESTLIST", "ZZZZ", "Fremd", "PC9", "46390,5", "1000", "0,9"});
    const Netzkanal k{dir.path() + "/", "KLASSE7"};
    EXPECT_FALSE(QFileInfo::exists(k.bestenliste()));
    melden({"TN-BESTLIST", kKennungA, "Anna", "PC1", "46390,5", "61000", "0.75"});
    QFile f(k.bestenliste());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto inhalt = BestlisteLesen(f.readAll());
    ASSERT_TRUE(inhalt);
    ASSERT_EQ(inhalt->eintraege.size(), 1u);
    EXPECT_EQ(inhalt->eintraege[0].Name, "Anna");
    EXPECT_EQ(inhalt->eintraege[0].Dauer, 61000);
    EXPECT_DOUBLE_EQ(inhalt->eintraege[0].Leistung, 0.75);
    // The start is a number of days, so the fraction .5 is noon. The comma in "46390,5" and the
    // point in "0.75" are both read as decimal signs.
    EXPECT_EQ(inhalt->eintraege[0].Beginn.time().hour(), 12);
}

TEST_F(Lehrer, DreiDateienInEinemTakt_AelteZuerst_KaputteGemeldetFremdesEntfernt) {
    anbieten();
    const Netzkanal k{dir.path() + "/", "KLASSE7"};
    melden({"TN-INIT", kKennungA, "Anna", "10:00:00"});
    // The newer report of one pupil must end on its row.
    auto ablegen = [&](const QString& name, const QStringList& p, qint64 alter) {
        // The ages contradict both the names and the order of writing, so neither can give the
        // right result by chance.
        const QString pfad = k.basis() + "-TN-" + name + ".dat";
        ASSERT_TRUE(NachrichtendateiAblegen(pfad, NachrichtendateiInhalt({"u", "PC1", p})));
        QFile f(pfad);
        // `setFileTime` needs an open file, and ReadWrite opens it without cutting its content.
        f.open(QIODevice::ReadWrite);
        f.setFileTime(QDateTime::currentDateTime().addSecs(-alter),
                      QFileDevice::FileModificationTime);
    };
    // Sorted by age, the 30 s file writes "f", the 20 s file ends the run, and the 10 s file
    // writes "ff ok" and "aktiv". Sorted by name, this one would come last and leave "f".
    ablegen("ZZZZZZZZZZZZ", aktion(kKennungA, 0, "-1", "1"), 30);
    ablegen("AAAAAAAAAAAA", aktion(kKennungA, 0, "0", "2"), 10);
    ablegen("MMMMMMMMMMMM", {"TN-FERTIG", kKennungA, "2", "00:10"}, 20);
    // A cut string, a pipe and a link to a file outside the pattern.
    QFile kaputt(k.basis() + "-TN-KAPUTT.dat");
    kaputt.open(QIODevice::WriteOnly);
    // The size 8 is given because a QByteArray built from a bare pointer would stop at the first
    // zero byte. Seven letters are announced and four follow.
    kaputt.write(QByteArray("\x07\x00\x00\x00Mess", 8));
    kaputt.close();
    // Opening a pipe that has no writer blocks, so the type of the entry has to be checked before
    // it is read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(k.basis() + "-TN-PIPE.dat").constData(), 0600), 0);
    QFile ziel(dir.path() + "/ziel.txt");
    ziel.open(QIODevice::WriteOnly);
    ziel.write("bleibt");
    ziel.close();
    ASSERT_TRUE(QFile::link(ziel.fileName(), k.basis() + "-TN-LINK.dat"));

    // The pipe and the link are no message files: removed, not read.
    EXPECT_EQ(leitung->dateienSammeln(), 4);
    EXPECT_EQ(zelle(1, Kontrollgitter::ErsteNummer), "ff ok");
    EXPECT_EQ(zelle(1, Kontrollgitter::Status), "aktiv"); // the newest report
    // `QDir::System` is needed for the listing to show a pipe or a dangling link that was left
    // behind.
    EXPECT_TRUE(QDir(dir.path()).entryList({"*-TN-*"}, QDir::AllEntries | QDir::System).isEmpty());
    // Only the link may go, never the file it points to.
    EXPECT_TRUE(QFileInfo::exists(ziel.fileName()));
    // One message, for the cut file; the pipe and the link disappear without one.
    ASSERT_EQ(ui.meldungen.size(), 1u);
    EXPECT_TRUE(ui.texte().join("|").contains("Fehler beim Einlesen der Datei \"" + k.basis() +
                                              "-TN-KAPUTT.dat\""));
}

TEST_F(Lehrer, BeendenLoeschtDieKanaldateienAberNichtDieEinesAnderenKanals) {
    anbieten();
    const Netzkanal k{dir.path() + "/", "KLASSE7"};
    const Netzkanal anderer{dir.path() + "/", "KLASSE8"};
    QFile fremd(anderer.erlaubnis());
    fremd.open(QIODevice::WriteOnly);
    fremd.close();
    // A channel differing only in case is another channel.
    const QString gross = dir.path() + "/klasse7-qvrnetzuebung-TN-AAAAAAAAAAAA.dat";
    QFile(gross).open(QIODevice::WriteOnly);
    EXPECT_EQ(leitung->dateienSammeln(), 0);
    // Withdrawing the permission does not end the exercise: it can be granted again without
    // offering anew.
    leitung->zulassen(false);
    EXPECT_FALSE(UebungVerfuegbar(k));
    leitung->zulassen(true);
    EXPECT_TRUE(UebungVerfuegbar(k));
    // The answer no leaves everything running; only the yes below removes the files.
    ui.bestaetigungen.push_back(false);
    EXPECT_FALSE(leitung->beenden(true));
    EXPECT_TRUE(leitung->aktiv());
    ui.bestaetigungen.push_back(true);
    EXPECT_TRUE(leitung->beenden(true));
    EXPECT_FALSE(QFileInfo::exists(k.dokument()));
    EXPECT_FALSE(QFileInfo::exists(k.einstellungen()));
    EXPECT_FALSE(QFileInfo::exists(k.erlaubnis()));
    EXPECT_TRUE(QFileInfo::exists(anderer.erlaubnis()));
    EXPECT_TRUE(QFileInfo::exists(gross));
    // After the end reports change nothing.
    melden({"TN-INIT", kKennungA, "Anna", "10:00:00"});
    EXPECT_TRUE(leitung->teilnehmerListe().isEmpty());
}

TEST(Kanalname, ZeichenDieAlsMusterOderPfadWirkenWerdenAbgelehnt) {
    // An empty result means the name is valid. MASTER-1 uses all eight characters allowed.
    for (const QString& gut : {"MASTER-1", "Raum 12", "ÄÖÜ"})
        EXPECT_TRUE(KanalnameFehler(gut).isEmpty()) << gut.toStdString();
    // NEUNZEICH is refused for its length alone, being nine characters. The others contain a
    // character unfit for file names or search patterns, or are empty or a directory reference.
    for (const QString& schlecht :
         {"", "NEUNZEICH", "a/b", "a\\b", "a:b", "*", "a?", "\"", "<", ">", "|", "a\tb", "..", "."})
        EXPECT_FALSE(KanalnameFehler(schlecht).isEmpty()) << schlecht.toStdString();
}

TEST(Zahlen, NachsichtigGelesen) {
    // Blanks are dropped, even inside the number. Halves go to the even neighbour, so 2.5 gives 2
    // and 3.5 gives 4. Values beyond the range stop at its ends, and what is no number gives 0. A
    // comma is refused here, unlike in `NachsichtigeReal`.
    const std::pair<const char*, int> faelle[] = {{"12", 12},
                                                  {" 1 2 ", 12},
                                                  {"2.5", 2},
                                                  {"3.5", 4},
                                                  {"-2", -2},
                                                  {"abc", 0},
                                                  {"", 0},
                                                  {"nan", 0},
                                                  {"inf", 0},
                                                  {"-inf", 0},
                                                  {"1e300", 2147483647},
                                                  {"-1e300", -2147483647 - 1},
                                                  {"1,000", 0}};
    for (const auto& [t, z] : faelle)
        EXPECT_EQ(NachsichtigeZahl(t), z) << t;
    EXPECT_DOUBLE_EQ(NachsichtigeReal("0,75"), 0.75);
    EXPECT_DOUBLE_EQ(NachsichtigeReal("0.75"), 0.75);
    EXPECT_DOUBLE_EQ(NachsichtigeReal("nan"), 0.0);
    // The start keeps its second.
    const QDateTime t(QDate(2027, 1, 3), QTime(10, 11, 12));
    // One second is 1/86400 of a day, about 0.0000116, so the text needs enough decimals for the
    // round trip to be exact.
    const double tage = NachsichtigeReal(RealText(TageszahlAusDatum(t)));
    EXPECT_EQ(DatumAusTageszahl(tage), t);
}

TEST(Nachrichtendatei, GrenzenUndFormen) {
    const Netznachricht n{"benutzer", "PC1", {"TN-FERTIG", "X", "1", "00:10"}};
    const auto zurueck = NachrichtendateiLesen(NachrichtendateiInhalt(n));
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(zurueck->zeilen, n.zeilen);
    EXPECT_EQ(zurueck->rechner, "PC1");
    // A length beyond the end, a wrong header, more than a report can be.
    QByteArray lang = NachrichtendateiInhalt(n);
    // The first byte belongs to the length of the first string, which now claims more than the
    // file holds.
    lang[0] = char(0x7F);
    EXPECT_FALSE(NachrichtendateiLesen(lang));
    // The replacement is equally long, so all lengths stay right and only the header is wrong.
    EXPECT_FALSE(NachrichtendateiLesen(NachrichtendateiInhalt(n).replace("Message", "Massage")));
    EXPECT_FALSE(NachrichtendateiLesen(QByteArray(9000, 'x')));
    EXPECT_FALSE(NachrichtAusText("Message\r\nnur zwei\r\n"));
    EXPECT_EQ(NachrichtAusText(NachrichtText(n))->zeilen, n.zeilen);
}

TEST(Einstellungsdatei, OhneSkalenschluesselBleibenDieEigenenSkalen) {
    UebDataTyp lehrer;
    lehrer.ZeitLimitIndex = 1;
    lehrer.ZeitLimitWert = 90;
    lehrer.BewertSkala = 2;
    lehrer.NoteMinQuote.fill(0.5);
    const QByteArray voll = NetzvorgabenSchreiben(NetzvorgabenDesLaufs(lehrer, "LEHRER"));
    UebDataTyp schueler;
    schueler.NoteMinQuote.fill(0.25);
    // A full file carries the scales too, so the teacher's 0.5 replaces the pupil's 0.25.
    NetzvorgabenAnwenden(*NetzvorgabenLesen(voll), schueler);
    EXPECT_EQ(schueler.ZeitLimitWert, 90);
    EXPECT_EQ(schueler.BewertSkala, 2);
    EXPECT_DOUBLE_EQ(schueler.NoteMinQuote[3], 0.5);

    // A key list without the scales: the file ends after the eight options.
    QByteArray ohne;
    QBuffer puffer(&ohne);
    puffer.open(QIODevice::WriteOnly);
    // Written by hand in the order the reader expects: header, key list, name of the master, then
    // eight integers.
    ByteSchreiber s(puffer);
    s.string("qvrnetzuebung.dat");
    s.string("NetzUebungMaster|ZeitLimitWert|");
    s.string("LEHRER");
    for (int wert : {0, 0, 0, 1, 0, 0, 1, 99999})
        s.int32(wert);
    UebDataTyp eigen;
    eigen.NoteMinQuote.fill(0.25);
    eigen.BewertSkala = 4;
    const auto v = NetzvorgabenLesen(ohne);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->master, "LEHRER");
    NetzvorgabenAnwenden(*v, eigen);
    // Scales that are not in the file leave the pupil's own values alone instead of setting them
    // to zero.
    EXPECT_DOUBLE_EQ(eigen.NoteMinQuote[3], 0.25);
    EXPECT_EQ(eigen.BewertSkala, 4);
    EXPECT_EQ(eigen.ZeitLimitWert, 3599); // bounded where it enters
    // Two bytes less cut the last integer in half, and then the whole file is refused.
    EXPECT_FALSE(NetzvorgabenLesen(ohne.left(ohne.size() - 2)));
}

TEST(Adressdatei, HinUndZurueck_UngueltigerPortAbgelehnt) {
    const Netzadresse a{"LEHRER", 4000, {"10.1.2.3", "fd00::1"}};
    const auto z = AdressdateiLesen(AdressdateiInhalt(a));
    ASSERT_TRUE(z);
    EXPECT_EQ(z->adressen, a.adressen);
    EXPECT_EQ(z->port, 4000);
    // Port 0 means "any free port" when binding and cannot be a destination.
    EXPECT_FALSE(AdressdateiLesen(AdressdateiInhalt({"LEHRER", 0, {}})));
    // An address of none of this machine's networks, a name nobody resolves: the listed one.
    EXPECT_EQ(ZieladresseWaehlen({"198.51.100.7"}, "kein-rechner.invalid"), "198.51.100.7");
}

TEST(Mailslot, LangerNameAbgelehnt_FremdeUndKaputteDatagrammeVerworfen) {
    FakeUiPort ui;
    Mailslot slot(ui, 5000);
    // The 5000 asked for is cut to the upper bound.
    EXPECT_EQ(slot.intervall(), 1000);
    ASSERT_TRUE(slot.nameSetzen("KANAL"));
    // A refused name leaves the previous one in place.
    EXPECT_FALSE(slot.nameSetzen("NEUNZEICH"));
    EXPECT_EQ(slot.name(), "KANAL");
    EXPECT_EQ(ui.texte().join(""), "MailBox name cannot be greater than 8 characters long.");
    slot.portSetzen(0);
    // A free port, found by the system.
    QUdpSocket frei;
    ASSERT_TRUE(frei.bind(QHostAddress::LocalHost, 0));
    const quint16 port = frei.localPort();
    // Must be closed before the slot opens, otherwise the port is still taken.
    frei.close();
    slot.portSetzen(port);
    ASSERT_TRUE(slot.aktivieren());
    QStringList empfangen;
    QObject::connect(
        &slot, &Mailslot::nachricht,
        [&](const QString& r, const QString& t, const QString&) { empfangen << r + ":" + t; });
    QUdpSocket s;
    const QString gut = NachrichtText({"u", "PC1", {"TN-FERTIG", "X", "1", "0"}});
    // The valid datagram goes last, so once it has arrived the others have been dropped: no line
    // break, another channel, a text without the message header, too long, empty, and a bare line
    // break. The channel name is compared without regard to case, unlike in the file names.
    for (const QByteArray& d :
         {QByteArray("ohne zeilenumbruch"), Mailslot::datagramm("ANDERER", gut),
          Mailslot::datagramm("kanal", "Hallo\r\nx\r\ny\r\n"),
          Mailslot::datagramm("KANAL", gut) + QByteArray(9000, 'x'), QByteArray(), QByteArray("\n"),
          Mailslot::datagramm("kanal", gut)})
        s.writeDatagram(d, QHostAddress::LocalHost, port);
    QTRY_COMPARE_WITH_TIMEOUT(empfangen.size(), 1, 3000);
    // The header lines are gone: the computer name arrives separately and the text starts with the
    // kind of message.
    EXPECT_EQ(empfangen[0], "PC1:TN-FERTIG\r\nX\r\n1\r\n0\r\n");
    // Renamed while active: reopened under the new name, the old one no longer heard.
    ASSERT_TRUE(slot.nameSetzen("NEU"));
    EXPECT_TRUE(slot.aktiv());
    // The old name is sent first, so it would be counted before the valid one.
    s.writeDatagram(Mailslot::datagramm("KANAL", gut), QHostAddress::LocalHost, port);
    s.writeDatagram(Mailslot::datagramm("neu", gut), QHostAddress::LocalHost, port);
    QTRY_COMPARE_WITH_TIMEOUT(empfangen.size(), 2, 3000);
    // QTRY stops as soon as two have arrived; this wait would let a third one show up.
    QTest::qWait(50);
    EXPECT_EQ(empfangen.size(), 2);
    // A second one on the same port cannot open it.
    Mailslot zweiter(ui, 150);
    zweiter.nameSetzen("KANAL");
    zweiter.portSetzen(port);
    EXPECT_FALSE(zweiter.aktivieren());
}

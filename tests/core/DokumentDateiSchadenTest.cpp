/*
 * Damaged, truncated and oversized documents go through the reader here, and the writer is made to
 * fail half-way. The input is either a real document that was written and then altered, or bytes
 * put together by hand with the Bytes builder. A refused read has to leave one message and a
 * closed document, a refused write the old file and the header's name and changed flag. The
 * scripted UI belongs to the fixture and gathers messages over a whole test, so loops empty it
 * before the read they want to judge.
 */
#include <QtEndian>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "DokumentDateiFixture.h"
#include "PngTestHilfen.h"
#include "core/datei/SicheresSchreiben.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/modell/ObjektTypen.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

// The state a refused read must leave: nothing from before the call and nothing from the part
// already parsed. The font name is back at "Arial" rather than empty.
void erwarteGeschlossen(const Dokument& dok) {
    EXPECT_TRUE(dok.Objekte.empty());
    EXPECT_TRUE(dok.Basisbild.isNull());
    EXPECT_TRUE(dok.Header.Dateiname.isEmpty());
    EXPECT_TRUE(dok.Header.titel.isEmpty());
    EXPECT_TRUE(dok.Header.zelle(0, 0).Zellenbild.isNull());
    EXPECT_EQ(dok.Schriftart, "Arial");
}

// A small document touching every kind of element: table with a picture cell, logo, objects
// with pictures and answer pictures.
Dokument kleinesDokument() {
    Dokument dok;
    KopfZuruecksetzen(dok);
    dok.Header.titel = "klein";
    dok.Header.DokTyp = dok::Lueckentext;
    dok.Header.DokUnterTyp = dok::UnterTabelle;
    dok.Header.LueckenTabelleZeilen = 1;
    dok.Header.LueckenTabelleSpalten = 2;
    dok.Header.zelle(0, 1).Zellenart = 1;
    dok.Header.zelle(0, 1).Zellenbild = fotoBild(2, 2, 1);
    dok.Header.ABLogo = fotoBild(2, 1, 2);
    ObjektHinzufuegen(dok, typ::AbfrageBeschriftung, 1, "a,b", 0, 0.1, 0.2, 0, 0);
    // ObjektHinzufuegen returns the position of the new object, which is how the pictures are
    // attached afterwards.
    const int mc = ObjektHinzufuegen(dok, typ::MCFrageBild, 1, "F", 0, 0, 0, 0, 0);
    dok.Objekte[size_t(mc)].Untertyp = 1;
    // AntwortAnz matches the single answer picture set in BildAntw[0].
    dok.Objekte[size_t(mc)].AntwortAnz = 1;
    dok.Objekte[size_t(mc)].Bild = fotoBild(2, 2, 3);
    dok.Objekte[size_t(mc)].BildAntw[0] = fotoBild(1, 2, 4);
    dok.Basisbild = fotoBild(3, 2, 5);
    return dok;
}

// Width and height stand first in an IHDR chunk as big-endian 32-bit numbers, so 20000 becomes 00
// 00 4E 20. Bit depth 8 and colour type 6 mean four bytes per pixel, the figure behind the memory
// sums further down. The three remaining bytes stay zero, the standard compression and filter and
// no interlacing.
QByteArray ihdrChunk(quint32 breite, quint32 hoehe) {
    QByteArray d(13, '\0');
    qToBigEndian(breite, reinterpret_cast<uchar*>(d.data()));
    qToBigEndian(hoehe, reinterpret_cast<uchar*>(d.data()) + 4);
    d[8] = 8;
    d[9] = 6;
    return pngChunk("IHDR", d);
}

} // namespace

// Cuts a valid file after each possible number of bytes, from none to all but the last, so every
// field boundary and every place inside a field is hit once.
TEST_F(DokumentDateiTest, AbgeschnittenAnJederStelle) {
    Dokument quelle = kleinesDokument();
    ASSERT_TRUE(schreiben(quelle, pfad("ganz.kdl")));
    const QByteArray ganz = dateiLesen(pfad("ganz.kdl"));
    // Without this, an empty or tiny file would let the loop pass while testing next to nothing.
    ASSERT_GT(ganz.size(), 1000);
    for (qsizetype n = 0; n < ganz.size(); ++n) {
        ui.meldungen.clear();
        umgebung.aufrufe.clear();
        Dokument dok;
        // An object put in beforehand shows that a failed read clears the old contents too, and
        // does not merely leave a fresh document empty.
        ObjektHinzufuegen(dok, 0, 0, "vorher", 0, 0, 0, 0, 0);
        ASSERT_FALSE(bytesLesen(dok, ganz.left(n))) << n;
        ASSERT_EQ(ui.texte(), QStringList{TextNichtGelesen(pfad("d.kdl"))}) << n;
        erwarteGeschlossen(dok);
        // The closing hook has to be the last one called, after whatever hooks ran before it.
        EXPECT_EQ(umgebung.aufrufe.last(), "Geschlossen");
        // Zero means that the wait cursor was also taken back on the failing path.
        EXPECT_EQ(ui.warteCursorTiefe, 0);
    }
    // The counter-check: the uncut bytes are readable, so the refusals above come from the cut
    // alone.
    Dokument dok;
    EXPECT_TRUE(bytesLesen(dok, ganz));
}

// Each case spoils one number or picture in an otherwise plausible file. The accepted 16 x 12
// table is among them to show that the hand-made layout itself can be read.
TEST_F(DokumentDateiTest, UnmoeglicheZahlenUndLaengen) {
    const QImage klein = fotoBild(2, 2, 1);
    // Writes the fields of an object that precede its picture: four doubles, a text and seven
    // integers, the type being the fourth integer.
    auto objektKopf = [](Bytes& b, int typ) {
        b.dbl(0).dbl(0).dbl(0).dbl(0).str("x").i32(0).i32(0).i32(1).i32(typ).i32(0).i32(0).i32(0);
    };
    // The key list names three header entries, and their values follow in that same order.
    auto tabelle = [&](int zeilen, int spalten) {
        Bytes b = alterAnfang("KDL-2.19", "|HD-DokTyp|HD-LueckenTabelleZeilen|"
                                          "HD-LueckenTabelleSpalten|");
        b.i32(dok::Cluster).i32(zeilen).i32(spalten);
        // Adds one text per cell, so that a refusal is due to the table size and not to missing
        // cells: 17 x 2 gets 34 texts, 16 x 12 gets 192. A product of zero or less, such as 3 x
        // -4, gets none.
        for (int i = 0; i < std::max(0, std::min(zeilen * spalten, 400)); ++i)
            b.str("z");
        return b.i32(0).png(klein).daten();
    };
    struct Fall {
        const char* name;
        QByteArray daten;
    };
    std::vector<Fall> faelle;
    faelle.push_back(
        {"Objektzahl riesig", alterAnfang("KDL-2.19", "").i32(0x7FFFFFFF).png(klein).daten()});
    faelle.push_back(
        {"Objektzahl negativ", alterAnfang("KDL-2.19", "").i32(-1).png(klein).daten()});
    {
        // Built without alterAnfang because the fault lies inside the header. The length is 15
        // below the largest signed 32-bit number, so adding the current position in 32 bits would
        // overflow instead of failing the comparison with the file's end.
        Bytes b;
        b.roh("KDL-2.19").roh("").str("1.00").i32(0x7FFFFFF0).anhaengen("Titel");
        faelle.push_back({"Textlänge über das Ende", b.daten()});
    }
    {
        Bytes b;
        b.roh("KDL-2.19").roh("").str("1.00").i32(-5).anhaengen("Titel");
        faelle.push_back({"Textlänge negativ", b.daten()});
    }
    {
        // The very first length in the file is negative, before any version mark has been read.
        Bytes b;
        b.i32(-1).anhaengen("KDL-2.19");
        faelle.push_back({"Kennung negativ", b.daten()});
    }
    faelle.push_back({"17 Zeilen", tabelle(17, 2)});
    faelle.push_back({"13 Spalten", tabelle(2, 13)});
    faelle.push_back({"0 Zeilen", tabelle(0, 2)});
    faelle.push_back({"-4 Spalten", tabelle(3, -4)});
    faelle.push_back({"16 x 12 geht", tabelle(16, 12)});
    {
        const QByteArray sig("\x89PNG\r\n\x1a\n", 8);
        // One pixel beyond the limit in both directions.
        const QByteArray riesig = sig + ihdrChunk(20001, 20001) +
                                  pngChunk("IDAT", QByteArray(64, '\0')) + pngChunk("IEND", {});
        faelle.push_back(
            {"Bild über 20000", alterAnfang("KDL-2.19", "").i32(0).anhaengen(riesig).daten()});
        // The size itself is at the limit here, but 64 bytes of data cannot hold such a picture.
        // The refusal carries the bare message, without the sentence about memory that bildBombe
        // provokes.
        const QByteArray gross = sig + ihdrChunk(20000, 20000) +
                                 pngChunk("IDAT", QByteArray(64, '\0')) + pngChunk("IEND", {});
        faelle.push_back(
            {"Bild 20000 ohne Daten", alterAnfang("KDL-2.19", "").i32(0).anhaengen(gross).daten()});
    }
    {
        // One object is announced and text stands where its picture should begin. The base picture
        // after it is intact, so the object's picture is the only fault.
        Bytes b = alterAnfang("KDL-2.19", "").i32(1);
        objektKopf(b, typ::FixesBild);
        b.anhaengen("kein PNG hier, nur Text und noch mehr Text").png(klein);
        faelle.push_back({"Objektbild kein PNG", b.daten()});
    }
    {
        QByteArray kaputt = Bytes().png(klein).daten();
        // The index points at the four letters of the chunk type, so +6 is the third data byte.
        // One flipped bit there no longer matches the checksum stored in the chunk.
        kaputt[kaputt.indexOf("IDAT") + 6] ^= 0x40;
        faelle.push_back(
            {"Basisbild CRC", alterAnfang("KDL-2.19", "").i32(0).anhaengen(kaputt).daten()});
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ui.meldungen.clear();
        Dokument dok;
        const bool ok = bytesLesen(dok, f.daten);
        // The accepted case is picked out by its name, so the text here and in the list must stay
        // the same.
        if (QByteArray(f.name) == "16 x 12 geht") {
            EXPECT_TRUE(ok);
            EXPECT_EQ(dok.Header.LueckenTabelleZeilen, 16);
            continue;
        }
        EXPECT_FALSE(ok);
        // Comparing the whole list also proves that there was no second message.
        EXPECT_EQ(ui.texte(), QStringList{TextNichtGelesen(pfad("d.kdl"))});
        erwarteGeschlossen(dok);
    }
}

TEST_F(DokumentDateiTest, OrdnerStattDateiKannNichtGelesenWerden) {
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner.kdl"));
    Dokument dok;
    EXPECT_FALSE(lesen(dok, pfad("ordner.kdl")));
    EXPECT_EQ(ui.texte(), QStringList{TextNichtGelesen(pfad("ordner.kdl"))});
    erwarteGeschlossen(dok);
}

// A failed write must not take over the target as the document's name nor mark the document as
// saved. Both fields are set beforehand so that a change would show.
TEST_F(DokumentDateiTest, SchreibfehlerInFehlendemOrdner) {
    Dokument dok = kleinesDokument();
    dok.Header.Dateiname = "/bisher.kdl";
    dok.Header.Geaendert = true;
    const QString ziel = pfad("gibtsnicht/neu.kdl");
    EXPECT_FALSE(schreiben(dok, ziel));
    EXPECT_EQ(ui.texte(), QStringList{TextNichtGeschrieben(ziel)});
    EXPECT_EQ(dok.Header.Dateiname, "/bisher.kdl");
    EXPECT_TRUE(dok.Header.Geaendert);
    EXPECT_FALSE(QFile::exists(ziel));
    EXPECT_EQ(ui.warteCursorTiefe, 0);

    // A folder in the target's place is not replaced.
    ui.meldungen.clear();
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner.kdl"));
    EXPECT_FALSE(schreiben(dok, pfad("ordner.kdl")));
    EXPECT_EQ(ui.texte(), QStringList{TextNichtGeschrieben(pfad("ordner.kdl"))});
    EXPECT_TRUE(QFileInfo(pfad("ordner.kdl")).isDir());
}

TEST_F(DokumentDateiTest, AbgebrochenesSchreibenLaesstDieAlteDateiStehen) {
    const QString ziel = pfad("alt.kdl");
    const QByteArray alt = "der alte Inhalt";
    ASSERT_TRUE(dateiSchreiben(ziel, alt));
    Dokument dok;
    KopfZuruecksetzen(dok);
    // 400 x 300 noisy pixels do not shrink below the 64 KiB allowed further down, so the write
    // breaks off after some bytes have gone out.
    dok.Basisbild = fotoBild(400, 300, 8);
    dok.Header.Geaendert = true;

    // The file size limit makes the device refuse bytes half-way, as a full disk would.
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write call fail with an error instead.
    auto* alterSignal = signal(SIGXFSZ, SIG_IGN);
    rlimit grenze = vorher;
    // Only the soft limit is lowered; the hard one stays, so the process may raise the soft limit
    // again.
    grenze.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &grenze), 0);
    const bool ok = schreiben(dok, ziel);
    // The limit holds for the whole process. It is lifted before the first expectation, so that
    // test output and later tests can write again.
    setrlimit(RLIMIT_FSIZE, &vorher);
    signal(SIGXFSZ, alterSignal);

    EXPECT_FALSE(ok);
    // The limit is what a full disk is to the writer.
    EXPECT_EQ(ui.texte(), QStringList{TextSchreibfehler(ziel, Schreibergebnis::KeinPlatz)});
    EXPECT_EQ(dateiLesen(ziel), alt);
    EXPECT_TRUE(dok.Header.Geaendert);
    EXPECT_TRUE(dok.Header.Dateiname.isEmpty());
    // No half-written file is left beside the target.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"alt.kdl"});
}

namespace {

// A reading environment with a picture memory setting of its own.
class BudgetUmgebung : public ProtokollUmgebung {
public:
    // In bytes; starts at the default and is set per case.
    qint64 grenze = kStandardBildSpeicher;
    qint64 BildSpeicherGrenze() const override { return grenze; }
};

// A header that claims 20000 x 20000 pixels, with as many bytes after it as deflate would need
// at the least for them, so that only the budget can refuse it.
QByteArray bildBombe() {
    const QByteArray sig("\x89PNG\r\n\x1a\n", 8);
    return sig + ihdrChunk(20000, 20000) + pngChunk("IDAT", QByteArray(1500000, '\0')) +
           pngChunk("IEND", {});
}

} // namespace

// Pins the budget to the byte. An 8 x 8 picture takes 8 * 8 * 4 = 256 bytes, so four answer
// pictures and the base picture need 1280: a limit of 1280 reads them, 1279 does not. In the
// message the need is rounded up to 1 MB and the limit down to 0 MB.
TEST_F(DokumentDateiTest, BilderHabenZusammenEinSpeicherbudget) {
    struct Fall {
        const char* name;
        int antwortBilder; // 8 x 8 answer pictures of 256 bytes each besides the base picture
        qint64 grenze;
        QString zusatz; // empty: read
    };
    const Fall faelle[] = {
        {"alle passen", 4, 5 * 256, {}},
        {"das letzte passt nicht mehr", 4, 5 * 256 - 1,
         "Die Bilder des Dokuments brauchen entpackt mehr als 1 MB Speicher; erlaubt sind 0 MB."},
        {"schon das erste zu groß", 1, 255,
         "Die Bilder des Dokuments brauchen entpackt mehr als 1 MB Speicher; erlaubt sind 0 MB."},
        {"unter der Vorgabe", 4, kStandardBildSpeicher, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Dokument quelle;
        KopfZuruecksetzen(quelle);
        quelle.Header.DokTyp = dok::MultipleChoice;
        const int mc = ObjektHinzufuegen(quelle, typ::MCFrage, 1, "F", 1, 0.5, 0.5, 5, 0);
        ObjDataTyp& o = quelle.Objekte[size_t(mc)];
        o.Untertyp = 1;
        o.AntwortAnz = f.antwortBilder;
        for (int i = 0; i < f.antwortBilder; ++i)
            o.BildAntw[size_t(i)] = fotoBild(8, 8, i);
        quelle.Basisbild = fotoBild(8, 8, 9);
        ASSERT_TRUE(schreiben(quelle, pfad("b.kdl")));

        BudgetUmgebung budget;
        budget.grenze = f.grenze;
        ui.meldungen.clear();
        Dokument dok;
        // Called directly because the fixture's own helper would pass its environment, which does
        // not have the limit set here.
        const bool ok = DokumentLesen(dok, pfad("b.kdl"), false, 0, ui, budget, schriften);
        EXPECT_EQ(ok, f.zusatz.isEmpty());
        if (!ok) {
            EXPECT_EQ(ui.texte(), QStringList{TextNichtGelesen(pfad("b.kdl"), f.zusatz)});
            erwarteGeschlossen(dok);
        }
    }
}

TEST_F(DokumentDateiTest, EineBildbombeWirdVorDemEntpackenAbgelehnt) {
    // The base picture stands last in the file: the written one is swapped for the bomb.
    Dokument quelle = kleinesDokument();
    ASSERT_TRUE(schreiben(quelle, pfad("q.kdl")));
    QFile f(pfad("q.kdl"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray daten = f.readAll();
    // The small document holds several pictures, hence the search from the end: everything before
    // the last signature is kept, other pictures included.
    daten = daten.left(daten.lastIndexOf("\x89PNG")) + bildBombe();

    Dokument dok;
    EXPECT_FALSE(bytesLesen(dok, daten));
    // 20000 * 20000 * 4 bytes are 1,600,000,000, or 1525.9 MB, rounded up to 1526.
    EXPECT_EQ(ui.texte(), QStringList{TextNichtGelesen(
                              pfad("d.kdl"), "Die Bilder des Dokuments brauchen entpackt mehr als "
                                             "1526 MB Speicher; erlaubt sind 256 MB.")});
    erwarteGeschlossen(dok);
}

// Checks both sides of the limits for a single text and for objects, and one case above the limit
// for all texts. Nine captions of 30000 are each short enough but make 270000 together, above
// 262144; eight would still fit. The writer accepts all of these documents, so the refusal is the
// reader's.
TEST_F(DokumentDateiTest, TexteUndObjekteHabenGrenzen) {
    struct Fall {
        const char* name;
        std::vector<int> texte; // caption lengths, one object each
        int leereObjekte;       // further objects without a caption
        QString zusatz;         // empty: read
    };
    const Fall faelle[] = {
        {"ein Text an der Grenze", {32 * 1024}, 0, {}},
        {"ein Text darüber",
         {32 * 1024 + 1},
         0,
         "Ein Text des Dokuments ist länger als 32768 Zeichen."},
        {"alle Texte zusammen darüber", std::vector<int>(9, 30000), 0,
         "Die Texte des Dokuments sind zusammen länger als 262144 Zeichen."},
        {"10000 Objekte", {}, 10000, {}},
        {"10001 Objekte", {}, 10001, "Das Dokument hat mehr als 10000 Objekte."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Dokument quelle;
        KopfZuruecksetzen(quelle);
        for (int n : f.texte)
            ObjektHinzufuegen(quelle, typ::FixeBeschriftung, 1, QString(n, QLatin1Char('a')), 0,
                              0.5, 0.5, 1, 0);
        for (int i = 0; i < f.leereObjekte; ++i)
            ObjektHinzufuegen(quelle, typ::FixeBeschriftung, 1, QString(), 0, 0.5, 0.5, 1, 0);
        quelle.Basisbild = fotoBild(8, 8, 1);
        ASSERT_TRUE(schreiben(quelle, pfad("g.kdl")));
        // Drops whatever writing reported, so that the list holds messages of the read alone.
        ui.meldungen.clear();
        Dokument dok;
        const bool ok = lesen(dok, pfad("g.kdl"), 0, false);
        EXPECT_EQ(ok, f.zusatz.isEmpty());
        if (!ok) EXPECT_EQ(ui.texte(), QStringList{TextNichtGelesen(pfad("g.kdl"), f.zusatz)});
    }
}

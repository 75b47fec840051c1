/*
 * Checks the document file format from both sides: round trips, hand-built older files and their
 * defaults, version marks, font sizes, the writer's order and bytes, and reading at an offset or
 * just the header. Round trips write a filled document, read it back and compare it with
 * erwarteGleicheDokumente. The layout tests append fields to alterAnfang, and there the key list
 * decides which bytes the reader expects, so list and bytes have to be changed together. Messages
 * and environment calls add up in the fixture during a test, so they are cleared where a later
 * step checks them again.
 */
#include <gtest/gtest.h>
#include <random>

#include "DokumentDateiFixture.h"
#include "core/datei/BildPasswort.h"
#include "core/datei/Cp1252.h"
#include "core/datei/DokumentSchluessel.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/modell/ObjektTypen.h"
#include "core/modell/Resampling.h"
#include "core/zeichnen/Platzhalterbild.h"

using namespace kreidolin;
using namespace kreidolin::test;

// Round trip ---------------------------------------------------------------------------------

TEST_F(DokumentDateiTest, JedesFeldUeberlebtSchreibenUndLesen) {
    // Pairs of type and subtype. Type 1 appears with and without its table, because the subtype
    // decides about that.
    const int typen[][2] = {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    for (const auto& t : typen) {
        SCOPED_TRACE(QString("DokTyp %1/%2").arg(t[0]).arg(t[1]).toStdString());
        Dokument dok = vollesDokument(t[0], t[1]);
        // Writing replaces the header's Arbeitsblatt with the one the environment hands out.
        // Without this line the value from vollesDokument would be overwritten before it reached
        // the file.
        umgebung.arbeitsblattVorgabe = dok.Header.Arbeitsblatt;
        ASSERT_TRUE(schreiben(dok, pfad("voll.kdl")));
        Dokument gelesen;
        ASSERT_TRUE(lesen(gelesen, pfad("voll.kdl")));
        erwarteGleicheDokumente(dok, gelesen);
        EXPECT_EQ(gelesen.Header.Dateiname, pfad("voll.kdl"));
        // Reading works out the range from the objects, whose z-index runs from -2 to 6 in
        // vollesDokument.
        EXPECT_EQ(gelesen.Header.MinZIndex, -2);
        EXPECT_EQ(gelesen.Header.MaxZIndex, 6);
        EXPECT_TRUE(ui.meldungen.empty());
        EXPECT_EQ(ui.warteCursorTiefe, 0);
    }
}

TEST_F(DokumentDateiTest, ZweimalGelesenIstGleichUndGelesenGeschriebenGelesenAuch) {
    Dokument dok = vollesDokument(1, 1);
    ASSERT_TRUE(schreiben(dok, pfad("a.kdl")));
    Dokument eins, zwei;
    ASSERT_TRUE(lesen(eins, pfad("a.kdl")));
    ASSERT_TRUE(lesen(zwei, pfad("a.kdl")));
    erwarteGleicheDokumente(eins, zwei);
    // The second write asks the environment for Arbeitsblatt again, so it has to hand out what the
    // first file holds; otherwise the two files would differ.
    umgebung.arbeitsblattVorgabe = eins.Header.Arbeitsblatt;
    ASSERT_TRUE(schreiben(eins, pfad("b.kdl")));
    Dokument drei;
    ASSERT_TRUE(lesen(drei, pfad("b.kdl")));
    erwarteGleicheDokumente(eins, drei);
    // Comparing bytes is stricter than comparing fields: it also covers order, key list and
    // picture encoding, and needs the writer to give the same bytes for the same content.
    EXPECT_EQ(dateiLesen(pfad("a.kdl")), dateiLesen(pfad("b.kdl")));
}

TEST_F(DokumentDateiTest, GelesenesObjektHatDieArbeitsfelderEinesGeladenen) {
    Dokument dok = vollesDokument(0, 0);
    // Gives working fields values other than those expected after reading. If one of them were
    // stored, or not set by the reader, the checks below would fail.
    for (ObjDataTyp& o : dok.Objekte) {
        o.DeckStatus = 0;
        o.Nummer = 4;
        o.UebWert1 = o.UebWert2 = 9;
        o.ZielX = o.ZielY = 0.5;
        o.KartenBreite = o.KartenHoehe = 0.3;
        o.UmrissPixelX = o.UmrissPixelY = 17;
    }
    ASSERT_TRUE(schreiben(dok, pfad("a.kdl")));
    Dokument gelesen;
    ASSERT_TRUE(lesen(gelesen, pfad("a.kdl")));
    for (const ObjDataTyp& o : gelesen.Objekte) {
        EXPECT_EQ(o.DeckStatus, -1);
        EXPECT_EQ(o.Nummer, -1);
        EXPECT_EQ(o.UebWert1, 0);
        EXPECT_EQ(o.UebWert2, 0);
        EXPECT_EQ(o.Umriss, (DRechteck{-1, -1, -1, -1}));
        EXPECT_EQ(o.KartenBreite, 0.0);
        EXPECT_EQ(o.ZielX, -1.0);
        EXPECT_EQ(o.ZielY, -1.0);
        EXPECT_EQ(o.UmrissPixelX, -1);
        EXPECT_EQ(o.UmrissPixelY, -1);
    }
}

TEST_F(DokumentDateiTest, DieSchrittenDesLesensInIhrerReihenfolge) {
    Dokument dok = vollesDokument(0, 0);
    ASSERT_TRUE(schreiben(dok, pfad("a.kdl")));
    // Writing makes a single call to the environment, the one that fetches Arbeitsblatt. It is
    // cleared so that the next list holds the calls of the read alone.
    EXPECT_EQ(umgebung.aufrufe, QStringList{"Einstellungen"});
    umgebung.aufrufe.clear();
    Dokument gelesen;
    // Both values belong to the document shown before and must be reset by the read.
    gelesen.Header.Geaendert = true;
    gelesen.Listenposition = 5;
    ASSERT_TRUE(lesen(gelesen, pfad("a.kdl"), 0, true));
    // The order is part of the contract. The two texts come from the file: "frisch" was fetched
    // when it was written, "Ordne zu!" is the header's ABAufgabe.
    EXPECT_EQ(umgebung.aufrufe, (QStringList{"Zeiger", "Arbeitsblatt:frisch", "Aufgabe:Ordne zu!",
                                             "Zoom", "Anordnen", "Aktuell", "Positionen"}));
    EXPECT_FALSE(gelesen.Header.Geaendert);
    EXPECT_EQ(gelesen.Listenposition, -1);
    umgebung.aufrufe.clear();
    ASSERT_TRUE(lesen(gelesen, pfad("a.kdl"), 0, false));
    // Reading without making the file the current one leaves this step out.
    EXPECT_FALSE(umgebung.aufrufe.contains("Aktuell"));
}

// The margins are shares of the picture size. The width is 200 * (1 + 0.1 + 0.3) = 280, the height
// 100 * (1 + 0.2 + 0) = 120. The position is the first margin's share of both: 0.1 / 0.4 = 25
// percent across and 0.2 / 0.2 = 100 percent down.
TEST_F(DokumentDateiTest, SeitengeometrieAusBasisbildUndRand) {
    Dokument dok;
    KopfZuruecksetzen(dok);
    dok.Header.RandErw = {0.1, 0.2, 0.3, 0.0};
    dok.Basisbild = fotoBild(200, 100, 1);
    ASSERT_TRUE(schreiben(dok, pfad("a.kdl")));
    Dokument g;
    // The default mode is set to 0 to show that the mode 1 expected below does not come from the
    // defaults.
    g.Vorgaben.SeitenModus = 0;
    ASSERT_TRUE(lesen(g, pfad("a.kdl")));
    EXPECT_EQ(g.Header.SeitenModus, 1);
    EXPECT_EQ(g.Header.SeitenBreite, 280);
    EXPECT_EQ(g.Header.SeitenHoehe, 120);
    EXPECT_DOUBLE_EQ(g.Header.SeitenPosX, 25.0);
    EXPECT_DOUBLE_EQ(g.Header.SeitenPosY, 100.0);
    // At the picture's height of 100 the page would be 100 * 280 / 120 = 233.3 wide. The 46.7
    // missing from 280 are taken relative to the picture width and halved for the two sides, about
    // 11.67 percent.
    EXPECT_NEAR(g.Header.SeitenRandX, (280 - 100 * 280.0 / 120) / 200 / 2 * 100, 1e-12);
    EXPECT_NEAR(g.Header.SeitenSkalierung, 100.0 / 120 * 100, 1e-12);
}

TEST_F(DokumentDateiTest, OhneBasisbildBleibtOhneBasisbild) {
    Dokument dok;
    KopfZuruecksetzen(dok);
    ASSERT_TRUE(schreiben(dok, pfad("a.kdl")));
    Dokument g;
    // Without a base picture there is nothing to measure, so the page takes the size 16 x 9 from
    // these defaults, which must be set before the read.
    g.Vorgaben = {1, 16, 9};
    ASSERT_TRUE(lesen(g, pfad("a.kdl")));
    EXPECT_TRUE(g.Basisbild.isNull());
    EXPECT_EQ(g.Header.SeitenBreite, 16);
    EXPECT_EQ(g.Header.SeitenHoehe, 9);
    EXPECT_EQ(g.Header.SeitenSkalierung, 100.0);
}

// Old files, defaults and keys ---------------------------------------------------------------

TEST_F(DokumentDateiTest, AlteDateiOhneSchluesselNimmtJedeVorgabe) {
    // With an empty key list the file holds just the fixed fields: four texts, the object count,
    // the fixed part of each object and the pictures. Everything else has to come from defaults.
    Bytes b = alterAnfang("OMK-1.01", "");
    b.i32(3);
    const int typen[] = {typ::Infopunkt, typ::ExternerLink, typ::FixesBild};
    for (int t : typen) {
        // Older captions store their lines as a quoted, comma-separated list, which the reader
        // joins with CRLF to "Zeile 1" and "Zeile 2" on two lines.
        b.dbl(0.1).dbl(0.2).dbl(0.3).dbl(0.4).str("\"Zeile 1\",\"Zeile 2\"");
        b.i32(1).i32(2).i32(2).i32(t).i32(1).i32(4).i32(1);
        // The picture follows its object directly and exists for picture types alone; the reader
        // has to know that from the type, as nothing in the file announces it.
        if (t == typ::FixesBild) b.png(fotoBild(3, 3, 5));
    }
    b.png(fotoBild(10, 10, 6));
    Dokument dok;
    // An object of the earlier document, which must not turn up among the three that are read.
    ObjektHinzufuegen(dok, 0, 0, "alt", 0, 0, 0, 0, 0);
    ASSERT_TRUE(bytesLesen(dok, b.daten()));
    EXPECT_TRUE(ui.meldungen.empty());

    const HeaderDataTyp& k = dok.Header;
    EXPECT_EQ(k.titel, "Titel");
    EXPECT_EQ(k.bemerkung, "Bemerkung");
    EXPECT_EQ(k.lueckentext, "");
    EXPECT_EQ(k.DokTyp, 0);
    EXPECT_EQ(k.EinrueckRand, standardEinrueckRand(0));
    EXPECT_EQ(k.HtgdCol, 0xFFFFFFu);
    EXPECT_EQ(k.BasisbildDeck, 100);
    EXPECT_EQ(k.MinLuecke, 3);
    EXPECT_EQ(k.ABAufgabe, kStandardAufgabe);
    EXPECT_EQ(k.FragBtnHtgdCol, 0xFF0000u);
    EXPECT_EQ(k.FragBtnTextCol, 0xFFFFFFu);
    EXPECT_EQ(k.LueckentextCol, 0xFF0000u);
    EXPECT_EQ(k.LogoAusricht, 2);
    EXPECT_EQ(dok.Schriftart, "Arial");
    // The file holds no Arbeitsblatt, so the environment is not handed one, while the task text is
    // passed on with its default.
    EXPECT_EQ(umgebung.aufrufe.filter("Arbeitsblatt:").size(), 0);
    EXPECT_TRUE(umgebung.aufrufe.contains("Aufgabe:" + kStandardAufgabe));

    ASSERT_EQ(dok.Objekte.size(), 3u);
    // A missing title key gives the point types a title and colours of their own: "Info" with
    // 0xFD5F00 and "Link" with 0x2F35A4. The picture object below gets an empty title and the
    // plain values, with HDeck 0 instead of 100.
    const ObjDataTyp& info = dok.Objekte[0];
    EXPECT_EQ(info.Cap, "Zeile 1\r\nZeile 2");
    EXPECT_EQ(info.FrageNummer, -1);
    EXPECT_EQ(info.LinieDicke, 1);
    EXPECT_EQ(info.PktCap, "Info");
    EXPECT_EQ(info.Farbe, 0xFFFFFFu);
    EXPECT_EQ(info.HFarbe, 0xFD5F00u);
    EXPECT_EQ(info.HDeck, 100);
    EXPECT_EQ(info.BildDeck, 100);
    EXPECT_EQ(dok.Objekte[1].PktCap, "Link");
    EXPECT_EQ(dok.Objekte[1].HFarbe, 0x2F35A4u);
    const ObjDataTyp& bild = dok.Objekte[2];
    EXPECT_EQ(bild.PktCap, "");
    EXPECT_EQ(bild.Farbe, 0u);
    EXPECT_EQ(bild.HFarbe, 0xFFFFFFu);
    EXPECT_EQ(bild.HDeck, 0);
    EXPECT_EQ(bild.Fsize, 4); // converted with Arial's factor 1
    EXPECT_TRUE(gleichePixel(bild.Bild, fotoBild(3, 3, 5)));
    EXPECT_EQ(resampling(bild.Bild), Resampling::Linear);
    EXPECT_TRUE(gleichePixel(dok.Basisbild, fotoBild(10, 10, 6)));
    EXPECT_EQ(resampling(dok.Basisbild), Resampling::Linear);
}

TEST_F(DokumentDateiTest, EinrueckRandFehltNimmtDieVorgabeDesGelesenenTyps) {
    // The default indent depends on the document type, so it must be chosen after DokTyp has been
    // read. Choosing it earlier would give the values for type 0.
    Bytes b = alterAnfang("KDL-1.50", "|HD-DokTyp|");
    b.i32(2).i32(0).png(fotoBild(2, 2, 1));
    Dokument dok;
    ASSERT_TRUE(bytesLesen(dok, b.daten()));
    EXPECT_EQ(dok.Header.DokTyp, 2);
    EXPECT_EQ(dok.Header.EinrueckRand, (DRechteck{0.1, 0.165, 0.05, 0.195}));
}

TEST_F(DokumentDateiTest, TabellenbildZaehltAuchWennNurBildLinkGelistetIst) {
    // One key of the picture group is enough: although just BildLink is listed, the picture cell
    // carries the whole group.
    Bytes b = alterAnfang("KDL-2.10", "|HD-DokTyp|HD-DokUnterTyp|HD-LueckenTabelleBildLink|");
    b.i32(1); // DokTyp
    b.i32(1); // DokUnterTyp: table; absent row and column counts give 5 x 2
    // The cells come row by row. With two columns, cell 3 is row 3 / 2 = 1, column 3 % 2 = 1, and
    // the last one, 9, is row 4, column 1.
    for (int zelle = 0; zelle < 10; ++zelle) {
        b.str(QString("Z%1").arg(zelle));
        if (zelle == 3) {
            // The order after the kind is picture, Zellenkennung, Zellengroesse, one more number,
            // link and ZellenLinkInUebung. The other cells have kind 0 and end right after it;
            // reading the group for them too would shift everything behind.
            b.i32(2).png(fotoBild(4, 4, 7)).str("kenn").i32(25).i32(1).str("ziel.pdf").i32(1);
        } else {
            b.i32(0);
        }
    }
    b.i32(0).png(fotoBild(2, 2, 1));
    Dokument dok;
    ASSERT_TRUE(bytesLesen(dok, b.daten())) << ui.texte().join("|").toStdString();
    const HeaderDataTyp& k = dok.Header;
    EXPECT_EQ(k.LueckenTabelleZeilen, 5);
    EXPECT_EQ(k.LueckenTabelleSpalten, 2);
    EXPECT_EQ(k.zelle(4, 1).Zellentext, "Z9");
    const lueckentabellearrtyp& z = k.zelle(1, 1);
    EXPECT_EQ(z.Zellentext, "Z3");
    EXPECT_EQ(z.Zellenart, 2);
    EXPECT_TRUE(gleichePixel(z.Zellenbild, fotoBild(4, 4, 7)));
    EXPECT_EQ(z.Zellenkennung, "kenn");
    EXPECT_EQ(z.Zellengroesse, 25);
    EXPECT_EQ(z.Zellenlink, "ziel.pdf");
    EXPECT_EQ(z.ZellenLinkInUebung, 1);
    EXPECT_EQ(k.LueckenTabelleLinieCol, 0xC0C0C0u);
}

TEST_F(DokumentDateiTest, PunkttitelZaehltAuchWennNurDerZweiteGelistetIst) {
    // The second title key alone means that both titles are stored. A reader that took just one
    // would put the first title into PktCap2 and then look for the picture in the middle of the
    // second.
    Bytes b = alterAnfang("KDL-2.12", "|OB-PktCap2|");
    b.i32(1);
    b.dbl(0)
        .dbl(0)
        .dbl(0)
        .dbl(0)
        .str("")
        .i32(0)
        .i32(0)
        .i32(2)
        .i32(typ::Infopunkt)
        .i32(0)
        .i32(0)
        .i32(0);
    b.str("Eigener Titel").str("Zeile zwei");
    b.png(fotoBild(2, 2, 1));
    Dokument dok;
    ASSERT_TRUE(bytesLesen(dok, b.daten()));
    ASSERT_EQ(dok.Objekte.size(), 1u);
    const ObjDataTyp& o = dok.Objekte[0];
    EXPECT_EQ(o.PktCap, "Eigener Titel");
    EXPECT_EQ(o.PktCap2, "Zeile zwei");
    EXPECT_EQ(o.Farbe, 0u); // titles present: no default point colours
    EXPECT_EQ(o.HFarbe, 0xFFFFFFu);
    EXPECT_EQ(o.HDeck, 100); // "OB-PktHtgdDeck" absent
}

// Versions -----------------------------------------------------------------------------------

TEST_F(DokumentDateiTest, VersionsregelnDerKennung) {
    // Both prefixes are accepted up to 2.19. From 2.20 on the file counts as newer, also when the
    // number is short as in "KDL-3". An unknown prefix or a mark too short to hold one is an
    // invalid format.
    struct Fall {
        const char* magic;
        QString meldung; // empty: accepted
    };
    const Fall faelle[] = {
        {"KDL-2.19", {}},
        {"OMK-2.19", {}},
        {"KDL-1.00", {}},
        {"OMK-1.00", {}},
        {"KDL-2.20", kTextNeuereVersion},
        {"OMK-2.20", kTextNeuereVersion},
        {"KDL-3", kTextNeuereVersion},
        {"QVR-1.00", kTextUngueltigesDateiformat},
        {"KD", kTextUngueltigesDateiformat},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.magic);
        ui.meldungen.clear();
        umgebung.aufrufe.clear();
        // The rest of the file is valid in every case, so the mark alone decides the outcome.
        Bytes b = alterAnfang(f.magic, "");
        b.i32(0).png(fotoBild(2, 2, 1));
        Dokument dok;
        // Object and picture from before the read show that a refused file also empties the
        // document.
        ObjektHinzufuegen(dok, 0, 0, "vorher", 0, 0, 0, 0, 0);
        dok.Basisbild = fotoBild(3, 3, 3);
        const bool ok = bytesLesen(dok, b.daten());
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(ui.meldungen.empty());
            EXPECT_EQ(dok.Header.titel, "Titel");
        } else {
            EXPECT_FALSE(ok);
            // Two messages in this order: first the reason, then the general one with the path.
            EXPECT_EQ(ui.texte("fehler"),
                      (QStringList{f.meldung, TextNichtGelesen(pfad("d.kdl"))}));
            EXPECT_TRUE(dok.Objekte.empty());
            EXPECT_TRUE(dok.Basisbild.isNull());
            EXPECT_TRUE(dok.Header.Dateiname.isEmpty());
            EXPECT_EQ(umgebung.aufrufe.last(), "Geschlossen");
        }
        EXPECT_EQ(ui.warteCursorTiefe, 0);
    }
}

// A missing file is noticed before anything is cleared, so the open document stays complete and
// the call that comes first in a read is the sole one made.
TEST_F(DokumentDateiTest, FehlendeDateiMeldetUndLaesstDasDokument) {
    Dokument dok;
    dok.Header.Dateiname = "/alt.kdl";
    dok.Header.titel = "offen";
    ObjektHinzufuegen(dok, 0, 0, "bleibt", 0, 0, 0, 0, 0);
    EXPECT_FALSE(lesen(dok, pfad("fehlt.kdl")));
    EXPECT_EQ(ui.texte(), QStringList{TextExistiertNicht(pfad("fehlt.kdl"))});
    EXPECT_EQ(dok.Header.titel, "offen");
    EXPECT_EQ(dok.Objekte.size(), 1u);
    EXPECT_EQ(umgebung.aufrufe, QStringList{"Zeiger"});
}

TEST_F(DokumentDateiTest, FehlgeschlagenesLesenMerktSichDasZuvorGezeigte) {
    Dokument dok;
    dok.Header.Dateiname = "/vorher.kdl";
    ASSERT_TRUE(dateiSchreiben(pfad("kaputt.kdl"), "Unsinn"));
    EXPECT_FALSE(lesen(dok, pfad("kaputt.kdl")));
    // The name of the document shown before is kept here, although the failed read clears
    // Dateiname.
    EXPECT_EQ(dok.ZuvorGezeigt, "/vorher.kdl");
    EXPECT_TRUE(dok.Header.Dateiname.isEmpty());
}

// Fonts and the size conversion of older files ------------------------------------------------

namespace {

// A file with a font and three objects: a fixed picture with size 0, a picture link with size 10
// and a text object with size 0. The size is the sixth of the seven numbers of an object, the type
// the fourth.
Bytes dateiMitSchrift(const QByteArray& magic, const QString& schrift) {
    Bytes b = alterAnfang(magic, "|HD-Schriftart|");
    b.str(schrift);
    b.i32(3);
    const int typen[][2] = {
        {typ::FixesBild, 0}, {typ::BildLink, 10}, {typ::AbfrageBeschriftung, 0}};
    for (const auto& t : typen) {
        b.dbl(0).dbl(0).dbl(0).dbl(0).str("x").i32(0).i32(0).i32(1).i32(t[0]).i32(0).i32(t[1]).i32(
            0);
        // The text object has no picture; writing one for it would shift all bytes behind.
        if (t[0] != typ::AbfrageBeschriftung) b.png(fotoBild(2, 2, 1));
    }
    b.png(fotoBild(2, 2, 1));
    return b;
}

} // namespace

TEST_F(DokumentDateiTest, FsizeAlterDateienMitDemHoehenfaktorDerSchrift) {
    // The example of a 2.16 file in "Arial Black", taken as installed.
    Dokument dok;
    ASSERT_TRUE(bytesLesen(dok, dateiMitSchrift("KDL-2.16", "Arial Black").daten()));
    EXPECT_EQ(dok.Schriftart, "Arial Black");
    EXPECT_EQ(schriften.gefragt, QStringList{"Arial Black"});
    ASSERT_EQ(dok.Objekte.size(), 3u);
    // The same rule as below with size 0: (2 * 0 + 22) * 1.2632 = 27.79, less 22 and halved gives
    // 2.9, rounded 3.
    EXPECT_EQ(dok.Objekte[0].Fsize, 3);
    EXPECT_EQ(dok.Objekte[1].Fsize, 16); // round((42 * 1.2632 - 22) / 2)
    EXPECT_EQ(dok.Objekte[2].Fsize, 0);  // text objects keep theirs

    schriften.gefragt.clear();
    // From 2.17 on the sizes are taken as stored, and the font service is not asked for a height
    // factor.
    ASSERT_TRUE(bytesLesen(dok, dateiMitSchrift("KDL-2.17", "Arial Black").daten()));
    EXPECT_EQ(dok.Objekte[0].Fsize, 0);
    EXPECT_EQ(dok.Objekte[1].Fsize, 10);
    EXPECT_TRUE(schriften.gefragt.isEmpty());
}

TEST_F(DokumentDateiTest, FsizeMitDenSchriftenDerMaschine) {
    // Uses the fonts of the machine instead of the scripted ones. The test therefore needs Carlito
    // to be installed and Arial Black to be absent.
    const SchriftDienst echt;
    // Calibri is installed through its twin Carlito and keeps its name and factor 1.0931.
    Dokument dok;
    ASSERT_TRUE(dateiSchreiben(pfad("c.kdl"), dateiMitSchrift("KDL-2.16", "Calibri").daten()));
    ASSERT_TRUE(DokumentLesen(dok, pfad("c.kdl"), true, 0, ui, umgebung, echt));
    EXPECT_EQ(dok.Schriftart, "Calibri");
    // With factor 1.0931 size 0 gives (24.05 - 22) / 2 = 1.02, so 1, and size 10 gives (45.91 -
    // 22) / 2 = 11.96, so 12.
    EXPECT_EQ(dok.Objekte[0].Fsize, 1);
    EXPECT_EQ(dok.Objekte[1].Fsize, 12);
    // A font the machine lacks becomes Arial, and the sizes follow Arial.
    ASSERT_TRUE(dateiSchreiben(pfad("a.kdl"), dateiMitSchrift("KDL-2.16", "Arial Black").daten()));
    ASSERT_TRUE(DokumentLesen(dok, pfad("a.kdl"), true, 0, ui, umgebung, echt));
    EXPECT_EQ(dok.Schriftart, "Arial");
    // Arial has factor 1, which leaves sizes as they are: (42 - 22) / 2 = 10. The factor must be
    // taken after the font has been replaced, or Arial Black would give 3 and 16.
    EXPECT_EQ(dok.Objekte[0].Fsize, 0);
    EXPECT_EQ(dok.Objekte[1].Fsize, 10);
}

TEST_F(DokumentDateiTest, NichtInstallierteSchriftWirdArial) {
    // A font that is not installed is replaced by Arial whatever the file's version; the
    // replacement is not tied to the size conversion of older files.
    schriften.istInstalliert = [](const QString& n) { return n != "Exotisch"; };
    Dokument dok;
    ASSERT_TRUE(bytesLesen(dok, dateiMitSchrift("KDL-2.19", "Exotisch").daten()));
    EXPECT_EQ(dok.Schriftart, "Arial");
    ASSERT_TRUE(bytesLesen(dok, dateiMitSchrift("KDL-2.19", "Verdana").daten()));
    EXPECT_EQ(dok.Schriftart, "Verdana");
    // A file without a font keeps the current one while it is installed.
    Bytes ohne = alterAnfang("OMK-1.01", "");
    ohne.i32(0).png(fotoBild(4, 4, 1));
    // The same document is read into again on purpose: the font kept from the read before is what
    // this step checks.
    ASSERT_TRUE(bytesLesen(dok, ohne.daten()));
    EXPECT_EQ(dok.Schriftart, "Verdana");
    schriften.istInstalliert = [](const QString& n) { return n != "Verdana"; };
    ASSERT_TRUE(bytesLesen(dok, ohne.daten()));
    EXPECT_EQ(dok.Schriftart, "Arial");
}

// The writer ---------------------------------------------------------------------------------

TEST_F(DokumentDateiTest, SchreibtNachZIndexOhneGenerierteObjekte) {
    Dokument dok;
    KopfZuruecksetzen(dok);
    // Adds an object with the given z-index. Picture types get a picture, because the writer would
    // otherwise turn some of them into text types and give others a placeholder.
    auto neu = [&](int t, const QString& cap, int z) {
        const int i = ObjektHinzufuegen(dok, t, 1, cap, 0, 0.5, 0.5, 0, 0);
        dok.Objekte[size_t(i)].ZIndex = z;
        if (istBildTyp(t)) dok.Objekte[size_t(i)].Bild = fotoBild(2, 2, 1);
    };
    neu(typ::AbfrageBeschriftung, "zwei", 2);
    // Objects of these types are generated and must not reach the file. Their z-index of 1 lies in
    // the middle of the others, so they would show up in the captions below.
    for (int t : {3, 22, 23, 24, 25, 26, 27, 31, 32, 34})
        neu(t, "generiert", 1);
    neu(typ::FixeBeschriftung, "minus eins", -1);
    neu(typ::TabelleBildLink, "null a", 0);
    neu(typ::Infopunkt, "null b", 0);
    neu(typ::Falschwort, "sieben", 7); // beyond the header's stale range 0 .. 0
    ASSERT_TRUE(schreiben(dok, pfad("z.kdl")));
    Dokument g;
    ASSERT_TRUE(lesen(g, pfad("z.kdl")));
    QStringList caps;
    for (const ObjDataTyp& o : g.Objekte)
        caps << o.Cap;
    // Sorted by z-index, and objects with the same index keep their order in the list, as "null a"
    // and "null b" show.
    EXPECT_EQ(caps, (QStringList{"minus eins", "null a", "null b", "zwei", "sieben"}));
    EXPECT_EQ(g.Header.MinZIndex, -1);
    EXPECT_EQ(g.Header.MaxZIndex, 7);
    EXPECT_EQ(dok.Objekte.size(), 15u); // the list in memory keeps its objects
}

// A picture type without a picture cannot be stored as such, since the reader expects picture
// bytes after it. The writer corrects this in the document in memory, and the file then shows the
// same.
TEST_F(DokumentDateiTest, BildtypenOhneBildWerdenAngeglichenUndBildLinksBekommenDenPlatzhalter) {
    Dokument dok;
    KopfZuruecksetzen(dok);
    for (int t : {typ::AbfrageBild, typ::FixesBild, typ::MCFrageBild, typ::BildLink})
        ObjektHinzufuegen(dok, t, 1, QString::number(t), 0, 0, 0, 0, 0);
    // The reference is used up before the next object is added, because the growing list may move
    // its objects.
    ObjDataTyp& mit = dok.Objekte[size_t(ObjektHinzufuegen(dok, 6, 1, "mit", 0, 0, 0, 0, 0))];
    mit.Bild = fotoBild(3, 3, 1);
    ObjDataTyp& antw = dok.Objekte[size_t(ObjektHinzufuegen(dok, 20, 1, "antw", 0, 0, 0, 0, 0))];
    antw.Untertyp = 1;
    antw.AntwortAnz = 2;
    // Two answers are counted but just the first has a picture. The file must hold as many
    // pictures as the count says, so the second slot gets the placeholder.
    antw.BildAntw[0] = fotoBild(2, 2, 2);
    ASSERT_TRUE(schreiben(dok, pfad("p.kdl")));

    // Three types fall back to their text counterpart, while a picture link keeps its type and
    // receives the placeholder picture.
    EXPECT_EQ(dok.Objekte[0].Typ, typ::AbfrageBeschriftung);
    EXPECT_EQ(dok.Objekte[1].Typ, typ::FixeBeschriftung);
    EXPECT_EQ(dok.Objekte[2].Typ, typ::MCFrage);
    EXPECT_TRUE(dok.Objekte[0].Bild.isNull());
    EXPECT_EQ(dok.Objekte[3].Typ, typ::BildLink);
    EXPECT_TRUE(gleichePixel(dok.Objekte[3].Bild, Platzhalterbild()));
    EXPECT_EQ(resampling(dok.Objekte[3].Bild), Resampling::Linear);
    EXPECT_EQ(dok.Objekte[4].Typ, typ::AbfrageBild);
    EXPECT_TRUE(gleichePixel(dok.Objekte[5].BildAntw[1], Platzhalterbild()));

    Dokument g;
    ASSERT_TRUE(lesen(g, pfad("p.kdl")));
    ASSERT_EQ(g.Objekte.size(), 6u);
    EXPECT_EQ(g.Objekte[0].Typ, typ::AbfrageBeschriftung);
    EXPECT_EQ(g.Objekte[2].Typ, typ::MCFrage);
    EXPECT_TRUE(gleichePixel(g.Objekte[3].Bild, Platzhalterbild()));
    EXPECT_TRUE(gleichePixel(g.Objekte[4].Bild, fotoBild(3, 3, 1)));
    EXPECT_TRUE(gleichePixel(g.Objekte[5].BildAntw[0], fotoBild(2, 2, 2)));
}

// The point 50/5 lies above the writing and must be pure white. Just the pixels of exactly the
// text grey are counted, as smoothed edges have other shades; more than 300 of them show that text
// was drawn.
TEST(Platzhalterbild, WeissMitGrauerSchrift) {
    const QImage p = Platzhalterbild();
    EXPECT_EQ(p.size(), QSize(100, 100));
    EXPECT_EQ(p.pixel(50, 5), qRgb(255, 255, 255));
    int grau = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            grau += p.pixel(x, y) == qRgb(128, 128, 128);
    EXPECT_GT(grau, 300);
    EXPECT_EQ(resampling(p), Resampling::Linear);
}

namespace {

// The header bytes of a document up to the font, as the layout orders them.
Bytes erwarteterKopf(const Dokument& dok) {
    // Takes the values from the document, so that a test can change fields without touching this
    // function. The order is that of the file, where DokUnterTyp comes after MinLuecke and not
    // next to DokTyp. The version mark is fixed and has to follow when the writer's version
    // changes.
    const HeaderDataTyp& k = dok.Header;
    Bytes e;
    e.roh("KDL-2.19").roh(DokumentSchluesselListe()).i32(1252).i32(850);
    e.str(k.vers).str(k.titel).str(k.autor).str(k.bemerkung).str(k.lueckentext).str(k.fragentext);
    e.i32(k.AnzFrageNummern).i32(k.DokTyp).rect(k.RandErw).i32(k.NumArt).i32(k.GeordnetArt);
    e.rect(k.EinrueckRand).i32(qint32(k.HtgdCol)).i32(k.BasisbildDeck).i32(k.MinLuecke);
    e.i32(k.DokUnterTyp);
    return e;
}

} // namespace

TEST_F(DokumentDateiTest, ClusterSpeichertGenauSeineSpaltenfarben) {
    Dokument dok;
    KopfZuruecksetzen(dok);
    dok.Header.DokTyp = dok::Cluster;
    dok.Header.LueckenTabelleZeilen = 2;
    dok.Header.LueckenTabelleSpalten = 3;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            dok.Header.zelle(r, c).Zellentext = QString("%1%2").arg(r).arg(c);
            // Kind 1 is given to the middle column to show that it brings no picture in a cluster:
            // the expected bytes below go on with the next cell right after the kind.
            dok.Header.zelle(r, c).Zellenart = c == 1 ? 1 : 0;
        }
    dok.Header.BilderPasswort = "pw";
    ASSERT_TRUE(schreiben(dok, pfad("c.kdl")));

    Bytes e = erwarteterKopf(dok);
    e.i32(2).i32(3);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            e.str(QString("%1%2").arg(r).arg(c)).i32(c == 1 ? 1 : 0);
    e.i32(0).i32(0xC0C0C0);
    // Exactly one colour and opacity for each of the three columns in use. The password follows at
    // once, so a fourth pair would break the comparison.
    for (int c = 0; c < 3; ++c)
        e.i32(qint32(standardSpaltenfarbe(c))).i32(50);
    e.roh(PasswortVerwuerfeln("pw")).str("Arial");
    // Compares just the beginning, as further fields follow after the font.
    EXPECT_TRUE(dateiLesen(pfad("c.kdl")).startsWith(e.daten()));
}

TEST_F(DokumentDateiTest, FreieZuordnungSpeichertKeinenTabellenblock) {
    Dokument dok;
    KopfZuruecksetzen(dok);
    // The row count is set although this type has no table. It must not lead to any table bytes:
    // the password follows the header directly.
    dok.Header.LueckenTabelleZeilen = 4;
    ASSERT_TRUE(schreiben(dok, pfad("f.kdl")));
    Bytes e = erwarteterKopf(dok);
    e.roh(QByteArray()).str("Arial").str("frisch").str(kStandardAufgabe);
    EXPECT_TRUE(dateiLesen(pfad("f.kdl")).startsWith(e.daten()));
}

TEST_F(DokumentDateiTest, SchluesselListeUndVerwuerfeltesPasswort) {
    const QByteArray liste = DokumentSchluesselListe();
    EXPECT_TRUE(liste.startsWith("|HD-vers|HD-titel|"));
    EXPECT_TRUE(liste.endsWith("HD-CodePage|HD-LueckentextCol|"));
    // The key is listed in two spellings, the second with the single byte 0xFC. The literal is
    // split after it because the following "c" would otherwise be read as another hex digit.
    EXPECT_TRUE(liste.contains("|HD-EinrueckRand|HD-Einr\xFC"
                               "ckRand|OB-Sx|"));
    // 66 bars enclose 65 keys, since there is one before the first and one after the last. A new
    // key raises this number by one.
    EXPECT_EQ(liste.count('|'), 66);

    Dokument dok;
    KopfZuruecksetzen(dok);
    dok.Header.BilderPasswort = "Geheim";
    ASSERT_TRUE(schreiben(dok, pfad("p.kdl")));
    const QByteArray datei = dateiLesen(pfad("p.kdl"));
    // The password must appear in its scrambled form and not as readable text.
    EXPECT_FALSE(datei.contains("Geheim"));
    EXPECT_TRUE(datei.contains(PasswortVerwuerfeln("Geheim")));
    EXPECT_NE(PasswortVerwuerfeln("Geheim"), QByteArray("Geheim"));
}

TEST_F(DokumentDateiTest, ArbeitsblattWirdFrischGeholtUndLogoFlagFolgtDemLogo) {
    Dokument dok;
    KopfZuruecksetzen(dok);
    dok.Header.Arbeitsblatt = "alt";
    umgebung.arbeitsblattVorgabe = "neu";
    ASSERT_TRUE(schreiben(dok, pfad("a.kdl")));
    // The fetched value also replaces the old one in memory, so document and file agree after
    // writing.
    EXPECT_EQ(dok.Header.Arbeitsblatt, "neu");
    Dokument g;
    ASSERT_TRUE(lesen(g, pfad("a.kdl")));
    EXPECT_EQ(g.Header.Arbeitsblatt, "neu");
    // With no logo set, none is read back, and the fields after it still come out right, which
    // shows that its absence is recorded in the file.
    EXPECT_TRUE(g.Header.ABLogo.isNull());
    EXPECT_TRUE(umgebung.aufrufe.contains("Arbeitsblatt:neu"));
}

TEST_F(DokumentDateiTest, AlsAktuellSetztDateinameUndGeaendert) {
    Dokument dok;
    KopfZuruecksetzen(dok);
    dok.Header.Geaendert = true;
    // Writing without making the file the current one acts like saving a copy: name and changed
    // mark stay as they are.
    ASSERT_TRUE(schreiben(dok, pfad("x.kdl"), false));
    EXPECT_TRUE(dok.Header.Dateiname.isEmpty());
    EXPECT_TRUE(dok.Header.Geaendert);
    ASSERT_TRUE(schreiben(dok, pfad("x.kdl"), true));
    EXPECT_EQ(dok.Header.Dateiname, pfad("x.kdl"));
    EXPECT_FALSE(dok.Header.Geaendert);
    EXPECT_EQ(ui.warteCursorTiefe, 0);
}

TEST_F(DokumentDateiTest, AntwortAnzahlBleibtImFeld) {
    struct Fall {
        int anzahlInDatei;
        int bilder;
        int erwartet;
    };
    // A count of 15 is cut to 12 and -3 is raised to 0. The bytes hold as many answer pictures as
    // the corrected count, because the reader goes by that count and then expects the base
    // picture.
    for (const Fall& f : {Fall{15, 12, 12}, Fall{-3, 0, 0}, Fall{12, 12, 12}}) {
        Bytes b = alterAnfang("KDL-2.19", "|OB-Untertyp|OB-AntwortAnz|OB-BildAntw|");
        b.i32(1);
        b.dbl(0)
            .dbl(0)
            .dbl(0)
            .dbl(0)
            .str("F")
            .i32(0)
            .i32(0)
            .i32(1)
            .i32(typ::MCFrageBild)
            .i32(0)
            .i32(0)
            .i32(0);
        b.i32(1).i32(f.anzahlInDatei).png(fotoBild(2, 2, 1));
        for (int i = 0; i < f.bilder; ++i)
            b.png(fotoBild(1, 1, quint32(i)));
        b.png(fotoBild(2, 2, 1));
        Dokument dok;
        ASSERT_TRUE(bytesLesen(dok, b.daten())) << f.anzahlInDatei;
        EXPECT_EQ(dok.Objekte[0].AntwortAnz, f.erwartet);
        // Slot 11 is the last one and is filled just when all twelve pictures are read.
        EXPECT_EQ(dok.Objekte[0].BildAntw[11].isNull(), f.bilder < 12);
    }
    // A count beyond twelve in memory is written as twelve.
    Dokument dok;
    KopfZuruecksetzen(dok);
    ObjDataTyp& o = dok.Objekte[size_t(ObjektHinzufuegen(dok, 20, 1, "F", 0, 0, 0, 0, 0))];
    o.Untertyp = 1;
    // The writer must cut the count before it goes through the pictures, or it would reach past
    // the last slot. No answer has a picture here, so this also relies on the placeholder.
    o.AntwortAnz = 40;
    ASSERT_TRUE(schreiben(dok, pfad("viele.kdl")));
    Dokument g;
    ASSERT_TRUE(lesen(g, pfad("viele.kdl")));
    EXPECT_EQ(g.Objekte[0].AntwortAnz, 12);
}

// Offsets and the header alone ---------------------------------------------------------------

TEST_F(DokumentDateiTest, DokumentHinterTausendZufallsbytes) {
    Dokument dok = vollesDokument(4, 0);
    ASSERT_TRUE(schreiben(dok, pfad("innen.kdl")));
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 zufall(7);
    QByteArray vorne(1000, '\0');
    for (char& c : vorne)
        c = char(zufall());
    // The 300 bytes behind the document show that the reader stops after the base picture and does
    // not take the end of the file for the end of the document.
    const QByteArray paket = vorne + dateiLesen(pfad("innen.kdl")) + QByteArray(300, 'x');
    ASSERT_TRUE(dateiSchreiben(pfad("paket.bin"), paket));
    Dokument direkt, versetzt;
    ASSERT_TRUE(lesen(direkt, pfad("innen.kdl")));
    ASSERT_TRUE(lesen(versetzt, pfad("paket.bin"), 1000));
    erwarteGleicheDokumente(direkt, versetzt);
    const auto kopf = KopfLesen(pfad("paket.bin"), 1000);
    ASSERT_TRUE(kopf.has_value());
    EXPECT_EQ(kopf->titel, "Die Blüte");
    Dokument daneben;
    // One byte too early is enough to fail, since the length in front of the mark is then read
    // from shifted bytes. An offset past the end of the file must fail as well.
    EXPECT_FALSE(lesen(daneben, pfad("paket.bin"), 999));
    EXPECT_FALSE(lesen(daneben, pfad("paket.bin"), paket.size() + 10));
}

namespace {

// Returns the bytes this process has read so far, as Linux counts them in rchar, including reads
// served from the cache. Gives -1 where the count is not available.
qint64 gelesenVomProzess() {
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& zeile : io.readAll().split('\n'))
        if (zeile.startsWith("rchar:")) return zeile.mid(6).trimmed().toLongLong();
    return -1;
}

} // namespace

TEST_F(DokumentDateiTest, KopfLesenLiestNurDenAnfang) {
    Dokument dok;
    KopfZuruecksetzen(dok);
    dok.Header.vers = "4.2";
    dok.Header.titel = QString(9000, u'ä'); // longer than the first read
    // Makes the file larger than a megabyte, so that reading it whole would be far above the
    // allowed amount.
    dok.Basisbild = fotoBild(1200, 900, 3);
    ASSERT_TRUE(schreiben(dok, pfad("gross.kdl")));
    ASSERT_GT(dateiLesen(pfad("gross.kdl")).size(), 1000000);

    const qint64 vorher = gelesenVomProzess();
    const auto kopf = KopfLesen(pfad("gross.kdl"));
    const qint64 nachher = gelesenVomProzess();
    ASSERT_TRUE(kopf.has_value());
    EXPECT_EQ(kopf->magic, "KDL-2.19");
    EXPECT_EQ(kopf->vers, "4.2");
    EXPECT_EQ(kopf->titel, dok.Header.titel);
    // The check is skipped where the system gives no count. The difference also includes reading
    // the counter itself, which is small against the 128 KiB allowed.
    if (vorher >= 0) {
        EXPECT_LT(nachher - vorher, 128 * 1024);
    }
    EXPECT_TRUE(ui.meldungen.empty());
}

// Reading just the header reports failure by an empty result and shows no message, whether the
// file is missing, foreign or cut.
TEST_F(DokumentDateiTest, KopfLesenVersagtStill) {
    Bytes b = alterAnfang("KDL-2.05", "");
    ASSERT_TRUE(dateiSchreiben(pfad("kurz.kdl"), b.daten()));
    const auto kurz = KopfLesen(pfad("kurz.kdl"));
    ASSERT_TRUE(kurz.has_value()); // nothing after the title is needed
    EXPECT_EQ(kurz->titel, "Titel");
    ASSERT_TRUE(dateiSchreiben(pfad("falsch.kdl"), alterAnfang("XYZ-1.00", "").daten()));
    EXPECT_FALSE(KopfLesen(pfad("falsch.kdl")).has_value());
    // A newer document is listed all the same; opening it says why it cannot be read.
    ASSERT_TRUE(dateiSchreiben(pfad("neu.kdl"), alterAnfang("KDL-2.20", "").daten()));
    ASSERT_TRUE(KopfLesen(pfad("neu.kdl")).has_value());
    EXPECT_EQ(KopfLesen(pfad("neu.kdl"))->magic, "KDL-2.20");
    Bytes halb;
    halb.roh("KDL-2.05").roh("").str("1.00").str("Titel");
    // Cuts three bytes off the title. A title cut short gives no result at all, rather than its
    // first letters.
    ASSERT_TRUE(dateiSchreiben(pfad("halb.kdl"), halb.daten().left(halb.size() - 3)));
    EXPECT_FALSE(KopfLesen(pfad("halb.kdl")).has_value());
    EXPECT_FALSE(KopfLesen(pfad("gibtsnicht.kdl")).has_value());
    EXPECT_TRUE(ui.meldungen.empty());
}

/*
 * Builds a richly filled document and compares two documents field by field, so that a test can
 * write one, read it back and find a lost or altered value. vollesDokument resets the header and
 * fills it, adds a table for the types that have one, and takes its objects from a helper that
 * derives their values from type, caption and z-index. erwarteGleicheDokumente walks header,
 * table, objects and base picture and keeps reporting after a difference, except when the object
 * counts differ. alterAnfang makes just the first bytes of a hand-built file; the caller appends
 * the rest in file order.
 */
#include "DokumentDateiFixture.h"

#include "core/modell/ObjektTypen.h"

namespace kreidolin::test {

namespace {

// The result depends on the arguments alone, so two calls with the same arguments give equal
// objects. The z-index goes into Sx and BildKenn, which lets mixed-up objects be told apart: -2
// gives Sx = 0.125 - 0.02 = 0.105 and "kenn--2".
ObjDataTyp objekt(int typ, const QString& cap, int zIndex) {
    ObjDataTyp o;
    o.Typ = typ;
    o.Cap = cap;
    o.ZIndex = zIndex;
    o.Sx = 0.125 + zIndex * 0.01;
    o.Sy = 0.25;
    // A third has no exact binary form, so storing it with less precision than the field would
    // fail the exact comparison in erwarteGleicheDokumente.
    o.Kx = 1.0 / 3.0;
    o.Ky = 0.75;
    o.KAusr = 3;
    o.TAusr = 2;
    o.Ebene = 1;
    o.Sline = 1;
    o.Fsize = 7;
    o.KAusrAkt = 4;
    o.FrageNummer = 2;
    o.Stil = 5;
    o.Farbe = 0x123456;
    o.LinieFarbe = 0x654321;
    o.LinieDicke = 3;
    o.HFarbe = 0xABCDEF;
    o.HDeck = 40;
    // left(3) returns the whole caption when it is shorter, so the empty caption of the fixed
    // picture gives "Titel ".
    o.PktCap = "Titel " + cap.left(3);
    o.PktCap2 = "Zweite Zeile";
    o.BildKenn = "kenn-" + QString::number(zIndex);
    o.BildDeck = 60;
    o.BildkarteAnpassen = 1;
    o.PunktInUebung = 1;
    return o;
}

} // namespace

// The type and subtype decide whether a table and column colours are filled in; the objects, logo,
// password and base picture are the same for every type.
Dokument vollesDokument(int dokTyp, int dokUnterTyp) {
    Dokument dok;
    // The reset has to come first, because it would overwrite values set before it. Fields that
    // are not assigned below keep what it gives them.
    KopfZuruecksetzen(dok);
    HeaderDataTyp& k = dok.Header;
    k.vers = "3.07";
    k.titel = "Die Blüte";
    k.autor = "Frau Müller";
    // Umlauts and CRLF breaks in the texts make a wrong character conversion or a changed line
    // break show up in the comparison.
    k.bemerkung = "Bemerkung\r\nzweite Zeile";
    k.lueckentext = "Die [Sonne] geht auf.";
    k.fragentext = "Falsch\r\nWörter";
    k.AnzFrageNummern = 4;
    k.DokTyp = dokTyp;
    k.DokUnterTyp = dokUnterTyp;
    k.RandErw = {0.1, 0.05, 0.2, 0.0};
    k.NumArt = 1;
    k.GeordnetArt = 1;
    k.EinrueckRand = {0.01, 0.02, 0.03, 0.04};
    k.HtgdCol = 0x102030;
    k.BasisbildDeck = 70;
    k.MinLuecke = 5;
    // Type 1 has a table with subtype 1 alone, types 4 and 5 with any subtype. So 1/1 gets cells,
    // while 1/0 leaves the table as the reset made it.
    const bool mitTabelle = (dokTyp == 1 && dokUnterTyp == 1) || dokTyp == 4 || dokTyp == 5;
    if (mitTabelle) {
        // Only what the file holds: the cells in use, the picture fields of picture cells.
        k.LueckenTabelleZeilen = 3;
        k.LueckenTabelleSpalten = 4;
        k.LueckenTabelleLinie = 1;
        k.LueckenTabelleLinieCol = 0x0A0B0C;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                lueckentabellearrtyp& z = k.zelle(r, c);
                z.Zellentext = QString("Zelle %1/%2 ä").arg(r).arg(c);
                // The twelve cells run through the kinds 0 to 4 in turn, so each kind occurs at
                // least twice; cell 1/1 is number 5 and gets kind 0 again.
                z.Zellenart = (r * 4 + c) % 5;
                if (!zellenartTraegtBild(dokTyp, z.Zellenart)) continue;
                // Size and third argument differ from cell to cell, which exposes a picture that
                // ends up in the wrong one: cell 2/3 gets 8 x 6 pixels and 111.
                z.Zellenbild = fotoBild(5 + c, 4 + r, quint32(100 + r * 4 + c), true);
                z.Zellenkennung = "Kennung" + QString::number(c);
                z.Zellenlink = "link" + QString::number(r) + ".pdf";
                z.Zellengroesse = 30 + c;
                z.ZellenKarteAnpassen = 1;
                z.ZellenLinkInUebung = 1;
            }
    }
    // Column colours are filled for type 4 alone; type 5 has a table too but keeps the reset
    // values. Column 2 gets 0x030303 with opacity 12.
    if (dokTyp == 4)
        for (int c = 0; c < 4; ++c)
            k.LueckentabelleSpaltenHtgd[c] = {Farbe(0x010101 * (c + 1)), 10 + c};
    k.BilderPasswort = "Geheim äß";
    k.Arbeitsblatt = "AB-Einstellungen";
    k.ABAufgabe = "Ordne zu!";
    k.TextCol = 0x111111;
    k.FragBtnHtgdCol = 0x222222;
    k.FragBtnTextCol = 0x333333;
    k.LueckentextCol = 0x444444;
    k.ABLogo = fotoBild(12, 6, 77, true);
    k.LogoGroesse = 0.35;
    k.LogoAusricht = 1;
    k.Fusszeile = "Fuß";
    k.FusszeileAusricht = 2;
    dok.Schriftart = "Carlito";

    // The objects are added with rising z-index from -2 to 6. The writer sorts by z-index, so the
    // list read back has the same order and can be compared by position. Comma, quotes and line
    // break in this caption would come back changed if it were taken for the quoted list form of
    // older files.
    dok.Objekte.push_back(objekt(typ::AbfrageBeschriftung, "Die Sonne\r\ngeht, \"auf\"", -2));
    dok.Objekte.push_back(objekt(typ::Infopunkt, "Info-Text", -1));
    ObjDataTyp bild6 = objekt(typ::AbfrageBild, "Bild", 0);
    bild6.Bild = fotoBild(20, 15, 1, true);
    dok.Objekte.push_back(bild6);
    ObjDataTyp bild7 = objekt(typ::FixesBild, "", 1);
    bild7.Bild = fotoBild(8, 8, 2);
    dok.Objekte.push_back(bild7);
    ObjDataTyp bild8 = objekt(typ::BildLink, "datei.pdf", 2);
    bild8.Bild = fotoBild(9, 3, 3);
    dok.Objekte.push_back(bild8);
    // Subtype 1 means picture answers, and AntwortAnz says how many are stored. The three pictures
    // therefore have to fill slots 0 to 2; the slots behind them stay null and are compared as
    // null.
    ObjDataTyp mc = objekt(typ::MCFrageBild, "Frage?\r\nA\r\nB\r\nC", 3);
    mc.Untertyp = 1;
    mc.AntwortAnz = 3;
    mc.Bild = fotoBild(6, 6, 4);
    for (int i = 0; i < 3; ++i)
        mc.BildAntw[i] = fotoBild(4 + i, 5, quint32(10 + i), i == 1);
    dok.Objekte.push_back(mc);
    ObjDataTyp mcText = objekt(typ::MCFrage, "Frage 2", 4);
    mcText.AntwortAnz = 5; // text answers: no pictures stored
    dok.Objekte.push_back(mcText);
    dok.Objekte.push_back(objekt(typ::ClusterFixText, "Cluster", 5));
    dok.Objekte.push_back(objekt(typ::Falschwort, "falsch", 6));

    dok.Basisbild = fotoBild(64, 48, 99, true);
    return dok;
}

// Covers the fields a file stores. The file name, the changed mark and working fields such as
// Nummer or DeckStatus are left out, because reading sets them itself. A new stored field has to
// be added both here and in vollesDokument, or its loss goes unnoticed.
void erwarteGleicheDokumente(const Dokument& a, const Dokument& b) {
    const HeaderDataTyp& x = a.Header;
    const HeaderDataTyp& y = b.Header;
    EXPECT_EQ(x.vers, y.vers);
    EXPECT_EQ(x.titel, y.titel);
    EXPECT_EQ(x.autor, y.autor);
    EXPECT_EQ(x.bemerkung, y.bemerkung);
    EXPECT_EQ(x.lueckentext, y.lueckentext);
    EXPECT_EQ(x.fragentext, y.fragentext);
    EXPECT_EQ(x.AnzFrageNummern, y.AnzFrageNummern);
    EXPECT_EQ(x.DokTyp, y.DokTyp);
    EXPECT_EQ(x.DokUnterTyp, y.DokUnterTyp);
    EXPECT_EQ(x.RandErw, y.RandErw);
    EXPECT_EQ(x.NumArt, y.NumArt);
    EXPECT_EQ(x.GeordnetArt, y.GeordnetArt);
    EXPECT_EQ(x.EinrueckRand, y.EinrueckRand);
    EXPECT_EQ(x.HtgdCol, y.HtgdCol);
    EXPECT_EQ(x.BasisbildDeck, y.BasisbildDeck);
    EXPECT_EQ(x.MinLuecke, y.MinLuecke);
    EXPECT_EQ(x.LueckenTabelleZeilen, y.LueckenTabelleZeilen);
    EXPECT_EQ(x.LueckenTabelleSpalten, y.LueckenTabelleSpalten);
    EXPECT_EQ(x.LueckenTabelleLinie, y.LueckenTabelleLinie);
    EXPECT_EQ(x.LueckenTabelleLinieCol, y.LueckenTabelleLinieCol);
    // Runs over the largest possible table, not just the rows and columns in use, so that content
    // left in an unused cell counts as a difference too.
    for (int r = 0; r < kMaxTabellenZeilen; ++r)
        for (int c = 0; c < kMaxTabellenSpalten; ++c) {
            const lueckentabellearrtyp& p = x.zelle(r, c);
            const lueckentabellearrtyp& q = y.zelle(r, c);
            EXPECT_EQ(p.Zellentext, q.Zellentext) << r << "/" << c;
            EXPECT_EQ(p.Zellenart, q.Zellenart) << r << "/" << c;
            EXPECT_EQ(p.Zellenkennung, q.Zellenkennung) << r << "/" << c;
            EXPECT_EQ(p.Zellenlink, q.Zellenlink) << r << "/" << c;
            EXPECT_EQ(p.Zellengroesse, q.Zellengroesse) << r << "/" << c;
            EXPECT_EQ(p.ZellenKarteAnpassen, q.ZellenKarteAnpassen) << r << "/" << c;
            EXPECT_EQ(p.ZellenLinkInUebung, q.ZellenLinkInUebung) << r << "/" << c;
            // Presence is compared before pixels. A picture that exists in b alone is reported by
            // this line, since the pixel check below depends on the picture in a.
            EXPECT_EQ(p.Zellenbild.isNull(), q.Zellenbild.isNull()) << r << "/" << c;
            if (!p.Zellenbild.isNull()) {
                EXPECT_TRUE(gleichePixel(p.Zellenbild, q.Zellenbild)) << r << "/" << c;
            }
        }
    for (int c = 0; c < kMaxTabellenSpalten; ++c) {
        EXPECT_EQ(x.LueckentabelleSpaltenHtgd[c].Spaltenfarbe,
                  y.LueckentabelleSpaltenHtgd[c].Spaltenfarbe)
            << c;
        EXPECT_EQ(x.LueckentabelleSpaltenHtgd[c].Spaltendeckkraft,
                  y.LueckentabelleSpaltenHtgd[c].Spaltendeckkraft)
            << c;
    }
    EXPECT_EQ(x.BilderPasswort, y.BilderPasswort);
    EXPECT_EQ(x.Arbeitsblatt, y.Arbeitsblatt);
    EXPECT_EQ(x.ABAufgabe, y.ABAufgabe);
    EXPECT_EQ(x.TextCol, y.TextCol);
    EXPECT_EQ(x.FragBtnHtgdCol, y.FragBtnHtgdCol);
    EXPECT_EQ(x.FragBtnTextCol, y.FragBtnTextCol);
    EXPECT_EQ(x.LueckentextCol, y.LueckentextCol);
    EXPECT_EQ(x.ABLogo.isNull(), y.ABLogo.isNull());
    if (!x.ABLogo.isNull()) {
        EXPECT_TRUE(gleichePixel(x.ABLogo, y.ABLogo));
    }
    EXPECT_EQ(x.LogoGroesse, y.LogoGroesse);
    EXPECT_EQ(x.LogoAusricht, y.LogoAusricht);
    EXPECT_EQ(x.Fusszeile, y.Fusszeile);
    EXPECT_EQ(x.FusszeileAusricht, y.FusszeileAusricht);
    EXPECT_EQ(a.Schriftart, b.Schriftart);

    // Unequal counts end the function here, which keeps the loop from indexing past the end of b.
    // The base pictures are then not compared, and the calling test still runs on, because ASSERT
    // leaves just this function.
    ASSERT_EQ(a.Objekte.size(), b.Objekte.size());
    for (size_t i = 0; i < a.Objekte.size(); ++i) {
        const ObjDataTyp& o = a.Objekte[i];
        const ObjDataTyp& p = b.Objekte[i];
        EXPECT_EQ(o.Sx, p.Sx) << i;
        EXPECT_EQ(o.Sy, p.Sy) << i;
        EXPECT_EQ(o.Kx, p.Kx) << i;
        EXPECT_EQ(o.Ky, p.Ky) << i;
        EXPECT_EQ(o.Cap, p.Cap) << i;
        EXPECT_EQ(o.PktCap, p.PktCap) << i;
        EXPECT_EQ(o.PktCap2, p.PktCap2) << i;
        EXPECT_EQ(o.BildKenn, p.BildKenn) << i;
        EXPECT_EQ(o.KAusr, p.KAusr) << i;
        EXPECT_EQ(o.TAusr, p.TAusr) << i;
        EXPECT_EQ(o.Ebene, p.Ebene) << i;
        EXPECT_EQ(o.Typ, p.Typ) << i;
        EXPECT_EQ(o.Untertyp, p.Untertyp) << i;
        EXPECT_EQ(o.Sline, p.Sline) << i;
        EXPECT_EQ(o.Fsize, p.Fsize) << i;
        EXPECT_EQ(o.Stil, p.Stil) << i;
        EXPECT_EQ(o.Farbe, p.Farbe) << i;
        EXPECT_EQ(o.LinieFarbe, p.LinieFarbe) << i;
        EXPECT_EQ(o.HFarbe, p.HFarbe) << i;
        EXPECT_EQ(o.HDeck, p.HDeck) << i;
        EXPECT_EQ(o.LinieDicke, p.LinieDicke) << i;
        EXPECT_EQ(o.FrageNummer, p.FrageNummer) << i;
        EXPECT_EQ(o.AntwortAnz, p.AntwortAnz) << i;
        EXPECT_EQ(o.KAusrAkt, p.KAusrAkt) << i;
        EXPECT_EQ(o.BildDeck, p.BildDeck) << i;
        EXPECT_EQ(o.ZIndex, p.ZIndex) << i;
        EXPECT_EQ(o.BildkarteAnpassen, p.BildkarteAnpassen) << i;
        EXPECT_EQ(o.PunktInUebung, p.PunktInUebung) << i;
        EXPECT_EQ(o.Bild.isNull(), p.Bild.isNull()) << i;
        if (!o.Bild.isNull()) {
            EXPECT_TRUE(gleichePixel(o.Bild, p.Bild)) << i;
        }
        // All answer slots are compared, whatever AntwortAnz says, so a picture in a slot beyond
        // the count is found as well.
        for (int k = 0; k < kMaxAntworten; ++k) {
            EXPECT_EQ(o.BildAntw[k].isNull(), p.BildAntw[k].isNull()) << i << ":" << k;
            if (!o.BildAntw[k].isNull()) {
                EXPECT_TRUE(gleichePixel(o.BildAntw[k], p.BildAntw[k])) << i << ":" << k;
            }
        }
    }
    EXPECT_EQ(a.Basisbild.isNull(), b.Basisbild.isNull());
    if (!a.Basisbild.isNull()) {
        EXPECT_TRUE(gleichePixel(a.Basisbild, b.Basisbild));
    }
}

// Ends after the fourth text. What has to follow depends on the key list: first the fields it
// names, in file order, then the object count, the objects and the base picture. With an empty
// list the object count comes next.
Bytes alterAnfang(const QByteArray& magic, const QByteArray& schluessel) {
    Bytes b;
    b.roh(magic).roh(schluessel).str("1.00").str("Titel").str("Autor").str("Bemerkung");
    return b;
}

} // namespace kreidolin::test

/*
 * Saves a document as a binary file. DokumentSchreiben opens a QSaveFile and sends header, objects
 * and base picture through one ByteSchreiber, and the file is finished as complete only if that
 * ran to its end. The order of the write calls is the file format: values follow each other
 * without tags, so moving, adding or dropping a call changes the meaning of what comes after it.
 * Saving also changes the document in memory, where placeholders, adjusted object types and the
 * current worksheet settings are put in.
 */
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <memory>
#include <new>
#include <numeric>
#include <optional>
#include <vector>

#include "core/datei/Beschriftungsliste.h"
#include "core/datei/BildPasswort.h"
#include "core/datei/ByteSchreiber.h"
#include "core/datei/Cp1252.h"
#include "core/datei/DokumentDatei.h"
#include "core/datei/DokumentSchluessel.h"
#include "core/datei/SicheresSchreiben.h"
#include "core/modell/ObjektTypen.h"
#include "core/zeichnen/Platzhalterbild.h"

namespace kreidolin {
namespace {

// Both code pages are written as fixed numbers, whatever the machine uses.
constexpr qint32 kAnsiCodepage = 1252;
constexpr qint32 kOemCodepage = 850;

// A picture the file must hold but the document lacks gets the placeholder, in memory too,
// so that what is shown matches what was saved.
const QImage& bildOderPlatzhalter(QImage& bild) {
    if (bild.isNull()) bild = Platzhalterbild();
    return bild;
}

// The size comes first, then the cells row by row: a 2×3 table writes 2, 3 and six cells.
void tabelleSchreiben(ByteSchreiber& s, HeaderDataTyp& k) {
    const int zeilen = k.ZeilenInGebrauch();
    const int spalten = k.SpaltenInGebrauch();
    s.int32(zeilen);
    s.int32(spalten);
    for (int r = 0; r < zeilen; ++r) {
        for (int c = 0; c < spalten; ++c) {
            lueckentabellearrtyp& z = k.zelle(r, c);
            s.string(z.Zellentext);
            s.int32(z.Zellenart);
            // Such a cell ends after its text and kind. Its picture, link and sizes are not
            // stored, even if the document has them.
            if (!zellenartTraegtBild(k.DokTyp, z.Zellenart)) continue;
            s.bild(bildOderPlatzhalter(z.Zellenbild));
            s.string(z.Zellenkennung);
            s.int32(z.Zellengroesse);
            s.int32(z.ZellenKarteAnpassen);
            s.string(z.Zellenlink);
            s.int32(z.ZellenLinkInUebung);
        }
    }
    s.int32(k.LueckenTabelleLinie);
    s.int32(qint32(k.LueckenTabelleLinieCol));
}

void kopfSchreiben(ByteSchreiber& s, Dokument& dok, DokumentDienste& umgebung) {
    HeaderDataTyp& k = dok.Header;
    s.rohString(nachCp1252(kDokumentMagic));
    s.rohString(DokumentSchluesselListe());
    s.int32(kAnsiCodepage);
    s.int32(kOemCodepage);
    s.string(k.vers);
    s.string(k.titel);
    s.string(k.autor);
    s.string(k.bemerkung);
    s.string(k.lueckentext);
    s.string(k.fragentext);
    s.int32(k.AnzFrageNummern);
    s.int32(k.DokTyp);
    s.rechteck(k.RandErw);
    s.int32(k.NumArt);
    s.int32(k.GeordnetArt);
    s.rechteck(k.EinrueckRand);
    s.int32(qint32(k.HtgdCol));
    s.int32(k.BasisbildDeck);
    s.int32(k.MinLuecke);
    s.int32(k.DokUnterTyp);
    // The table has no marker of its own. Whether it follows can be told from DokTyp and
    // DokUnterTyp, which are written before it.
    if ((k.DokTyp == dok::Lueckentext && k.DokUnterTyp == dok::UnterTabelle) ||
        k.DokTyp == dok::Cluster || k.DokTyp == dok::Kreuzverbindung)
        tabelleSchreiben(s, k);
    if (k.DokTyp == dok::Cluster) {
        const int spalten = k.SpaltenInGebrauch();
        for (int c = 0; c < spalten; ++c) {
            s.int32(qint32(k.LueckentabelleSpaltenHtgd[c].Spaltenfarbe));
            s.int32(k.LueckentabelleSpaltenHtgd[c].Spaltendeckkraft);
        }
    }
    s.rohString(PasswortVerwuerfeln(nachCp1252(k.BilderPasswort)));
    s.string(dok.Schriftart);
    // The answer is put back into the header before writing, so that memory and file hold the same
    // settings.
    k.Arbeitsblatt = umgebung.ArbeitsblattEinstellungen(k.Arbeitsblatt);
    s.string(k.Arbeitsblatt);
    s.string(k.ABAufgabe);
    s.int32(qint32(k.TextCol));
    s.int32(qint32(k.FragBtnHtgdCol));
    s.int32(qint32(k.FragBtnTextCol));
    s.int32(qint32(k.LueckentextCol));
    // A logo is optional: a flag of 1 or 0 says whether a picture follows, and no placeholder is
    // used.
    const bool logo = !k.ABLogo.isNull();
    s.int32(logo ? 1 : 0);
    if (logo) s.bild(k.ABLogo);
    s.dbl(k.LogoGroesse);
    s.int32(k.LogoAusricht);
    s.string(k.Fusszeile);
    s.int32(k.FusszeileAusricht);
}

// The fix-ups a picture object gets before it is stored: without a picture a picture card
// becomes the matching text card; a picture link keeps its type and gets the placeholder.
void bildtypAngleichen(ObjDataTyp& o) {
    if (!o.Bild.isNull()) return;
    if (o.Typ == typ::AbfrageBild)
        o.Typ = typ::AbfrageBeschriftung;
    else if (o.Typ == typ::FixesBild)
        o.Typ = typ::FixeBeschriftung;
    else if (o.Typ == typ::MCFrageBild)
        o.Typ = typ::MCFrage;
}

void objektSchreiben(ByteSchreiber& s, ObjDataTyp& o) {
    s.dbl(o.Sx);
    s.dbl(o.Sy);
    s.dbl(o.Kx);
    s.dbl(o.Ky);
    s.string(CapNachListe(o.Cap));
    s.int32(o.KAusr);
    s.int32(o.TAusr);
    s.int32(o.Ebene);
    s.int32(o.Typ);
    s.int32(o.Sline);
    s.int32(o.Fsize);
    s.int32(o.KAusrAkt);
    s.int32(o.FrageNummer);
    s.int32(o.Stil);
    s.int32(qint32(o.Farbe));
    s.int32(qint32(o.LinieFarbe));
    s.int32(o.LinieDicke);
    s.int32(o.Untertyp);
    // Limits the stored count and the picture loop below alike, so the two agree and the loop
    // stays inside BildAntw. An AntwortAnz of -1 is stored as 0; the object keeps its own value.
    const int antworten = std::clamp(o.AntwortAnz, 0, kMaxAntworten);
    s.int32(antworten);
    s.int32(o.ZIndex);
    s.int32(qint32(o.HFarbe));
    s.int32(o.HDeck);
    s.string(o.PktCap);
    s.string(o.PktCap2);
    s.string(o.BildKenn);
    s.int32(o.BildDeck);
    s.int32(o.BildkarteAnpassen);
    s.int32(o.PunktInUebung);
    if (istGespeicherterBildTyp(o.Typ)) s.bild(bildOderPlatzhalter(o.Bild));
    if ((o.Typ == typ::MCFrage || o.Typ == typ::MCFrageBild) && o.Untertyp == 1) {
        for (int k = 0; k < antworten; ++k)
            s.bild(bildOderPlatzhalter(o.BildAntw[k]));
    }
}

void inhaltSchreiben(ByteSchreiber& s, Dokument& dok, DokumentDienste& umgebung) {
    kopfSchreiben(s, dok, umgebung);

    // Stored objects by ZIndex, equal values in list order. The order follows the values
    // present, so an object outside a stale MinZIndex / MaxZIndex is still written.
    std::vector<size_t> reihe;
    for (size_t i = 0; i < dok.Objekte.size(); ++i)
        if (!istNichtGespeicherterTyp(dok.Objekte[i].Typ)) reihe.push_back(i);
    // Sorts indexes, so the document's own list keeps its order. ZIndex 5, 2, 5 is written as
    // objects 1, 0, 2.
    std::stable_sort(reihe.begin(), reihe.end(), [&](size_t a, size_t b) {
        return dok.Objekte[a].ZIndex < dok.Objekte[b].ZIndex;
    });
    s.int32(qint32(reihe.size()));
    for (size_t i : reihe) {
        ObjDataTyp& o = dok.Objekte[i];
        // Must come before writing, because the stored Typ decides whether a picture follows.
        bildtypAngleichen(o);
        objektSchreiben(s, o);
    }
    // Unlike the other pictures, a missing base picture is replaced in the file but stays empty in
    // the document.
    s.bild(dok.Basisbild.isNull() ? LeeresBasisbildFuerDatei() : dok.Basisbild);
    s.abschliessen();
}

} // namespace

bool DokumentSchreiben(Dokument& dok, const QString& pfad, bool alsAktuell, UiPort& ui,
                       DokumentDienste& umgebung) {
    auto warten = std::make_unique<WarteCursor>(ui);
    Schreibergebnis ergebnis = Schreibergebnis::Fehlgeschlagen;
    // A read-only file is not silently replaced by a new one beside it.
    const QFileInfo ziel(pfad);
    // A new path passes; an existing one must be a writable regular file. QSaveFile writes a
    // temporary file and renames it, so it could otherwise replace a read-only target.
    if (!(ziel.exists() && (!ziel.isFile() || !ziel.isWritable()))) {
        QSaveFile datei(pfad);
        if (datei.open(QIODevice::WriteOnly)) {
            bool vollstaendig = false;
            try {
                ByteSchreiber s(datei, Bildkodierung::Parallel);
                inhaltSchreiben(s, dok, umgebung);
                // Reached only if nothing was thrown. After an exception the flag stays false, and
                // SicherAbschliessen() learns that the content is incomplete.
                vollstaendig = true;
            } catch (const SchreibFehler&) {
            } catch (const std::bad_alloc&) {
            }
            ergebnis = SicherAbschliessen(datei, vollstaendig);
        }
    }
    if (ergebnis != Schreibergebnis::Geschrieben) {
        // Ends the wait cursor before the message appears.
        warten.reset();
        MeldeSchreibfehler(ui, pfad, ergebnis);
        return false;
    }
    // Without alsAktuell this saves a copy: name and changed flag stay as they were, as they do
    // after a failed save.
    if (alsAktuell) {
        dok.Header.Dateiname = pfad;
        dok.Header.Geaendert = false;
    }
    return true;
}

} // namespace kreidolin

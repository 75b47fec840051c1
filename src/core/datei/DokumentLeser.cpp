/*
 * Reads a stored document from a binary file into a Dokument, or only its magic and first two
 * header strings. The file carries a key list near its start; an optional field is consumed when
 * its key is listed and otherwise mostly gets a default, so one misread item shifts everything
 * behind it. DokumentLesen runs anfangLesen and inhaltLesen twice over the same open file, first
 * into a throwaway document and then into the caller's. Failures travel as exceptions, which
 * DokumentLesen turns into messages and an emptied document, and KopfLesen into an empty result.
 */
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <new>
#include <optional>

#include "core/datei/Beschriftungsliste.h"
#include "core/datei/BildPasswort.h"
#include "core/datei/Bildspeicher.h"
#include "core/datei/ByteLeser.h"
#include "core/datei/Cp1252.h"
#include "core/datei/DokumentDatei.h"
#include "core/datei/DokumentSchluessel.h"
#include "core/datei/Dokumentgrenzen.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "core/modell/Seitengeometrie.h"
#include "core/zeichnen/Platzhalterbild.h"
#include "core/zeichnen/Schriften.h"

namespace kreidolin {

// Virtual, so that a reading pass can be given other answers: ProbeSchriften overrides this and
// hoehenFaktor and never looks at the fonts.
bool SchriftDienst::installiert(const QString& name) const {
    return SchriftInstalliert(name);
}

double SchriftDienst::hoehenFaktor(const QString& name) const {
    return SchriftHoehenFaktor(name);
}

namespace {

// Versions are compared as four bytes of text. That gives the right order while they keep the form
// digit, dot, two digits: "2.20" sorts behind "2.19" and is refused as newer.
constexpr QByteArrayView kNeuesteVersion = "2.19";
constexpr QByteArrayView kVersionNeueFsize = "2.17";
// Four doubles, the caption's length and seven ints: the least an object can take.
constexpr qint64 kMinObjektBytes = 4 * 8 + 4 + 7 * 4;
// More objects than any page can show; beyond this a document only costs time to draw.
constexpr qint32 kMaxObjekte = 10000;

// The document file, opened for reading and placed at the offset.
class DokumentQuelle {
public:
    // An offset of zero or less means the start of the file. A positive one must lie before the
    // end, so an offset equal to the size already counts as the end of the data.
    DokumentQuelle(const QString& pfad, qint64 offset) : datei_(pfad) {
        if (!datei_.open(QIODevice::ReadOnly)) throw LeseFehler("Datei lässt sich nicht öffnen");
        // Size and seeking are needed below, here for the offset and in DokumentLesen to return
        // for the second pass; a sequential device offers neither.
        if (datei_.isSequential()) throw LeseFehler("keine gewöhnliche Datei");
        if (offset > 0 && (offset >= datei_.size() || !datei_.seek(offset)))
            throw DatenendeFehler();
    }
    QFile& datei() { return datei_; }

private:
    QFile datei_;
};

struct Schluessel {
    QByteArray liste;
    bool hat(QByteArrayView name) const { return SchluesselVorhanden(liste, name); }
};

// Items 1 to 4: magic, key list, code pages, the four header strings. Format errors are
// reported through *formatMeldung and thrown.
struct Anfang {
    QByteArray magic;
    QByteArray version;
    Schluessel schluessel;
};

// The topic list reads headers of every version, so that a newer document is listed and opening
// it explains why it cannot be read.
Anfang anfangLesen(ByteLeser& l, QString* formatMeldung, bool versionPruefen = true) {
    Anfang a;
    a.magic = l.rohString();
    // The magic splits four and four: "KDL-2.19" gives the name "KDL-" and the version "2.19". A
    // bare name leaves the version empty, which sorts before the other versions and so counts as
    // old.
    const QByteArray name = a.magic.left(4);
    if (name != "OMK-" && name != "KDL-") {
        *formatMeldung = kTextUngueltigesDateiformat;
        throw LeseFehler("unbekanntes Format");
    }
    a.version = a.magic.mid(4, 4);
    if (versionPruefen && a.version > kNeuesteVersion) {
        *formatMeldung = kTextNeuereVersion;
        throw LeseFehler("neuere Version");
    }
    a.schluessel.liste = l.rohString();
    // The two numbers are not used, but they must be consumed, or the header strings would be read
    // eight bytes too early.
    if (a.schluessel.hat("HD-CodePage")) {
        l.int32(); // ANSI code page of the writer
        l.int32(); // OEM code page of the writer
    }
    return a;
}

// Reads the table in the order tabelleSchreiben stores it: both counts, the cells row by row, then
// the two line settings. Files without the count keys have 5 rows and 2 columns.
void tabelleLesen(ByteLeser& l, HeaderDataTyp& k, const Schluessel& s) {
    k.LueckenTabelleZeilen = s.hat("HD-LueckenTabelleZeilen") ? l.int32() : 5;
    k.LueckenTabelleSpalten = s.hat("HD-LueckenTabelleSpalten") ? l.int32() : 2;
    // Both counts come from the file and index the cells below, so they are checked before the
    // first cell is touched.
    if (k.LueckenTabelleZeilen < 1 || k.LueckenTabelleZeilen > kMaxTabellenZeilen ||
        k.LueckenTabelleSpalten < 1 || k.LueckenTabelleSpalten > kMaxTabellenSpalten)
        throw LeseFehler("Tabellengröße außerhalb 16 x 12");
    const bool mitArt = s.hat("HD-LueckenTabelleBild");
    const bool mitLink = s.hat("HD-LueckenTabelleBildLink");
    for (int r = 0; r < k.LueckenTabelleZeilen; ++r) {
        for (int c = 0; c < k.LueckenTabelleSpalten; ++c) {
            lueckentabellearrtyp& z = k.zelle(r, c);
            z.Zellentext = l.string();
            // Without the kind key a cell consists of its text alone; the other cell fields keep
            // the values they had.
            if (!mitArt) continue;
            z.Zellenart = l.int32();
            // A cell whose kind carries no picture ends here in the file. The writer decides with
            // the same function and the same DokTyp, so the two must change together.
            if (!zellenartTraegtBild(k.DokTyp, z.Zellenart)) continue;
            z.Zellenbild = l.bild();
            z.Zellenkennung = l.string();
            z.Zellengroesse = l.int32();
            z.ZellenKarteAnpassen = l.int32();
            if (mitLink) {
                z.Zellenlink = l.string();
                z.ZellenLinkInUebung = l.int32();
            }
        }
    }
    k.LueckenTabelleLinie = s.hat("HD-LueckenTabelleLinie") ? l.int32() : 0;
    k.LueckenTabelleLinieCol = s.hat("HD-LueckenTabelleLinieCol") ? Farbe(l.int32()) : 0xC0C0C0;
}

// Fill colour for point objects from files without the title key; objektLesen puts it into HFarbe.
Farbe standardPunktFarbe(int t) {
    switch (t) {
    case typ::Infopunkt:
        return 0xFD5F00;
    case typ::ExternerLink:
        return 0x2F35A4;
    default:
        return 0x4A9829;
    }
}

// Also called for objects that are no points when the title key is missing; those get an empty
// title.
QString standardPunktTitel(int t) {
    switch (t) {
    case typ::Infopunkt:
        return QStringLiteral("Info");
    case typ::ExternerLink:
        return QStringLiteral("Link");
    case typ::DokumentLink:
        return QStringLiteral("Dok.");
    default:
        return QString();
    }
}

// Reads one object in the order objektSchreiben stores it. Twelve values up to KAusrAkt are
// present in any file; behind them each field depends on its key, and the pictures also on the
// type just read. fsizeFaktor is set only for files older than kVersionNeueFsize.
ObjDataTyp objektLesen(ByteLeser& l, const Schluessel& s, std::optional<double> fsizeFaktor) {
    ObjDataTyp o;
    o.Sx = l.dbl();
    o.Sy = l.dbl();
    o.Kx = l.dbl();
    o.Ky = l.dbl();
    o.Cap = CapAusListe(l.string());
    o.KAusr = l.int32();
    o.TAusr = l.int32();
    o.Ebene = l.int32();
    o.Typ = l.int32();
    o.Sline = l.int32();
    o.Fsize = l.int32();
    o.KAusrAkt = l.int32();
    o.FrageNummer = s.hat("OB-FrageNummer") ? l.int32() : -1;
    o.Stil = s.hat("OB-Stil") ? l.int32() : 0;
    o.Farbe = s.hat("OB-Farbe") ? Farbe(l.int32()) : 0;
    o.LinieFarbe = s.hat("OB-LinieFarbe") ? Farbe(l.int32()) : 0;
    o.LinieDicke = s.hat("OB-LinieDicke") ? l.int32() : 1;
    o.Untertyp = s.hat("OB-Untertyp") ? l.int32() : 0;
    // At most twelve answers exist; a damaged count is kept inside the array.
    o.AntwortAnz = std::clamp(s.hat("OB-AntwortAnz") ? l.int32() : 0, 0, kMaxAntworten);
    o.ZIndex = s.hat("OB-ZIndex") ? l.int32() : 0;
    o.HFarbe = s.hat("OB-HFarbe") ? Farbe(l.int32()) : 0xFFFFFF;
    o.HDeck = s.hat("OB-HDeck") ? l.int32() : 0;
    const bool punkt = istPunktTyp(o.Typ);
    // Overrides the value read a moment ago: in files without this key a point's background is
    // taken as fully opaque, whatever OB-HDeck said.
    if (punkt && !s.hat("OB-PktHtgdDeck")) o.HDeck = 100;
    const bool mitTitel = s.hat("OB-PktCap");
    o.PktCap = mitTitel ? l.string() : standardPunktTitel(o.Typ);
    o.PktCap2 = s.hat("OB-PktCap2") ? l.string() : QString();
    // A point from a file without titles gets white on the colour of its type. This replaces the
    // colours read above, so it has to come after them.
    if (punkt && !mitTitel) {
        o.Farbe = 0xFFFFFF;
        o.HFarbe = standardPunktFarbe(o.Typ);
    }
    o.BildKenn = s.hat("OB-BildKenn") ? l.string() : QString();
    o.BildDeck = s.hat("OB-BildDeck") ? l.int32() : 100;
    o.BildkarteAnpassen = s.hat("OB-BildkarteAnpassen") ? l.int32() : 0;
    o.PunktInUebung = s.hat("OB-PunktInUebung") ? l.int32() : 0;
    if (istGespeicherterBildTyp(o.Typ)) o.Bild = l.bild();
    // Answer pictures exist for question types with Untertyp 1 only, one for each answer counted
    // in AntwortAnz.
    if (s.hat("OB-BildAntw") && (o.Typ == typ::MCFrage || o.Typ == typ::MCFrageBild) &&
        o.Untertyp == 1) {
        for (int k = 0; k < o.AntwortAnz; ++k)
            o.BildAntw[k] = l.bild();
    }
    // A step value F stands for the height 2F + 22, which is scaled and turned back into a step.
    // With F = 10 and a factor of 1.2 that is 42, then 50.4, then 14.2 before rounding. F = -11 is
    // height 0 and stays -11 under any factor.
    if (fsizeFaktor &&
        (o.Typ == typ::AbfrageBild || o.Typ == typ::FixesBild || o.Typ == typ::BildLink)) {
        // Older files measured picture sizes in steps of the document font's height.
        o.Fsize = runden(((2.0 * o.Fsize + 22.0) * *fsizeFaktor - 22.0) / 2.0);
    }
    o.arbeitsfelderWieGeladen();
    return o;
}

// Items 5 to 29. The objects go into the document as they are read; the base picture is
// returned and only taken over once the whole file has been read.
QImage inhaltLesen(ByteLeser& l, Dokument& dok, const Anfang& a, DokumentDienste& umgebung,
                   const SchriftDienst& schriften) {
    const Schluessel& s = a.schluessel;
    HeaderDataTyp& k = dok.Header;
    k.vers = l.string();
    k.titel = l.string();
    k.autor = l.string();
    k.bemerkung = l.string();
    k.lueckentext = s.hat("HD-lueckentext") ? l.string() : QString();
    k.fragentext = s.hat("HD-fragentext") ? l.string() : QString();
    k.AnzFrageNummern = s.hat("HD-AnzFrageNummern") ? l.int32() : 0;
    k.DokTyp = s.hat("HD-DokTyp") ? l.int32() : 0;
    k.RandErw = s.hat("HD-RandErw") ? l.rechteck() : DRechteck{};
    k.NumArt = s.hat("HD-NumArt") ? l.int32() : 0;
    k.GeordnetArt = s.hat("HD-GeordnetArt") ? l.int32() : 0;
    // Either spelling of the key announces the same single field. The literal is split after \xFC
    // because a hex escape takes in every hex digit that follows, and the "c" of "ckRand" is one.
    k.EinrueckRand = s.hat("HD-EinrueckRand") || s.hat("HD-Einr\xFC"
                                                       "ckRand")
                         ? l.rechteck()
                         : standardEinrueckRand(k.DokTyp);
    k.HtgdCol = s.hat("HD-HtgdCol") ? Farbe(l.int32()) : 0xFFFFFF;
    k.BasisbildDeck = s.hat("HD-BasisbildDeck") ? l.int32() : 100;
    k.MinLuecke = s.hat("HD-MinLuecke") ? l.int32() : 3;
    k.DokUnterTyp = s.hat("HD-DokUnterTyp") ? l.int32() : 0;
    // DokTyp and DokUnterTyp decide whether a table follows at all, so both must have been read by
    // now. kopfSchreiben uses the same condition.
    if ((k.DokTyp == dok::Lueckentext && k.DokUnterTyp == dok::UnterTabelle) ||
        k.DokTyp == dok::Cluster || k.DokTyp == dok::Kreuzverbindung)
        tabelleLesen(l, k, s);
    if (k.DokTyp == dok::Cluster && s.hat("HD-LueckentabelleSpaltenHtgd")) {
        // The column count is already checked: a Cluster document has always passed through
        // tabelleLesen just above.
        for (int c = 0; c < k.LueckenTabelleSpalten; ++c) {
            k.LueckentabelleSpaltenHtgd[c].Spaltenfarbe = Farbe(l.int32());
            k.LueckentabelleSpaltenHtgd[c].Spaltendeckkraft = l.int32();
        }
    }
    // The writer scrambles the 1252 bytes with the same function, so applying it again must give
    // them back. It works on raw bytes, which is why decoding to text comes last.
    k.BilderPasswort =
        s.hat("HD-BilderPasswort") ? vonCp1252(PasswortVerwuerfeln(l.rohString())) : QString();
    // Without the key the current document font stays, as long as it is installed.
    if (s.hat("HD-Schriftart")) dok.Schriftart = l.string();
    // The font has to be settled here, because the size factor for older files is asked for this
    // very font further down.
    if (!schriften.installiert(dok.Schriftart)) dok.Schriftart = QStringLiteral("Arial");
    if (s.hat("HD-Arbeitsblatt")) {
        k.Arbeitsblatt = l.string();
        umgebung.ArbeitsblattAnwenden(k.Arbeitsblatt);
    } else {
        k.Arbeitsblatt.clear();
    }
    // Unlike the worksheet, the task text is applied in either case, with the standard text when
    // the key is missing.
    k.ABAufgabe = s.hat("HD-ABAufgabe") ? l.string() : kStandardAufgabe;
    umgebung.AufgabeAnwenden(k.ABAufgabe);
    k.TextCol = s.hat("HD-TextCol") ? Farbe(l.int32()) : 0x000000;
    k.FragBtnHtgdCol = s.hat("HD-FragBtnHtgdCol") ? Farbe(l.int32()) : 0xFF0000;
    k.FragBtnTextCol = s.hat("HD-FragBtnTextCol") ? Farbe(l.int32()) : 0xFFFFFF;
    k.LueckentextCol = s.hat("HD-LueckentextCol") ? Farbe(l.int32()) : 0xFF0000;
    // One key covers the whole group. The picture itself follows only when the flag is 1, while
    // the other four values are there regardless. Without the key all five fields keep the values
    // they had before.
    if (s.hat("HD-ABLogo")) {
        const qint32 logo = l.int32();
        k.ABLogo = logo == 1 ? l.bild() : QImage();
        k.LogoGroesse = l.dbl();
        k.LogoAusricht = l.int32();
        k.Fusszeile = l.string();
        k.FusszeileAusricht = l.int32();
    }

    std::optional<double> fsizeFaktor;
    if (a.version < kVersionNeueFsize) fsizeFaktor = schriften.hoehenFaktor(dok.Schriftart);

    const qint32 anzahl = l.int32();
    // Catches a damaged count before it causes any work: with 640 bytes left, at most 10 objects
    // of 64 bytes can follow.
    if (anzahl < 0 || anzahl > l.rest() / kMinObjektBytes)
        throw LeseFehler("unmögliche Objektanzahl");
    // A plausible count above the limit is reported with its own reason, which DokumentLesen
    // passes on to the user.
    if (anzahl > kMaxObjekte)
        throw GrenzFehler(QStringLiteral("Das Dokument hat mehr als %1 Objekte.").arg(kMaxObjekte));
    // Memory is reserved for at most 4096 objects in advance; a larger count makes the list grow
    // as objects are really read.
    dok.Objekte.reserve(size_t(std::min<qint32>(anzahl, 4096)));
    for (qint32 i = 0; i < anzahl; ++i) {
        dok.Objekte.push_back(objektLesen(l, s, fsizeFaktor));
        const int z = dok.Objekte.back().ZIndex;
        // The range is only widened, starting from the limits the header holds when reading
        // begins.
        k.MinZIndex = std::min(k.MinZIndex, z);
        k.MaxZIndex = std::max(k.MaxZIndex, z);
    }
    QImage basis = l.bild();
    if (IstLeeresBasisbild(basis)) basis = QImage();
    return basis;
}

// Leaves an empty document after a failed read, whichever pass failed. In the second pass some
// objects and header fields may already have been taken over, so everything is cleared rather than
// only what is known to be set.
void dokumentSchliessen(Dokument& dok, DokumentDienste& umgebung) {
    // The first reset already remembered the document shown before; keep that one.
    const QString zuvor = dok.ZuvorGezeigt;
    KopfZuruecksetzen(dok);
    dok.ZuvorGezeigt = zuvor;
    ObjekteLoeschen(dok);
    dok.Basisbild = QImage();
    dok.Schriftart = QStringLiteral("Arial");
    umgebung.DokumentGeschlossen();
}

// The first pass asks nobody about fonts: what it reads is thrown away.
class ProbeSchriften : public SchriftDienst {
public:
    bool installiert(const QString&) const override { return true; }
    // A factor of 1 leaves sizes as they are: (2F + 22 - 22) / 2 is F again.
    double hoehenFaktor(const QString&) const override { return 1.0; }
};

} // namespace

// Returns true when the document has been replaced by the file's content. A path that does not
// exist leaves the document as it was; any later failure empties it.
bool DokumentLesen(Dokument& dok, const QString& pfad, bool alsAktuell, qint64 offset, UiPort& ui,
                   DokumentDienste& umgebung, const SchriftDienst& schriften) {
    umgebung.ZeigerwerkzeugWaehlen();
    if (!QFileInfo::exists(pfad)) {
        MeldeExistiertNicht(ui, pfad);
        return false;
    }
    KopfZuruecksetzen(dok);

    // Declared outside the try block so that the failure branch can end the wait cursor before it
    // shows a message.
    std::unique_ptr<WarteCursor> warten;
    QString formatMeldung;
    QString grund;
    bool gelesen = false;
    try {
        DokumentQuelle quelle(pfad, offset);
        // Asked for once, so that both passes work with the same limit.
        const qint64 bildSpeicher = umgebung.BildSpeicherGrenze();
        {
            // A first pass takes only the pictures' sizes: a document beyond the picture
            // budget, or damaged anywhere, is refused before any picture is decoded.
            ByteLeser probe(quelle.datei(), bildSpeicher, ByteLeser::Bilder::NurGroesse);
            const Anfang a = anfangLesen(probe, &formatMeldung);
            // The probe fills a document of its own and gets its own services object, so the
            // caller's document and services see nothing of a file that is refused.
            Dokument probeDok;
            DokumentDienste ohneDienste;
            inhaltLesen(probe, probeDok, a, ohneDienste, ProbeSchriften());
            // Back to where the constructor placed the file, with a negative offset again taken as
            // 0. The second reader starts with the magic once more.
            if (!quelle.datei().seek(std::max<qint64>(offset, 0))) throw DatenendeFehler();
        }
        ByteLeser l(quelle.datei(), bildSpeicher);
        const Anfang a = anfangLesen(l, &formatMeldung);
        warten = std::make_unique<WarteCursor>(ui);
        ObjekteLoeschen(dok);
        QImage basis = inhaltLesen(l, dok, a, umgebung, schriften);
        dok.Basisbild = std::move(basis);
        // Has to happen before SeitengeometrieAbleiten below calculates with the margins.
        DokumentWerteBegrenzen(dok);
        gelesen = true;
    } catch (const BildSpeicherFehler& e) {
        grund = TextEntpacktZuGross(QStringLiteral("Die Bilder des Dokuments brauchen"),
                                    e.benoetigt, e.budget);
    } catch (const GrenzFehler& e) {
        grund = e.grund;
    } catch (const LeseFehler&) {
    } catch (const std::bad_alloc&) {
    }
    if (!gelesen) {
        warten.reset();
        // Set only for an unknown format or a newer version; the general message follows it in
        // either case.
        if (!formatMeldung.isEmpty()) ui.fehler(formatMeldung);
        MeldeNichtGelesen(ui, pfad, grund);
        dokumentSchliessen(dok, umgebung);
        return false;
    }

    dok.Header.Dateiname = pfad;
    // Without a base picture the image is null and both sizes passed are 0.
    SeitengeometrieAbleiten(dok.Header, dok.Basisbild.width(), dok.Basisbild.height());
    dok.Listenposition = -1;
    umgebung.ZoomUndNummernNachLesen();
    umgebung.GenerierteObjekteAnordnen();
    if (alsAktuell) umgebung.AlsAktuellZeigen();
    umgebung.ZeigerpositionenLoeschen();
    // Comes last, so that arranging and numbering the objects above cannot leave a freshly opened
    // document marked as changed.
    dok.Header.Geaendert = false;
    return true;
}

bool DokumentLesen(Dokument& dok, const QString& pfad, bool alsAktuell, qint64 offset, UiPort& ui,
                   DokumentDienste& umgebung) {
    // The base class itself asks for the installed fonts; the overload with a font parameter lets
    // a caller supply other answers.
    const SchriftDienst schriften;
    return DokumentLesen(dok, pfad, alsAktuell, offset, ui, umgebung, schriften);
}

std::optional<DokumentKopf> KopfLesen(const QString& pfad, qint64 offset) {
    // Reads through the file's buffer only as far as the title: a few KiB of a large file.
    try {
        DokumentQuelle quelle(pfad, offset);
        ByteLeser l(quelle.datei());
        // Filled on a format error but not shown: the caller learns only that there is no readable
        // header.
        QString formatMeldung;
        const Anfang a = anfangLesen(l, &formatMeldung, false);
        DokumentKopf kopf;
        kopf.magic = vonCp1252(a.magic);
        kopf.vers = l.string();
        kopf.titel = l.string();
        return kopf;
    } catch (const LeseFehler&) {
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace kreidolin

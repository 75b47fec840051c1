/*
 * Turns an open document into a JSON object and fills a document from one. Both directions loop
 * over the same tables of key name and member pointer; what fits no table, such as rectangles,
 * pictures, column shading and the cell table, is handled by hand beside those loops. Reading goes
 * through a Leser, which checks the kind of a value and keeps the first error in the caller's
 * string instead of throwing. It resets the document first, then takes header, table, objects and
 * base picture in that order, because defaults and sizes found early are used or replaced by later
 * steps.
 */
#include "core/datei/DokumentJson.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QSet>
#include <iterator>

#include "core/datei/Bilddatei.h"
#include "core/datei/PngCodec.h"
#include "core/modell/Lueckentabelle.h"
#include "core/modell/Resampling.h"

namespace kreidolin {
namespace {

// The fields of the header the file stores, by kind; the same tables serve dump and build.
struct IntFeld {
    const char* name;
    // A pointer to member, applied as `h.*f.feld`: dump reads the field through it, build hands it
    // to an accessor as the target to assign.
    int HeaderDataTyp::*feld;
};
struct FarbFeld {
    const char* name;
    Farbe HeaderDataTyp::*feld;
};
struct DoubleFeld {
    const char* name;
    double HeaderDataTyp::*feld;
};
struct TextFeld {
    const char* name;
    QString HeaderDataTyp::*feld;
};

// The name is the JSON key. One row is enough for a field to be dumped, read and known to
// kopfNamen(); renaming a key makes build refuse files that still use the old one.
const TextFeld kKopfTexte[] = {
    {"vers", &HeaderDataTyp::vers},
    {"titel", &HeaderDataTyp::titel},
    {"autor", &HeaderDataTyp::autor},
    {"bemerkung", &HeaderDataTyp::bemerkung},
    {"lueckentext", &HeaderDataTyp::lueckentext},
    {"fragentext", &HeaderDataTyp::fragentext},
    {"BilderPasswort", &HeaderDataTyp::BilderPasswort},
    {"Arbeitsblatt", &HeaderDataTyp::Arbeitsblatt},
    {"ABAufgabe", &HeaderDataTyp::ABAufgabe},
    {"Fusszeile", &HeaderDataTyp::Fusszeile},
};

// LueckenTabelleZeilen and LueckenTabelleSpalten may be left out of a file: build then counts them
// from the table itself.
const IntFeld kKopfZahlen[] = {
    {"AnzFrageNummern", &HeaderDataTyp::AnzFrageNummern},
    {"DokTyp", &HeaderDataTyp::DokTyp},
    {"NumArt", &HeaderDataTyp::NumArt},
    {"GeordnetArt", &HeaderDataTyp::GeordnetArt},
    {"BasisbildDeck", &HeaderDataTyp::BasisbildDeck},
    {"MinLuecke", &HeaderDataTyp::MinLuecke},
    {"DokUnterTyp", &HeaderDataTyp::DokUnterTyp},
    {"LueckenTabelleZeilen", &HeaderDataTyp::LueckenTabelleZeilen},
    {"LueckenTabelleSpalten", &HeaderDataTyp::LueckenTabelleSpalten},
    {"LueckenTabelleLinie", &HeaderDataTyp::LueckenTabelleLinie},
    {"LogoAusricht", &HeaderDataTyp::LogoAusricht},
    {"FusszeileAusricht", &HeaderDataTyp::FusszeileAusricht},
};

// Kept apart from the plain numbers because a colour may go up to 4294967295, while zahl() refuses
// everything above 2147483647.
const FarbFeld kKopfFarben[] = {
    {"LueckenTabelleLinieCol", &HeaderDataTyp::LueckenTabelleLinieCol},
    {"HtgdCol", &HeaderDataTyp::HtgdCol},
    {"TextCol", &HeaderDataTyp::TextCol},
    {"FragBtnHtgdCol", &HeaderDataTyp::FragBtnHtgdCol},
    {"FragBtnTextCol", &HeaderDataTyp::FragBtnTextCol},
    {"LueckentextCol", &HeaderDataTyp::LueckentextCol},
};

const DoubleFeld kKopfDoubles[] = {
    {"LogoGroesse", &HeaderDataTyp::LogoGroesse},
};

// Derived after loading: dump writes them, build ignores them.
const IntFeld kKopfAbgeleitetZahlen[] = {
    {"SeitenModus", &HeaderDataTyp::SeitenModus}, {"SeitenBreite", &HeaderDataTyp::SeitenBreite},
    {"SeitenHoehe", &HeaderDataTyp::SeitenHoehe}, {"MinZIndex", &HeaderDataTyp::MinZIndex},
    {"MaxZIndex", &HeaderDataTyp::MaxZIndex},
};
const DoubleFeld kKopfAbgeleitetDoubles[] = {
    {"SeitenRandX", &HeaderDataTyp::SeitenRandX},
    {"SeitenSkalierung", &HeaderDataTyp::SeitenSkalierung},
    {"SeitenPosX", &HeaderDataTyp::SeitenPosX},
    {"SeitenPosY", &HeaderDataTyp::SeitenPosY},
};

struct ObjDouble {
    const char* name;
    double ObjDataTyp::*feld;
};
struct ObjInt {
    const char* name;
    int ObjDataTyp::*feld;
};
struct ObjFarbe {
    const char* name;
    Farbe ObjDataTyp::*feld;
};
struct ObjText {
    const char* name;
    QString ObjDataTyp::*feld;
};

// The object tables work like the header ones: a row covers dump, build and objektNamen().
// Pictures have no table, since they need the picture form when written and a path for messages
// when read.
const ObjDouble kObjDoubles[] = {
    {"Sx", &ObjDataTyp::Sx},
    {"Sy", &ObjDataTyp::Sy},
    {"Kx", &ObjDataTyp::Kx},
    {"Ky", &ObjDataTyp::Ky},
};
const ObjText kObjTexte[] = {
    {"Cap", &ObjDataTyp::Cap},
    {"PktCap", &ObjDataTyp::PktCap},
    {"PktCap2", &ObjDataTyp::PktCap2},
    {"BildKenn", &ObjDataTyp::BildKenn},
};
const ObjInt kObjZahlen[] = {
    {"KAusr", &ObjDataTyp::KAusr},
    {"TAusr", &ObjDataTyp::TAusr},
    {"Ebene", &ObjDataTyp::Ebene},
    {"Typ", &ObjDataTyp::Typ},
    {"Untertyp", &ObjDataTyp::Untertyp},
    {"Sline", &ObjDataTyp::Sline},
    {"Fsize", &ObjDataTyp::Fsize},
    {"KAusrAkt", &ObjDataTyp::KAusrAkt},
    {"FrageNummer", &ObjDataTyp::FrageNummer},
    {"Stil", &ObjDataTyp::Stil},
    {"HDeck", &ObjDataTyp::HDeck},
    {"LinieDicke", &ObjDataTyp::LinieDicke},
    {"AntwortAnz", &ObjDataTyp::AntwortAnz},
    {"BildDeck", &ObjDataTyp::BildDeck},
    {"ZIndex", &ObjDataTyp::ZIndex},
    {"BildkarteAnpassen", &ObjDataTyp::BildkarteAnpassen},
    {"PunktInUebung", &ObjDataTyp::PunktInUebung},
};
const ObjFarbe kObjFarben[] = {
    {"Farbe", &ObjDataTyp::Farbe},
    {"LinieFarbe", &ObjDataTyp::LinieFarbe},
    {"HFarbe", &ObjDataTyp::HFarbe},
};

// Left, top, right, bottom: Leser::rechteck() takes the four numbers back by position, so the
// order must stay the same on both sides.
QJsonArray rechteckNachJson(const DRechteck& r) {
    return {r.links, r.oben, r.rechts, r.unten};
}

// Tells whether a pixel really is see-through, not just whether the format has an alpha channel: a
// fully opaque ARGB picture gives false. A single pixel with alpha 254 gives true and ends the
// scan.
bool hatTransparenz(const QImage& bild) {
    if (!bild.hasAlphaChannel()) return false;
    // QRgb matches the ARGB32 pixel layout, so the cast of the scan line below depends on this
    // conversion.
    const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(zeile[x]) != 255) return true;
    }
    return false;
}

// An empty picture becomes JSON null, which Leser::bild() turns back into an empty one. With
// BildForm::NurHash the object names no picture source, so a dump holding pictures can be compared
// but not built again: bild() insists on "file", "png_base64" or "fill".
QJsonValue bildNachJson(const QImage& bild, BildForm form) {
    if (bild.isNull()) return QJsonValue::Null;
    QJsonObject o;
    o["width"] = bild.width();
    o["height"] = bild.height();
    o["alpha"] = hatTransparenz(bild);
    // RGBA8888 fixes the order of the bytes in memory, so the hash does not depend on the
    // machine's byte order or on the format the picture is stored in.
    const QImage rgba = bild.convertToFormat(QImage::Format_RGBA8888);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Width times four bytes are taken from each row, 400 for 100 pixels, which keeps padding at
    // the end of a scan line out of the hash. The size is not hashed: a 2×3 and a 3×2 picture with
    // the same run of pixels differ just in the fields beside it.
    for (int y = 0; y < rgba.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(rgba.constScanLine(y)),
                                    qsizetype(rgba.width()) * 4));
    o["rgba_sha256"] = QString::fromLatin1(hash.result().toHex());
    if (form == BildForm::Eingebettet)
        o["png_base64"] = QString::fromLatin1(PngKodieren(bild, 5).toBase64());
    return o;
}

// Keys that build accepts without using them: what dump adds beside the stored fields.
const char* const kAbgeleiteteObjektfelder[] = {"Nummer", "DeckStatus", "Umriss",
                                                "ZielX",  "ZielY",      "UebWert3"};
// Leser::bild() takes the first source it finds in the order file, png_base64, fill. Width and
// height count for fill alone; beside the other sources they are accepted unread, as are alpha and
// rgba_sha256, so that an embedded dump can be read back.
const char* const kBildfelder[] = {"file",   "png_base64", "fill",       "width",
                                   "height", "alpha",      "rgba_sha256"};
// Must cover the keys that DokumentNachJson() writes for a cell; one absent here would make build
// refuse a dumped table.
const char* const kZellenfelder[] = {"Zellentext",          "Zellenbild",        "Zellenart",
                                     "Zellenkennung",       "Zellenlink",        "Zellengroesse",
                                     "ZellenKarteAnpassen", "ZellenLinkInUebung"};

// Takes any table whose rows have a `name`, so the header and object tables share it despite their
// different row types.
template <typename Tabelle> void namenAus(const Tabelle& t, QSet<QString>& namen) {
    for (const auto& f : t)
        namen.insert(QString::fromLatin1(f.name));
}

void namenAus(const char* const* anfang, const char* const* ende, QSet<QString>& namen) {
    for (auto n = anfang; n != ende; ++n)
        namen.insert(QString::fromLatin1(*n));
}

// The derived fields belong to the set too, so that a dumped header passes nurBekannte() although
// build does not read them. The four names added at the end are header fields without a table row;
// a further field handled by hand must be added here as well.
QSet<QString> kopfNamen() {
    QSet<QString> n;
    namenAus(kKopfTexte, n);
    namenAus(kKopfZahlen, n);
    namenAus(kKopfFarben, n);
    namenAus(kKopfDoubles, n);
    namenAus(kKopfAbgeleitetZahlen, n);
    namenAus(kKopfAbgeleitetDoubles, n);
    n << "RandErw"
      << "EinrueckRand"
      << "LueckentabelleSpaltenHtgd"
      << "ABLogo";
    return n;
}

QSet<QString> objektNamen() {
    QSet<QString> n;
    namenAus(kObjDoubles, n);
    namenAus(kObjTexte, n);
    namenAus(kObjZahlen, n);
    namenAus(kObjFarben, n);
    namenAus(std::begin(kAbgeleiteteObjektfelder), std::end(kAbgeleiteteObjektfelder), n);
    n << "Bild"
      << "BildAntw";
    return n;
}

QSet<QString> liste(const char* const* anfang, const char* const* ende) {
    QSet<QString> n;
    namenAus(anfang, ende, n);
    return n;
}

// Reading JSON: every accessor checks the kind and reports the field by name.
class Leser {
public:
    // Keeps references to `ui` and `fehler`, so both must outlive the reader. The string has to be
    // empty at the start, because ok() tests nothing else.
    Leser(const QString& ordner, UiPort& ui, QString& fehler)
        : ordner_(ordner), ui_(ui), fehler_(fehler) {}

    bool ok() const { return fehler_.isEmpty(); }

    // The first error wins, later calls leave it standing. Nothing is thrown, so the code after a
    // failed read goes on running and must guard its own indexes.
    void fehler(const QString& wo, const QString& was) {
        if (fehler_.isEmpty()) fehler_ = QStringLiteral("%1: %2").arg(wo, was);
    }

    // A key the form does not know is most likely a typing error that would silently become a
    // default.
    void nurBekannte(const QJsonObject& o, const QSet<QString>& bekannt, const QString& wo) {
        // QJsonObject hands out its keys sorted, so of several unknown keys the first in that
        // order is reported. Missing keys are no error.
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!bekannt.contains(it.key()))
                return fehler(wo + "." + it.key(), QStringLiteral("unbekanntes Feld"));
    }

    // An absent key leaves `ziel` untouched, which is how defaults survive; a bad value leaves it
    // too, but records an error. The accessors for colours, doubles, texts and rectangles follow
    // the same rule. JSON has one number kind, so 3.0 is taken as 3 while 2.5 is refused.
    void zahl(const QJsonObject& o, const char* name, int& ziel, const QString& wo) {
        const QJsonValue v = o.value(QLatin1String(name));
        if (v.isUndefined()) return;
        const double d = v.toDouble(qQNaN());
        // The range is tested before the cast, since converting a double that does not fit into
        // int is undefined: 2147483648 ends here. Null and text fail at isDouble().
        if (!v.isDouble() || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
            return fehler(wo + "." + name, QStringLiteral("ganze Zahl erwartet"));
        ziel = int(d);
    }

    void farbe(const QJsonObject& o, const char* name, Farbe& ziel, const QString& wo) {
        const QJsonValue v = o.value(QLatin1String(name));
        if (v.isUndefined()) return;
        const double d = v.toDouble(-1);
        // The upper limit is the largest unsigned 32-bit value. In the layout 0x00BBGGRR, 255 is
        // pure red and 16711680 pure blue.
        if (!v.isDouble() || d != std::floor(d) || d < 0 || d > 4294967295.0)
            return fehler(wo + "." + name, QStringLiteral("Farbe 0x00BBGGRR als Zahl erwartet"));
        ziel = Farbe(d);
    }

    void gleitzahl(const QJsonObject& o, const char* name, double& ziel, const QString& wo) {
        const QJsonValue v = o.value(QLatin1String(name));
        if (v.isUndefined()) return;
        if (!v.isDouble()) return fehler(wo + "." + name, QStringLiteral("Zahl erwartet"));
        ziel = v.toDouble();
    }

    void text(const QJsonObject& o, const char* name, QString& ziel, const QString& wo) {
        const QJsonValue v = o.value(QLatin1String(name));
        if (v.isUndefined()) return;
        if (!v.isString()) return fehler(wo + "." + name, QStringLiteral("Text erwartet"));
        ziel = v.toString();
    }

    void rechteck(const QJsonObject& o, const char* name, DRechteck& ziel, const QString& wo) {
        const QJsonValue v = o.value(QLatin1String(name));
        if (v.isUndefined()) return;
        const QJsonArray a = v.toArray();
        // The size is tested before the elements are looked at. One wrong element refuses the
        // whole rectangle, so `ziel` is not half replaced.
        if (!v.isArray() || a.size() != 4 || !a[0].isDouble() || !a[1].isDouble() ||
            !a[2].isDouble() || !a[3].isDouble())
            return fehler(wo + "." + name, QStringLiteral("vier Zahlen erwartet"));
        ziel = {a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()};
    }

    // Reads one picture from a file, from embedded PNG data or as an area of one colour. Unlike
    // the other accessors it clears `ziel` when the value is absent, so callers that want to keep
    // a default ask contains() first. The result is assigned at the very end; after an error
    // `ziel` keeps its old picture.
    void bild(const QJsonValue& v, QImage& ziel, const QString& wo) {
        if (v.isUndefined() || v.isNull()) {
            ziel = QImage();
            return;
        }
        if (!v.isObject()) return fehler(wo, QStringLiteral("Bild erwartet"));
        const QJsonObject o = v.toObject();
        static const QSet<QString> bekannt = liste(std::begin(kBildfelder), std::end(kBildfelder));
        nurBekannte(o, bekannt, wo);
        // ok() covers the whole document, not just this picture: after an error anywhere, no
        // further picture is loaded or decoded.
        if (!ok()) return;
        QImage ergebnis;
        if (o.contains("file")) {
            // filePath() puts the folder before a relative name and returns an absolute path
            // unchanged.
            const QString pfad = QDir(ordner_).filePath(o.value("file").toString());
            ergebnis = BildLaden(pfad, ui_);
            if (ergebnis.isNull())
                return fehler(
                    wo, QStringLiteral("Bilddatei \"%1\" kann nicht gelesen werden").arg(pfad));
        } else if (o.contains("png_base64")) {
            const QByteArray png =
                QByteArray::fromBase64(o.value("png_base64").toString().toLatin1());
            QString grund;
            ergebnis = PngLesen(png, &grund);
            if (ergebnis.isNull())
                return fehler(wo, QStringLiteral("PNG-Daten ungültig (%1)").arg(grund));
        } else if (o.contains("fill")) {
            Farbe f = 0;
            int w = 0;
            int h = 0;
            farbe(o, "fill", f, wo);
            zahl(o, "width", w, wo);
            zahl(o, "height", h, wo);
            if (!ok()) return;
            // A width or height left out is still 0 and is caught here, before an image is
            // created: {"fill": 255, "width": 10} fails because `h` is 0.
            if (w < 1 || h < 1 || w > kMaxBildKante || h > kMaxBildKante)
                return fehler(wo,
                              QStringLiteral("Breite und Höhe 1 … %1 erwartet").arg(kMaxBildKante));
            ergebnis = QImage(w, h, QImage::Format_ARGB32);
            ergebnis.fill(zuQRgb(f));
        } else {
            return fehler(wo, QStringLiteral("\"file\", \"png_base64\" oder \"fill\" erwartet"));
        }
        // Whatever the source, the document receives the same pixel format and resampling setting.
        // The setting is made on the converted image, the one that is handed over.
        ergebnis = ergebnis.convertToFormat(QImage::Format_ARGB32);
        setzeResampling(ergebnis, Resampling::Linear);
        ziel = ergebnis;
    }

private:
    QString ordner_;
    UiPort& ui_;
    QString& fehler_;
};

void zelleAusJson(Leser& l, const QJsonObject& o, lueckentabellearrtyp& z, const QString& wo) {
    // Built on the first call and then shared, since this function runs once per table cell read.
    static const QSet<QString> bekannt = liste(std::begin(kZellenfelder), std::end(kZellenfelder));
    l.nurBekannte(o, bekannt, wo);
    l.text(o, "Zellentext", z.Zellentext, wo);
    l.zahl(o, "Zellenart", z.Zellenart, wo);
    l.text(o, "Zellenkennung", z.Zellenkennung, wo);
    l.text(o, "Zellenlink", z.Zellenlink, wo);
    l.zahl(o, "Zellengroesse", z.Zellengroesse, wo);
    l.zahl(o, "ZellenKarteAnpassen", z.ZellenKarteAnpassen, wo);
    l.zahl(o, "ZellenLinkInUebung", z.ZellenLinkInUebung, wo);
    // An absent key leaves the cell's picture alone, while an explicit null clears it.
    if (o.contains("Zellenbild")) l.bild(o.value("Zellenbild"), z.Zellenbild, wo + ".Zellenbild");
}

// Writes over an object that already has its defaults; what the JSON leaves out keeps them. An
// error does not stop the loops here, it ends the caller's loop after this object.
void objektAusJson(Leser& l, const QJsonObject& o, ObjDataTyp& obj, const QString& wo) {
    static const QSet<QString> bekannt = objektNamen();
    l.nurBekannte(o, bekannt, wo);
    for (const auto& f : kObjDoubles)
        l.gleitzahl(o, f.name, obj.*f.feld, wo);
    for (const auto& f : kObjTexte)
        l.text(o, f.name, obj.*f.feld, wo);
    for (const auto& f : kObjZahlen)
        l.zahl(o, f.name, obj.*f.feld, wo);
    for (const auto& f : kObjFarben)
        l.farbe(o, f.name, obj.*f.feld, wo);
    if (o.contains("Bild")) l.bild(o.value("Bild"), obj.Bild, wo + ".Bild");
    if (o.contains("BildAntw")) {
        const QJsonArray a = o.value("BildAntw").toArray();
        // The size test guards the index into BildAntw below, and a list that is too long is
        // refused as a whole. A shorter one fills the slots from the front; a null in it gives an
        // empty slot.
        if (!o.value("BildAntw").isArray() || a.size() > kMaxAntworten)
            return l.fehler(wo + ".BildAntw", QStringLiteral("bis zu 12 Bilder erwartet"));
        for (int k = 0; k < a.size(); ++k)
            l.bild(a[k], obj.BildAntw[k], wo + QStringLiteral(".BildAntw[%1]").arg(k));
    }
}

} // namespace

QJsonObject DokumentNachJson(const Dokument& dok, const QString& magic, BildForm form) {
    const HeaderDataTyp& h = dok.Header;
    QJsonObject kopf;
    for (const auto& f : kKopfTexte)
        kopf[f.name] = h.*f.feld;
    for (const auto& f : kKopfZahlen)
        kopf[f.name] = h.*f.feld;
    // qint64 holds the full colour range up to 4294967295, which int would not, and Leser::farbe()
    // accepts the same range on the way back.
    for (const auto& f : kKopfFarben)
        kopf[f.name] = qint64(h.*f.feld);
    for (const auto& f : kKopfDoubles)
        kopf[f.name] = h.*f.feld;
    kopf["RandErw"] = rechteckNachJson(h.RandErw);
    kopf["EinrueckRand"] = rechteckNachJson(h.EinrueckRand);
    QJsonArray spalten;
    // The position in the array is the column index, and build expects pairs of exactly two
    // numbers.
    for (const auto& s : h.LueckentabelleSpaltenHtgd)
        spalten.append(QJsonArray{qint64(s.Spaltenfarbe), s.Spaltendeckkraft});
    kopf["LueckentabelleSpaltenHtgd"] = spalten;
    kopf["ABLogo"] = bildNachJson(h.ABLogo, form);
    for (const auto& f : kKopfAbgeleitetZahlen)
        kopf[f.name] = h.*f.feld;
    for (const auto& f : kKopfAbgeleitetDoubles)
        kopf[f.name] = h.*f.feld;

    QJsonArray tabelle;
    // The dump covers the rows and columns in use, not the full capacity of the table. A cell sits
    // at [row][column], the way build addresses it.
    const int zeilen = h.ZeilenInGebrauch();
    const int spaltenAnz = h.SpaltenInGebrauch();
    for (int r = 0; r < zeilen; ++r) {
        QJsonArray zeile;
        for (int c = 0; c < spaltenAnz; ++c) {
            const lueckentabellearrtyp& z = h.zelle(r, c);
            QJsonObject zelle;
            zelle["Zellentext"] = z.Zellentext;
            zelle["Zellenbild"] = bildNachJson(z.Zellenbild, form);
            zelle["Zellenart"] = z.Zellenart;
            zelle["Zellenkennung"] = z.Zellenkennung;
            zelle["Zellenlink"] = z.Zellenlink;
            zelle["Zellengroesse"] = z.Zellengroesse;
            zelle["ZellenKarteAnpassen"] = z.ZellenKarteAnpassen;
            zelle["ZellenLinkInUebung"] = z.ZellenLinkInUebung;
            zeile.append(zelle);
        }
        tabelle.append(zeile);
    }

    QJsonArray objekte;
    for (const ObjDataTyp& o : dok.Objekte) {
        QJsonObject j;
        for (const auto& f : kObjDoubles)
            j[f.name] = o.*f.feld;
        for (const auto& f : kObjTexte)
            j[f.name] = o.*f.feld;
        for (const auto& f : kObjZahlen)
            j[f.name] = o.*f.feld;
        for (const auto& f : kObjFarben)
            j[f.name] = qint64(o.*f.feld);
        j["Bild"] = bildNachJson(o.Bild, form);
        QJsonArray antw;
        // All slots are written, whatever AntwortAnz says. Empty ones become null, so that
        // position k is still answer k after reading.
        for (const QImage& b : o.BildAntw)
            antw.append(bildNachJson(b, form));
        j["BildAntw"] = antw;
        objekte.append(j);
    }

    QJsonObject json;
    json["format"] = magic;
    json["Schriftart"] = dok.Schriftart;
    json["header"] = kopf;
    json["LueckenTabelle"] = tabelle;
    json["objects"] = objekte;
    json["Basisbild"] = bildNachJson(dok.Basisbild, form);
    return json;
}

// Replaces the contents of `dok`. The document is emptied before the first check, so after false
// it is reset or partly filled, not as it was; whoever still needs the old one must read into
// another.
bool DokumentAusJson(const QJsonObject& json, const QString& ordner, Dokument& dok, UiPort& ui,
                     QString& fehler) {
    fehler.clear();
    Leser l(ordner, ui, fehler);
    KopfZuruecksetzen(dok);
    ObjekteLoeschen(dok);
    dok.Basisbild = QImage();

    // "format" is listed so that the marker written by dump passes the check; its value is not
    // looked at here.
    static const QSet<QString> oben = {"format",         "Schriftart", "header",
                                       "LueckenTabelle", "objects",    "Basisbild"};
    l.nurBekannte(json, oben, QStringLiteral("Dokument"));
    l.text(json, "Schriftart", dok.Schriftart, QStringLiteral("Dokument"));

    const QJsonValue kopfWert = json.value("header");
    // A missing header is allowed and leaves the reset values. For a wrong kind the error is
    // recorded and toObject() yields an empty object, so the code below runs either way.
    if (!kopfWert.isUndefined() && !kopfWert.isObject())
        l.fehler("header", QStringLiteral("Objekt erwartet"));
    const QJsonObject kopf = kopfWert.toObject();
    HeaderDataTyp& h = dok.Header;
    const QString wo = QStringLiteral("header");
    static const QSet<QString> kopfBekannt = kopfNamen();
    l.nurBekannte(kopf, kopfBekannt, wo);
    // The type decides the margin default, so it comes first.
    l.zahl(kopf, "DokTyp", h.DokTyp, wo);
    // Has to precede the rechteck() call for EinrueckRand, which replaces this default if the
    // header gives a margin.
    h.EinrueckRand = standardEinrueckRand(h.DokTyp);
    for (const auto& f : kKopfTexte)
        l.text(kopf, f.name, h.*f.feld, wo);
    for (const auto& f : kKopfZahlen)
        l.zahl(kopf, f.name, h.*f.feld, wo);
    for (const auto& f : kKopfFarben)
        l.farbe(kopf, f.name, h.*f.feld, wo);
    for (const auto& f : kKopfDoubles)
        l.gleitzahl(kopf, f.name, h.*f.feld, wo);
    l.rechteck(kopf, "RandErw", h.RandErw, wo);
    l.rechteck(kopf, "EinrueckRand", h.EinrueckRand, wo);
    if (kopf.contains("LueckentabelleSpaltenHtgd")) {
        const QJsonArray a = kopf.value("LueckentabelleSpaltenHtgd").toArray();
        if (a.size() > kMaxTabellenSpalten)
            l.fehler(wo + ".LueckentabelleSpaltenHtgd", QStringLiteral("bis zu 12 Paare erwartet"));
        // The second bound is needed because fehler() does not leave the function: with 13 pairs
        // the error is recorded, yet only indexes 0 to 11 are written.
        for (int i = 0; i < a.size() && i < kMaxTabellenSpalten; ++i) {
            const QJsonArray paar = a[i].toArray();
            if (paar.size() != 2 || !paar[0].isDouble() || !paar[1].isDouble()) {
                l.fehler(wo + ".LueckentabelleSpaltenHtgd",
                         QStringLiteral("Paare [Farbe, Deckkraft] erwartet"));
                break;
            }
            h.LueckentabelleSpaltenHtgd[i] = {Farbe(paar[0].toDouble()), paar[1].toInt()};
        }
    }
    if (kopf.contains("ABLogo")) l.bild(kopf.value("ABLogo"), h.ABLogo, wo + ".ABLogo");

    const QJsonArray tabelle = json.value("LueckenTabelle").toArray();
    if (tabelle.size() > kMaxTabellenZeilen)
        l.fehler("LueckenTabelle", QStringLiteral("höchstens 16 Zeilen"));
    for (int r = 0; r < tabelle.size() && r < kMaxTabellenZeilen; ++r) {
        const QJsonArray zeile = tabelle[r].toArray();
        if (zeile.size() > kMaxTabellenSpalten)
            l.fehler("LueckenTabelle", QStringLiteral("höchstens 12 Spalten"));
        for (int c = 0; c < zeile.size() && c < kMaxTabellenSpalten; ++c)
            zelleAusJson(l, zeile[c].toObject(), h.zelle(r, c),
                         QStringLiteral("LueckenTabelle[%1][%2]").arg(r).arg(c));
    }
    // Sizes given in the header win. Otherwise they are counted: three rows, the first with four
    // cells, give 3 and 4. The first row alone decides the columns.
    if (!kopf.contains("LueckenTabelleZeilen") && !tabelle.isEmpty())
        h.LueckenTabelleZeilen = int(tabelle.size());
    if (!kopf.contains("LueckenTabelleSpalten") && !tabelle.isEmpty())
        h.LueckenTabelleSpalten = int(tabelle[0].toArray().size());

    const QJsonArray objekte = json.value("objects").toArray();
    for (int i = 0; i < objekte.size() && l.ok(); ++i) {
        const QJsonObject o = objekte[i].toObject();
        int t = 0;
        const QString owo = QStringLiteral("objects[%1]").arg(i);
        // Typ and Ebene are read ahead of the other fields because ObjektHinzufuegen() takes them
        // to create the object; objektAusJson() then reads them again with the rest.
        l.zahl(o, "Typ", t, owo);
        int e = 0;
        l.zahl(o, "Ebene", e, owo);
        const int index = ObjektHinzufuegen(dok, t, e, QString(), -1, 0.0, 0.0, 0, 0);
        ObjDataTyp& obj = dok.Objekte[index];
        objektAusJson(l, o, obj, owo);
        // A new object's line starts at its card unless the source says otherwise.
        if (!o.contains("Sx")) obj.Sx = obj.Kx;
        // The axes fall back separately: with Kx 0.3, Ky 0.5 and just Sx 0.1 given, the line
        // starts at 0.1 and 0.5. This must follow objektAusJson(), which sets Kx and Ky.
        if (!o.contains("Sy")) obj.Sy = obj.Ky;
    }
    // Worked out from the objects, so values for these two in the JSON have no effect. Starting at
    // 0 keeps 0 inside the range: ZIndex 3 and 5 give 0 to 5, -2 and 4 give -2 to 4, and no
    // objects give 0 to 0.
    h.MinZIndex = 0;
    h.MaxZIndex = 0;
    for (const ObjDataTyp& o : dok.Objekte) {
        h.MinZIndex = std::min(h.MinZIndex, o.ZIndex);
        h.MaxZIndex = std::max(h.MaxZIndex, o.ZIndex);
    }

    if (json.contains("Basisbild"))
        l.bild(json.value("Basisbild"), dok.Basisbild, QStringLiteral("Basisbild"));
    return l.ok();
}

} // namespace kreidolin

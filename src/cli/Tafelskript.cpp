/*
 * Translates a JSON script into typed actions and replays them on a board that has no window.
 * TafelskriptLesen checks form and ranges for the whole script; names of tools and sheets are
 * looked up only when Tafelsitzung::Ausfuehren reaches them. Strokes, stamps and text go through
 * Zeigersteuerung as pointer moves, presses and releases, so they take the path of real input.
 * Tafelsitzung::Innen owns the document, scene, tool settings and controller that the actions
 * share, and a tool, colour or thickness chosen by one action holds for those that follow.
 */
#include "cli/Tafelskript.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include "board/Blattanlage.h"
#include "board/Blattlineatur.h"
#include "board/Tafelspeichern.h"
#include "board/Tafelstrich.h"
#include "board/Tafelwerkzeuge.h"
#include "canvas/Leinwandkoordinaten.h"
#include "canvas/Werkzeug.h"
#include "canvas/Zeigersteuerung.h"
#include "cli/KonsolenUiPort.h"
#include "core/datei/DokumentDatei.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"
#include "view/szene/LernansichtLeseschritte.h"
#include "view/szene/Seitenbild.h"
#include "view/szene/Szene.h"
#include "view/szene/Szenenaufbau.h"

namespace kreidolin {

namespace {

constexpr int kMaxPunkte = 100000;
constexpr int kMaxKante = 8192;

using Art = Tafelaktion::Art;

// Serves twice in aktionLesen: to recognise the action and to fetch the value under its key.
// Companion keys such as "bei", "an" and "anzahl" must stay out of it, or an object using them
// would count as two actions.
const std::pair<const char*, Art> kSchluessel[] = {
    {"werkzeug", Art::Werkzeug},
    {"dicke", Art::Dicke},
    {"strich", Art::Strich},
    {"stempel", Art::Stempel},
    {"text", Art::Text},
    {"zoom", Art::Zoom},
    {"loesung", Art::Loesung},
    {"ebene", Art::Ebene},
    {"rueckgaengig", Art::Rueckgaengig},
    {"wiederholen", Art::Wiederholen},
    {"entfernen", Art::Entfernen},
    {"blatt", Art::Blatt},
    {"speichern", Art::Speichern},
    {"groesse", Art::Groesse},
};

// The position in this list is the layer number given to EbeneSetzen, so the order matters:
// "Infopunkte" is layer 2.
const QStringList& ebenennamen() {
    static const QStringList namen{QStringLiteral("Basisbild"), QStringLiteral("Texte und Bilder"),
                                   QStringLiteral("Infopunkte"), QStringLiteral("Layout")};
    return namen;
}

// Takes exactly two numbers, each from 0 to 1 inclusive, as shares of the page. A value that is no
// array turns into an empty one and fails the size test.
std::optional<QPointF> punktLesen(const QJsonValue& v) {
    const QJsonArray p = v.toArray();
    if (p.size() != 2 || !p[0].isDouble() || !p[1].isDouble()) return std::nullopt;
    const double x = p[0].toDouble(), y = p[1].toDouble();
    if (!(x >= 0.0 && x <= 1.0 && y >= 0.0 && y <= 1.0)) return std::nullopt;
    return QPointF(x, y);
}

bool ganzzahl(const QJsonValue& v, int unten, int oben, int& wert) {
    if (!v.isDouble()) return false;
    const double d = v.toDouble();
    // The range is tested before the cast, since converting a double outside the range of int is
    // undefined. The comparison then rejects fractions: 2.5 becomes 2 and differs, 3.0 passes. On
    // failure wert keeps its old content.
    if (!(d >= unten && d <= oben) || d != double(int(d))) return false;
    wert = int(d);
    return true;
}

// One action; empty text when it is sound, else what is wrong with it.
QString aktionLesen(const QJsonObject& o, Tafelaktion& a) {
    std::optional<Art> art;
    // Runs through all keys instead of stopping at the first hit, so an object holding both "zoom"
    // and "text" is refused. An entry that is no object arrives empty and ends as an unknown
    // action.
    for (const auto& [name, wert] : kSchluessel)
        if (o.contains(QLatin1String(name))) {
            if (art) return QStringLiteral("mehr als eine Aktion");
            art = wert;
        }
    if (!art) return QStringLiteral("unbekannte Aktion");
    a.art = *art;
    const auto wert = [&o, &a]() {
        for (const auto& [name, w] : kSchluessel)
            if (w == a.art) return o.value(QLatin1String(name));
        return QJsonValue();
    }();
    // Shared by stamp and text, which both need a place. Like aktionLesen it returns empty text on
    // success.
    const auto bei = [&]() -> QString {
        const auto p = punktLesen(o.value(QStringLiteral("bei")));
        if (!p) return QStringLiteral("\"bei\" braucht [x, y] mit Seitenanteilen von 0 bis 1");
        a.bei = *p;
        return {};
    };
    switch (a.art) {
    case Art::Werkzeug:
    case Art::Speichern:
        if (!wert.isString() || wert.toString().isEmpty()) return QStringLiteral("Text erwartet");
        a.text = wert.toString();
        return {};
    case Art::Blatt:
        if (!wert.isString()) return QStringLiteral("Text erwartet");
        a.text = wert.toString();
        // Without "anzahl" the field keeps its initial value, and Innen::blatt falls back to the
        // sheet's own count unless the number is positive.
        if (o.contains(QStringLiteral("anzahl")) &&
            !ganzzahl(o.value(QStringLiteral("anzahl")), 1, 200, a.zahl))
            return QStringLiteral("\"anzahl\" von 1 bis 200 erwartet");
        return {};
    case Art::Dicke:
        return ganzzahl(wert, 1, 4, a.zahl) ? QString() : QStringLiteral("1 bis 4 erwartet");
    case Art::Strich: {
        const QJsonArray punkte = wert.toArray();
        if (punkte.isEmpty() || punkte.size() > kMaxPunkte)
            return QStringLiteral("1 bis %1 Punkte erwartet").arg(kMaxPunkte);
        for (const QJsonValue& v : punkte) {
            const auto p = punktLesen(v);
            if (!p) return QStringLiteral("Punkte [x, y] mit Seitenanteilen von 0 bis 1 erwartet");
            a.punkte.push_back(*p);
        }
        return {};
    }
    case Art::Stempel:
        if (!ganzzahl(wert, 1, kStempel, a.zahl))
            return QStringLiteral("Stempel 1 bis 10 erwartet");
        return bei();
    case Art::Text:
        if (!wert.isString() || wert.toString().size() > 1000)
            return QStringLiteral("Text bis 1000 Zeichen erwartet");
        a.text = wert.toString();
        return bei();
    case Art::Zoom:
        // Leaves the five steps 100, 125, 150, 175 and 200, which Ausfuehren relies on when it
        // divides by 25.
        if (!ganzzahl(wert, 100, 200, a.zahl) || a.zahl % 25 != 0)
            return QStringLiteral("100, 125, 150, 175 oder 200 erwartet");
        return {};
    case Art::Loesung:
    case Art::Rueckgaengig:
    case Art::Wiederholen:
    case Art::Entfernen:
        if (!wert.isBool()) return QStringLiteral("true oder false erwartet");
        a.an = wert.toBool();
        return {};
    case Art::Ebene: {
        // An unknown name gives -1, and so does a value that is no string, because toString then
        // yields empty text that is not in the list.
        a.zahl = int(ebenennamen().indexOf(wert.toString()));
        if (a.zahl < 0) return QStringLiteral("Ebene: ") + ebenennamen().join(QStringLiteral(", "));
        const QJsonValue an = o.value(QStringLiteral("an"));
        if (!an.isBool()) return QStringLiteral("\"an\": true oder false erwartet");
        a.an = an.toBool();
        return {};
    }
    case Art::Groesse: {
        const QJsonArray g = wert.toArray();
        int b = 0, h = 0;
        if (g.size() != 2 || !ganzzahl(g[0], 1, kMaxKante, b) || !ganzzahl(g[1], 1, kMaxKante, h))
            return QStringLiteral("[Breite, Höhe] bis %1 erwartet").arg(kMaxKante);
        a.groesse = QSize(b, h);
        return {};
    }
    }
    return {};
}

// The sheets a script names, with the count of the menu's middle entry.
struct Blattname {
    const char* name;
    std::optional<Blattart> art;
    int anzahl;
};
// The empty sheet has to stay first, since LeeresBlatt takes entry 0. It has no Blattart, which
// Innen::blatt passes on as an empty art.
const Blattname kBlaetter[] = {
    {"Leeres Blatt", std::nullopt, 1},
    {"Linien", Blattart::Linien, 15},
    {"Kariert", Blattart::Kariert, 30},
    {"Notenlinien", Blattart::Noten, 5},
    {"Tabelle", Blattart::Tabelle, 6},
    {"Lineatur 1. Klasse", Blattart::Lineatur1, 5},
    {"Lineatur 2. Klasse", Blattart::Lineatur2, 6},
    {"Lineatur 3. Klasse", Blattart::Lineatur3, 9},
    {"Lineatur 4. Klasse", Blattart::Lineatur4, 12},
};

// The window side of the canvas, with no window.
class OhneFenster : public LeinwandOberflaeche {
public:
    bool startInfoSichtbar() const override { return false; }
    void startInfoVerbergenUndWeissesBlatt() override {}
    void zeigerSetzen(const Leinwandzeiger&) override {}
    void fadenkreuzZeigen(QPoint) override {}
    void fadenkreuzVerbergen() override {}
    void bereichZeigen(const Bereich&, bool, const QString&) override {}
    void werkzeugAnzeigen(int) override {}
    void punktAktivieren(int) override {}
};

// Messages are kept for the report and written to stderr; the file dialog answers with the
// script's path.
class TafelUiPort : public KonsolenUiPort {
public:
    QStringList meldungen;
    QString speicherpfad;
    void information(const QString& t) override { merken(t); }
    void warnung(const QString& t) override { merken(t); }
    void fehler(const QString& t) override { merken(t); }
    // Questions are noted and declined at once, so a run never waits for input. Questions from the
    // board itself take another way, through the bestaetigen callback in Innen, and are accepted.
    bool bestaetigung(const QString& t) override {
        merken(t);
        return false;
    }
    Antwort frageJaNeinAbbrechen(const QString& t) override {
        merken(t);
        return Antwort::Nein;
    }
    std::optional<QString> dateiSpeichernWaehlen(const QString&, const QString&, const QString&,
                                                 const QString&) override {
        // Ausfuehren must set speicherpfad before it starts a save, because this is returned as
        // the chosen file.
        return speicherpfad;
    }
    void merken(const QString& t) {
        meldungen << t;
        schreibe(t);
    }
};

} // namespace

// Returns either all actions or none. The message in fehler counts actions from 0, and an empty
// script gives an empty list.
std::optional<std::vector<Tafelaktion>> TafelskriptLesen(const QJsonArray& skript,
                                                         QString& fehler) {
    std::vector<Tafelaktion> aktionen;
    for (int i = 0; i < skript.size(); ++i) {
        Tafelaktion a;
        const QString grund = aktionLesen(skript[i].toObject(), a);
        if (!grund.isEmpty()) {
            fehler = QStringLiteral("Aktion %1: %2").arg(i).arg(grund);
            return std::nullopt;
        }
        aktionen.push_back(std::move(a));
    }
    return aktionen;
}

// The members are built on one another in this order: aufbau takes dok and szene, strich takes
// szene and werkzeuge, and steuerung takes nearly all of them. Destruction runs backwards, so
// steuerung goes before strich. The callbacks capture this, so an Innen must stay at its address;
// Tafelsitzung holds it through a pointer.
struct Tafelsitzung::Innen {
    Dokument dok;
    Szene szene;
    Szenenaufbau aufbau{dok, szene};
    Einstellungen einst;
    Tafelwerkzeuge werkzeuge;
    TafelUiPort ui;
    OhneFenster fenster;
    QString ordner;
    QPoint textpunkt{kKeinPunkt, kKeinPunkt};
    std::unique_ptr<Tafelstrich> strich;
    std::unique_ptr<Zeigersteuerung> steuerung;

    Innen(QSize leinwand, const Einstellungen& e, QString o) : einst(e), ordner(std::move(o)) {
        szene.Leinwand = leinwand;
        TafelDienste d;
        d.anzeigeZeigen = [this] { aufbau.AusschnittZeigen(); };
        // Instead of opening an input field, the place is remembered; the text action in
        // Ausfuehren reads it after its press.
        d.texteingabeZeigen = [this](QPoint p) { textpunkt = p; };
        d.bestaetigen = [this](const QString& frage) {
            ui.meldungen << frage;
            return true;
        };
        strich = std::make_unique<Tafelstrich>(szene, werkzeuge, einst, std::move(d));
        aufbau.BeobachterAnmelden(*strich);
        steuerung =
            std::make_unique<Zeigersteuerung>(dok, szene, aufbau, fenster, *strich, ui, QString());
    }
    // strich is taken off the observer list while both it and aufbau still exist.
    ~Innen() { aufbau.BeobachterAbmelden(*strich); }

    Leinwandlage lage() const { return steuerung->lage(); }
    QPoint steuerpunkt(QPointF seite) const { return DokumentZuSteuerung(lage(), seite); }
    // Moves to the point without a button before pressing, as a mouse would arrive there, so the
    // controller knows the position before the press.
    void druck(QPoint p) {
        steuerung->Bewegen(p, Qt::NoButton);
        steuerung->Druecken(p, Qt::LeftButton);
    }
    bool werkzeugWaehlen(const QString& name);
    void blatt(const Blattname& b, int anzahl);
};

// Searches the tool menu, the two pointer tools, the pen kinds and the colours in that order, and
// the first match wins. Names must match exactly, including case. False means the name is in none
// of them.
bool Tafelsitzung::Innen::werkzeugWaehlen(const QString& name) {
    for (const Werkzeugmenueeintrag& w : Werkzeugmenue()) {
        if (OhneKuerzel(w.text) != name) continue;
        if (w.werkzeug == werkzeug::Symbol || w.werkzeug == werkzeug::RotesKreuz)
            strich->stempelFreigeben();
        // The menu's pen entry stands for whichever pen kind was chosen last, so it is translated
        // through Stiftart.
        steuerung->WerkzeugWaehlen(w.werkzeug == werkzeug::Stift ? StiftWerkzeug(werkzeuge.Stiftart)
                                                                 : w.werkzeug);
        return true;
    }
    if (name == QLatin1String("Zeiger zum Auf-/Abdecken")) {
        steuerung->WerkzeugWaehlen(werkzeug::Zeiger);
        return true;
    }
    if (name == QLatin1String("Hand zum Verschieben")) {
        steuerung->WerkzeugWaehlen(werkzeug::Hand);
        return true;
    }
    for (int i = 1; i <= kStiftarten; ++i)
        if (Stiftname(i) == name) {
            // Pen kinds count from 1. Storing the kind lets a later choice of the general pen
            // entry return to it.
            werkzeuge.Stiftart = i;
            steuerung->WerkzeugWaehlen(StiftWerkzeug(i));
            return true;
        }
    for (int index : Farbmenue())
        if (index != 0 && Farbname(index) == name) {
            werkzeuge.Farbindex = index;
            // With the pointer or the hand a colour would have nothing to draw with, so the pen is
            // taken up. Other tools stay selected and just use the new colour.
            if (steuerung->werkzeug() == werkzeug::Zeiger ||
                steuerung->werkzeug() == werkzeug::Hand)
                steuerung->WerkzeugWaehlen(werkzeug::Stift);
            return true;
        }
    return false;
}

void Tafelsitzung::Innen::blatt(const Blattname& b, int anzahl) {
    Blattwunsch w;
    w.art = b.art;
    // "Linien" without a count gets its 15, with "anzahl" 8 it gets 8.
    w.anzahl = anzahl > 0 ? anzahl : b.anzahl;
    w.spalten = 3;
    BlattDienste d;
    // The drawings are discarded before the document they belong to is replaced. dok is assigned
    // in place because aufbau and steuerung were constructed with this very object.
    d.dokumentLeeren = [this] {
        strich->AnschriebVerwerfen();
        dok = Dokument{};
        KopfZuruecksetzen(dok);
    };
    d.bildgroesse = [this] { return szene.Leinwand; };
    // Zoom and numbering are brought in line with the new document before the scene is built from
    // it.
    d.szeneAufbauen = [this] {
        aufbau.NachLesenZoomUndNummern();
        aufbau.SzeneAufbauen();
    };
    NeuesBlatt(dok, *steuerung, w, d);
}

Tafelsitzung::Tafelsitzung(QSize leinwand, const Einstellungen& einst, QString ordner)
    : d_(std::make_unique<Innen>(leinwand, einst, std::move(ordner))) {}

Tafelsitzung::~Tafelsitzung() = default;

// A failed read returns before the scene is rebuilt or the controller is told of a new document.
// Otherwise the scene has to be built first, so that NachDokumentOeffnen finds it ready.
bool Tafelsitzung::Oeffnen(const QString& pfad) {
    LernansichtLeseschritte schritte(d_->aufbau);
    if (!DokumentLesen(d_->dok, pfad, false, 0, d_->ui, schritte)) return false;
    d_->aufbau.SzeneAufbauen();
    d_->steuerung->NachDokumentOeffnen();
    return true;
}

void Tafelsitzung::LeeresBlatt() {
    d_->blatt(kBlaetter[0], 1);
}

// fehler is written only where false is returned. The ranges are not tested again here; the code
// relies on actions that have passed aktionLesen.
bool Tafelsitzung::Ausfuehren(const Tafelaktion& a, QString& fehler) {
    Innen& d = *d_;
    switch (a.art) {
    case Art::Werkzeug:
        if (d.werkzeugWaehlen(a.text)) return true;
        fehler = QStringLiteral("Unbekanntes Werkzeug: %1").arg(a.text);
        return false;
    case Art::Dicke:
        d.werkzeuge.Strichdicke = a.zahl;
        return true;
    case Art::Strich: {
        // front() needs at least one point, which aktionLesen guarantees.
        const QPoint start = d.steuerpunkt(a.punkte.front());
        d.druck(start);
        QPoint p = start;
        // p follows the last point sent, so the release happens where the stroke ends: A, B, C
        // becomes a press at A, moves to B and C and a release at C. A single point is pressed and
        // released in place. Each point is converted with the view's position at that moment.
        for (size_t i = 1; i < a.punkte.size(); ++i)
            d.steuerung->Bewegen(p = d.steuerpunkt(a.punkte[i]), Qt::LeftButton);
        d.steuerung->Loslassen(p, Qt::NoButton);
        return true;
    }
    case Art::Stempel: {
        // The stamp number is set before the press that places the stamp. Afterwards the stamp
        // tool remains selected for later strokes.
        d.werkzeuge.Symbolnummer = a.zahl;
        d.strich->stempelFreigeben();
        d.steuerung->WerkzeugWaehlen(werkzeug::Symbol);
        const QPoint p = d.steuerpunkt(a.bei);
        d.druck(p);
        d.steuerung->Loslassen(p, Qt::NoButton);
        return true;
    }
    case Art::Text: {
        d.steuerung->WerkzeugWaehlen(werkzeug::Texteingabe);
        // Reset just before the press, so that a point left by an earlier text action cannot be
        // taken for this one. If it is still kKeinPunkt after the release, the press opened no
        // text input.
        d.textpunkt = QPoint(kKeinPunkt, kKeinPunkt);
        const QPoint p = d.steuerpunkt(a.bei);
        d.druck(p);
        d.steuerung->Loslassen(p, Qt::NoButton);
        if (d.textpunkt.x() == kKeinPunkt) return true; // not on the learning view
        const QFont schrift = Textboxschrift(d.werkzeuge.Strichdicke);
        // The box is computed for the text at the remembered point, within the picture and canvas
        // sizes. Its text corner is in control coordinates and has to be converted to picture
        // coordinates before drawing.
        const QRect box = TextboxFuer(d.textpunkt, a.text, schrift, d.werkzeuge.Strichdicke,
                                      d.szene.Anzeigebild.size(), d.szene.Leinwand);
        d.strich->TextZeichnen(a.text, schrift, zuQColor(Farbwert(d.werkzeuge.Farbindex)),
                               SteuerungZuBild(d.lage(), TextboxTextecke(box)));
        return true;
    }
    case Art::Zoom:
        // 150 becomes step 2; Bericht turns it back with 100 + 25 * 2.
        d.aufbau.ZoomSetzen((a.zahl - 100) / 25);
        return true;
    case Art::Loesung:
        if (a.an)
            d.aufbau.AlleAufdecken();
        else
            d.aufbau.AlleAbdecken();
        return true;
    case Art::Ebene:
        d.aufbau.EbeneSetzen(a.zahl, a.an);
        return true;
    case Art::Rueckgaengig:
        // False does nothing here, and likewise for "wiederholen" and "entfernen", whereas false
        // for "loesung" covers everything again.
        if (a.an) d.strich->Rueckgaengig();
        return true;
    case Art::Wiederholen:
        if (a.an) d.strich->Wiederholen();
        return true;
    case Art::Entfernen:
        if (a.an) d.strich->AlleZeichnungenEntfernen();
        return true;
    case Art::Blatt:
        // Sheet names are compared without regard to case, unlike tool names.
        for (const Blattname& b : kBlaetter)
            if (a.text.compare(QLatin1String(b.name), Qt::CaseInsensitive) == 0) {
                d.blatt(b, a.zahl);
                return true;
            }
        fehler = QStringLiteral("Unbekanntes Blatt: %1").arg(a.text);
        return false;
    case Art::Speichern: {
        // A relative name is resolved against the session's folder, while an absolute path is kept
        // as it is.
        d.ui.speicherpfad = QFileInfo(QDir(d.ordner), a.text).absoluteFilePath();
        TafelspeichernDienste s;
        s.anzeigeErneuern = [&d] { d.aufbau.AusschnittZeigen(); };
        s.grundbild = [&d] { return TafelGrundbild(d.dok, d.szene, *d.strich); };
        DokumentDienste umgebung;
        if (TafelAlsDokumentSpeichern(d.dok, d.szene, d.ui, umgebung, s)) return true;
        fehler = QStringLiteral("Speichern fehlgeschlagen: %1").arg(d.ui.speicherpfad);
        return false;
    }
    case Art::Groesse:
        // The scene is built for a particular canvas size, so it has to be rebuilt after the
        // change.
        d.szene.Leinwand = a.groesse;
        d.aufbau.SzeneAufbauen();
        return true;
    }
    return true;
}

// Refers to the session's own image: it lasts no longer than the session and shows the effect of
// later actions.
const QImage& Tafelsitzung::Ansicht() const {
    return d_->szene.Anzeigebild;
}

QJsonObject Tafelsitzung::Bericht() const {
    const Tafelanschrieb& a = d_->strich->anschrieb();
    QJsonObject o;
    // Counts the visible strokes only; the depths for undo and redo are reported separately.
    o[QStringLiteral("striche")] = a.sichtbareAnzahl();
    o[QStringLiteral("rueckgaengig")] = a.Tiefe();
    o[QStringLiteral("wiederholen")] = a.WiederholbarAnzahl();
    o[QStringLiteral("zoom")] = 100 + 25 * d_->szene.ZoomStufe;
    o[QStringLiteral("meldungen")] = QJsonArray::fromStringList(d_->ui.meldungen);
    return o;
}

} // namespace kreidolin

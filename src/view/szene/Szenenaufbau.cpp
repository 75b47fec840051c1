/*
 * Builds the scene in layers and keeps the bitmaps derived from it in step. A full build renders
 * the page and its layouts, keeps that as Hintergrundbild, draws the objects over it into
 * Szenenbild and cuts the visible window into Anzeigebild; SzenenbildRein and AusschnittRein are
 * the clean counterparts. Smaller changes go through szeneAendern, which redraws a rectangle and
 * carries it into the other bitmaps. The rectangles noted per object while drawing tell these
 * partial redraws which objects reach into an area, so they rest on an earlier object pass.
 * Listeners are told before and after the scene changes, and the canvas learns through
 * anzeigeGeaendert what to repaint.
 */
#include "view/szene/Szenenaufbau.h"

#include <algorithm>
#include <numeric>

#include "core/modell/DeckStatus.h"
#include "core/modell/Geometrie.h"
#include "core/modell/ObjektTypen.h"
#include "core/modell/Runden.h"
#include "core/zeichnen/Bildoperationen.h"
#include "core/zeichnen/Zeichenfaden.h"
#include "core/zeichnen/Zeichnungsaufnahme.h"
#include "view/szene/LayoutAufrufe.h"
#include "view/szene/Nummerierung.h"
#include "view/szene/Objektzeichnen.h"
#include "view/szene/Szenenbitmaps.h"
#include "view/szene/Zoom.h"

namespace kreidolin {

namespace {

// Answer fields that the first drawing pass leaves out while they are covered.
bool zuerstNurAufgedeckt(int t) {
    return t == 0 || t == 3 || t == 6 || t == 10 || t == 24 || t == 32 || t == 34;
}

// Types that belong to one question: their FrageNummer is compared with AktFrageNummer when an
// object is redrawn or the question changes.
bool istFragetyp(int t) {
    return (t >= 10 && t <= 17) || (t >= 22 && t <= 27);
}

// Both edges are rounded on their own, so rectangles that touch in page fractions also touch in
// pixels. QRect's corner is inclusive, hence the −1: 0.1 to 0.3 of 100 pixels gives columns 10 to
// 29, a width of 20.
QRect pixelRechteck(const DRechteck& r, QSize bild) {
    const int l = runden(r.links * bild.width());
    const int o = runden(r.oben * bild.height());
    return QRect(QPoint(l, o),
                 QPoint(runden(r.rechts * bild.width()) - 1, runden(r.unten * bild.height()) - 1));
}

} // namespace

// One sign is enough, so a document that is marked as changed counts as having content even
// without text or objects. SzeneAufbauen hides the start information by this test.
bool DokumentHatInhalt(const Dokument& dok) {
    const auto& k = dok.Header;
    return !k.Dateiname.isEmpty() || k.Geaendert || !k.titel.isEmpty() ||
           !k.lueckentext.isEmpty() || k.DokUnterTyp != 0 || !k.fragentext.isEmpty() ||
           !dok.Objekte.empty();
}

// startinfoVerbergen and anzeigeGeaendert may be left empty; both are tested before they are
// called.
Szenenaufbau::Szenenaufbau(Dokument& dok, Szene& szene, SzenenDienste rueckrufe)
    : dok_(dok), szene_(szene), rueckrufe_(std::move(rueckrufe)) {}

Seitenausschnitt Szenenaufbau::SeiteRendern(QImage& ziel, int w0, int h0, double zoom) {
    // The namespace is written out because the member of the same name would otherwise be found
    // first. The callback draws the page layouts over the base picture while the page is rendered.
    return kreidolin::SeiteRendern(
        dok_, szene_.Basisbildvorrat, ziel, w0, h0, zoom,
        [this](QImage& bild, QSize seite) { SeitenLayoutsZeichnen(dok_, szene_, bild, seite); });
}

void Szenenaufbau::SzeneAufbauen() {
    if (rueckrufe_.startinfoVerbergen && DokumentHatInhalt(dok_)) rueckrufe_.startinfoVerbergen();
    // The order counts: listeners hear of the build before Szenenbild is overwritten, and again
    // when it is finished. The window is cut last, so what they put back into Szenenbild is shown
    // too.
    vorZeichnenMelden();
    UngeteiltZeichnen([this] { szeneZeichnen(); });
    gezeichnetMelden();
    AusschnittZeigen();
}

void Szenenaufbau::BeobachterAnmelden(SzenenBeobachter& b) {
    // Registering twice has no effect, so a listener is told once per event. Plain pointers are
    // kept: a listener has to leave the list before it is destroyed.
    if (std::find(beobachter_.begin(), beobachter_.end(), &b) == beobachter_.end())
        beobachter_.push_back(&b);
}

void Szenenaufbau::BeobachterAbmelden(SzenenBeobachter& b) {
    std::erase(beobachter_, &b);
}

void Szenenaufbau::teilGezeichnetMelden(const QRect& r) {
    if (r.isEmpty()) return;
    for (SzenenBeobachter* b : std::vector<SzenenBeobachter*>(beobachter_))
        b->SzenenteilGezeichnet(r);
}

void Szenenaufbau::vorZeichnenMelden() {
    // The loop runs over a copy, so a listener that leaves during the round can still be called in
    // it and must live until the round ends.
    for (SzenenBeobachter* b : std::vector<SzenenBeobachter*>(beobachter_))
        b->SzeneWirdGezeichnet();
}

void Szenenaufbau::gezeichnetMelden() {
    // A copy: a listener may register or leave while it is told.
    for (SzenenBeobachter* b : std::vector<SzenenBeobachter*>(beobachter_))
        b->SzeneGezeichnet();
}

void Szenenaufbau::szeneZeichnen() {
    // Sizes only: the bitmap the canvas shows and the part of the page it holds.
    const double z = ZoomFaktor(szene_.ZoomStufe);
    const Seitenmass mass = SeitenmassBerechnen(dok_);
    const Seitenausschnitt a =
        SeitenausschnittBerechnen(mass, szene_.Leinwand.width(), szene_.Leinwand.height(), z);
    const QSize gezoomt =
        SeiteEingepasst(mass, szene_.Leinwand.width(), szene_.Leinwand.height(), z);
    // Taken from the whole zoomed page, not from the window, whose ratio differs once the page is
    // larger than the canvas.
    szene_.Seitenverhaeltnis = double(gezoomt.width()) / gezoomt.height();

    // The visible window keeps its centre.
    DRechteck& aus = szene_.Ausschnitt;
    // The visible part starts at 0, 0, so its right and bottom are its width and height. Near an
    // edge the centre gives way: centre 0.9 with width 0.5 would start at 0.65 and is moved to
    // 0.5. When the whole page fits, the start becomes 0.
    const double w = a.sichtbar.rechts, h = a.sichtbar.unten;
    const double mx = (aus.links + aus.rechts) / 2.0, my = (aus.oben + aus.unten) / 2.0;
    aus.links = Begrenzen(mx - w / 2.0, 0.0, std::max(0.0, 1.0 - w));
    aus.oben = Begrenzen(my - h / 2.0, 0.0, std::max(0.0, 1.0 - h));
    aus.rechts = aus.links + w;
    aus.unten = aus.oben + h;

    // Shared pixels are let go first, so that every bitmap is drawn in the memory it holds.
    if (TeilenPixel(szene_.AusschnittRein, szene_.Anzeigebild) ||
        TeilenPixel(szene_.AusschnittRein, szene_.SzenenbildRein))
        szene_.AusschnittRein = QImage();
    // AusschnittRein had to be tested before this, while SzenenbildRein and Anzeigebild still held
    // their pixels; after they are cleared the sharing could no longer be seen.
    if (TeilenPixel(szene_.SzenenbildRein, szene_.Szenenbild)) szene_.SzenenbildRein = QImage();
    // A null displayed bitmap takes the size of the new visible window.
    anzeigeGroesse_ = a.groesse;
    // A displayed bitmap with its own pixels and the right size stays as a buffer. Otherwise it
    // becomes null, and fensterSchneiden takes the size noted in anzeigeGroesse_.
    if (TeilenPixel(szene_.Anzeigebild, szene_.Szenenbild) ||
        szene_.Anzeigebild.size() != a.groesse)
        szene_.Anzeigebild = QImage();
    if (!szene_.Markerebene.isNull()) {
        BildBereitstellen(szene_.Markerebene, a.groesse);
        BildTransparentLeeren(szene_.Markerebene);
    }

    // The scene holds the whole zoomed page, not just the window. For a page of ratio 2 : 1 on a
    // canvas of 800 x 600 at zoom 2 the window is 800 x 600, the area here 1600 x 1200, and
    // fitting the page into it at zoom 1 gives the full 1600 x 800.
    const int sb = std::max(1, runden(z * a.groesse.width()));
    const int sh = std::max(1, runden(z * a.groesse.height()));
    // While an exercise runs the base picture is drawn whatever its layer switch says. With the
    // layer off, a white page of the same size takes its place, so positions given as page
    // fractions stay where they were.
    if (szene_.uebungLaeuft() || szene_.Ebenen[ebene::Basisbild]) {
        SeiteRendern(szene_.Szenenbild, sb, sh, 1.0);
    } else {
        const QSize seite = SeitenausschnittBerechnen(mass, sb, sh, 1.0).groesse;
        BildBereitstellen(szene_.Szenenbild, seite);
        BildLeeren(szene_.Szenenbild, 0xFFFFFF);
    }

    // Layouts are placed before they are drawn. The copy for the background is taken after the
    // layouts and before the objects, so that later redraws can start from it without rendering
    // the page again.
    LayoutsPlatzieren(dok_, szene_);
    LayoutsZeichnen(dok_, szene_, szene_.Szenenbild);
    BildUebernehmen(szene_.Hintergrundbild, szene_.Szenenbild);
    objekteZeichnen();
}

// Redraws the objects over the kept background, without rendering the page or placing the layouts.
// It suits changes that leave zoom, canvas size and layouts alone; without a background it becomes
// a full build.
void Szenenaufbau::ObjekteNeuZeichnen() {
    if (szene_.Hintergrundbild.isNull()) {
        SzeneAufbauen();
        return;
    }
    if (TeilenPixel(szene_.SzenenbildRein, szene_.Szenenbild)) szene_.SzenenbildRein = QImage();
    // The size is noted before Anzeigebild may be dropped below, because fensterSchneiden needs it
    // to make the window again.
    anzeigeGroesse_ = szene_.Anzeigebild.size();
    vorZeichnenMelden();
    // Tested after the listeners were told, since they may exchange the buffer of Szenenbild,
    // which changes who shares pixels with it.
    if (TeilenPixel(szene_.Anzeigebild, szene_.Szenenbild)) szene_.Anzeigebild = QImage();
    BildUebernehmen(szene_.Szenenbild, szene_.Hintergrundbild);
    UngeteiltZeichnen([this] { objekteZeichnen(); });
    gezeichnetMelden();
    AusschnittZeigen();
}

std::vector<int> Szenenaufbau::nachZIndex() const {
    std::vector<int> reihe(dok_.Objekte.size());
    std::iota(reihe.begin(), reihe.end(), 0);
    // The sort is stable, so objects of equal ZIndex keep their document order and the same one
    // stays on top at each redraw. Indices are returned because the lists of drawn rectangles are
    // addressed by them.
    std::stable_sort(reihe.begin(), reihe.end(), [this](int a, int b) {
        return dok_.Objekte[size_t(a)].ZIndex < dok_.Objekte[size_t(b)].ZIndex;
    });
    return reihe;
}

// Steps 9 ... 12 of a build.
void Szenenaufbau::objekteZeichnen() {
    QImage& bild = szene_.Szenenbild;
    const std::vector<int> reihe = nachZIndex();
    std::vector<int> zweiterGang;
    // Both lists run parallel to the objects; an empty rectangle means that nothing was drawn for
    // that index.
    statikRechtecke_.assign(dok_.Objekte.size(), QRect());
    gezeichnet_.assign(dok_.Objekte.size(), QRect());
    // The rectangle is joined, not replaced, because query types can be drawn twice in one build.
    auto zeichnen = [&](int i) { gezeichnet_[size_t(i)] |= ObjektZeichnen(dok_, szene_, bild, i); };
    for (int i : reihe) {
        const ObjDataTyp& o = dok_.Objekte[size_t(i)];
        // Covered answer fields wait for the second pass, so they lie above the objects of the
        // first pass whatever their ZIndex. Among themselves they keep the ZIndex order.
        if (zuerstNurAufgedeckt(o.Typ) && WirdAbgedeckt(dok_, szene_, o))
            zweiterGang.push_back(i);
        else
            zeichnen(i);
        if (istStatischerTyp(o.Typ)) statikRechtecke_[size_t(i)] = gezeichnet_[size_t(i)];
    }
    for (int i : zweiterGang)
        zeichnen(i);

    // The layouts are already in the background, but objects may have covered them. They are drawn
    // once more here, and the query types after them so that these end on top, this time in
    // document order.
    LayoutsZeichnen(dok_, szene_, bild);

    for (int i = 0; i < int(dok_.Objekte.size()); ++i)
        if (istAbfrageTyp(dok_.Objekte[size_t(i)].Typ)) zeichnen(i);

    // Shares the pixels instead of copying them. A later write into Szenenbild gets its own copy,
    // and the clean picture stays as it is.
    szene_.SzenenbildRein = bild;
}

void Szenenaufbau::ObjektNeuZeichnen(int index) {
    if (index < 0 || index >= int(dok_.Objekte.size()) || szene_.Szenenbild.isNull()) return;
    // With a postponed window the origin is already the new one while the displayed bitmap still
    // shows the old part, so a rectangle copied now would land in the wrong place.
    FensterNachholen();
    ObjDataTyp& o = dok_.Objekte[size_t(index)];
    const QSize groesse = szene_.Szenenbild.size();
    const bool frageDokument =
        dok_.Header.DokTyp == dok::Einzelfragen || dok_.Header.DokTyp == dok::MultipleChoice;
    // The old place is cleared only if the object has an outline. A question type must also belong
    // to the current question, and in a question document it is not cleared while an exercise
    // runs. In the other cases the object is drawn over what is there.
    const bool wiederherstellen =
        o.Umriss.links > -1 && (!istFragetyp(o.Typ) || (o.FrageNummer == dok_.AktFrageNummer &&
                                                        !(szene_.uebungLaeuft() && frageDokument)));
    bool anzeigeGeteilt = false;
    const QRect geaendert = szeneAendern(
        [&] {
            QRect r;
            if (wiederherstellen && !szene_.Hintergrundbild.isNull()) {
                // The outline has to be read before ObjektZeichnen, which records a new one.
                r = pixelRechteck(o.Umriss, groesse) & szene_.Szenenbild.rect();
                const QImage statik = statikStueck(r);
                RechteckKopieren(szene_.Szenenbild, r.topLeft(), statik, statik.rect());
            }
            const QRect gezeichnet = ObjektZeichnen(dok_, szene_, szene_.Szenenbild, index);
            // The noted area only grows here, so it also covers where the object stood at the last
            // build.
            if (istStatischerTyp(o.Typ) && size_t(index) < statikRechtecke_.size())
                statikRechtecke_[size_t(index)] |= gezeichnet;
            if (size_t(index) < gezeichnet_.size()) gezeichnet_[size_t(index)] |= gezeichnet;
            // Old and new place together, so that an object that shrank or moved is also repainted
            // where it used to be.
            return r | gezeichnet;
        },
        anzeigeGeteilt);
    const QPoint im = geaendert.topLeft() - szene_.Ausschnittursprung;
    // Letters of a caption may reach beyond its card by as much as its drawing area allows;
    // where the displayed bitmap is the scene itself they are shown, so that part is repainted.
    const int h = geaendert.height();
    // The rectangle is moved from scene to window pixels. For a changed area 40 pixels high the
    // wider repaint reaches 48 pixels further up and down and 8 to each side.
    if (!geaendert.isEmpty())
        geaendertMelden(anzeigeGeteilt ? QRect(im, geaendert.size()).adjusted(-8, -h - 8, 8, h + 8)
                                       : QRect(im, geaendert.size()));
    teilGezeichnetMelden(geaendert);
}

// Runs a drawing step on Szenenbild and brings the other three bitmaps up to date. First it notes
// who shares pixels with whom, then it drops the shared ones, draws, and finally either shares
// again or copies just the changed rectangle. It returns that rectangle clipped to the scene;
// anzeigeGeteilt tells the caller whether the displayed bitmap was the scene itself.
QRect Szenenaufbau::szeneAendern(const std::function<QRect()>& zeichnen, bool& anzeigeGeteilt) {
    for (SzenenBeobachter* b : std::vector<SzenenBeobachter*>(beobachter_))
        b->SzenenteilWirdGezeichnet();
    // Bitmaps that share the scene's pixels are let go while it changes and share them again
    // afterwards, so the change is written once.
    const bool reinGeteilt = TeilenPixel(szene_.SzenenbildRein, szene_.Szenenbild);
    anzeigeGeteilt = TeilenPixel(szene_.Anzeigebild, szene_.Szenenbild);
    // The four relations are settled before anything is dropped, because clearing one bitmap would
    // hide that another shared its pixels.
    const bool ausschnittReinGeteilt = TeilenPixel(szene_.AusschnittRein, szene_.Anzeigebild);
    const bool ausschnittReinIstRein =
        !ausschnittReinGeteilt && TeilenPixel(szene_.AusschnittRein, szene_.SzenenbildRein);
    if (reinGeteilt) szene_.SzenenbildRein = QImage();
    if (anzeigeGeteilt) szene_.Anzeigebild = QImage();
    if (ausschnittReinGeteilt || ausschnittReinIstRein) szene_.AusschnittRein = QImage();

    QRect geaendert;
    UngeteiltZeichnen([&] { geaendert = zeichnen(); });
    geaendert &= szene_.Szenenbild.rect();
    // Scene position to window position: a change at (500, 300) with the window's origin at (400,
    // 200) lands at (100, 100).
    const QPoint im = geaendert.topLeft() - szene_.Ausschnittursprung;

    if (reinGeteilt)
        szene_.SzenenbildRein = szene_.Szenenbild;
    else if (!geaendert.isEmpty())
        RechteckKopieren(szene_.SzenenbildRein, geaendert.topLeft(), szene_.Szenenbild, geaendert);
    if (anzeigeGeteilt)
        szene_.Anzeigebild = szene_.Szenenbild;
    else if (!geaendert.isEmpty())
        RechteckKopieren(szene_.Anzeigebild, im, szene_.Szenenbild, geaendert);
    // Comes last because it may take over Anzeigebild or SzenenbildRein, which must already hold
    // the change.
    if (ausschnittReinGeteilt)
        szene_.AusschnittRein = szene_.Anzeigebild;
    else if (ausschnittReinIstRein)
        szene_.AusschnittRein = szene_.SzenenbildRein;
    else if (!geaendert.isEmpty())
        RechteckKopieren(szene_.AusschnittRein, im, szene_.Szenenbild, geaendert);
    return geaendert;
}

// Redraws just the area that the old and the new question touch. AktFrageNummer must already be
// the new question; the old one is passed in. The result is in scene pixels and is the whole scene
// when everything had to be redrawn.
QRect Szenenaufbau::FrageWechselZeichnen(int alteFrage) {
    const QImage& grund = szene_.Hintergrundbild;
    // The partial way needs a background of the scene's size and one noted rectangle per object.
    // If an object was added or removed since the last drawing, the indices no longer fit and all
    // objects are drawn.
    if (grund.isNull() || grund.size() != szene_.Szenenbild.size() ||
        gezeichnet_.size() != dok_.Objekte.size()) {
        ObjekteNeuZeichnen();
        return szene_.Szenenbild.rect();
    }
    FensterNachholen();
    const int neu = dok_.AktFrageNummer;
    auto betroffen = [&](const ObjDataTyp& o) {
        return istFragetyp(o.Typ) && (o.FrageNummer == alteFrage || o.FrageNummer == neu);
    };
    const std::vector<int> reihe = nachZIndex();
    bool anzeigeGeteilt = false;
    const QRect geaendert = szeneAendern(
        [&] {
            // Where the old question drew, and where the new one will: it is recorded, not
            // rasterized, to learn that.
            BildBereitstellen(statikEntwurf_, grund.size());
            Zeichnungsaufnahme probe(grund.size());
            QRect r;
            for (int i : reihe) {
                if (!betroffen(dok_.Objekte[size_t(i)])) continue;
                // The area takes in the old place first, then the note is cleared and made anew
                // for objects of the new question. Those of the old question keep an empty
                // rectangle and so drop out of the passes below.
                r |= reichweite(i, gezeichnet_[size_t(i)]);
                gezeichnet_[size_t(i)] = QRect();
                if (dok_.Objekte[size_t(i)].FrageNummer == neu)
                    gezeichnet_[size_t(i)] = ObjektZeichnen(dok_, szene_, probe, i);
                r |= reichweite(i, gezeichnet_[size_t(i)]);
            }
            r &= grund.rect();
            // Nothing was drawn before and nothing will be, so the scene stays untouched.
            if (r.isEmpty()) return r;
            // The passes of a build over the page as it is, for the objects reaching into r.
            RechteckKopieren(statikEntwurf_, r.topLeft(), grund, r);
            // Neighbours that reach into the area have to be drawn too, since the area starts
            // again from the bare background.
            auto trifft = [&](int i) {
                return reichweite(i, gezeichnet_[size_t(i)]).intersects(r);
            };
            auto zeichnen = [&](int i) {
                gezeichnet_[size_t(i)] |= ObjektZeichnen(dok_, szene_, statikEntwurf_, i);
            };
            std::vector<int> zweiterGang;
            for (int i : reihe) {
                if (!trifft(i)) continue;
                const ObjDataTyp& o = dok_.Objekte[size_t(i)];
                if (zuerstNurAufgedeckt(o.Typ) && WirdAbgedeckt(dok_, szene_, o))
                    zweiterGang.push_back(i);
                else
                    zeichnen(i);
            }
            for (int i : zweiterGang)
                zeichnen(i);
            // Objects and layouts are drawn complete on the draft, even where they leave the area.
            // Pixels outside it may be stale there, which does no harm because only the area is
            // copied into the scene.
            LayoutsZeichnen(dok_, szene_, statikEntwurf_);
            for (int i = 0; i < int(dok_.Objekte.size()); ++i)
                if (istAbfrageTyp(dok_.Objekte[size_t(i)].Typ) && trifft(i)) zeichnen(i);
            RechteckKopieren(szene_.Szenenbild, r.topLeft(), statikEntwurf_, r);
            return r;
        },
        anzeigeGeteilt);
    // The canvas expects window pixels, the listeners scene pixels.
    if (!geaendert.isEmpty()) geaendertMelden(geaendert.translated(-szene_.Ausschnittursprung));
    teilGezeichnetMelden(geaendert);
    return geaendert;
}

QRect Szenenaufbau::statikReichweite(int index) const {
    // An index beyond the list belongs to an object that came after the last object pass; it
    // counts as reaching nowhere.
    if (size_t(index) >= statikRechtecke_.size()) return {};
    return reichweite(index, statikRechtecke_[size_t(index)]);
}

QRect Szenenaufbau::reichweite(int index, const QRect& r) const {
    if (r.isEmpty()) return {};
    // A caption's letters may stand out of its card as far as its drawing area reaches, a
    // point's label beyond its badge; the connecting line runs to the start point.
    const ObjDataTyp& o = dok_.Objekte[size_t(index)];
    // A card of 100 x 40 gets 8 pixels at each side and 48 above and below, so 116 x 136. A point
    // badge of 20 x 20 grows by 28 on all sides, to 76 x 76.
    const int w = r.width(), h = r.height();
    QRect reichweite = istPunktTyp(o.Typ) ? r.adjusted(-8 - w, -8 - h, 8 + w, 8 + h)
                                          : r.adjusted(-8, -8 - h, 8, 8 + h);
    if (o.Sline != 0) {
        const QSize g = szene_.Szenenbild.size();
        const QPoint start(runden(o.Sx * g.width()), runden(o.Sy * g.height()));
        const QPoint anker(runden(o.Kx * g.width()), runden(o.Ky * g.height()));
        // Normalized first, because the start may lie to the right of the anchor or below it;
        // widening a rectangle with negative size would go the wrong way.
        reichweite |= QRect(start, anker).normalized().adjusted(-56, -6, 56, 6);
    }
    return reichweite;
}

QImage Szenenaufbau::statikStueck(const QRect& r) {
    // The background plus the static objects, made for this rectangle only: the static objects
    // reaching into it are drawn again in their order. They are drawn on a bitmap of the page's
    // size, as at the build, so that Qt treats every shape as it did there; only the rectangle's
    // pixels are read, and made fresh from the background first.
    const QImage& grund = szene_.Hintergrundbild;
    BildBereitstellen(statikEntwurf_, grund.size());
    RechteckKopieren(statikEntwurf_, r.topLeft(), grund, r);
    for (int i : nachZIndex())
        if (istStatischerTyp(dok_.Objekte[size_t(i)].Typ) && statikReichweite(i).intersects(r))
            ObjektZeichnen(dok_, szene_, statikEntwurf_, i);
    // Returns a copy with pixels of its own, so the draft can be used again for the next piece.
    return statikEntwurf_.copy(r);
}

void Szenenaufbau::AusschnittZeigen() {
    fensterSchneiden();
    geaendertMelden(szene_.Anzeigebild.rect());
}

// Moves the window without cutting it: the origin is set and a repaint asked for, while
// Anzeigebild keeps its old content and lends only its size. FensterNachholen cuts it later.
void Szenenaufbau::AusschnittZeigenAufgeschoben() {
    const QImage& szene = szene_.Szenenbild;
    const QSize groesse = szene_.Anzeigebild.size();
    szene_.Ausschnittursprung = QPoint(runden(szene.width() * szene_.Ausschnitt.links),
                                       runden(szene.height() * szene_.Ausschnitt.oben));
    // The whole page is the scene itself and costs no copy.
    if (groesse.isEmpty() || QRect(szene_.Ausschnittursprung, groesse) == szene.rect()) {
        AusschnittZeigen();
        return;
    }
    szene_.FensterAufgeschoben = true;
    geaendertMelden(QRect(QPoint(), groesse));
}

// Does nothing when no cut is pending, so it can stand before any work that needs the window
// bitmaps.
void Szenenaufbau::FensterNachholen() {
    if (szene_.FensterAufgeschoben) fensterSchneiden();
}

void Szenenaufbau::fensterSchneiden() {
    szene_.FensterAufgeschoben = false;
    const QImage& szene = szene_.Szenenbild;
    szene_.Ausschnittursprung = QPoint(runden(szene.width() * szene_.Ausschnitt.links),
                                       runden(szene.height() * szene_.Ausschnitt.oben));
    // An existing displayed bitmap keeps its size; a null one takes the size noted by the last
    // build, and at least one pixel.
    QSize groesse = szene_.Anzeigebild.isNull() ? anzeigeGroesse_ : szene_.Anzeigebild.size();
    if (groesse.isEmpty()) groesse = QSize(1, 1);
    const QRect fenster(szene_.Ausschnittursprung, groesse);
    // With no separate clean scene, or one that shares the scene's pixels, there are no drawings
    // in the scene. The clean window is then the displayed one and needs no cut of its own.
    const bool sauber =
        szene_.SzenenbildRein.isNull() || TeilenPixel(szene_.SzenenbildRein, szene_.Szenenbild);

    // Let go before Anzeigebild is written, so that the write does not first copy the shared
    // pixels.
    if (TeilenPixel(szene_.AusschnittRein, szene_.Anzeigebild)) szene_.AusschnittRein = QImage();
    if (fenster == szene.rect()) {
        // The window is the whole page: the displayed bitmap is the scene itself.
        szene_.Anzeigebild = szene;
    } else {
        if (TeilenPixel(szene_.Anzeigebild, szene)) szene_.Anzeigebild = QImage();
        BildBereitstellen(szene_.Anzeigebild, groesse);
        // Where the window reaches beyond the scene no pixels are copied, so the bitmap is made
        // white first and does not show its former content there.
        if (!szene.rect().contains(fenster)) BildLeeren(szene_.Anzeigebild, 0xFFFFFF);
        RechteckKopieren(szene_.Anzeigebild, QPoint(0, 0), szene, fenster);
    }
    if (sauber) {
        szene_.AusschnittRein = szene_.Anzeigebild;
    } else if (fenster == szene.rect()) {
        // The whole clean page is the clean window: shared, not copied.
        szene_.AusschnittRein = szene_.SzenenbildRein;
    } else {
        BildBereitstellen(szene_.AusschnittRein, groesse);
        if (!szene.rect().contains(fenster)) BildLeeren(szene_.AusschnittRein, 0xFFFFFF);
        RechteckKopieren(szene_.AusschnittRein, QPoint(0, 0), szene_.SzenenbildRein, fenster);
    }
}

void Szenenaufbau::geaendertMelden(const QRect& r) {
    if (rueckrufe_.anzeigeGeaendert) rueckrufe_.anzeigeGeaendert(r);
}

void Szenenaufbau::AusschnittSetzen(double links, double oben) {
    DRechteck& a = szene_.Ausschnitt;
    // The window keeps its size and is pushed back onto the page: with a width of 0.5, a left edge
    // of 0.8 becomes 0.5.
    const double w = a.rechts - a.links, h = a.unten - a.oben;
    a.links = Begrenzen(links, 0.0, std::max(0.0, 1.0 - w));
    a.oben = Begrenzen(oben, 0.0, std::max(0.0, 1.0 - h));
    a.rechts = a.links + w;
    a.unten = a.oben + h;
    AusschnittZeigen();
}

void Szenenaufbau::ZoomSetzen(int stufe) {
    // The step is an index, so it is held between 0 and kZoomStufen − 1. The size of Szenenbild
    // depends on it, which is why a full build follows even if the step did not change.
    szene_.ZoomStufe = std::clamp(stufe, 0, kZoomStufen - 1);
    SzeneAufbauen();
}

void Szenenaufbau::ZoomRein() {
    ZoomSetzen(ZoomStufeRein(szene_.ZoomStufe));
}

void Szenenaufbau::ZoomRaus() {
    ZoomSetzen(ZoomStufeRaus(szene_.ZoomStufe));
}

void Szenenaufbau::NummerModusSetzen(int modus, bool zeichnen) {
    // The range is that of the constants in nummermodus. With zeichnen false the numbers are new
    // but the picture is not, and the caller has to draw.
    NummerierungAnwenden(dok_, szene_, std::clamp(modus, 0, 2));
    if (zeichnen) SzeneAufbauen();
}

void Szenenaufbau::AlleAbdecken() {
    // The state is set on all objects, whatever their type, so no type test is needed here.
    for (auto& o : dok_.Objekte)
        o.DeckStatus = DeckStatus::Verdeckt;
    SzeneAufbauen();
}

void Szenenaufbau::AlleAufdecken() {
    for (auto& o : dok_.Objekte)
        o.DeckStatus = DeckStatus::Sichtbar;
    SzeneAufbauen();
}

void Szenenaufbau::EbeneSetzen(int ebene, bool sichtbar) {
    // The value becomes an index, so one outside the range is ignored without a redraw. The
    // parameter does not hide the namespace of the same name, as lookup before :: passes over
    // variables.
    if (ebene < 0 || ebene >= ebene::Anzahl) return;
    szene_.Ebenen[size_t(ebene)] = sichtbar;
    SzeneAufbauen();
}

// Puts zoom and window back to the whole page and numbers the fields in the mode chosen before.
// Nothing is drawn, so a build has to follow.
void Szenenaufbau::NachLesenZoomUndNummern() {
    szene_.ZoomStufe = 0;
    szene_.Ausschnitt = DRechteck{0.0, 0.0, 1.0, 1.0};
    NummerierungAnwenden(dok_, szene_, szene_.NummerModus);
}

void Szenenaufbau::NachLesenAnordnen() {
    LayoutsNachLesen(dok_, szene_);
}

} // namespace kreidolin

/*
 * Draws the exercise picture with a column for instructions and feedback beside it, and holds the
 * movable cards and the text fields as child widgets. Mouse and card events are handed to the
 * current Uebungsart of the run, keys to tasten_. The run in turn creates, moves, colours and
 * removes cards and fields by their number. Positions in the document are fractions of the
 * picture, and bildLage() is the common base for turning them into panel pixels and back. leeren()
 * resets the panel for a new run.
 */
#include "exercise/ui/Uebungsflaechenpanel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "core/modell/Dokument.h"
#include "core/zeichnen/Bildoperationen.h"
#include "exercise/Kartenspalte.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Vergleichsbezeichnung.h"
#include "exercise/Zeichenzahlhinweis.h"
#include "exercise/ui/Haekchenbilanzpanel.h"
#include "exercise/ui/Kartenpanel.h"
#include "view/szene/Szene.h"

namespace kreidolin {

namespace {

constexpr Farbe kTrennlinie = 0xD9E1E1;
constexpr Farbe kFeldHintergrund = 0xFFEEEE;
constexpr int kAnkerRand = 4;

// The name has the form "#rrggbb", as style sheets take it.
QString farbeCss(Farbe f) {
    return zuQColor(f).name();
}

} // namespace

// The run, the document and the scene are held by reference and must outlive the panel. The frames
// start hidden; their places are set later by spalteAnordnen().
Uebungsflaechenpanel::Uebungsflaechenpanel(Uebungslauf& lauf, const Dokument& dok,
                                           const Szene& szene, QWidget* parent)
    : QWidget(parent), lauf_(lauf), dok_(dok), szene_(szene) {
    setObjectName(QStringLiteral("UebungPan"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // Without tracking, mouseMoveEvent() would come only while a button is held, and the hand
    // cursor would not appear on hovering.
    setMouseTracking(true);
    // The keyboard runs the exercise too.
    setFocusPolicy(Qt::StrongFocus);

    AnweisungLab = new QLabel(this);
    AnweisungLab->setObjectName(QStringLiteral("AnweisungLab"));
    AnweisungLab->setWordWrap(true);
    AnweisungLab->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AnweisungLab->setFont(QFont(QStringLiteral("Arial"), 10));
    AnweisungLab->setStyleSheet(QStringLiteral("color: black;"));

    RiFaPan = new QFrame(this);
    RiFaPan->setObjectName(QStringLiteral("RiFaPan"));
    RiFaLab = new QLabel(RiFaPan);
    RiFaLab->setObjectName(QStringLiteral("RiFaLab"));
    RiFaLab->setAlignment(Qt::AlignCenter);
    QFont gross(QStringLiteral("Arial"), 16);
    gross.setBold(true);
    RiFaLab->setFont(gross);
    RiFaPan->hide();

    UebMoveAnker = new QFrame(this);
    UebMoveAnker->setObjectName(QStringLiteral("UebMoveAnker"));
    // The marking frame lies over the picture as a child widget; clicks have to pass through it to
    // the panel.
    UebMoveAnker->setAttribute(Qt::WA_TransparentForMouseEvents);
    UebMoveAnker->setStyleSheet(
        QStringLiteral("#UebMoveAnker { border: 3px solid #D04020; background: transparent; }"));
    UebMoveAnker->hide();

    RiFaPan3 = new Haekchenbilanzpanel(this);
}

// The picture is centred in the left area of width BildBreite. With BildBreite 800, a panel height
// of 500 and a picture of 600 x 400 it starts at (100, 50). A picture larger than the area gets a
// negative start and is cut off evenly. With no picture the whole area is returned.
QRect Uebungsflaechenpanel::bildLage() const {
    const QImage& bild = szene_.Anzeigebild;
    const int breite = lauf_.daten().BildBreite;
    if (bild.isNull()) return QRect(0, 0, breite, height());
    return QRect((breite - bild.width()) / 2, (height() - bild.height()) / 2, bild.width(),
                 bild.height());
}

void Uebungsflaechenpanel::bildAktualisiert() {
    // The picture may have a new width: the column beside it moves along.
    spalteAnordnen();
    update(QRect(0, 0, lauf_.daten().BildBreite, height()));
    // The target frame is kept as fractions, so its pixels have to be worked out anew for the
    // changed picture.
    zielMarkieren(markiert_);
}

// Repaints just the part around `u`, given in fractions of the picture: links 0.25 in a picture
// 400 wide that starts at 100 becomes x = 200.
void Uebungsflaechenpanel::bildAktualisiert(const DRechteck& u) {
    const QRect b = bildLage();
    const QRect r(
        QPoint(b.left() + int(u.links * b.width()), b.top() + int(u.oben * b.height())),
        QPoint(b.left() + int(u.rechts * b.width()), b.top() + int(u.unten * b.height())));
    // Marks drawn beside the field (the check, the cross) are inside the margin.
    update(r.adjusted(-24, -24, 24, 24));
}

// Places the column 5 pixels right of the picture area. With a width of 1000 and BildBreite 800 it
// starts at 805 and is 193 wide; the lower bound of 10 keeps the width positive in a narrow
// window. The two feedback panels share the same place at y = 100.
void Uebungsflaechenpanel::spalteAnordnen() {
    const int x = lauf_.daten().BildBreite + 5;
    const int w = std::max(10, width() - x - 2);
    AnweisungLab->setGeometry(x, 1, w, 96);
    RiFaPan->setGeometry(x, 100, w, 40);
    RiFaLab->setGeometry(RiFaPan->rect());
    RiFaPan3->setGeometry(x, 100, w, RiFaPan3->hoehe());
}

// The separator is 3 pixels wide and ends before the column, which starts 5 pixels after the
// picture area.
void Uebungsflaechenpanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& bild = szene_.Anzeigebild;
    // The scene is opaque.
    if (!bild.isNull()) p.drawImage(bildLage().topLeft(), DeckendGelesen(bild));
    p.fillRect(QRect(lauf_.daten().BildBreite, 0, 3, height()), zuQColor(kTrennlinie));
}

void Uebungsflaechenpanel::resizeEvent(QResizeEvent* e) {
    // The picture's width still belongs to the old size here: the cards right of it lie in the
    // band, which keeps to the bottom right corner.
    const int bandAb = lauf_.daten().BildBreite + 5;
    // The first resize has no valid old size and must not shift any card. From 1000 x 700 to 1200
    // x 800 the shift is (200, 100): with the band starting at 805, a card at x = 900 is moved
    // along, one at x = 300 is not.
    const QPoint versatz = e->oldSize().isValid() ? QPoint(width() - e->oldSize().width(),
                                                           height() - e->oldSize().height())
                                                  : QPoint();
    spalteAnordnen();
    // A card elsewhere keeps its place; a smaller window keeps every card within reach.
    for (auto& [objekt, k] : karten_) {
        // The "Weiter" card is tied to the corner directly, using the same 1 pixel margin as
        // weiterKarteAnlegen().
        if (k->objectName() == QLatin1String("WeiterKarte"))
            k->move(width() - k->width() - 1, height() - k->height() - 1);
        else
            k->move(KarteImPanel(k->geometry(), k->x() >= bandAb ? versatz : QPoint(), size())
                        .topLeft());
    }
}

// Converts a panel point to fractions of the picture, from 0 up to but not including 1: in a
// picture 400 wide the last pixel gives 399 / 400. Points outside give nullopt, which callers
// treat as no hit.
std::optional<QPointF> Uebungsflaechenpanel::imDokument(QPoint p) const {
    const QRect b = bildLage();
    if (b.isEmpty() || !b.contains(p)) return std::nullopt;
    return QPointF(double(p.x() - b.left()) / b.width(), double(p.y() - b.top()) / b.height());
}

// Reacts to the left button while the exercise is running. An active point takes precedence over
// an answer at the same place and ends the handling.
void Uebungsflaechenpanel::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || lauf_.ansichtModus() != ansicht::UebungLaeuft) return;
    const auto d = imDokument(e->position().toPoint());
    if (!d) return;
    if (istAktiverPunkt && istAktiverPunkt(*d)) {
        emit punktAktivieren(*d);
        return;
    }
    // The whole answer is the target, not only its small box or square.
    if (Uebungsart* art = lauf_.art()) {
        // The index is remembered because the matching release may happen elsewhere; -1 means
        // nothing was hit.
        gedruecktAnStelle_ = art->karteAnStelle(d->x(), d->y());
        if (gedruecktAnStelle_ >= 0) art->karteGreifen(gedruecktAnStelle_);
    }
}

void Uebungsflaechenpanel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // Cleared before the call, so that whatever karteLoslassen() sets off cannot find the same
    // press again. The run may have ended since the press, hence the check of art().
    const int karte = std::exchange(gedruecktAnStelle_, -1);
    if (karte >= 0 && lauf_.art()) lauf_.art()->karteLoslassen(karte);
}

void Uebungsflaechenpanel::mouseMoveEvent(QMouseEvent* e) {
    if (lauf_.ansichtModus() != ansicht::UebungLaeuft) return;
    const auto d = imDokument(e->position().toPoint());
    // Uses the same two tests as mousePressEvent(), so the hand appears exactly where a press
    // would act.
    const bool hand = d && ((istAktiverPunkt && istAktiverPunkt(*d)) ||
                            (lauf_.art() && lauf_.art()->karteAnStelle(d->x(), d->y()) >= 0));
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Uebungsflaechenpanel::leeren() {
    // Removed later: the run may end inside a card's or field's own handler.
    for (auto& [objekt, k] : karten_) {
        k->hide();
        k->deleteLater();
    }
    // Emptied at once although the widgets live until the event loop deletes them: from here on
    // karte() and textfeld() no longer find them.
    karten_.clear();
    for (auto& [j, f] : felder_) {
        f->hide();
        f->deleteLater();
    }
    felder_.clear();
    markiert_.reset();
    // A new run: the keys go to the panel until a text field takes them.
    setFocus(Qt::OtherFocusReason);
    UebMoveAnker->hide();
    RiFaPan->hide();
    RiFaPan3->hide();
    AnweisungLab->clear();
    spalteAnordnen();
    update();
}

void Uebungsflaechenpanel::anweisungZeigen(const QString& text) {
    spalteAnordnen();
    AnweisungLab->setText(text);
}

void Uebungsflaechenpanel::rueckmeldungZeigen(const QString& text, Farbe farbe) {
    RiFaLab->setText(text);
    RiFaLab->setStyleSheet(QStringLiteral("color: %1;").arg(farbeCss(farbe)));
    // An empty text hides the panel, so this call also serves to clear the feedback.
    RiFaPan->setVisible(!text.isEmpty());
    RiFaPan->raise();
    // repaint() draws immediately instead of waiting for the event loop, so the feedback is
    // visible even if the caller goes on working.
    RiFaPan->repaint();
}

// Creates a card under this number and retires an earlier one with the same number. The panel owns
// the card; position and visibility are left to the caller.
Kartenpanel* Uebungsflaechenpanel::neueKarte(int objekt, const QString& text, const QImage& bild) {
    if (Kartenpanel* alt = karten_[objekt]) {
        alt->hide();
        alt->deleteLater();
    }
    auto* k = new Kartenpanel(objekt, text, bild, this);
    // art() is asked at the time of the event and not captured, since a card can outlast the run's
    // current exercise kind.
    connect(k, &Kartenpanel::gegriffen, this, [this](int o) {
        if (lauf_.art()) lauf_.art()->karteGreifen(o);
    });
    connect(k, &Kartenpanel::gezogen, this, [this](int o, QPoint v) {
        if (lauf_.art()) lauf_.art()->karteZiehen(o, v);
    });
    connect(k, &Kartenpanel::losgelassen, this, [this](int o) {
        if (lauf_.art()) lauf_.art()->karteLoslassen(o);
    });
    karten_[objekt] = k;
    return k;
}

// Follows the same choice as karteAnlegen(): the picture if the object is a picture card and has
// one, otherwise its text. A number outside the document gives the standard width.
int Uebungsflaechenpanel::karteMindestbreite(int objekt) const {
    if (objekt < 0 || std::size_t(objekt) >= dok_.Objekte.size()) return kKartenBreite;
    const ObjDataTyp& o = dok_.Objekte[std::size_t(objekt)];
    if (IstBildkarte(o.Typ) && !o.Bild.isNull())
        return Kartenpanel::mindestbreite(o.Bild, Kartenhoehe(o.Bild, o.BildkarteAnpassen == 1));
    return Kartenpanel::mindestbreite(Vergleichsbezeichnung(o));
}

// Numbers outside the document are ignored. A picture card without a picture falls back to its
// text.
void Uebungsflaechenpanel::karteAnlegen(int objekt, const QRect& lage) {
    if (objekt < 0 || std::size_t(objekt) >= dok_.Objekte.size()) return;
    const ObjDataTyp& o = dok_.Objekte[std::size_t(objekt)];
    const bool bild = IstBildkarte(o.Typ) && !o.Bild.isNull();
    Kartenpanel* k =
        neueKarte(objekt, bild ? QString() : Vergleichsbezeichnung(o), bild ? o.Bild : QImage());
    k->setGeometry(lage);
    k->show();
}

// `objekt` is just a key here and is not looked up in the document. It must differ from the
// numbers of cards in use, because neueKarte() would replace such a card.
void Uebungsflaechenpanel::weiterKarteAnlegen(int objekt, int hoehe) {
    Kartenpanel* k = neueKarte(objekt, QStringLiteral("Weiter"), QImage());
    // resizeEvent() and tabfolgeSetzen() recognise the card by this name.
    k->setObjectName(QStringLiteral("WeiterKarte"));
    k->setCursor(Qt::PointingHandCursor);
    // Tab from the last field reaches it, Enter finishes: no mouse needed.
    k->alsKnopf();
    const int h = std::max(24, hoehe);
    k->setGeometry(width() - kKartenBreite - 1, height() - h - 1, kKartenBreite, h);
    k->alsKnopf();
    k->show();
    tabfolgeSetzen();
}

// Qt sets the order pair by pair: for two fields and the card the calls link the first to the
// second and the second to "Weiter". It runs again after each new field or "Weiter" card, so the
// order of creation does not matter.
void Uebungsflaechenpanel::tabfolgeSetzen() {
    // The fields in the order of the list, then "Weiter": a whole entry without the mouse.
    QWidget* vorher = nullptr;
    auto anfuegen = [&vorher](QWidget* w) {
        if (vorher) QWidget::setTabOrder(vorher, w);
        vorher = w;
    };
    for (const auto& [j, f] : felder_)
        if (f) anfuegen(f);
    if (QWidget* weiter = findChild<Kartenpanel*>(QStringLiteral("WeiterKarte"))) anfuegen(weiter);
}

Kartenpanel* Uebungsflaechenpanel::karte(int objekt) const {
    // find() instead of [] keeps a mere question from adding an empty entry, which loops over
    // karten_ would then dereference.
    const auto it = karten_.find(objekt);
    return it == karten_.end() ? nullptr : it->second;
}

void Uebungsflaechenpanel::karteEntfernen(int objekt) {
    const auto it = karten_.find(objekt);
    if (it == karten_.end()) return;
    // Removed later: the card may be inside its own mouse handler.
    it->second->hide();
    it->second->deleteLater();
    karten_.erase(it);
}

void Uebungsflaechenpanel::karteZeigen(int objekt, bool sichtbar) {
    if (Kartenpanel* k = karte(objekt)) k->setVisible(sichtbar);
}

bool Uebungsflaechenpanel::karteSichtbar(int objekt) const {
    const Kartenpanel* k = karte(objekt);
    // isHidden() tells the card's own state; isVisible() would also be false while the surrounding
    // window is not shown.
    return k && !k->isHidden();
}

void Uebungsflaechenpanel::karteBewegen(int objekt, QPoint linksOben) {
    if (Kartenpanel* k = karte(objekt)) k->move(linksOben);
}

QRect Uebungsflaechenpanel::karteLage(int objekt) const {
    const Kartenpanel* k = karte(objekt);
    // An unknown card gives an empty rectangle, so callers need no check of their own beforehand.
    return k ? k->geometry() : QRect();
}

QPoint Uebungsflaechenpanel::griffpunkt(int objekt) const {
    const Kartenpanel* k = karte(objekt);
    return k ? k->griff() : QPoint();
}

void Uebungsflaechenpanel::karteFaerben(int objekt, std::optional<Farbe> farbe) {
    if (Kartenpanel* k = karte(objekt)) {
        k->faerben(farbe);
        k->repaint();
    }
}

void Uebungsflaechenpanel::karteNachVorn(int objekt) {
    if (Kartenpanel* k = karte(objekt)) k->raise();
}

// Gives the mark to one card and takes it from the others; a number with no card, such as -1,
// clears it everywhere.
void Uebungsflaechenpanel::karteFokussieren(int objekt) {
    for (auto& [o, k] : karten_)
        k->fokussieren(o == objekt);
}

// Keys are caught here and not in keyPressEvent(), because QWidget::event() uses Tab and Backtab
// for moving the focus before keyPressEvent() would see them.
bool Uebungsflaechenpanel::event(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::event(e);
    const auto* k = static_cast<QKeyEvent*>(e);
    std::optional<Taste> t;
    int ziffer = 0;
    switch (k->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Right:
    case Qt::Key_Down:
        t = Taste::Vor;
        break;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up:
        t = Taste::Zurueck;
        break;
    case Qt::Key_Space:
        t = Taste::Waehlen;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        t = Taste::Bestaetigen;
        break;
    default:
        // The key codes of the digits are consecutive, so Key_7 - Key_0 gives 7. Zero is not a
        // choice.
        if (k->key() >= Qt::Key_1 && k->key() <= Qt::Key_9) {
            t = Taste::Ziffer;
            ziffer = k->key() - Qt::Key_0;
        }
    }
    // Keys the run does not take (text entry's Tab) go their usual way.
    if (t && !k->isAutoRepeat() && tasten_.taste(*t, ziffer)) return true;
    // A held key may repeat stepping forward and back, but not choosing, confirming or digits: one
    // long press must not answer several times.
    if (t && k->isAutoRepeat() && (*t == Taste::Vor || *t == Taste::Zurueck) && tasten_.taste(*t))
        return true;
    return QWidget::event(e);
}

// Draws at once, first the card and then the panel around it with a margin of 4 pixels.
void Uebungsflaechenpanel::karteSofortZeichnen(int objekt) {
    if (Kartenpanel* k = karte(objekt)) {
        k->repaint();
        repaint(k->geometry().adjusted(-4, -4, 4, 4));
    }
}

// Creates the input field for position `j`, replacing an earlier one. A prefilled hint is shown in
// grey, typed text in blue.
void Uebungsflaechenpanel::textfeldAnlegen(int j, const Textfeldvorgabe& v) {
    if (QLineEdit* alt = felder_[j]) {
        alt->hide();
        alt->deleteLater();
    }
    auto* f = new QLineEdit(this);
    f->setObjectName(QStringLiteral("Textfeld%1").arg(j));
    f->setMaxLength(255);
    const QString stil =
        QStringLiteral("QLineEdit { border: 1px solid #808080; background: %1; color: %2; "
                       "padding: 0px; }");
    const bool grau = !v.vorbelegung.isEmpty();
    f->setStyleSheet(stil.arg(farbeCss(kFeldHintergrund), grau ? "#808080" : "blue"));
    f->setText(v.vorbelegung);
    feldEinpassen(f, v);
    // The first change of a field that holds its "<7>" hint keeps only what was typed, in blue.
    f->setProperty("hinweis", v.vorbelegung);
    // textEdited() comes from the user's typing and not from setText(), so the correction below
    // does not call this handler again. Clearing the property first means later changes pass
    // through untouched.
    QObject::connect(f, &QLineEdit::textEdited, f, [f, stil](const QString& text) {
        const QString hinweis = f->property("hinweis").toString();
        if (hinweis.isEmpty()) return;
        f->setProperty("hinweis", QString());
        f->setText(EingabeOhneHinweis(hinweis, text));
        f->setStyleSheet(stil.arg(farbeCss(kFeldHintergrund), QStringLiteral("blue")));
    });
    // Enter goes on to the next field and at last to "Weiter".
    QObject::connect(f, &QLineEdit::returnPressed, this, [this] { focusNextPrevChild(true); });
    f->show();
    felder_[j] = f;
    tabfolgeSetzen();
}

// Changes font and geometry only; what has been typed, the hint and the colours stay.
void Uebungsflaechenpanel::textfeldVersetzen(int j, const Textfeldvorgabe& v) {
    if (QLineEdit* f = textfeld(j)) feldEinpassen(f, v);
}

// Sizes the field for the widest expected text and centres it on `mitte`. A text 50 pixels wide in
// a font 15 high gives 54 x 19; around (200, 100) the field starts at (173, 91). The minimum
// values keep tiny scales usable.
void Uebungsflaechenpanel::feldEinpassen(QLineEdit* f, const Textfeldvorgabe& v) {
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(std::max(6, v.schrifthoehe));
    f->setFont(schrift);
    const QFontMetrics m(schrift);
    const int breite = std::max(20, m.horizontalAdvance(v.breitesterText) - 2 + 6);
    const int hoehe = m.height() + 4;
    f->setGeometry(v.mitte.x() - breite / 2, v.mitte.y() - hoehe / 2, breite, hoehe);
}

QLineEdit* Uebungsflaechenpanel::textfeld(int j) const {
    const auto it = felder_.find(j);
    return it == felder_.end() ? nullptr : it->second;
}

QString Uebungsflaechenpanel::textfeldText(int j) const {
    const QLineEdit* f = textfeld(j);
    return f ? f->text() : QString();
}

bool Uebungsflaechenpanel::textfeldSichtbar(int j) const {
    const QLineEdit* f = textfeld(j);
    return f && !f->isHidden();
}

// Also locks the field: a coloured answer can still be read through textfeldText() but no longer
// be edited.
void Uebungsflaechenpanel::textfeldFaerben(int j, Farbe hintergrund) {
    if (QLineEdit* f = textfeld(j)) {
        f->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #808080; background: %1; "
                                        "color: blue; padding: 0px; }")
                             .arg(farbeCss(hintergrund)));
        f->setReadOnly(true);
    }
}

// The outline is stored before the check, so a target set while the picture is empty can still be
// framed by the next bildAktualisiert().
void Uebungsflaechenpanel::zielMarkieren(std::optional<DRechteck> umriss) {
    markiert_ = umriss;
    const QRect b = bildLage();
    if (!umriss || b.isEmpty()) {
        UebMoveAnker->hide();
        return;
    }
    const QRect r(
        QPoint(b.left() + int(umriss->links * b.width()), b.top() + int(umriss->oben * b.height())),
        QPoint(b.left() + int(umriss->rechts * b.width()),
               b.top() + int(umriss->unten * b.height())));
    // Widened by 4 pixels on each side, so the 3 pixel border lies outside the target and does not
    // cover it.
    UebMoveAnker->setGeometry(r.adjusted(-kAnkerRand, -kAnkerRand, kAnkerRand, kAnkerRand));
    UebMoveAnker->show();
    // Above the picture, below the cards and fields.
    UebMoveAnker->lower();
}

void Uebungsflaechenpanel::karteGestalten(int objekt, const Kartenbild& bild) {
    if (Kartenpanel* k = karte(objekt)) {
        k->gestalten(bild.text, bild.bild);
        k->repaint();
    }
}

void Uebungsflaechenpanel::karteAnklickbar(int objekt) {
    if (Kartenpanel* k = karte(objekt)) k->setCursor(Qt::PointingHandCursor);
}

void Uebungsflaechenpanel::haekchenbilanzZeigen(std::optional<Haekchenbilanz> bilanz) {
    if (!bilanz) {
        RiFaPan3->hide();
        return;
    }
    // The content is set before spalteAnordnen(), which asks the panel for its height, and raise()
    // puts it above RiFaPan at the same place.
    RiFaPan3->zeigen(*bilanz);
    spalteAnordnen();
    RiFaPan3->show();
    RiFaPan3->raise();
    RiFaPan3->repaint();
}

// `rahmen` is in panel pixels and used as given, unlike the fractions zielMarkieren() takes; both
// share the frame UebMoveAnker, so one marking replaces the other.
void Uebungsflaechenpanel::korbMarkieren(std::optional<QRect> rahmen) {
    // The basket frame takes the place of the target frame: a card over a basket has no target.
    markiert_.reset();
    if (!rahmen) {
        UebMoveAnker->hide();
        return;
    }
    UebMoveAnker->setGeometry(*rahmen);
    UebMoveAnker->show();
    UebMoveAnker->lower();
}

} // namespace kreidolin

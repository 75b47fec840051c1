/*
 * Connects the canvas widget and its controls with the pointer logic. An event filter on the
 * canvas translates mouse, pen, touch and wheel events into presses, moves and releases for the
 * steering object, which calls back through the surface interface to set the cursor, crosshair,
 * area frame and tool buttons. The steering object holds the current tool, and the buttons and
 * menu entries merely show it. The cover sheet works the same way: its state changes first, then
 * the panel and the button follow. Opening documents, zooming and similar work is handed to
 * callbacks from the window.
 */
#include "canvas/ui/Leinwandbedienung.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QTabletEvent>
#include <QToolButton>
#include <QTouchEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "canvas/ui/Abdeckpanel.h"
#include "canvas/ui/Leinwandbild.h"
#include "canvas/ui/Werkzeugknoepfe.h"
#include "core/dienste/UiPort.h"
#include "core/ui/Mausereignis.h"
#include "core/ui/TInfoBoxForm.h"
#include "core/ui/Zeigerformen.h"

namespace kreidolin {

namespace {

// A line of the crosshair: inverts what lies under it.
class Fadenlinienpanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Difference with white gives 255 minus each colour channel: black turns white, and 200
        // becomes 55.
        p.setCompositionMode(QPainter::CompositionMode_Difference);
        p.fillRect(rect(), Qt::white);
    }
};

QIcon zeigerSymbol() {
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath pfeil;
    pfeil.moveTo(9, 3);
    pfeil.lineTo(9, 25);
    pfeil.lineTo(14, 20);
    pfeil.lineTo(18, 29);
    pfeil.lineTo(21, 27.5);
    pfeil.lineTo(17, 19);
    pfeil.lineTo(24, 19);
    pfeil.closeSubpath();
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(pfeil);
    return QIcon(bild);
}

QIcon bereichSymbol() {
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    // A dashed frame with a small cross at its lower right corner, centred on (27, 25).
    p.setPen(QPen(QColor(0x46, 0x7D, 0xBB), 2, Qt::DashLine));
    p.drawRect(5, 7, 22, 18);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(27, 20, 27, 30);
    p.drawLine(22, 25, 32, 25);
    return QIcon(bild);
}

QIcon abdeckerSymbol() {
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0x6A, 0x6F, 0x6F), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 4, 24, 24));
    // The same colour number as in the cover sheet's panel; a change there has to be repeated
    // here. The grey part covers the lower 14 of the 24 rows.
    p.setBrush(zuQColor(12109767));
    p.drawRect(QRectF(4, 14, 24, 14));
    return QIcon(bild);
}

} // namespace

Leinwandbedienung::Leinwandbedienung(LeinwandFenster fenster, Dokument& dok, Szene& szene,
                                     Szenenaufbau& aufbau, UiPort& ui, Druckplatz& druckplatz,
                                     const Zeigerformen& zeiger, LeinwandDienste dienste)
    : fenster_(fenster), dok_(dok), szene_(szene), ui_(ui), zeiger_(zeiger),
      dienste_(std::move(dienste)) {
    // The steering object gets this one as its surface although the controls do not exist yet.
    // That works because its constructor just stores the references.
    steuerung_ = std::make_unique<Zeigersteuerung>(dok, szene, aufbau, *this, strich_, ui,
                                                   dienste_.programmordner);
    QWidget* bild = fenster_.bild;
    // Without tracking, moves would arrive only while a button is held, and neither the pointing
    // hand nor the crosshair could follow the pointer.
    bild->setMouseTracking(true);
    // Qt delivers touch events only to widgets that ask for them.
    bild->setAttribute(Qt::WA_AcceptTouchEvents);
    bild->installEventFilter(this);
    // A click on the start information reaches the canvas below it.
    if (fenster_.startInfo) fenster_.startInfo->setAttribute(Qt::WA_TransparentForMouseEvents);

    bereichErzeugen();
    AbdeckPan = new Abdeckpanel(steuerung_->abdeckblatt(), zeiger_, bild);
    knoepfeErzeugen();
    menueErzeugen();
    infoBox = std::make_unique<TInfoBoxForm>(ui_, druckplatz, fenster_.hauptfenster);
    // Worked out at each call in screen coordinates, so the box gets the canvas's current place
    // after the window was moved or resized.
    infoBox->platz = [bild] { return QRect(bild->mapToGlobal(QPoint(0, 0)), bild->size()); };
    // Escape closes the box also while the main window has the keyboard.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), fenster_.hauptfenster);
    connect(esc, &QShortcut::activated, this, [this] {
        if (infoBox->isVisible()) infoBox->close();
    });
    // Has to come last: choosing a tool calls back into werkzeugAnzeigen and bereichZeigen, which
    // use the buttons, menu entries and frame lines made above.
    steuerung_->WerkzeugWaehlen(werkzeug::Zeiger);
}

Leinwandbedienung::~Leinwandbedienung() = default;

void Leinwandbedienung::bereichErzeugen() {
    QWidget* bild = fenster_.bild;
    auto rahmen = [bild](const char* name) {
        auto* w = new QWidget(bild);
        w->setObjectName(QString::fromLatin1(name));
        w->setAutoFillBackground(true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, QColor(0x46, 0x7D, 0xBB));
        w->setPalette(pal);
        // The frame lies over the canvas; presses on its lines must still reach the canvas.
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->hide();
        return w;
    };
    BereichX1Pan = rahmen("BereichX1Pan");
    BereichY1Pan = rahmen("BereichY1Pan");
    BereichX2Pan = rahmen("BereichX2Pan");
    BereichY2Pan = rahmen("BereichY2Pan");

    BereichInfoPan = new QLabel(bild);
    BereichInfoPan->setObjectName(QStringLiteral("BereichInfoPan"));
    BereichInfoPan->setStyleSheet(QStringLiteral(
        "#BereichInfoPan { background: #FFFFE1; color: black; border: 1px solid #467DBB; "
        "padding: 1px 4px; }"));
    BereichInfoPan->setCursor(zeiger_.zeiger(Zeigerform::Hand));
    // Moves without a button are needed here too, because they hide the crosshair while the
    // pointer is over the panel.
    BereichInfoPan->setMouseTracking(true);
    BereichInfoPan->installEventFilter(this);
    BereichInfoPan->hide();

    // The lines cross right at the pointer and let the mouse through, or they would take the next
    // press from the canvas.
    for (QWidget** faden : {&ZFadenX, &ZFadenY}) {
        *faden = new Fadenlinienpanel(bild);
        (*faden)->setAttribute(Qt::WA_TransparentForMouseEvents);
        (*faden)->hide();
    }
    ZFadenX->setObjectName(QStringLiteral("ZFadenX"));
    ZFadenY->setObjectName(QStringLiteral("ZFadenY"));
}

void Leinwandbedienung::knoepfeErzeugen() {
    QWidget* leiste = fenster_.werkzeugleiste;
    const auto knopf = [leiste](const char* name, const QString& hinweis, const QIcon& symbol,
                                bool pruefbar) {
        return WerkzeugknopfErzeugen(leiste, name, hinweis, symbol, pruefbar);
    };
    ZeigerBtn =
        knopf("ZeigerBtn", QStringLiteral("Zeiger zum Auf-/Abdecken"), zeigerSymbol(), true);
    HandBtn = knopf("HandBtn", QStringLiteral("Hand zum Verschieben"),
                    QIcon(QPixmap::fromImage(ZeigerbildZeichnen(Zeigerform::Hand).bild)), true);
    BereichBtn = knopf("BereichBtn", QStringLiteral("Bereich auswählen"), bereichSymbol(), true);
    AbdeckerBtn = knopf("AbdeckerBtn", QStringLiteral("verschiebbares Abdeckblatt ein-/ausblenden"),
                        abdeckerSymbol(), true);
    // Pressed, not clicked: the tool changes as the button goes down.
    connect(ZeigerBtn, &QToolButton::pressed, this, [this] { steuerung_->ZeigerBtn(); });
    connect(HandBtn, &QToolButton::pressed, this, [this] { steuerung_->HandBtn(); });
    connect(BereichBtn, &QToolButton::pressed, this, [this] { steuerung_->BereichBtn(); });
    // The press toggles the sheet and sets the button to match. On release Qt flips the checkable
    // button once more, and the toggled handler below puts it back to the sheet's state.
    connect(AbdeckerBtn, &QToolButton::pressed, this, &Leinwandbedienung::AbdeckerBtnMouseDown);
    connect(AbdeckerBtn, &QToolButton::toggled, this, &Leinwandbedienung::abdeckerZeigen);
    // The checked state follows the tool, never the click.
    for (QToolButton* b : {ZeigerBtn, HandBtn, BereichBtn})
        connect(b, &QToolButton::toggled, this,
                [this] { werkzeugAnzeigen(steuerung_->werkzeug()); });
    // A two by two grid: pointer and hand above, area and cover sheet below.
    auto* feld = new QWidget(leiste);
    auto* gitter = new QGridLayout(feld);
    gitter->setContentsMargins(0, 0, 0, 0);
    gitter->setSpacing(4);
    gitter->addWidget(ZeigerBtn, 0, 0);
    gitter->addWidget(HandBtn, 0, 1);
    gitter->addWidget(BereichBtn, 1, 0);
    gitter->addWidget(AbdeckerBtn, 1, 1);
    WerkzeuggruppeEinfuegen(leiste, QStringLiteral("Werkzeuge"), feld);
}

void Leinwandbedienung::menueErzeugen() {
    QMenu* menue = new QMenu(QStringLiteral("&Werkzeuge"), fenster_.menues);
    menue->setObjectName(QStringLiteral("Werkzeuge1"));
    werkzeugMenue_ = menue;
    // Before "&Hilfe", which stays last.
    QAction* vor = nullptr;
    for (QAction* a : fenster_.menues->actions())
        if (a->menu() && a->menu()->objectName() == QLatin1String("Hilfe1")) vor = a;
    // Without a help menu `vor` stays null, and the new menu goes to the end of the bar.
    fenster_.menues->insertMenu(vor, menue);

    WerkZeiger1 = menue->addAction(QStringLiteral("&Zeiger zum Auf-/Abdecken"));
    WerkZeiger1->setObjectName(QStringLiteral("WerkZeiger1"));
    WerkVerschiebehand1 = menue->addAction(QStringLiteral("Hand zum &Verschieben"));
    WerkVerschiebehand1->setObjectName(QStringLiteral("WerkVerschiebehand1"));
    for (QAction* a : {WerkZeiger1, WerkVerschiebehand1})
        a->setCheckable(true);
    menue->addSeparator();
    Abdeckblatteinblenden1 = menue->addAction(QStringLiteral("Abdeckblatt &einblenden"));
    Abdeckblatteinblenden1->setObjectName(QStringLiteral("Abdeckblatteinblenden1"));
    Abdeckblattausblenden1 = menue->addAction(QStringLiteral("Abdeckblatt aus&blenden"));
    Abdeckblattausblenden1->setObjectName(QStringLiteral("Abdeckblattausblenden1"));

    // Qt flips a checkable entry before it sends this signal. Choosing the tool sets the mark
    // again, so an entry clicked twice stays checked.
    connect(WerkZeiger1, &QAction::triggered, this, [this] { steuerung_->ZeigerBtn(); });
    connect(WerkVerschiebehand1, &QAction::triggered, this, [this] { steuerung_->HandBtn(); });
    connect(Abdeckblatteinblenden1, &QAction::triggered, this,
            &Leinwandbedienung::Abdeckblatteinblenden1Click);
    connect(Abdeckblattausblenden1, &QAction::triggered, this,
            &Leinwandbedienung::Abdeckblattausblenden1Click);
}

// The cover sheet's button shows whether the sheet is out; a click never changes that itself.
void Leinwandbedienung::abdeckerZeigen() {
    // setChecked would send toggled, which leads back to this method.
    const QSignalBlocker still(AbdeckerBtn);
    AbdeckerBtn->setChecked(steuerung_->abdeckblatt().sichtbar());
}

void Leinwandbedienung::AbdeckerBtnMouseDown() {
    // The sheet changes first, because both the panel and the button read their state from it. The
    // canvas size is passed along for placing the sheet.
    steuerung_->abdeckblatt().Umschalten(fenster_.bild->size());
    AbdeckPan->folgen();
    abdeckerZeigen();
}

void Leinwandbedienung::Abdeckblatteinblenden1Click() {
    steuerung_->abdeckblatt().Einblenden(fenster_.bild->size());
    AbdeckPan->folgen();
    abdeckerZeigen();
}

void Leinwandbedienung::Abdeckblattausblenden1Click() {
    steuerung_->abdeckblatt().Ausblenden();
    AbdeckPan->folgen();
    abdeckerZeigen();
}

bool Leinwandbedienung::startInfoSichtbar() const {
    // isVisible is also false while the window around the label is hidden, and a window without
    // start information counts as not showing it.
    return fenster_.startInfo && fenster_.startInfo->isVisible();
}

void Leinwandbedienung::startInfoVerbergenUndWeissesBlatt() {
    // Hidden before the callback runs, so a further press finds nothing left to dismiss.
    if (fenster_.startInfo) fenster_.startInfo->hide();
    if (dienste_.weissesBlatt) dienste_.weissesBlatt();
}

void Leinwandbedienung::zeigerSetzen(const Leinwandzeiger& zeiger) {
    QCursor c;
    switch (zeiger.art) {
    case Leinwandzeiger::Art::Standard:
        c = QCursor(Qt::ArrowCursor);
        break;
    case Leinwandzeiger::Art::Zeigehand:
        c = QCursor(Qt::PointingHandCursor);
        break;
    // Only this case reads `form`; in the others it holds an unused default.
    case Leinwandzeiger::Art::Eigen:
        c = zeiger_.zeiger(zeiger.form);
        break;
    }
    fenster_.bild->setCursor(c);
}

void Leinwandbedienung::fadenkreuzZeigen(QPoint punkt) {
    const QSize s = fenster_.bild->size();
    // ZFadenX is the upright line at the pointer's x, and ZFadenY the level line at its y.
    ZFadenX->setGeometry(punkt.x(), 0, 2, s.height());
    ZFadenY->setGeometry(0, punkt.y(), s.width(), 2);
    ZFadenX->show();
    ZFadenY->show();
    // Raised on each call, since the area's frame raises itself as well whenever it is shown.
    ZFadenX->raise();
    ZFadenY->raise();
}

void Leinwandbedienung::fadenkreuzVerbergen() {
    ZFadenX->hide();
    ZFadenY->hide();
}

void Leinwandbedienung::bereichZeigen(const Bereich& b, bool sichtbar, const QString& info) {
    // The line lengths never go below zero, whatever the order of the edges.
    const int w = std::max(0, b.breite()), h = std::max(0, b.hoehe());
    BereichX1Pan->setGeometry(b.links, b.oben, 1, h);
    BereichY1Pan->setGeometry(b.links, b.oben, w, 1);
    // The right and lower edges lie just outside the area, hence the -1: with `links` 10 and
    // `rechts` 50 the upright lines stand at x 10 and x 49.
    BereichX2Pan->setGeometry(b.rechts - 1, b.oben, 1, h);
    BereichY2Pan->setGeometry(b.links, b.unten - 1, w, 1);
    BereichInfoPan->setText(info);
    // The panel needs its new size before it is moved, because its height decides how far above
    // the area it sits.
    BereichInfoPan->adjustSize();
    BereichInfoPan->move(b.links, b.oben - BereichInfoPan->height());
    for (QWidget* p : {BereichX1Pan, BereichY1Pan, BereichX2Pan, BereichY2Pan,
                       static_cast<QWidget*>(BereichInfoPan)}) {
        p->setVisible(sichtbar);
        if (sichtbar) p->raise();
    }
    // The lines were just raised above everything; the cover sheet has to hide them again where it
    // lies.
    if (AbdeckPan && AbdeckPan->isVisible()) AbdeckPan->raise();
}

void Leinwandbedienung::werkzeugAnzeigen(int w) {
    // Empty for the markers and the red cross. The comparisons below are then all false and no
    // button stays checked.
    const std::optional<Werkzeugknopf> k = KnopfFuerWerkzeug(w);
    const std::pair<QToolButton*, Werkzeugknopf> knoepfe[] = {{ZeigerBtn, Werkzeugknopf::Zeiger},
                                                              {HandBtn, Werkzeugknopf::Hand},
                                                              {BereichBtn, Werkzeugknopf::Bereich}};
    for (const auto& [b, art] : knoepfe) {
        // The buttons' toggled signal leads back to this method, so it is held back while the
        // state is set.
        const QSignalBlocker still(b);
        b->setChecked(k == art);
        // Painted at once instead of with the next round of events, so the change shows as the
        // button goes down.
        b->repaint();
    }
    WerkZeiger1->setChecked(k == Werkzeugknopf::Zeiger);
    WerkVerschiebehand1->setChecked(k == Werkzeugknopf::Hand);
    // Gets the code itself, so the receiver can also tell apart the tools that have no button
    // here.
    if (dienste_.werkzeugGewaehlt) dienste_.werkzeugGewaehlt(w);
}

void Leinwandbedienung::DokumentGewechselt() {
    // The box shows a text of the document that was open.
    infoBox->close();
}

void Leinwandbedienung::punktAktivieren(int index) {
    // Put together for each click, so that the current folder and the topic folder are those of
    // this moment. Folder callbacks that are not set leave their entry at its default.
    AktivierungsDienste d;
    d.infotextZeigen = [this](const ObjDataTyp& o) { infoBox->InfotextZeigen(o, dok_.Schriftart); };
    d.wechselErlaubt = dienste_.wechselErlaubt;
    d.dokumentOeffnen = dienste_.dokumentOeffnen;
    d.ordnerOeffnen = dienste_.ordnerOeffnen;
    if (dienste_.aktuellerOrdner) d.aktuellerOrdner = dienste_.aktuellerOrdner();
    if (dienste_.themenordner) d.themenordner = dienste_.themenordner();
    d.programmordner = dienste_.programmordner;
    PunktAktivieren(dok_, index, d, ui_);
}

void Leinwandbedienung::radDrehen(const QWheelEvent& e) {
    QPoint stufen = e.angleDelta();
    // With Ctrl the wheel zooms one step in the direction of its sign and never scrolls; a purely
    // sideways turn then does nothing.
    if (e.modifiers() & Qt::ControlModifier) {
        if (dienste_.zoomen && stufen.y() != 0) dienste_.zoomen(stufen.y() > 0);
        return;
    }
    // Shift turns the wheel sideways where the platform has not done so already.
    if ((e.modifiers() & Qt::ShiftModifier) && stufen.x() == 0) stufen = QPoint(stufen.y(), 0);
    // A notch (120) scrolls as many lines of 20 pixels as the desktop asks for.
    const int zeilen = std::max(1, QApplication::wheelScrollLines());
    // Turning the wheel towards the user gives negative values, hence the minus: one notch of -120
    // at three lines moves the window 60 pixels down. Multiplying before dividing keeps the fine
    // steps of a touchpad: 8 at three lines still gives 4 pixels, while 8 / 120 would round to 0.
    steuerung_->Rollen(-stufen * zeilen * 20 / 120);
}

void Leinwandbedienung::stiftBewegen(QTabletEvent& e) {
    // A pen on a board or tablet is the left button wherever its tip touches. Its pressure sets
    // the width where the device reports one; its eraser end erases for as long as it touches.
    // Taking the event keeps Qt from sending the same stroke again as mouse events.
    e.accept();
    const QPoint p = e.position().toPoint();
    const QPointingDevice* geraet = e.pointingDevice();
    const bool mitDruck =
        geraet && geraet->capabilities().testFlag(QInputDevice::Capability::Pressure);
    // Set before the event is passed on, because the steering object adds it to what it sends to
    // the stroke engine. A device without pressure gives -1, so that its value is not taken for a
    // very light touch.
    steuerung_->StiftdruckSetzen(mitDruck ? e.pressure() : -1.0);
    const bool radierende = geraet && geraet->pointerType() == QPointingDevice::PointerType::Eraser;
    switch (e.type()) {
    case QEvent::TabletPress:
        // With the eraser already chosen nothing is remembered, and lifting the pen leaves it
        // chosen.
        if (radierende && steuerung_->werkzeug() != werkzeug::Radierer) {
            werkzeugVorRadierer_ = steuerung_->werkzeug();
            steuerung_->WerkzeugWaehlen(werkzeug::Radierer);
        }
        steuerung_->Druecken(p, Qt::LeftButton);
        break;
    case QEvent::TabletMove:
        // Whichever pen button is reported counts as the left one. A pen hovering without contact
        // reports none and just moves the pointer.
        steuerung_->Bewegen(p, e.buttons() != Qt::NoButton ? Qt::LeftButton : Qt::NoButton);
        break;
    default:
        // The release is handled while the eraser is still the tool; the earlier one comes back
        // afterwards. Tool codes start at 1, so 0 stands for "nothing to restore".
        steuerung_->Loslassen(p, Qt::NoButton);
        if (werkzeugVorRadierer_ > 0) steuerung_->WerkzeugWaehlen(werkzeugVorRadierer_);
        werkzeugVorRadierer_ = 0;
        break;
    }
    // Cleared after each pen event, or a following mouse stroke would be drawn with the pen's last
    // pressure.
    steuerung_->StiftdruckSetzen(-1.0);
}

// One finger draws as the left button; two fingers pan the view as the right button does.
bool Leinwandbedienung::beruehren(QTouchEvent& e) {
    // Taking the touch keeps Qt from sending the same finger again as mouse events.
    e.accept();
    const auto& punkte = e.points();
    if (punkte.isEmpty()) return true;
    QPointF summe;
    for (const QEventPoint& p : punkte)
        summe += p.position();
    // The centre of the touch points stands for the pointer: fingers at (100, 50) and (140, 70)
    // give (120, 60).
    const QPoint mitte = (summe / qreal(punkte.size())).toPoint();
    if (e.type() == QEvent::TouchEnd || e.type() == QEvent::TouchCancel) {
        // The last finger went up. Without a press before it there is nothing to release.
        if (finger_ != Finger::Keiner) steuerung_->Loslassen(mitte, Qt::NoButton);
        finger_ = Finger::Keiner;
        return true;
    }
    if (punkte.size() >= 2 && finger_ != Finger::Zwei) {
        // The stroke ends at the last one-finger position, because the centre jumps as the second
        // finger lands. Only then does the right press begin the pan, so one press is closed
        // before the next.
        if (finger_ == Finger::Einer) steuerung_->Loslassen(fingerMitte_, Qt::NoButton);
        steuerung_->Druecken(mitte, Qt::RightButton);
        finger_ = Finger::Zwei;
    } else if (finger_ == Finger::Zwei) {
        // When one of two fingers is lifted, the other is ignored until it leaves too: it neither
        // draws nor makes the view jump to its own position.
        if (punkte.size() >= 2) steuerung_->Bewegen(mitte, Qt::RightButton);
    } else if (finger_ == Finger::Keiner) {
        steuerung_->Druecken(mitte, Qt::LeftButton);
        finger_ = Finger::Einer;
    } else {
        steuerung_->Bewegen(mitte, Qt::LeftButton);
    }
    // Kept for the next event, which may have to release the stroke here.
    fingerMitte_ = mitte;
    return true;
}

bool Leinwandbedienung::eventFilter(QObject* objekt, QEvent* e) {
    const auto typ = e->type();
    // Non-null exactly for the mouse event types used below.
    QMouseEvent* m = AlsMausereignis(e);
    if (objekt == fenster_.bild) {
        switch (typ) {
        case QEvent::MouseButtonPress:
        // Qt sends this instead of the second press of a quick pair. Treated as a press, it lets
        // two fast clicks cover and uncover a field again.
        case QEvent::MouseButtonDblClick:
            steuerung_->Druecken(m->position().toPoint(), m->button());
            return true;
        case QEvent::MouseMove:
            steuerung_->Bewegen(m->position().toPoint(), m->buttons());
            return true;
        case QEvent::MouseButtonRelease:
            // On a release `buttons()` no longer contains the button that went up, which is what
            // Loslassen expects as still held.
            steuerung_->Loslassen(m->position().toPoint(), m->buttons());
            return true;
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
            stiftBewegen(*static_cast<QTabletEvent*>(e));
            return true;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return beruehren(*static_cast<QTouchEvent*>(e));
        case QEvent::Leave:
            steuerung_->Verlassen();
            // The steering object is told, but the widget still handles the leave event itself.
            return false;
        case QEvent::Wheel:
            radDrehen(*static_cast<QWheelEvent*>(e));
            return true;
        default:
            return false;
        }
    }
    if (objekt == BereichInfoPan) {
        if (typ == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
            // The position is relative to the panel, as it is for the moves below, so the two can
            // be subtracted.
            steuerung_->BereichInfoDruecken(m->position().toPoint());
            return true;
        }
        if (typ == QEvent::MouseMove) {
            // Passed on without a held button too: the crosshair is hidden then, and the area
            // stays.
            steuerung_->BereichInfoBewegen(m->position().toPoint(), m->buttons() & Qt::LeftButton);
            return true;
        }
    }
    return QObject::eventFilter(objekt, e);
}

} // namespace kreidolin

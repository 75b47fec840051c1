/*
 * Shows the cover sheet as a child widget of the canvas and turns mouse drags into changes of the
 * sheet. The panel keeps no position of its own: presses and drags go to the shared sheet object,
 * and the panel then takes over its rectangle and visibility. Eight child widgets form the edge
 * zones, and one event filter serves them and the panel itself, telling the part that was grabbed
 * by the receiving widget.
 */
#include "canvas/ui/Abdeckpanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "core/modell/Farbe.h"
#include "core/ui/Zeigerformen.h"

namespace kreidolin {

namespace {

constexpr Farbe kBlattFarbe = 12109767;

struct Randvorgabe {
    AbdeckTeil teil;
    const char* name;
    Qt::CursorShape zeiger;
};

// The order is binding: the child widgets are stored under the same indices, and resizeEvent lists
// its rectangles in this order too.
constexpr std::array<Randvorgabe, 8> kRaender{{
    {AbdeckTeil::LinksOben, "AbdeckLiObPan", Qt::SizeFDiagCursor},
    {AbdeckTeil::Oben, "AbdeckObPan", Qt::SizeVerCursor},
    {AbdeckTeil::RechtsOben, "AbdeckReObPan", Qt::SizeBDiagCursor},
    {AbdeckTeil::Links, "AbdeckLiPan", Qt::SizeHorCursor},
    {AbdeckTeil::Rechts, "AbdeckRePan", Qt::SizeHorCursor},
    {AbdeckTeil::LinksUnten, "AbdeckLiUnPan", Qt::SizeBDiagCursor},
    {AbdeckTeil::Unten, "AbdeckUnPan", Qt::SizeVerCursor},
    {AbdeckTeil::RechtsUnten, "AbdeckReUnPan", Qt::SizeFDiagCursor},
}};

} // namespace

Abdeckpanel::Abdeckpanel(Abdeckblatt& blatt, const Zeigerformen& zeiger, QWidget* leinwand)
    : QWidget(leinwand), blatt_(blatt) {
    setObjectName(QStringLiteral("AbdeckPan"));
    setCursor(zeiger.zeiger(Zeigerform::Hand));
    for (size_t i = 0; i < kRaender.size(); ++i) {
        auto* r = new QWidget(this);
        r->setObjectName(QString::fromLatin1(kRaender[i].name));
        r->setCursor(kRaender[i].zeiger);
        r->installEventFilter(this);
        raender_[i] = r;
    }
    // The panel also filters its own events, so that a drag in the middle takes the same path as
    // one on an edge.
    installEventFilter(this);
    // Stays hidden until folgen finds the sheet visible.
    hide();
}

QWidget* Abdeckpanel::rand(AbdeckTeil teil) const {
    for (size_t i = 0; i < kRaender.size(); ++i)
        if (kRaender[i].teil == teil) return raender_[i];
    return nullptr;
}

void Abdeckpanel::folgen() {
    // A changed size leads to resizeEvent, which places the edge zones anew.
    setGeometry(blatt_.rechteck());
    setVisible(blatt_.sichtbar());
    if (blatt_.sichtbar()) raise();
}

void Abdeckpanel::resizeEvent(QResizeEvent*) {
    constexpr int r = Abdeckblatt::kRand;
    const int w = width(), h = height();
    // What the two corners leave for the zone between them: with 40-pixel edges, a width of 200
    // gives 120. A sheet 60 wide would give -20, so the value is held at 0 and just the corners
    // remain.
    const int mw = std::max(0, w - 2 * r), mh = std::max(0, h - 2 * r);
    const std::array<QRect, 8> lagen{QRect(0, 0, r, r),      QRect(r, 0, mw, r),
                                     QRect(w - r, 0, r, r),  QRect(0, r, r, mh),
                                     QRect(w - r, r, r, mh), QRect(0, h - r, r, r),
                                     QRect(r, h - r, mw, r), QRect(w - r, h - r, r, r)};
    for (size_t i = 0; i < raender_.size(); ++i)
        raender_[i]->setGeometry(lagen[i]);
}

void Abdeckpanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), zuQColor(kBlattFarbe));
    p.setPen(QPen(zuQColor(kBlattFarbe).darker(125), 1));
    // A one-pixel pen draws the right and bottom lines one pixel outside the rectangle, so it is
    // made smaller by one to keep them visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // The picture in the middle: a sheet of paper with a folded corner and a grip.
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF m = QRectF(rect()).center();
    // Placed by the centre, 22 and 28 being half of 44 and 56. On a smaller panel the widget's
    // edge clips the picture.
    const QRectF blatt(m.x() - 22, m.y() - 28, 44, 56);
    QPainterPath umriss;
    umriss.moveTo(blatt.topLeft());
    umriss.lineTo(blatt.right() - 12, blatt.top());
    umriss.lineTo(blatt.right(), blatt.top() + 12);
    umriss.lineTo(blatt.bottomRight());
    umriss.lineTo(blatt.bottomLeft());
    umriss.closeSubpath();
    p.setPen(QPen(QColor(0x6A, 0x6F, 0x6F), 1.5));
    p.setBrush(QColor(0xF4, 0xF4, 0xF0));
    p.drawPath(umriss);
    p.drawLine(QPointF(blatt.right() - 12, blatt.top()),
               QPointF(blatt.right() - 12, blatt.top() + 12));
    p.drawLine(QPointF(blatt.right() - 12, blatt.top() + 12),
               QPointF(blatt.right(), blatt.top() + 12));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(blatt.left() + 8, blatt.top() + 22 + 8 * i),
                   QPointF(blatt.right() - 8, blatt.top() + 22 + 8 * i));
}

bool Abdeckpanel::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt == this) return zeigerEreignis(AbdeckTeil::Blatt, this, e);
    for (size_t i = 0; i < raender_.size(); ++i)
        if (objekt == raender_[i]) return zeigerEreignis(kRaender[i].teil, raender_[i], e);
    return QWidget::eventFilter(objekt, e);
}

bool Abdeckpanel::zeigerEreignis(AbdeckTeil teil, QWidget* von, QEvent* e) {
    // Other events, painting and releases among them, return false and take their normal course.
    // This check also makes the cast below valid.
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseMove) return false;
    auto* m = static_cast<QMouseEvent*>(e);
    // In the canvas's coordinates, which do not move with the sheet.
    const QPoint punkt = von->mapTo(parentWidget(), m->position().toPoint());
    // A press with any button records the point, but only the left button drags.
    if (e->type() == QEvent::MouseButtonPress) {
        blatt_.Druecken(punkt);
    } else if (m->buttons() & Qt::LeftButton) {
        blatt_.Ziehen(teil, punkt);
        folgen();
    }
    // Reported as handled, so that the event does not reach the canvas below and draw or uncover
    // there.
    return true;
}

} // namespace kreidolin

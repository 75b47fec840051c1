#include "exercise/ui/Kartenpanel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <algorithm>

#include "exercise/Kartenspalte.h"

namespace kreidolin {

namespace {

constexpr Farbe kKartenFarbe = 0x90F3FF;
constexpr Farbe kTextFarbe = 0x1F2121;
constexpr int kVollePunkte = 11;
// Frame and bevel, then the text's own margin, on each side.
constexpr int kTextrand = 2 + 2;

QFont Kartenschrift(int punkte) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(punkte);
    return f;
}

// A picture as the card shows it: scaled down into the card's inside, never up.
QSize Bildgroesse(const QImage& bild, QSize innen) {
    const QSize ziel = bild.size().scaled(innen, Qt::KeepAspectRatio);
    return bild.width() > ziel.width() ? ziel : bild.size();
}

} // namespace

Kartenpanel::Kartenpanel(int objekt, QString text, QImage bild, QWidget* parent)
    : QFrame(parent), objekt_(objekt), text_(std::move(text)), bild_(std::move(bild)) {
    setObjectName(QStringLiteral("Karte%1").arg(objekt));
    setCursor(Qt::DragMoveCursor);
    // Qt no longer clears the background, so paintEvent has to cover the whole area, which its
    // first fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // On a touch board the finger drags the card directly, without the mouse emulation's delay.
    setAttribute(Qt::WA_AcceptTouchEvents);
}

// An empty value brings back the default card colour.
void Kartenpanel::faerben(std::optional<Farbe> farbe) {
    farbe_ = farbe;
    update();
}

void Kartenpanel::gestalten(QString text, QImage bild) {
    text_ = std::move(text);
    bild_ = std::move(bild);
    update();
}

void Kartenpanel::alsKnopf() {
    knopf_ = true;
    setFocusPolicy(Qt::StrongFocus);
}

void Kartenpanel::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (!knopf_ || zieht_ || e->isAutoRepeat() ||
        (k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Space)) {
        QFrame::keyPressEvent(e);
        return;
    }
    greifen(mapToGlobal(rect().center()));
    loslassen();
}

void Kartenpanel::focusInEvent(QFocusEvent* e) {
    QFrame::focusInEvent(e);
    fokussieren(true);
}

void Kartenpanel::focusOutEvent(QFocusEvent* e) {
    QFrame::focusOutEvent(e);
    fokussieren(false);
}

void Kartenpanel::fokussieren(bool an) {
    if (fokus_ == an) return;
    fokus_ = an;
    update();
}

int Kartenpanel::mindestbreite(const QString& text) {
    // A little air beside the text, so that it does not touch the frame.
    const int breite = QFontMetrics(Kartenschrift(kVollePunkte)).horizontalAdvance(text);
    return std::min(kKartenBreite, breite + 2 * kTextrand + 8);
}

int Kartenpanel::mindestbreite(const QImage& bild, int hoehe) {
    const QSize innen(kKartenBreite - 4, std::max(1, hoehe - 4));
    return std::min(kKartenBreite, Bildgroesse(bild, innen).width() + 2 * kTextrand + 8);
}

void Kartenpanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, zuQColor(farbe_.value_or(kKartenFarbe)));
    // A black line and a raised bevel inside it.
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    p.drawLine(1, 1, r.width() - 2, 1);
    p.drawLine(1, 1, 1, r.height() - 2);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(2, r.height() - 2, r.width() - 2, r.height() - 2);
    p.drawLine(r.width() - 2, 2, r.width() - 2, r.height() - 2);

    const QRect innen = r.adjusted(2, 2, -2, -2);
    const auto rahmen = [&](QColor farbe, const QRect& lage) {
        QPen stift(farbe, 3);
        stift.setJoinStyle(Qt::MiterJoin);
        p.setPen(stift);
        p.setBrush(Qt::NoBrush);
        p.drawRect(lage);
    };
    if (!bild_.isNull()) {
        QRect platz(QPoint(0, 0), Bildgroesse(bild_, innen.size()));
        platz.moveCenter(innen.center());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(platz, bild_);
        // A picture covers the card's colour: a feedback colour shows as a strong frame.
        if (farbe_) rahmen(zuQColor(*farbe_).darker(170), r.adjusted(1, 1, -2, -2));
    } else {
        // Arial 11, shrunk down to 7 points until the text fits.
        QFont f;
        const QRect text = innen.adjusted(2, 0, -2, 0);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        for (int punkte = kVollePunkte; punkte >= 7; --punkte) {
            f = Kartenschrift(punkte);
            const QRect noetig = QFontMetrics(f).boundingRect(text, flags, text_);
            if (noetig.width() <= text.width() && noetig.height() <= text.height()) break;
        }
        p.setFont(f);
        p.setPen(zuQColor(kTextFarbe));
        p.drawText(text, flags, text_);
    }
    // Last, so that the keyboard's place shows over pictures too; inside a feedback frame,
    // which would otherwise hide under it on the small answer boxes.
    const int abstand = farbe_ && !bild_.isNull() ? 5 : 3;
    if (fokus_)
        rahmen(QColor(0, 90, 200), r.adjusted(abstand, abstand, -abstand - 1, -abstand - 1));
}

void Kartenpanel::greifen(QPoint global) {
    zieht_ = true;
    letzter_ = global;
    griff_ = mapFromGlobal(global);
    emit gegriffen(objekt_);
}

void Kartenpanel::ziehen(QPoint global) {
    const QPoint schritt = global - letzter_;
    letzter_ = global;
    if (!schritt.isNull()) emit gezogen(objekt_, schritt);
}

void Kartenpanel::loslassen() {
    zieht_ = false;
    finger_ = -1;
    emit losgelassen(objekt_);
}

bool Kartenpanel::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto* t = static_cast<QTouchEvent*>(e);
        // Accepting the touch keeps Qt from synthesising mouse events from it, which would start a
        // second drag.
        e->accept();
        // The first finger holds the card; further fingers are ignored.
        if (e->type() == QEvent::TouchBegin && !zieht_ && !t->points().isEmpty()) {
            finger_ = t->points().front().id();
            greifen(t->points().front().globalPosition().toPoint());
            return true;
        }
        // No finger holds the card, for example because the mouse was already dragging it; the
        // touch is consumed without effect.
        if (finger_ < 0) return true;
        if (e->type() == QEvent::TouchCancel) {
            loslassen(); // the drop counts where the finger last was
            return true;
        }
        for (const QEventPoint& p : t->points()) {
            if (p.id() != finger_) continue;
            // A finger that rests while another one moves has nothing to report.
            if (p.state() == QEventPoint::Stationary) break;
            // The last position is reported before the release, so the drop happens where the
            // finger was lifted.
            ziehen(p.globalPosition().toPoint());
            if (p.state() == QEventPoint::Released) loslassen();
            break;
        }
        return true;
    }
    default:
        return QFrame::event(e);
    }
}

void Kartenpanel::mousePressEvent(QMouseEvent* e) {
    // Mouse input is ignored while a finger holds the card; the move and release handlers check
    // the same.
    if (e->button() != Qt::LeftButton || finger_ >= 0) return;
    greifen(e->globalPosition().toPoint());
}

void Kartenpanel::mouseMoveEvent(QMouseEvent* e) {
    if (!zieht_ || finger_ >= 0 || !(e->buttons() & Qt::LeftButton)) return;
    ziehen(e->globalPosition().toPoint());
}

void Kartenpanel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !zieht_ || finger_ >= 0) return;
    loslassen();
}

} // namespace kreidolin

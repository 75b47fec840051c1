#include "exercise/ui/Kartenpanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace kreidolin {

namespace {

constexpr Farbe kKartenFarbe = 0x90F3FF;
constexpr Farbe kTextFarbe = 0x1F2121;

} // namespace

Kartenpanel::Kartenpanel(int objekt, QString text, QImage bild, QWidget* parent)
    : QFrame(parent), objekt_(objekt), text_(std::move(text)), bild_(std::move(bild)) {
    setObjectName(QStringLiteral("Karte%1").arg(objekt));
    setCursor(Qt::DragMoveCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Kartenpanel::faerben(std::optional<Farbe> farbe) {
    farbe_ = farbe;
    update();
}

void Kartenpanel::gestalten(QString text, QImage bild) {
    text_ = std::move(text);
    bild_ = std::move(bild);
    update();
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
    if (!bild_.isNull()) {
        const QSize ziel = bild_.size().scaled(innen.size(), Qt::KeepAspectRatio);
        const QSize groesse = bild_.width() > ziel.width() ? ziel : bild_.size();
        QRect platz(QPoint(0, 0), groesse);
        platz.moveCenter(innen.center());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(platz, bild_);
        return;
    }
    // Arial 11, shrunk down to 7 points until the text fits.
    QFont f(QStringLiteral("Arial"));
    const QRect text = innen.adjusted(2, 0, -2, 0);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    for (int punkte = 11; punkte >= 7; --punkte) {
        f.setPointSize(punkte);
        const QRect noetig = QFontMetrics(f).boundingRect(text, flags, text_);
        if (noetig.width() <= text.width() && noetig.height() <= text.height()) break;
    }
    p.setFont(f);
    p.setPen(zuQColor(kTextFarbe));
    p.drawText(text, flags, text_);
}

void Kartenpanel::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    zieht_ = true;
    letzter_ = e->globalPosition().toPoint();
    if (gegriffen) gegriffen(objekt_);
}

void Kartenpanel::mouseMoveEvent(QMouseEvent* e) {
    if (!zieht_ || !(e->buttons() & Qt::LeftButton)) return;
    const QPoint jetzt = e->globalPosition().toPoint();
    const QPoint schritt = jetzt - letzter_;
    letzter_ = jetzt;
    if (gezogen && !schritt.isNull()) gezogen(objekt_, schritt);
}

void Kartenpanel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !zieht_) return;
    zieht_ = false;
    if (losgelassen) losgelassen(objekt_);
}

} // namespace kreidolin

#include "canvas/ui/Leinwandbild.h"

#include <QPaintEvent>
#include <QPainter>

#include "canvas/Leinwandkoordinaten.h"

namespace kreidolin {

Leinwandbild::Leinwandbild(QWidget* eltern) : QWidget(eltern) {
    // Every pixel of the control is painted here, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Leinwandbild::anzeigeSetzen(const QImage* anzeige) {
    anzeige_ = anzeige;
    update();
}

void Leinwandbild::anzeigeGeaendert(const QRect& geaendert) {
    // A bitmap of another size moves its corner: everything is painted again.
    if (gezeigt().size() != zuletztGemalt_) {
        update();
        return;
    }
    const QRect r = geaendert & gezeigt().rect();
    if (!r.isEmpty()) update(r.translated(bildEcke()));
}

void Leinwandbild::ersatzbildSetzen(const QImage& bild) {
    ersatz_ = bild;
    if (!anzeige_ || anzeige_->isNull()) update();
}

const QImage& Leinwandbild::gezeigt() const {
    return anzeige_ && !anzeige_->isNull() ? *anzeige_ : ersatz_;
}

QPoint Leinwandbild::bildEcke() const {
    return Leinwandlage{size(), gezeigt().size()}.bildEcke();
}

void Leinwandbild::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QImage& bild = gezeigt();
    zuletztGemalt_ = bild.size();
    const QRect ziel(bildEcke(), bild.size());
    // Around the bitmap the canvas is white, as the panel it lies on.
    const QRegion rand = QRegion(e->rect()) - QRegion(ziel);
    for (const QRect& r : rand)
        p.fillRect(r, Qt::white);
    const QRect teil = e->rect() & ziel;
    if (teil.isEmpty()) return;
    // The displayed bitmap is opaque: copied, not blended.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(teil.topLeft(), bild, teil.translated(-ziel.topLeft()));
}

} // namespace kreidolin

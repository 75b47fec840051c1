#include "canvas/ui/Leinwandbild.h"

#include <QPaintEvent>
#include <QPainter>

#include "canvas/Leinwandkoordinaten.h"
#include "core/zeichnen/Bildoperationen.h"
#include "view/szene/Szene.h"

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

void Leinwandbild::szeneSetzen(const Szene* szene) {
    szene_ = szene;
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
    // The displayed bitmap is opaque: copied, not blended or converted.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (szene_ && szene_->FensterAufgeschoben && anzeige_ == &szene_->Anzeigebild) {
        // The window lies in the scene at its origin; what falls outside the scene is white.
        const QPoint versatz = szene_->Ausschnittursprung - ziel.topLeft();
        const QRect innen = teil & szene_->Szenenbild.rect().translated(-versatz);
        for (const QRect& r : QRegion(teil) - QRegion(innen))
            p.fillRect(r, Qt::white);
        if (!innen.isEmpty())
            p.drawImage(innen.topLeft(), DeckendGelesen(szene_->Szenenbild),
                        innen.translated(versatz));
        return;
    }
    p.drawImage(teil.topLeft(), DeckendGelesen(bild), teil.translated(-ziel.topLeft()));
}

} // namespace kreidolin

/*
 * Draws each listed pointer shape once and stores it as a cursor with its hot spot; zeiger()
 * throws for a shape that is not in the list.
 */
#include "core/ui/Zeigerformen.h"

#include <QPixmap>

namespace kreidolin {

Zeigerformen::Zeigerformen() {
    for (Zeigerform f :
         {Zeigerform::Marker, Zeigerform::Radierer, Zeigerform::PfeilBewegen, Zeigerform::Haekchen,
          Zeigerform::Kreuz, Zeigerform::Texteingabe, Zeigerform::Hand, Zeigerform::Stift,
          Zeigerform::Stempel, Zeigerform::ZiehHand}) {
        const Zeigerbild b = ZeigerbildZeichnen(f);
        zeiger_.emplace(
            f, QCursor(QPixmap::fromImage(b.bild), b.heisserPunkt.x(), b.heisserPunkt.y()));
    }
}

} // namespace kreidolin

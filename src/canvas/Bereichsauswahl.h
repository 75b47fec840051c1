#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace kreidolin {

// The selected area in control pixels, right and bottom exclusive; all -1 when none.
struct Bereich {
    int links = -1;
    int oben = -1;
    int rechts = -1;
    int unten = -1;

    int breite() const { return rechts - links; }
    int hoehe() const { return unten - oben; }
    bool operator==(const Bereich&) const = default;
};

// The area spanned by the anchor and a second corner; none when the anchor has a negative
// coordinate or both points are equal.
Bereich BereichAusPunkten(QPoint anker, QPoint punkt);

bool BereichGueltig(const Bereich& b);

// The info panel's caption: both corners in displayed-bitmap pixels and the size; `bildEcke`
// is the bitmap's top left in the control.
QString BereichInfotext(const Bereich& b, QPoint bildEcke);

// The area shifted by (dx, dy), its size kept and its top left kept inside the control.
Bereich BereichVerschieben(const Bereich& b, int dx, int dy, QSize steuerung);

// What "the view" means for saving and copying: with the area tool and a valid area that part
// of the displayed bitmap on white (in bitmap pixels), else the whole displayed bitmap.
QImage Bereichsbild(const QImage& anzeige, const Bereich& b, bool bereichWerkzeug, QPoint bildEcke);

// The width / height ratio of what printing the view takes: the area's in control pixels with
// the area tool and a valid area, else the page bitmap's; 1 when neither has a size.
double Bereichsverhaeltnis(const QImage& seitenbild, const Bereich& b, bool bereichWerkzeug);

} // namespace kreidolin

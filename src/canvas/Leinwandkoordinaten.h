#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>

#include "core/modell/DRechteck.h"

namespace kreidolin {

// Where the displayed bitmap sits in the canvas control: centred in it.
struct Leinwandlage {
    QSize steuerung; // the control
    QSize anzeige;   // the displayed bitmap
    DRechteck ausschnitt{0.0, 0.0, 1.0, 1.0};

    QPoint bildEcke() const {
        return {(steuerung.width() - anzeige.width()) / 2,
                (steuerung.height() - anzeige.height()) / 2};
    }
};

// Control pixels to displayed-bitmap pixels.
QPoint SteuerungZuBild(const Leinwandlage& lage, QPoint p);

// Control pixels to page fractions through the visible window, clamped to 0 .. 1.
QPointF SteuerungZuDokument(const Leinwandlage& lage, QPoint p);

// Page fractions to control pixels, rounded.
QPoint DokumentZuSteuerung(const Leinwandlage& lage, QPointF d);

} // namespace kreidolin

/*
 * Maps a tool code to the pointer shape shown while drawing and to the tool button that appears
 * checked.
 */
#include "canvas/Werkzeug.h"

namespace kreidolin {

Zeigerform ZeichenwerkzeugZeiger(int w) {
    switch (w) {
    case werkzeug::GelberMarker:
    case werkzeug::GruenerMarker:
        return Zeigerform::Marker;
    case werkzeug::Radierer:
        return Zeigerform::Radierer;
    case werkzeug::Symbol:
        return Zeigerform::Stempel;
    case werkzeug::RotesKreuz:
        return Zeigerform::Kreuz;
    case werkzeug::Texteingabe:
        return Zeigerform::Texteingabe;
    // The pen, the line and shape tools and unlisted codes share the pen pointer.
    default:
        return Zeigerform::Stift;
    }
}

std::optional<Werkzeugknopf> KnopfFuerWerkzeug(int w) {
    if (w == werkzeug::Zeiger) return Werkzeugknopf::Zeiger;
    if (w == werkzeug::Hand) return Werkzeugknopf::Hand;
    // The shape tools, codes 10 to 18, count as the pen here, so choosing an ellipse (15) checks
    // the pen button.
    if (w == werkzeug::Stift || istFormwerkzeug(w)) return Werkzeugknopf::Stift;
    if (w == werkzeug::Radierer) return Werkzeugknopf::Radierer;
    if (w == werkzeug::Symbol) return Werkzeugknopf::Symbol;
    if (w == werkzeug::Texteingabe) return Werkzeugknopf::Texteingabe;
    if (w == werkzeug::Bereich) return Werkzeugknopf::Bereich;
    return std::nullopt; // the markers and the red cross have no button of their own
}

} // namespace kreidolin

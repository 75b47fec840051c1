#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

#include "core/modell/DRechteck.h"
#include "core/modell/Farbe.h"
#include "exercise/Kartenspalte.h"

namespace kreidolin {

// A text field of text entry, placed over the position of its target.
struct Textfeldvorgabe {
    int ziel = -1;          // the target object
    QPoint mitte;           // centre of the label position, panel pixels
    int schrifthoehe = 12;  // pixel height of the label's font at the current zoom
    QString breitesterText; // the field is as wide as this text in its font, less 2 pixels
    QString vorbelegung;    // "<7>" in grey, or empty
};

// What a card shows instead of its object's label: the "Weiter" card of a question, an answer
// box (its picture), the mark of a cross-connection element ("X", or nothing).
struct Kartenbild {
    QString text;
    QImage bild; // drawn instead of the text, scaled into the card
};

// The check panel of a multiple-choice answer that was partly right: the three captions with
// the right answers ticked, the wrong ones ticked and the right ones missing.
struct Haekchenbilanz {
    QString richtigText, falschText, fehlendText;
    int richtig = 0, falsch = 0, fehlend = 0;
};

// The exercise panel as the engine sees it: cards, text fields, the target highlight, the
// instruction and the feedback. Cards are known by the index of their object.
class Uebungspanel {
public:
    virtual ~Uebungspanel() = default;

    virtual QSize groesse() const = 0;
    // Where the page picture lies on the panel (the scene is shown at 100 %).
    virtual QRect bildLage() const = 0;

    // Removes every card and text field.
    virtual void leeren() = 0;
    virtual void anweisungZeigen(const QString& text) = 0;
    // An empty text hides the feedback panel.
    virtual void rueckmeldungZeigen(const QString& text, Farbe farbe) = 0;

    // The narrowest a card of this object may be: its label on one line at full size, its
    // picture as large as on a full-width card.
    virtual int karteMindestbreite(int objekt) const {
        (void)objekt;
        return kKartenBreite;
    }
    virtual void karteAnlegen(int objekt, const QRect& lage) = 0;
    virtual void karteEntfernen(int objekt) = 0;
    virtual void karteZeigen(int objekt, bool sichtbar) = 0;
    virtual bool karteSichtbar(int objekt) const = 0;
    virtual void karteBewegen(int objekt, QPoint linksOben) = 0;
    virtual QRect karteLage(int objekt) const = 0;
    virtual void karteFaerben(int objekt, std::optional<Farbe> farbe) = 0; // nullopt: own colour
    virtual void karteNachVorn(int objekt) = 0;
    // The card the keyboard stands on gets a focus frame; -1 for none.
    virtual void karteFokussieren(int objekt) { (void)objekt; }
    // Where the pointer holds the card, from its top left; the middle when unknown.
    virtual QPoint griffpunkt(int objekt) const {
        return karteLage(objekt).center() - karteLage(objekt).topLeft();
    }
    // Paints the card where it is now, at once (the fly-back runs without the event loop).
    virtual void karteSofortZeichnen(int objekt) = 0;

    // The "Weiter" card of text entry, `hoehe` pixels high, 1 pixel from the bottom right.
    virtual void weiterKarteAnlegen(int objekt, int hoehe) = 0;

    virtual void textfeldAnlegen(int listenIndex, const Textfeldvorgabe& vorgabe) = 0;
    // Moves an existing field to a new place and font height; what was typed stays.
    virtual void textfeldVersetzen(int listenIndex, const Textfeldvorgabe& vorgabe) {
        (void)listenIndex;
        (void)vorgabe;
    }
    virtual QString textfeldText(int listenIndex) const = 0;
    virtual bool textfeldSichtbar(int listenIndex) const = 0;
    virtual void textfeldFaerben(int listenIndex, Farbe hintergrund) = 0;

    // The selection frame around a target (page fractions), or none.
    virtual void zielMarkieren(std::optional<DRechteck> umriss) = 0;

    // Cards of the question and cross-connection kinds: shown as given, clicked rather than
    // dragged (hand cursor).
    virtual void karteGestalten(int objekt, const Kartenbild& bild) {
        (void)objekt;
        (void)bild;
    }
    virtual void karteAnklickbar(int objekt) { (void)objekt; }
    // The check panel `RiFaPan3` below the feedback, or hidden.
    virtual void haekchenbilanzZeigen(std::optional<Haekchenbilanz> bilanz) { (void)bilanz; }
    // The frame of the basket under a dragged card (panel pixels), or none.
    virtual void korbMarkieren(std::optional<QRect> rahmen) { (void)rahmen; }
};

} // namespace kreidolin

/*
 * Lets the exercise engine run without widgets by keeping its calls as plain data that a test can
 * read. Cards are kept in a map by object number, and the queries for position and visibility
 * answer from that map, so the engine finds its own changes again. Calls for text fields, for the
 * card that leads on and for redrawing leave no trace.
 */
#pragma once

#include <map>

#include "exercise/Uebungspanel.h"

namespace kreidolin::test {

// The exercise panel as a record of what the engine put on it.
class FakeUebungspanel : public Uebungspanel {
public:
    // A new card starts visible, not clickable and without a colour of its own.
    struct Karte {
        QRect lage;
        bool sichtbar = true;
        bool anklickbar = false;
        std::optional<Farbe> farbe;
        Kartenbild bild;
    };

    QSize flaeche{1600, 900};
    // The picture takes the left 1415 of 1600 pixels, which leaves a strip of 185 beside it.
    QRect bild{0, 0, 1415, 900};
    std::map<int, Karte> karten;
    std::optional<DRechteck> markiert; // the target frame
    int fokus = -1;                    // the card with the keyboard's frame
    QString anweisung;
    QString rueckmeldung;
    QStringList rueckmeldungen; // every non-empty feedback text shown
    std::optional<Haekchenbilanz> bilanz;
    // Counts the calls that showed a tally; clearing it with an empty value does not count, so it
    // still tells afterwards that one was shown.
    int bilanzGezeigt = 0;
    std::optional<QRect> korbrahmen;

    QSize groesse() const override { return flaeche; }
    QRect bildLage() const override { return bild; }
    void leeren() override { karten.clear(); }
    void anweisungZeigen(const QString& text) override { anweisung = text; }
    void rueckmeldungZeigen(const QString& text, Farbe) override {
        rueckmeldung = text;
        if (!text.isEmpty()) rueckmeldungen << text;
    }
    // Creating a card again for the same object starts a fresh record and drops its colour and
    // state.
    void karteAnlegen(int objekt, const QRect& lage) override { karten[objekt] = Karte{lage}; }
    void karteEntfernen(int objekt) override { karten.erase(objekt); }
    // The setters reach the card through operator[], which creates an entry for an unknown number,
    // while the queries use find() and leave the map alone.
    void karteZeigen(int objekt, bool sichtbar) override { karten[objekt].sichtbar = sichtbar; }
    bool karteSichtbar(int objekt) const override {
        const auto k = karten.find(objekt);
        return k != karten.end() && k->second.sichtbar;
    }
    void karteBewegen(int objekt, QPoint linksOben) override {
        karten[objekt].lage.moveTopLeft(linksOben);
    }
    QRect karteLage(int objekt) const override {
        const auto k = karten.find(objekt);
        return k != karten.end() ? k->second.lage : QRect();
    }
    void karteFaerben(int objekt, std::optional<Farbe> farbe) override {
        karten[objekt].farbe = farbe;
    }
    void karteNachVorn(int) override {}
    void karteSofortZeichnen(int) override {}
    void weiterKarteAnlegen(int, int) override {}
    void textfeldAnlegen(int, const Textfeldvorgabe&) override {}
    QString textfeldText(int) const override { return {}; }
    bool textfeldSichtbar(int) const override { return false; }
    void textfeldFaerben(int, Farbe) override {}
    void zielMarkieren(std::optional<DRechteck> umriss) override { markiert = umriss; }
    void karteFokussieren(int objekt) override { fokus = objekt; }
    void karteGestalten(int objekt, const Kartenbild& b) override { karten[objekt].bild = b; }
    void karteAnklickbar(int objekt) override { karten[objekt].anklickbar = true; }
    void haekchenbilanzZeigen(std::optional<Haekchenbilanz> b) override {
        bilanz = b;
        if (b) ++bilanzGezeigt;
    }
    void korbMarkieren(std::optional<QRect> rahmen) override { korbrahmen = rahmen; }

    // The map is ordered by key, so the numbers come out ascending, whatever order the cards were
    // created in.
    std::vector<int> sichtbareKarten() const {
        std::vector<int> s;
        for (const auto& [k, karte] : karten)
            if (karte.sichtbar) s.push_back(k);
        return s;
    }
};

} // namespace kreidolin::test

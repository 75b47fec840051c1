/*
 * Fills a document with question objects, starts an exercise run on it with a fake panel and
 * gathers a report for each attempt. A test first builds the document with einzelfragen, mcFragen
 * or tabelle, then calls los, and afterwards reads the results from the document, the reports and
 * the run's record. The click and record helpers go through lauf, so they need a run to exist.
 */
#pragma once

#include <QRegularExpression>

#include "FakeUebungspanel.h"
#include "UebungsFixture.h"
#include "view/layout/Fragenlayout.h"
#include "view/layout/Koerbelayout.h"
#include "view/layout/Kreuzverbindung.h"

namespace kreidolin::test {

// Runs of the generated document types, on a recorded panel.
struct FragenFixture : UebungsFixture {
    FakeUebungspanel panel;
    std::vector<Versuchsbericht> berichte;
    struct Mitschrift : Uebungsbeobachter {
        // Set by the fixture's constructor; versuch dereferences it without a check.
        FragenFixture* f = nullptr;
        void versuch(const UebDataTyp&, const Versuchsbericht& b) override {
            f->berichte.push_back(b);
        }
    } mitschrift;

    FragenFixture() { mitschrift.f = this; }

    void einzelfragen(const QString& fragentext) {
        dok.Header.DokTyp = dok::Einzelfragen;
        dok.Header.fragentext = fragentext;
        ErzeugeEinzelfragen(dok, true);
    }

    // One question per comma text ("Frage", "+richtig\r\n-falsch ...").
    void mcFragen(const QStringList& kommatexte) {
        dok.Header.DokTyp = dok::MultipleChoice;
        for (const QString& k : kommatexte)
            ObjektHinzufuegen(dok, typ::MCFrage, ebene::TexteBilder, k, 0, 0.1, 0.1, 1, 0);
        ErzeugeMCFragen(dok, true);
    }

    // A table of rows of (text, Zellenart) cells.
    void tabelle(int dokTyp, const std::vector<std::vector<std::pair<QString, int>>>& zeilen) {
        dok.Header.DokTyp = dokTyp;
        dok.Header.LueckenTabelleZeilen = int(zeilen.size());
        // The first row sets the column count, so zeilen must not be empty and no row may be
        // longer than the first.
        dok.Header.LueckenTabelleSpalten = int(zeilen.front().size());
        for (std::size_t j = 0; j < zeilen.size(); ++j)
            for (std::size_t i = 0; i < zeilen[j].size(); ++i) {
                lueckentabellearrtyp& z = dok.Header.zelle(int(j), int(i));
                z.Zellentext = zeilen[j][i].first;
                z.Zellenart = zeilen[j][i].second;
            }
        if (dokTyp == dok::Cluster)
            ErzeugeKoerbe(dok, QSize(870, 600));
        else
            ErzeugeKreuzverbindung(dok, QSize(870, 600));
    }

    bool los(bool mitPanel = true) {
        // Panel and observer are attached to the run, so it has to be created first; both are in
        // place before it starts.
        neu();
        if (mitPanel) lauf->panelSetzen(&panel);
        lauf->beobachterAnmelden(&mitschrift);
        return starten();
    }

    // The record of the run, line by line, without the times; empty lines kept.
    QStringList zeilen() const {
        static const QRegularExpression zeit(QStringLiteral("^\\d\\d:\\d\\d - "));
        QStringList z = lauf->daten().Ablauf.split(QStringLiteral("\r\n"));
        // A record that ends in a line break leaves one empty piece after the split. Dropping just
        // that one keeps the inner empty lines and their indices.
        if (!z.isEmpty() && z.back().isEmpty()) z.removeLast();
        for (QString& s : z)
            s.remove(zeit);
        return z;
    }

    ObjDataTyp& o(int i) { return dok.Objekte[std::size_t(i)]; }
    std::vector<int> vomTyp(int t) const {
        std::vector<int> v;
        for (std::size_t i = 0; i < dok.Objekte.size(); ++i)
            if (dok.Objekte[i].Typ == t) v.push_back(int(i));
        return v;
    }
    // Gives the first match in document order, or -1. o() does not check its index, so the text
    // must exist before the result goes there.
    int mitText(int t, const QString& text) const {
        for (std::size_t i = 0; i < dok.Objekte.size(); ++i)
            if (dok.Objekte[i].Typ == t && dok.Objekte[i].Cap.trimmed() == text) return int(i);
        return -1;
    }
    // A press and release on a card, as the panel hands them over.
    void klick(int karte) {
        lauf->art()->karteGreifen(karte);
        lauf->art()->karteLoslassen(karte);
    }
};

} // namespace kreidolin::test

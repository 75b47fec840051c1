/*
 * Gives exercise tests a complete run without a window: a document, a scene, settings, a fake user
 * interface and start services that answer from plain fields. A test adds objects with objekt,
 * adjusts settings or answers, calls starten, and then looks at the run through art, status, ueb
 * and ablauf. The run is created on the first start unless the test has called neu itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <stdexcept>

#include "core/modell/ObjektTypen.h"
#include "exercise/Uebungslauf.h"
#include "exercise/Zuordnungsuebung.h"
#include "support/FakeUiPort.h"

namespace kreidolin::test {

// The option dialogs as a test sets them: values, an answer, and what was asked.
class TestStartDienste : public UebungsStartDienste {
public:
    UebOptWerte werte;
    bool dialogOk = true;
    int dialogAufrufe = 0;
    bool vorJederUebung = false;
    QString name;
    // Lets optionenWerte fail with an exception, for tests of a start that breaks off while
    // reading the options.
    bool werfen = false;

    bool optionenDialogZeigen(int) override {
        ++dialogAufrufe;
        return dialogOk;
    }
    UebOptWerte optionenWerte(int) const override {
        if (werfen) throw std::runtime_error("Listenindex außerhalb des gültigen Bereichs");
        return werte;
    }
    bool optionenVorJederUebung() const override { return vorJederUebung; }
    QString teilnehmerNameErfragen() override { return name; }
};

// A run on a small document, without a window: cards are judged through the kind directly.
struct UebungsFixture : ::testing::Test {
    Dokument dok;
    Szene szene;
    Einstellungen einst;
    FakeUiPort ui;
    TestStartDienste start;
    QTemporaryDir ordner;
    QStringList schritte;
    std::vector<bool> uebungenBtn;
    // Declared last and therefore destroyed first, while the document, scene and services it was
    // built with still exist.
    std::unique_ptr<Uebungslauf> lauf;

    UebungsFixture() {
        einst.OptUebNameEingabe = false;
        einst.OptSound = false;
        // Item 0 is the ordered choice in both groups, so texts and targets are not shuffled.
        start.werte.Zuordnungstexte = 0;
        start.werte.Zuordnungsziele = 0;
        dok.Header.Dateiname = QStringLiteral("/tmp/test.kdl");
    }

    // Returns the index in dok.Objekte. The outline is set by hand as a box of 0.1 by 0.05 from
    // the given point, so the defaults give 0.1, 0.1 to 0.2, 0.15.
    int objekt(int t, const QString& cap, double kx = 0.1, double ky = 0.1) {
        const int i = ObjektHinzufuegen(dok, t, ebene::TexteBilder, cap, 0, kx, ky, 1, 0);
        dok.Objekte[std::size_t(i)].Umriss = {kx, ky, kx + 0.1, ky + 0.05};
        return i;
    }

    // Replaces any earlier run. The lists schritte and uebungenBtn are not cleared, so they go on
    // collecting across runs.
    Uebungslauf& neu() {
        UebungslaufDienste d;
        d.Protokollschritt = [this](const QString& s) { schritte << s; };
        d.uebungenBtnSetzen = [this](bool an) { uebungenBtn.push_back(an); };
        lauf = std::make_unique<Uebungslauf>(
            dok, szene, einst,
            Uebungsordner{QStringLiteral("/opt/kreidolin/"), ordner.path() + QLatin1Char('/')}, ui,
            start, std::move(d));
        // A fixed seed makes random choices repeat from one test run to the next.
        lauf->zufall().seed(7);
        return *lauf;
    }

    bool starten(bool teilwiederholung = false) {
        if (!lauf) neu();
        return lauf->StartUebung(false, teilwiederholung, UebungsArten::Individual);
    }

    // Needs an existing run whose kind is a Zuordnungsuebung, because the result of the cast is
    // dereferenced at once.
    Zuordnungsuebung& art() { return *dynamic_cast<Zuordnungsuebung*>(lauf->art()); }
    int status(int i) const { return dok.Objekte[std::size_t(i)].DeckStatus; }
    UebDataTyp& ueb() { return lauf->daten(); }
    // Turns the log into bare messages: "00:00 - Übung wird gestartet" loses its first 8
    // characters and becomes "Übung wird gestartet". Empty parts are skipped because the line
    // break after the last entry would otherwise add one.
    QStringList ablauf() const {
        QStringList z = lauf->daten().Ablauf.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (QString& s : z)
            s = s.mid(8); // without the time
        return z;
    }
};

} // namespace kreidolin::test

/*
 * Checks the comparison functions that decide whether a card, a typed text, an answer or a pair is
 * right. The tests build bare objects in memory with a local helper and ask one function at a
 * time, without a document or a run. Hits stand beside near misses, so a comparison that became
 * too loose or too strict would show.
 */
#include <gtest/gtest.h>

#include "core/modell/ObjektTypen.h"
#include "exercise/Urteile.h"

using namespace kreidolin;

namespace {

ObjDataTyp objekt(int t, const QString& cap, const QString& kennung = {}) {
    ObjDataTyp o;
    o.Typ = t;
    o.Cap = cap;
    o.BildKenn = kennung;
    return o;
}

} // namespace

TEST(Urteile, eineKarteGehoertAufDiePositionDieSieNenntAusserEinFalschwort) {
    // The hyphen and the line break only wrap the label: "Haus-\r\ntür" compares as "Haustür".
    const ObjDataTyp ziel = objekt(typ::Lueckenfeld, "Haus-\r\ntür");
    EXPECT_TRUE(KarteGehoertAufZiel(objekt(typ::AbfrageBeschriftung, "Haustür"), ziel));
    EXPECT_FALSE(KarteGehoertAufZiel(objekt(typ::AbfrageBeschriftung, "Haus"), ziel));
    EXPECT_FALSE(KarteGehoertAufZiel(objekt(typ::Falschwort, "Haustür"), ziel));
}

TEST(Urteile, eineEingabeIstRichtigAlsBezeichnungOderAlsAlternativeDerLuecke) {
    const ObjDataTyp luecke = objekt(typ::Lueckenfeld, "Igel", "|Igelchen|Stacheltier|");
    const ObjDataTyp feld = objekt(typ::AbfrageBeschriftung, "Igel", "|Igelchen|");
    // The rows hold references to the two objects above, which must therefore outlive the table.
    const struct {
        const ObjDataTyp& ziel;
        const char* getippt;
        Eingabeurteil urteil;
    } faelle[] = {
        {luecke, "Igel", Eingabeurteil::Richtig},
        {luecke, "  Igel ", Eingabeurteil::Richtig},
        {luecke, "Stacheltier", Eingabeurteil::Alternative},
        {luecke, "Stachel", Eingabeurteil::Falsch}, // a part of an alternative is none
        {luecke, "igel", Eingabeurteil::Falsch},
        {feld, "Igelchen", Eingabeurteil::Falsch}, // only gaps have alternatives
    };
    for (const auto& f : faelle)
        EXPECT_EQ(EingabeBeurteilen(QString::fromUtf8(f.getippt), f.ziel), f.urteil) << f.getippt;
}

TEST(Urteile, fragenKoerbeUndPaareVergleichenWasSieTeilen) {
    EXPECT_TRUE(AntwortBeantwortetFrage(objekt(typ::EinzelAntwort, "Berlin "),
                                        objekt(typ::EinzelFrage, "Berlin")));
    EXPECT_FALSE(AntwortBeantwortetFrage(objekt(typ::EinzelAntwort, "Bern"),
                                         objekt(typ::EinzelFrage, "Berlin")));
    // The marking "Korb#2" ties the card to basket 2; its label plays no part in the answers
    // below.
    const ObjDataTyp karte = objekt(typ::ClusterAbfrageText, "Igel", "Korb#2");
    EXPECT_TRUE(KarteGehoertInKorb(karte, 2));
    EXPECT_FALSE(KarteGehoertInKorb(karte, 1));
    EXPECT_FALSE(KarteGehoertInKorb(karte, 0)); // beside every basket
    // The pair is found by the shared marking "P3", since the labels "Hund" and "dog" differ.
    EXPECT_TRUE(ElementeBildenPaar(objekt(typ::KreuzAbfrageText, "Hund", "P3"),
                                   objekt(typ::KreuzAbfrageText, "dog", "P3")));
    EXPECT_FALSE(ElementeBildenPaar(objekt(typ::KreuzAbfrageText, "Hund", "P3"),
                                    objekt(typ::KreuzAbfrageText, "cat", "P4")));
}

/*
 * Checks the question asked before a changed document is left: whether it appears, how it is
 * worded, and whether the caller may go on. The user's answer is queued in the fake UI port before
 * the call, and a counter in the save callback shows whether saving was attempted.
 */
#include <gtest/gtest.h>

#include "core/dienste/Herunterfahren.h"
#include "core/modell/Dokument.h"
#include "support/FakeUiPort.h"
#include "support/QtPrinters.h"

using namespace kreidolin;

TEST(SpeichernNachfrage, WithoutChangesGoesOnWithoutAsking) {
    test::FakeUiPort ui;
    Dokument dok;
    int gespeichert = 0;
    // The comma expression counts the call and still returns true.
    EXPECT_TRUE(SpeichernNachfrage(dok, ui, [&] { return ++gespeichert, true; }));
    EXPECT_TRUE(ui.meldungen.empty());
    EXPECT_EQ(gespeichert, 0);
}

TEST(SpeichernNachfrage, TheAnswerDecides) {
    struct Fall {
        Antwort antwort;
        bool speichernGelingt;
        bool weiter;
        int gespeichert;
    };
    // The second row is the delicate one: after Ja the callback runs once, but its failure must
    // hold the caller back just as Abbrechen does.
    const Fall faelle[] = {
        {Antwort::Ja, true, true, 1},
        {Antwort::Ja, false, false, 1},
        {Antwort::Nein, true, true, 0},
        {Antwort::Abbrechen, true, false, 0},
    };
    for (const auto& f : faelle) {
        test::FakeUiPort ui;
        ui.antworten.push_back(f.antwort);
        Dokument dok;
        HeaderDataTyp& kopf = dok.Header;
        kopf.Geaendert = true;
        kopf.Dateiname = "/home/lehrer/Wetter.kdl";
        int gespeichert = 0;
        EXPECT_EQ(SpeichernNachfrage(dok, ui,
                                     [&] {
                                         ++gespeichert;
                                         return f.speichernGelingt;
                                     }),
                  f.weiter);
        EXPECT_EQ(gespeichert, f.gespeichert);
        // Comparing the whole list also proves that exactly one question was asked.
        EXPECT_EQ(ui.texte("frage"), QStringList{"Änderungen im aktuellen Dokument unter "
                                                 "\"/home/lehrer/Wetter.kdl\" speichern?"});
    }
}

TEST(SpeichernNachfrage, ADocumentWithoutNameIsAskedForPlainly) {
    test::FakeUiPort ui;
    ui.antworten.push_back(Antwort::Nein);
    Dokument dok;
    HeaderDataTyp& kopf = dok.Header;
    kopf.Geaendert = true;
    EXPECT_TRUE(SpeichernNachfrage(dok, ui, [] { return true; }));
    EXPECT_EQ(ui.texte("frage"), QStringList{"Aktuelles Dokument speichern?"});
}

/*
 * Checks whether the current document may give way to another one. The exercise is asked first,
 * then the caller's own step runs, and only a changed document leads to the save question. Each
 * table row gets a new document, a new fake interface and callbacks that log into one list, so the
 * order across callbacks is tested along with the result.
 */
#include <gtest/gtest.h>

#include "core/dienste/Dokumentwechsel.h"
#include "core/modell/Dokument.h"
#include "support/FakeUiPort.h"
#include "support/QtPrinters.h"

using namespace kreidolin;

TEST(Dokumentwechsel, TheExerciseIsAskedFirstThenTheSavePrompt) {
    struct Fall {
        const char* name;
        bool uebungGibtNach, geaendert;
        // Without a value the save question must not appear, as in the first row, where the
        // document is changed but the exercise goes on.
        std::optional<Antwort> antwort;
        bool speichernGelingt, weiter;
        QStringList schritte;
    };
    const Fall faelle[] = {
        {"exercise keeps running", false, true, std::nullopt, true, false, {"uebung"}},
        {"unchanged", true, false, std::nullopt, true, true, {"uebung", "nach"}},
        {"saved", true, true, Antwort::Ja, true, true, {"uebung", "nach", "speichern"}},
        {"saving failed", true, true, Antwort::Ja, false, false, {"uebung", "nach", "speichern"}},
        {"not saved", true, true, Antwort::Nein, true, true, {"uebung", "nach"}},
        {"cancelled", true, true, Antwort::Abbrechen, true, false, {"uebung", "nach"}},
    };
    for (const Fall& f : faelle) {
        Dokument dok;
        dok.Header.Geaendert = f.geaendert;
        test::FakeUiPort ui;
        if (f.antwort) ui.antworten = {*f.antwort};
        QStringList schritte;
        // The comma operator logs the step first and then returns the answer of the row.
        const WechselDienste dienste{[&] { return schritte << "uebung", f.uebungGibtNach; },
                                     [&] { return schritte << "speichern", f.speichernGelingt; }};
        EXPECT_EQ(DokumentWechselErlaubt(dok, ui, dienste, [&] { schritte << "nach"; }), f.weiter)
            << f.name;
        EXPECT_EQ(schritte, f.schritte) << f.name;
        EXPECT_EQ(ui.texte(),
                  f.antwort ? QStringList{"Aktuelles Dokument speichern?"} : QStringList{})
            << f.name;
    }
}

/*
 * Starts exercise runs through the real start window, with callbacks that operate the option
 * dialog and the name entry. A test registers its callback with BeiModalemDialog and then calls
 * mitDialogStarten(), which builds a new run and starts it as an individual exercise. Afterwards
 * the run's data, the view mode and the settings show what the choices led to.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ModalHilfe.h"
#include "UebungsFixture.h"
#include "exercise/ui/Radiogruppe.h"
#include "exercise/ui/TNameEingabeForm.h"
#include "exercise/ui/TUebOptForm.h"
#include "exercise/ui/UebungsStartFenster.h"

using namespace kreidolin;
using namespace kreidolin::test;

namespace {

// A run whose start asks the real option dialogs and the real name entry.
struct OptionenStart : UebungsFixture {
    UebungsStartFenster fenster{einst, nullptr};
    // objekt() yields the index into dok.Objekte, by which the tests find the two labels again
    // after the start.
    int a = objekt(typ::AbfrageBeschriftung, "Ast", 0.1, 0.5);
    int b = objekt(typ::AbfrageBeschriftung, "Baum", 0.1, 0.1);

    bool mitDialogStarten() {
        // Replaces the run of an earlier call, while the window and the settings live on; what one
        // start changes there is in force for the next.
        lauf = std::make_unique<Uebungslauf>(dok, ansicht, einst,
                                             Uebungsordner{"/opt/kreidolin/", ordner.path() + "/"},
                                             ui, fenster, &wirt);
        return lauf->StartUebung(fenster.optionenVorJederUebung(), false, UebungsArten::Individual);
    }
};

TEST_F(OptionenStart, TheDialogsChoicesShapeTheRun) {
    BeiModalemDialog([](QDialog& d) {
        auto& form = static_cast<TUebOptForm&>(d);
        form.setErweitert(true);
        form.zuordnungRichtig()->item(1)->click();
        form.zuordnungsziele()->item(2)->click();
        // Selecting first makes the typed digits replace the preset text. 1 minute and 30 seconds
        // give the 90 seconds expected below.
        form.minEdit()->selectAll();
        QTest::keyClicks(form.minEdit(), "1");
        form.sekEdit()->selectAll();
        QTest::keyClicks(form.sekEdit(), "30");
        form.okKnopf()->click();
    });
    ASSERT_TRUE(mitDialogStarten());
    EXPECT_EQ(szene.AnsichtModus, ansicht::UebungLaeuft);
    EXPECT_EQ(ueb().ZuordnungRichtigItemIndex, 1);
    EXPECT_EQ(ueb().ZuordnungszieleItemIndex, 2);
    EXPECT_EQ(ueb().ZeitLimitIndex, 1);
    EXPECT_EQ(ueb().ZeitLimitWert, 90);
    EXPECT_EQ(ueb().RestZeit, 90);
    // "Fragezeichen": every open position shows "?".
    EXPECT_EQ(dok.Objekte[std::size_t(a)].Nummer, 0);
    EXPECT_EQ(dok.Objekte[std::size_t(b)].Nummer, 0);
    EXPECT_EQ(ueb().NoteMinQuote[1], 0.85);
    EXPECT_EQ(einst.UebOptZLimitSek, "30");
}

TEST_F(OptionenStart, ClosingTheDialogLeavesTheLearningView) {
    BeiModalemDialog([](QDialog& d) { static_cast<UebOptDialog&>(d).schliessenKnopf()->click(); });
    EXPECT_FALSE(mitDialogStarten());
    EXPECT_EQ(szene.AnsichtModus, ansicht::Lernansicht);
    EXPECT_EQ(status(a), DeckStatus::Verdeckt);
    // back() needs at least one entry, hence the ASSERT before it.
    ASSERT_FALSE(uebungenBtn.empty());
    EXPECT_FALSE(uebungenBtn.back());
    EXPECT_TRUE(ui.meldungen.empty());
}

TEST_F(OptionenStart, WithoutTheDialogTheStoredChoicesAndTheTypedNameApply) {
    einst.OptUebNameEingabe = true;
    einst.UebOptZeitLimit = 2;
    BeiModalemDialog([](QDialog& d) {
        auto& form = static_cast<UebOptDialog&>(d);
        // The click takes effect although the dialog is then closed and the start given up: the
        // window no longer asks for options.
        form.zeigenCheck()->click();
        form.schliessenKnopf()->click();
    });
    EXPECT_FALSE(mitDialogStarten());
    EXPECT_FALSE(fenster.optionenVorJederUebung());
    BeiModalemDialog([](QDialog& d) {
        // This cast holds because the option dialog is now skipped and the name entry is the first
        // dialog to open.
        auto& name = static_cast<TNameEingabeForm&>(d);
        QTest::keyClicks(name.nameEdit(), "Anna");
        name.okKnopf()->click();
    });
    ASSERT_TRUE(mitDialogStarten());
    EXPECT_EQ(ueb().ZeitLimitIndex, 2);
    EXPECT_EQ(ueb().TeilnehmerName, "Anna");
}

} // namespace

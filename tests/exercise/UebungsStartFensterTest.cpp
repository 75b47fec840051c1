/*
 * Tests the window object that asks for options and a participant name before an exercise starts.
 * These calls block in a modal dialog, so each test first hands BeiModalemDialog a callback that
 * operates the dialog, and only then makes the call. Afterwards it compares the return value, the
 * settings and the values that optionenWerte hands to the start. Some choices must end up in the
 * settings, while those for document type 5 must leave them alone.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "ModalHilfe.h"
#include "core/einstellungen/Einstellungen.h"
#include "exercise/Uebungsoptionen.h"
#include "exercise/ui/Radiogruppe.h"
#include "exercise/ui/TNameEingabeForm.h"
#include "exercise/ui/TUebOptForm.h"
#include "exercise/ui/TUebOptFragenForm.h"
#include "exercise/ui/UebOptDialog.h"
#include "exercise/ui/UebungsStartFenster.h"

using namespace kreidolin;
using kreidolin::test::BeiModalemDialog;

TEST(UebungsStartFenster, EachDocumentTypeOpensItsDialogAndOthersNone) {
    Einstellungen e;
    UebungsStartFenster fenster(e, nullptr);
    // Types 0 and 1 share a dialog, as do 2 and 3.
    const std::pair<int, const char*> faelle[] = {
        {0, "UebOptForm"},       {1, "UebOptForm"},     {2, "UebOptFragenForm"},
        {3, "UebOptFragenForm"}, {4, "UebOptKorbForm"}, {5, "UebOptKreuzverbindungForm"},
    };
    for (const auto& [typ, name] : faelle) {
        QString gezeigt;
        BeiModalemDialog([&](QDialog& d) {
            gezeigt = d.objectName();
            // The cast is unchecked and relies on the dialogs in this table deriving from
            // UebOptDialog.
            static_cast<UebOptDialog&>(d).okKnopf()->click();
        });
        EXPECT_TRUE(fenster.optionenDialogZeigen(typ)) << typ;
        EXPECT_EQ(gezeigt, name) << typ;
    }
    bool geoeffnet = false;
    BeiModalemDialog([&](QDialog& d) {
        geoeffnet = true;
        d.reject();
    });
    // Type 6 has no dialog, so the call has to return false by itself.
    EXPECT_FALSE(fenster.optionenDialogZeigen(6));
    // Gives the waiting callback its chance to run; without this the flag would be false even if a
    // dialog had been left open.
    QApplication::processEvents();
    EXPECT_FALSE(geoeffnet);
}

TEST(UebungsStartFenster, ClosingKeepsTheChoicesInTheSettingsAndCancelsTheStart) {
    Einstellungen e;
    e.UebOptAbfrageModus = 2;
    UebungsStartFenster fenster(e, nullptr);
    BeiModalemDialog([](QDialog& d) {
        auto& form = static_cast<TUebOptForm&>(d);
        // The stored choice has to arrive in the dialog before the clicks below change it.
        EXPECT_EQ(form.abfrageModus()->itemIndex(), 2);
        form.abfrageModus()->item(1)->click();
        form.setErweitert(true);
        form.zuordnungsziele()->item(2)->click();
        form.sekEdit()->selectAll();
        // Typing seconds also selects the time limit, which is checked in the settings below.
        QTest::keyClicks(form.sekEdit(), "15");
        form.schliessenKnopf()->click();
    });
    // Closing returns false, so no exercise starts, and yet the choices made are written to the
    // settings.
    EXPECT_FALSE(fenster.optionenDialogZeigen(1));
    EXPECT_EQ(e.UebOptAbfrageModus, 1);
    EXPECT_EQ(e.UebOptZuordnungsziele, 2);
    EXPECT_EQ(e.UebOptZeitLimit, ZeitLimitArten::MitZeitlimit);
    // The settings keep the seconds as text, whereas UebOptWerte holds them as a number.
    EXPECT_EQ(e.UebOptZLimitSek, "15");
    // The values the start takes without showing the dialog are the same.
    const UebOptWerte w = fenster.optionenWerte(0);
    EXPECT_EQ(w.AbfrageModus, 1);
    // The minutes were not touched: 3 * 60 + 15 = 195.
    EXPECT_EQ(ZeitLimitSekunden(w), 195);
}

TEST(UebungsStartFenster, CrossConnectionChoicesLastForTheRunOfTheProgram) {
    Einstellungen e;
    // A copy from before the dialog serves as the reference for the settings that must not change.
    const Einstellungen vorher = e;
    UebungsStartFenster fenster(e, nullptr);
    EXPECT_EQ(fenster.optionenWerte(5).Zeitlimit, ZeitLimitArten::MitUhr);
    BeiModalemDialog([](QDialog& d) {
        auto& form = static_cast<UebOptDialog&>(d);
        form.zeitlimit()->item(ZeitLimitArten::OhneUhr)->click();
        form.okKnopf()->click();
    });
    EXPECT_TRUE(fenster.optionenDialogZeigen(5));
    // The choice is remembered by the window object, as the next three lines show that none of the
    // stored time limits took it up.
    EXPECT_EQ(fenster.optionenWerte(5).Zeitlimit, ZeitLimitArten::OhneUhr);
    EXPECT_EQ(e.UebOptZeitLimit, vorher.UebOptZeitLimit);
    EXPECT_EQ(e.UebOptKorbZeitlimit, vorher.UebOptKorbZeitlimit);
    EXPECT_EQ(e.UebOptFragenZeitlimit, vorher.UebOptFragenZeitlimit);
}

TEST(UebungsStartFenster, TheShowBeforeEachExerciseCheckIsOneSettingInAllDialogs) {
    Einstellungen e;
    UebungsStartFenster fenster(e, nullptr);
    EXPECT_TRUE(fenster.optionenVorJederUebung());
    // Unticked in the cluster dialog, it is unticked in the question dialog and for the start.
    BeiModalemDialog([](QDialog& d) {
        auto& form = static_cast<UebOptDialog&>(d);
        form.zeigenCheck()->click();
        // Closing without starting has to keep the new state of the check box too.
        form.schliessenKnopf()->click();
    });
    fenster.optionenDialogZeigen(4);
    EXPECT_FALSE(fenster.optionenVorJederUebung());
    // Starts as true so that the test also fails if the callback never runs.
    bool angehakt = true;
    BeiModalemDialog([&](QDialog& d) {
        auto& form = static_cast<UebOptDialog&>(d);
        angehakt = form.zeigenCheck()->isChecked();
        form.zeigenCheck()->click();
        form.okKnopf()->click();
    });
    fenster.optionenDialogZeigen(2);
    EXPECT_FALSE(angehakt);
    EXPECT_TRUE(fenster.optionenVorJederUebung());
}

TEST(UebungsStartFenster, ANetworkOfferNamesItselfOnlyWhileTheDialogIsOpen) {
    Einstellungen e;
    UebungsStartFenster fenster(e, nullptr);
    // One document type for each of the four dialogs.
    for (int typ : {0, 2, 4, 5}) {
        QString titel;
        bool panel = false;
        BeiModalemDialog([&](QDialog& d) {
            auto& form = static_cast<UebOptDialog&>(d);
            // Title and panel are read while the dialog is open, because both are put back before
            // the call returns.
            titel = form.windowTitle();
            panel = form.netzPanel()->isVisible();
            form.okKnopf()->click();
        });
        EXPECT_TRUE(fenster.netzwerkOptionenZeigen(typ));
        UebOptDialog* d = fenster.dialog(OptionenDialogFuer(typ));
        EXPECT_TRUE(titel.startsWith("Netzwerk-Übungseinstellungen für ")) << typ;
        // The dialog's own title, read after the call, is the network title without its prefix.
        EXPECT_EQ(titel, "Netzwerk-" + d->windowTitle()) << typ;
        EXPECT_TRUE(panel) << typ;
        EXPECT_FALSE(d->netzPanel()->isVisible()) << typ;
        EXPECT_FALSE(d->windowTitle().startsWith("Netzwerk-")) << typ;
    }
}

TEST(UebungsStartFenster, TheQuestionDialogNamesTheAnswerOrderOfTheDocumentType) {
    Einstellungen e;
    UebungsStartFenster fenster(e, nullptr);
    // Both passes use the same window object, so the second one shows that the wording of type 3
    // does not stick.
    for (const auto& [typ, text] :
         {std::pair{3, " Wie vorgegeben geordnet "}, std::pair{2, " Alphabetisch geordnet "}}) {
        QString erstes;
        BeiModalemDialog([&](QDialog& d) {
            erstes = static_cast<TUebOptFragenForm&>(d).zuordnungstexte()->item(0)->text();
            d.reject();
        });
        fenster.optionenDialogZeigen(typ);
        EXPECT_EQ(erstes, text) << typ;
    }
}

TEST(UebungsStartFenster, TheNameEntryTakesThirtyCharactersAndKeepsTheLastName) {
    Einstellungen e;
    UebungsStartFenster fenster(e, nullptr);
    TNameEingabeForm* form = fenster.nameEingabe();
    EXPECT_EQ(form->windowTitle(), "Teilnehmername eingeben");
    BeiModalemDialog([](QDialog& d) {
        auto& f = static_cast<TNameEingabeForm&>(d);
        // The y comes after 35 other characters, so a result of 30 x proves that the end is cut
        // off and not the beginning.
        QTest::keyClicks(f.nameEdit(), QString(35, 'x') + "y");
        f.okKnopf()->click();
    });
    EXPECT_EQ(fenster.teilnehmerNameErfragen(), QString(30, 'x'));
    BeiModalemDialog([](QDialog& d) {
        auto& f = static_cast<TNameEingabeForm&>(d);
        // The old name is selected, so typing replaces it; Return ends the entry.
        QTest::keyClicks(f.nameEdit(), "Anna");
        QTest::keyClick(f.nameEdit(), Qt::Key_Return);
    });
    EXPECT_EQ(fenster.teilnehmerNameErfragen(), "Anna");
    BeiModalemDialog([](QDialog& d) { d.reject(); });
    // Cancelling returns the last confirmed name and not an empty one.
    EXPECT_EQ(fenster.teilnehmerNameErfragen(), "Anna");
}

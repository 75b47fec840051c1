/*
 * Drives the four exercise option dialogs as a user would, by clicking radio items and typing into
 * the edits, and reads the state back from the widgets. The first tests deal with the assignment
 * dialog alone: its texts, its two sizes, its place on the screen and the way one group governs
 * another. The last two run over all four dialogs, once through the shared base class for the time
 * limit and once for the groups that set each dialog apart.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "exercise/Uebungsoptionen.h"
#include "exercise/ui/Radiogruppe.h"
#include "exercise/ui/TUebOptForm.h"
#include "exercise/ui/TUebOptFragenForm.h"
#include "exercise/ui/TUebOptKorbForm.h"
#include "exercise/ui/TUebOptKreuzverbindungForm.h"

using namespace kreidolin;

namespace {

// Collects the captions in index order, so a comparison checks the number and order of the items
// as well as their wording.
QStringList items(const Radiogruppe* g) {
    QStringList texte;
    for (int i = 0; i < g->anzahl(); ++i)
        texte << g->item(i)->text();
    return texte;
}

} // namespace

TEST(UebOptForm, GroupsAndItemsAsTheTeacherReadsThem) {
    TUebOptForm d;
    // A child widget reports isVisible() only while its window is shown, so the visibility checks
    // below would mean nothing without this call.
    d.show();
    EXPECT_EQ(d.windowTitle(),
              "Übungseinstellungen für Text-Bild- / Bild-Text-Zuordnung und Lückentext");
    EXPECT_EQ(items(d.abfrageModus()),
              QStringList({" Freie Zuordnung ", " Einzelabfrage Texte/Bilder ",
                           " Einzelabfrage Positionen ", " Texteingabe "}));
    EXPECT_EQ(items(d.zeitlimit()), QStringList({" Ohne Zeitlimit, mit Uhr ", " Mit Zeitlimit: ",
                                                 " Ohne Zeitlimit, ohne Uhr "}));
    EXPECT_EQ(items(d.zuordnungRichtig()),
              QStringList({" Beschriftung einblenden ", " Grünes Häkchen setzen "}));
    EXPECT_EQ(items(d.zuordnungFalsch()),
              QStringList({" Beliebig viele Zuordnungsversuche erlaubt ",
                           " Rotes Kreuz setzen, keine erneute Zuordnung an dieser Position"}));
    EXPECT_EQ(items(d.zuordnungstexte()),
              QStringList({" Alphabetisch geordnet ", " Zufällig gemischt "}));
    EXPECT_EQ(
        items(d.zuordnungsziele()),
        QStringList({" Geordnet nummeriert ", " Zufällig gemischt nummeriert ", " Fragezeichen "}));
    EXPECT_EQ(d.anzZeichenCheck()->text(), "Anzahl der Zeichen im Eingabefeld vorgeben");
    EXPECT_EQ(d.zeigenCheck()->text(), " Dieses Dialogfenster vor jeder Übung anzeigen ");
    EXPECT_TRUE(d.zeigenCheck()->isChecked());
    EXPECT_EQ(d.okKnopf()->text(), "Übung starten");
    EXPECT_EQ(d.schliessenKnopf()->text(), "Schließen");
    EXPECT_FALSE(d.riFaRueckmeldung()->isVisible());
    EXPECT_FALSE(d.netzPanel()->isVisible());
    // The group of query modes gains "Texteingabe" only once, whatever the activations.
    d.hide();
    // Showing the dialog a second time would add a fifth item if the insertion were repeated on
    // activation.
    d.show();
    EXPECT_EQ(d.abfrageModus()->anzahl(), 4);
}

TEST(UebOptForm, ErweitertTogglesTheFourGroupsAndTheHeight) {
    TUebOptForm d;
    d.setWerte(UebOptWerte{});
    d.show();
    struct Stand {
        int hoehe;
        const char* knopf;
        bool gruppen;
    };
    // The button carries the name of the next action, so the small dialog offers "Erweitert..."
    // and the large one "Reduziert...". The third row equals the first and proves that reducing
    // undoes the growth completely.
    const Stand staende[] = {
        {276, "Erweitert...", false}, {514, "Reduziert...", true}, {276, "Erweitert...", false}};
    for (int i = 0; i < 3; ++i) {
        // The first pass checks the dialog as it opens; the later passes click once each before
        // they check.
        if (i > 0) d.erweitertKnopf()->click();
        EXPECT_EQ(d.height(), staende[i].hoehe) << i;
        EXPECT_EQ(d.erweitertKnopf()->text(), staende[i].knopf) << i;
        for (Radiogruppe* g :
             {d.zuordnungRichtig(), d.zuordnungFalsch(), d.zuordnungstexte(), d.zuordnungsziele()})
            EXPECT_EQ(g->isVisible(), staende[i].gruppen) << i << g->objectName().toStdString();
        EXPECT_TRUE(d.abfrageModus()->isVisible());
        EXPECT_TRUE(d.zeitlimit()->isVisible());
    }
}

TEST(UebOptForm, TheGrownDialogKeepsItsBottomAboveTheScreenBottom) {
    TUebOptForm d;
    d.show();
    const QRect bildschirm = d.screen()->geometry();
    // The top edge now lies 300 pixels above the screen bottom, which is room for the small height
    // of 276 but not for 514. Growing in place would end about 214 pixels below the screen, so the
    // dialog has to move up.
    d.move(d.x(), bildschirm.bottom() - 300);
    d.erweitertKnopf()->click();
    EXPECT_LE(d.frameGeometry().bottom(), bildschirm.bottom() - TUebOptForm::kAbstandUnten);
    // Moving up must not push the title bar off the screen either.
    EXPECT_GE(d.frameGeometry().top(), bildschirm.top());
}

TEST(UebOptForm, TextEntryShowsItsNoteInsteadOfTheAssignmentGroups) {
    TUebOptForm d;
    UebOptWerte w;
    w.AbfrageModus = AbfrageModi::Texteingabe;
    d.setWerte(w);
    d.show();
    // Even in the extended state the mode decides: the note takes the place of the groups while
    // text entry is chosen.
    d.setErweitert(true);
    EXPECT_TRUE(d.texteingabePanel()->isVisible());
    EXPECT_FALSE(d.zuordnungFalsch()->isVisible());
    EXPECT_EQ(d.texteingabePanel()->findChild<QLabel*>()->text(),
              "Beim Abfragemodus \"Texteingabe\" sind keine weiteren Optionen verfügbar.");
    // The swap has to follow the click at once, without another setWerte or a new show.
    d.abfrageModus()->item(AbfrageModi::Frei)->click();
    EXPECT_FALSE(d.texteingabePanel()->isVisible());
    EXPECT_TRUE(d.zuordnungFalsch()->isVisible());
}

TEST(UebOptForm, TheHiddenFeedbackTimingGovernsTheWrongAnswerGroup) {
    TUebOptForm d;
    d.setWerte(UebOptWerte{});
    d.show();
    // click() works on the button although its group is not visible to the user. Item 1 locks the
    // wrong-answer group and forces it to its own item 1, the red cross without a second try.
    d.riFaRueckmeldung()->item(1)->click();
    EXPECT_FALSE(d.zuordnungFalsch()->isEnabled());
    EXPECT_EQ(d.zuordnungFalsch()->itemIndex(), 1);
    d.riFaRueckmeldung()->item(0)->click();
    EXPECT_TRUE(d.zuordnungFalsch()->isEnabled());
    // Going back only unlocks the group; the forced choice stays and the earlier one is not
    // restored.
    EXPECT_EQ(d.zuordnungFalsch()->itemIndex(), 1);
}

TEST(UebOptDialoge, TypingATimeChoosesTheLimitButShowingValuesDoesNot) {
    TUebOptForm zuordnung;
    TUebOptFragenForm fragen;
    TUebOptKorbForm korb;
    TUebOptKreuzverbindungForm kreuz;
    for (UebOptDialog* d :
         std::initializer_list<UebOptDialog*>{&zuordnung, &fragen, &korb, &kreuz}) {
        UebOptWerte w;
        w.ZLimitMin = 4;
        w.ZLimitSek = 30;
        d->show();
        for (QLineEdit* edit : {d->minEdit(), d->sekEdit()}) {
            // Both edits start from a choice other than the limit, so the change seen after typing
            // can only come from the typing.
            w.Zeitlimit = ZeitLimitArten::OhneUhr;
            d->setWerte(w);
            EXPECT_EQ(d->zeitlimit()->itemIndex(), ZeitLimitArten::OhneUhr);
            // The old number has to be selected so that typing replaces it instead of adding
            // digits to it.
            edit->selectAll();
            QTest::keyClicks(edit, "75"); // the edit takes 0..59 only
            EXPECT_EQ(d->zeitlimit()->itemIndex(), ZeitLimitArten::MitZeitlimit)
                << d->objectName().toStdString();
            // The 7 is accepted, but 75 would exceed 59, so the 5 is dropped.
            EXPECT_EQ(edit->text(), "7");
            // Carries the minutes typed in the first pass into the second: 4:30 becomes 7:30 and
            // then 7:07.
            w = d->werte();
        }
        EXPECT_EQ(w.ZLimitMin, 7);
        EXPECT_EQ(w.ZLimitSek, 7);
        // 7 * 60 + 7 = 427.
        EXPECT_EQ(ZeitLimitSekunden(w), 427);
        d->hide();
    }
}

TEST(UebOptDialoge, EachDialogShowsItsOwnGroups) {
    TUebOptFragenForm fragen;
    EXPECT_EQ(fragen.windowTitle(),
              "Übungseinstellungen für Einzelfragen und Multiple-Choice-Fragen");
    // This dialog uses the same accessor as the assignment dialog, but for a group with another
    // title and other items.
    EXPECT_EQ(fragen.zuordnungFalsch()->title(), " Abfragemodus ");
    EXPECT_EQ(items(fragen.zuordnungFalsch()),
              QStringList({" Solange wiederholen, bis jede Frage richtig beantwortet wurde ",
                           " Jede Frage nur einmal stellen "}));
    EXPECT_EQ(fragen.zuordnungstexte()->title(), " Reihenfolge der Antwortvorgaben ");
    EXPECT_EQ(fragen.zuordnungsziele()->title(), " Reihenfolge der Fragen ");
    EXPECT_EQ(items(fragen.zuordnungsziele()),
              QStringList({" Wie vorgegeben geordnet ", " Zufällig gemischt "}));
    EXPECT_EQ(fragen.zeitlimit()->item(1)->text(), " Zeitlimit von: ");
    // Type 2 comes back after type 3 to show that the caption is set anew on each call and can
    // return to its first wording.
    for (const auto& [typ, text] :
         {std::pair{2, " Alphabetisch geordnet "}, std::pair{3, " Wie vorgegeben geordnet "},
          std::pair{2, " Alphabetisch geordnet "}}) {
        fragen.setDokTyp(typ);
        EXPECT_EQ(fragen.zuordnungstexte()->item(0)->text(), text) << typ;
    }

    TUebOptKorbForm korb;
    EXPECT_EQ(korb.windowTitle(), "Übungseinstellungen für Cluster-Übung");
    EXPECT_EQ(items(korb.abfrageModus()),
              QStringList({" Freie Zuordnung ", " Einzelabfrage Texte/Bilder "}));

    TUebOptKreuzverbindungForm kreuz;
    EXPECT_EQ(kreuz.windowTitle(), "Übungseinstellungen für Über-Kreuz-Zuordnung");
    // findChildren searches the whole widget tree, so the time limit is the only radio group in
    // this dialog.
    EXPECT_EQ(kreuz.findChildren<Radiogruppe*>().size(), 1);
}

#include <gtest/gtest.h>

#include "core/einstellungen/Einstellungen.h"
#include "exercise/Optionsuebernahme.h"
#include "exercise/UebDataTyp.h"
#include "exercise/Uebungsoptionen.h"

using namespace kreidolin;

namespace {

// A record whose option fields all hold a value no dialog produces, so that a field the copy
// leaves alone shows.
UebDataTyp vorbelegt() {
    UebDataTyp u;
    u.RiFaRueckmeldungItemIndex = 9;
    u.ZuordnungRichtigItemIndex = 9;
    u.ZuordnungFalschItemIndex = 9;
    u.ZuordnungstexteItemIndex = 9;
    u.ZuordnungszieleItemIndex = 9;
    u.AbfrageModusItemIndex = 9;
    u.ZeitLimitIndex = 9;
    u.ZeitLimitWert = 9;
    u.AnzZeichenVorgeben = 9;
    u.BewertSkala = 9;
    return u;
}

// Choices that are valid in the assignment dialog: query mode 3 is the last of four items,
// numbering 2 the last of three. The time of 2:05 has to arrive as 125 seconds.
UebOptWerte gewaehlt() {
    UebOptWerte w;
    w.ZuordnungRichtig = 1;
    w.ZuordnungFalsch = 1;
    w.Zuordnungstexte = 1;
    w.Zuordnungsziele = 2;
    w.AbfrageModus = 3;
    w.Zeitlimit = 1;
    w.ZLimitMin = 2;
    w.ZLimitSek = 5;
    w.AnzZeichenVorgabe = true;
    return w;
}

} // namespace

TEST(OptionenDialog, EachDocumentTypeHasItsDialogAndOthersNone) {
    // Types 0 and 1 share a dialog, and so do 2 and 3. The values -1, 6 and 99 probe both sides of
    // the known range.
    const std::pair<int, OptionenDialog> faelle[] = {
        {-1, OptionenDialog::Keiner},         {0, OptionenDialog::Zuordnung},
        {1, OptionenDialog::Zuordnung},       {2, OptionenDialog::Fragen},
        {3, OptionenDialog::Fragen},          {4, OptionenDialog::Korb},
        {5, OptionenDialog::Kreuzverbindung}, {6, OptionenDialog::Keiner},
        {99, OptionenDialog::Keiner},
    };
    for (const auto& [typ, dialog] : faelle)
        EXPECT_EQ(OptionenDialogFuer(typ), dialog) << typ;
}

TEST(OptionenUebernehmen, EachDialogSetsItsFieldsAndTheFixedValues) {
    // Every row starts from the same chosen values, so differences come from the document type
    // alone. In row 2 the feedback for right answers, the query mode and the character hint are
    // forced to 0 although 1, 3 and true were chosen, while the other three choices arrive as 1, 1
    // and 2.
    struct Fall {
        int dokTyp;
        int richtig, falsch, texte, ziele, modus, anzZeichen;
    };
    // Columns: ZuordnungRichtig, ZuordnungFalsch, Zuordnungstexte, Zuordnungsziele,
    // AbfrageModus, AnzZeichenVorgeben after the copy (9: left as it was). The cluster knows
    // two query modes only, so text entry chosen elsewhere is bounded to one card at a time.
    const Fall faelle[] = {
        {0, 1, 1, 1, 2, 3, 1}, {1, 1, 1, 1, 2, 3, 1}, {2, 0, 1, 1, 2, 0, 0},
        {3, 0, 1, 1, 2, 0, 0}, {4, 0, 0, 1, 2, 1, 9}, {5, 0, 0, 1, 2, 9, 9},
    };
    Einstellungen e;
    for (const Fall& f : faelle) {
        // A fresh record per row; otherwise a value from the row before could pass for one that
        // was set or left alone.
        UebDataTyp u = vorbelegt();
        OptionenUebernehmen(u, f.dokTyp, gewaehlt(), e);
        EXPECT_EQ(u.ZuordnungRichtigItemIndex, f.richtig) << f.dokTyp;
        EXPECT_EQ(u.ZuordnungFalschItemIndex, f.falsch) << f.dokTyp;
        EXPECT_EQ(u.ZuordnungstexteItemIndex, f.texte) << f.dokTyp;
        EXPECT_EQ(u.ZuordnungszieleItemIndex, f.ziele) << f.dokTyp;
        EXPECT_EQ(u.AbfrageModusItemIndex, f.modus) << f.dokTyp;
        EXPECT_EQ(u.AnzZeichenVorgeben, f.anzZeichen) << f.dokTyp;
        EXPECT_EQ(u.ZeitLimitIndex, 1) << f.dokTyp;
        // 2 * 60 + 5 seconds.
        EXPECT_EQ(u.ZeitLimitWert, 125) << f.dokTyp;
        EXPECT_EQ(u.RiFaRueckmeldungItemIndex, 0) << f.dokTyp;
        // The scale is not a dialog value: it comes from the settings, which still hold their
        // default here.
        EXPECT_EQ(u.BewertSkala, 0) << f.dokTyp;
    }
}

// Type 6 has no dialog, so the copy must return without writing even the values it otherwise sets
// for every type.
TEST(OptionenUebernehmen, ADocumentTypeWithoutDialogLeavesTheRecordAlone) {
    Einstellungen e;
    UebDataTyp u = vorbelegt();
    OptionenUebernehmen(u, 6, gewaehlt(), e);
    EXPECT_EQ(u.ZeitLimitWert, 9);
    EXPECT_EQ(u.RiFaRueckmeldungItemIndex, 9);
    EXPECT_EQ(u.BewertSkala, 9);
}

TEST(OptionenUebernehmen, TheGradingBoundsComeFromTheSettingsWithFixedOuterEntries) {
    Einstellungen e;
    e.NoteMinQuote = {0.9, 0.8, 0.6, 0.45, 0.2};
    e.PunkteMinQuote[0] = 0.2;
    e.PunkteMinQuote[14] = 0.97;
    e.BewertSkala = 2;
    UebDataTyp u;
    // Filled with 0.5 so that the fixed outer entries show as written and not as left over.
    u.NoteMinQuote.fill(0.5);
    u.PunkteMinQuote.fill(0.5);
    OptionenUebernehmen(u, 0, UebOptWerte{}, e);
    // The five bounds from the settings take places 1 to 5, between a fixed 1.0 in front and 0.0
    // behind.
    const std::array<double, 7> noten = {1.0, 0.9, 0.8, 0.6, 0.45, 0.2, 0.0};
    EXPECT_EQ(u.NoteMinQuote, noten);
    // The points run the other way, from 0.0 up to 1.0. Entry i of the settings lands at i + 1: 0
    // goes to 1 and 14 to 15, while the 0.3 at place 2 is the untouched default of entry 1.
    EXPECT_EQ(u.PunkteMinQuote[0], 0.0);
    EXPECT_EQ(u.PunkteMinQuote[1], 0.2);
    EXPECT_EQ(u.PunkteMinQuote[2], 0.3);
    EXPECT_EQ(u.PunkteMinQuote[15], 0.97);
    EXPECT_EQ(u.PunkteMinQuote[16], 1.0);
    EXPECT_EQ(u.BewertSkala, 2);
}

TEST(Zeitlimit, EditsCountZeroToFiftyNineAndMakeSeconds) {
    // Numbers are bounded to 0 to 59, blanks around them do no harm, and text that is not a whole
    // number reads as 0, so "1.5" gives 0 and not 1.
    const std::pair<const char*, int> felder[] = {
        {"3", 3},  {"0", 0}, {"59", 59}, {"60", 59}, {"99", 59},
        {"-4", 0}, {"", 0},  {"x", 0},   {" 7 ", 7}, {"1.5", 0},
    };
    for (const auto& [text, wert] : felder)
        EXPECT_EQ(ZeitfeldWert(QString::fromLatin1(text)), wert) << text;

    // Both parts are bounded before they are added up: 75 minutes and -3 seconds become 59 and 0,
    // which makes 3540.
    const struct {
        int min, sek, sekunden;
    } limits[] = {{3, 0, 180}, {0, 0, 0}, {59, 59, 3599}, {0, 1, 1}, {1, 0, 60}, {75, -3, 3540}};
    for (const auto& l : limits) {
        UebOptWerte w;
        w.ZLimitMin = l.min;
        w.ZLimitSek = l.sek;
        EXPECT_EQ(ZeitLimitSekunden(w), l.sekunden) << l.min << ":" << l.sek;
    }
}

TEST(Zeitlimit, TypingATimeChoosesTheLimit) {
    // The limit is chosen whatever was set before, and stays chosen if it already was.
    for (int vorher :
         {ZeitLimitArten::MitUhr, ZeitLimitArten::MitZeitlimit, ZeitLimitArten::OhneUhr}) {
        UebOptWerte w;
        w.Zeitlimit = vorher;
        ZeitGeaendert(w);
        EXPECT_EQ(w.Zeitlimit, ZeitLimitArten::MitZeitlimit);
    }
}

TEST(RiFaRueckmeldung, FeedbackAtTheEndForcesOneTryPerPosition) {
    for (int falsch : {0, 1}) {
        UebOptWerte w;
        w.ZuordnungFalsch = falsch;
        // Feedback 0 leaves the choice alone, so the call with 1 that follows starts from both
        // possible values.
        RiFaRueckmeldungAnwenden(0, w);
        EXPECT_EQ(w.ZuordnungFalsch, falsch);
        RiFaRueckmeldungAnwenden(1, w);
        EXPECT_EQ(w.ZuordnungFalsch, 1);
    }
    // The choice is open to the user only while it is not forced.
    EXPECT_TRUE(ZuordnungFalschFrei(0));
    EXPECT_FALSE(ZuordnungFalschFrei(1));
}

TEST(GespeicherteOptionen, StoredIndexesOutsideTheirGroupReadAsTheFirstItem) {
    struct Fall {
        int gespeichert;
        int erwartetModus;  // assignment query mode, 4 items
        int erwartetZiele;  // assignment numbering, 3 items
        int erwartetKorb;   // cluster query mode, 2 items
        int erwartetFragen; // question order, 2 items
    };
    // An index beyond its group falls back to item 0, not to the nearest one: 3 is valid among the
    // four query modes but reads as 0 in the groups of three and two.
    const Fall faelle[] = {
        {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 0, 0},
        {3, 3, 0, 0, 0}, {4, 0, 0, 0, 0}, {-1, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        Einstellungen e;
        e.UebOptAbfrageModus = f.gespeichert;
        e.UebOptZuordnungsziele = f.gespeichert;
        e.UebOptKorbAbfrageModus = f.gespeichert;
        e.UebOptFragenZuordnungsziele = f.gespeichert;
        e.UebOptZeitLimit = f.gespeichert;
        EXPECT_EQ(GespeicherteOptionen(e, 0).AbfrageModus, f.erwartetModus) << f.gespeichert;
        EXPECT_EQ(GespeicherteOptionen(e, 0).Zuordnungsziele, f.erwartetZiele) << f.gespeichert;
        // The time limit group has three items as well, so it shares the column of the numbering.
        EXPECT_EQ(GespeicherteOptionen(e, 0).Zeitlimit, f.erwartetZiele) << f.gespeichert;
        EXPECT_EQ(GespeicherteOptionen(e, 4).AbfrageModus, f.erwartetKorb) << f.gespeichert;
        EXPECT_EQ(GespeicherteOptionen(e, 2).Zuordnungsziele, f.erwartetFragen) << f.gespeichert;
    }
}

TEST(GespeicherteOptionen, EachDialogKeepsItsOwnKeys) {
    Einstellungen e;
    UebOptWerte zuordnung = gewaehlt();
    UebOptWerte fragen;
    fragen.ZuordnungFalsch = 1;
    fragen.Zuordnungstexte = 1;
    fragen.Zuordnungsziele = 1;
    fragen.Zeitlimit = 2;
    fragen.ZLimitMin = 10;
    fragen.ZLimitSek = 30;
    UebOptWerte korb;
    korb.AbfrageModus = 1;
    korb.Zeitlimit = 1;
    korb.ZLimitMin = 0;
    korb.ZLimitSek = 45;
    // All sets go into the same settings before anything is read back. They differ from one
    // another, so if two dialogs shared a key, the later save would show in the earlier set.
    OptionenSpeichern(OptionenDialog::Zuordnung, zuordnung, e);
    OptionenSpeichern(OptionenDialog::Fragen, fragen, e);
    OptionenSpeichern(OptionenDialog::Korb, korb, e);
    OptionenSpeichern(OptionenDialog::Kreuzverbindung, zuordnung, e); // no keys of its own

    // The times are stored as text, the way the edits hold them.
    EXPECT_EQ(e.UebOptZLimitMin, "2");
    EXPECT_EQ(e.UebOptZLimitSek, "5");
    EXPECT_EQ(e.UebOptFragenZLimitMin, "10");
    EXPECT_EQ(e.UebOptKorbZLimitSek, "45");
    EXPECT_TRUE(e.UebOptAnzZeichenVorgeben);

    const UebOptWerte z = GespeicherteOptionen(e, 0);
    EXPECT_EQ(z.ZuordnungRichtig, 1);
    EXPECT_EQ(z.ZuordnungFalsch, 1);
    EXPECT_EQ(z.Zuordnungstexte, 1);
    EXPECT_EQ(z.Zuordnungsziele, 2);
    EXPECT_EQ(z.AbfrageModus, 3);
    EXPECT_EQ(z.Zeitlimit, 1);
    EXPECT_EQ(ZeitLimitSekunden(z), 125);
    EXPECT_TRUE(z.AnzZeichenVorgabe);
    const UebOptWerte f = GespeicherteOptionen(e, 2);
    EXPECT_EQ(f.Zeitlimit, 2);
    // 10 * 60 + 30 seconds.
    EXPECT_EQ(ZeitLimitSekunden(f), 630);
    // The questions dialog has no query mode, and the 3 saved for the assignment dialog must not
    // leak in.
    EXPECT_EQ(f.AbfrageModus, 0);
    const UebOptWerte k = GespeicherteOptionen(e, 4);
    EXPECT_EQ(k.AbfrageModus, 1);
    EXPECT_EQ(ZeitLimitSekunden(k), 45);
    // The other two dialogs saved a 1 here; the cluster stays at 0.
    EXPECT_EQ(k.ZuordnungFalsch, 0);

    // Typed text the edits never accept reads as 0.
    e.UebOptKorbZLimitMin = "drei";
    EXPECT_EQ(GespeicherteOptionen(e, 4).ZLimitMin, 0);
}

TEST(SerienOptionen, TheModeOverridesTheDialogBelowClusterTheMinutesEveryKind) {
    struct Fall {
        int dokTyp, modus, minuten;
        int richtig, falsch, zeitIndex, zeitWert;
    };
    const Fall faelle[] = {
        {0, 0, 0, 0, 0, 0, 0},       {1, 1, 5, 0, 1, 1, 300}, {2, 2, 1, 2, 2, 1, 60},
        {3, 1, 0, 0, 1, 0, 0},       {0, 7, 2, 0, 0, 1, 120}, {0, -1, -5, 0, 0, 0, 0},
        {1, 0, 999, 0, 0, 1, 59940},
    };
    for (const Fall& f : faelle) {
        UebDataTyp u = vorbelegt();
        const SerienRueckmeldung modus = SerienModusRueckmeldung(f.modus);
        SerienOptionenAnwenden(u, f.dokTyp, modus.richtig, modus.falsch, f.minuten);
        EXPECT_EQ(u.AbfrageModusItemIndex, 0) << f.dokTyp << "/" << f.modus;
        EXPECT_EQ(u.ZuordnungRichtigItemIndex, f.richtig) << f.dokTyp << "/" << f.modus;
        EXPECT_EQ(u.ZuordnungFalschItemIndex, f.falsch) << f.dokTyp << "/" << f.modus;
        EXPECT_EQ(u.ZuordnungstexteItemIndex, 0) << f.dokTyp << "/" << f.modus;
        EXPECT_EQ(u.ZuordnungszieleItemIndex, 1) << f.dokTyp << "/" << f.modus;
        EXPECT_EQ(u.ZeitLimitIndex, f.zeitIndex) << f.dokTyp << "/" << f.modus;
        EXPECT_EQ(u.ZeitLimitWert, f.zeitWert) << f.dokTyp << "/" << f.modus;
    }
    for (int dokTyp : {4, 5}) {
        UebDataTyp u = vorbelegt();
        SerienOptionenAnwenden(u, dokTyp, 2, 2, 3);
        EXPECT_EQ(u.ZuordnungRichtigItemIndex, 9) << dokTyp;
        // The series time binds every kind.
        EXPECT_EQ(u.ZeitLimitIndex, 1) << dokTyp;
        EXPECT_EQ(u.ZeitLimitWert, 180) << dokTyp;
        SerienOptionenAnwenden(u, dokTyp, 2, 2, 0);
        EXPECT_EQ(u.ZeitLimitIndex, 0) << dokTyp;
    }
}

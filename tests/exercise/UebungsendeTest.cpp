/*
 * Ends a prepared run through Uebungsende and checks what reaches the end window, the best list
 * file, the protocol folder and the view. The setup writes the run's figures directly instead of
 * playing it, and each test changes a setting or figure before calling BeendeUebung. A fake window
 * records what it is given and answers from a queue whether to repeat, while a fake clock supplies
 * the time. Files go into a temporary folder, so an entry is proved by reading the list back and a
 * refusal by the file's absence.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/einstellungen/Einstellungen.h"
#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Bestenlistendatei.h"
#include "exercise/Uebungsende.h"
#include "exercise/Uebungslauf.h"
#include "support/FakeUiPort.h"
#include "view/szene/Szene.h"

using namespace kreidolin;

namespace {

// Accepts the option dialog at once with default values, so a repeat asked for in the end window
// runs without a user.
class KeinStart : public UebungsStartDienste {
public:
    bool optionenDialogZeigen(int) override { return true; }
    UebOptWerte optionenWerte(int) const override { return {}; }
    bool optionenVorJederUebung() const override { return false; }
    QString teilnehmerNameErfragen() override { return {}; }
};

class FakeEndfenster : public UebungsendeFenster {
public:
    QString protokoll;
    Endfensterwerte werte;
    // Answers for successive showings, taken from the front.
    std::deque<bool> wahl; // true: repeat
    int gezeigt = 0;
    bool nurNichtGeloeste = false;

    // Keeps the text as a window would show it: replaced on request, otherwise appended to what is
    // there.
    void protokollZeigen(const QString& text, bool ersetzen) override {
        protokoll = ersetzen ? text : protokoll + text;
    }
    void endfensterFuellen(const Endfensterwerte& w) override { werte = w; }
    bool endfensterZeigen() override {
        ++gezeigt;
        // An empty queue means no repeat, so a test that sets no answers sees the window once and
        // BeendeUebung can return.
        if (wahl.empty()) return false;
        const bool w = wahl.front();
        wahl.pop_front();
        return w;
    }
    bool nurNichtGeloesteWiederholen() const override { return nurNichtGeloeste; }
};

class UebungsendeFixture : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    Dokument dok;
    Szene szene;
    Ansichtsmodus ansicht{szene};
    Einstellungen einst;
    test::FakeUiPort ui;
    KeinStart start;
    FakeEndfenster fenster;
    // Hands the fake window to the end handling. The run itself is built without this host.
    struct Wirt : Uebungswirt {
        UebungsendeFenster* fenster = nullptr;
        UebungsendeFenster* endfenster() override { return fenster; }
    } wirt;
    // Declared after everything they are built from, so they are destroyed first. The tests change
    // `einst` after SetUp and expect `ende` to follow it.
    std::unique_ptr<Uebungslauf> lauf;
    std::unique_ptr<Uebungsende> ende;

    void SetUp() override {
        einst.BestListOrdner = ordner.path() + QStringLiteral("/listen/");
        einst.ProtOrdner = ordner.path() + QStringLiteral("/prot/");
        QDir().mkpath(einst.BestListOrdner);
        QDir().mkpath(einst.ProtOrdner);
        dok.Header.Dateiname = QStringLiteral("/themen/Wald.kdl");
        dok.Header.titel = QStringLiteral("Wald");
        lauf = std::make_unique<Uebungslauf>(dok, ansicht, einst, Uebungsordner{}, ui, start);
        wirt.fenster = &fenster;
        ende = std::make_unique<Uebungsende>(einst, ui, wirt);
        // A run of 4 positions with 3 right and 1 failed attempt, about to end.
        szene.AnsichtModus = ansicht::UebungLaeuft;
        UebDataTyp& u = lauf->daten();
        NotenskalaUebernehmen(u, Notenskala{});
        // Equal counts make this a full run; a partial repeat has fewer queries in the exercise
        // than in total.
        u.AbfragenGesamt = u.AbfragenUebung = 4;
        u.Richtig = 3;
        u.Fehlversuche = 1;
        u.TeilnehmerName = QStringLiteral("Mia");
        u.StartZeit = QDateTime(QDate(2026, 1, 2), QTime(8, 0));
        u.Ablauf = QStringLiteral("00:00 - Übung wird gestartet\r\n");
        // Works on the counts above, so it has to come after them.
        KennzahlenBerechnen(u, false);
        // No start is made that would set another starting time, so 65000 ms is the whole duration
        // the tests expect.
        ui.uhr = 65000;
    }

    QString liste() const { return einst.BestListOrdner + QStringLiteral("Wald.hsc"); }
};

} // namespace

TEST_F(UebungsendeFixture, GradesShowsTheProtocolAndEntersTheBestList) {
    einst.OptErgebBestListEintragen = true;
    ende->BeendeUebung(*lauf);
    const UebDataTyp& u = lauf->daten();
    EXPECT_EQ(u.EndeGrund, EndeGruende::Fertig);
    EXPECT_EQ(u.Note, 2); // 75 %
    EXPECT_EQ(fenster.werte.richtig, "3  von  4");
    EXPECT_EQ(fenster.werte.bewertung, "gut");
    EXPECT_EQ(fenster.werte.notenBezeichnung, "Note:");
    EXPECT_TRUE(fenster.werte.wiederholenWaehlbar);
    EXPECT_TRUE(fenster.werte.eingetragen);
    EXPECT_FALSE(fenster.werte.eintragenAnbieten);
    EXPECT_TRUE(fenster.protokoll.startsWith("<tit>Übungsprotokoll\r\n"));
    // The recorded course follows the grade under its own heading and closes the protocol
    // unchanged.
    EXPECT_TRUE(fenster.protokoll.endsWith(
        "Note:\t2\r\n\r\n<tit>Detaillierter Ablauf\r\n00:00 - Übung wird gestartet\r\n"));
    EXPECT_EQ(fenster.gezeigt, 1);
    EXPECT_EQ(szene.AnsichtModus, ansicht::Lernansicht);

    BestlisteInhalt inhalt;
    ASSERT_TRUE(BestlisteDateiLesen(liste(), inhalt));
    ASSERT_EQ(inhalt.eintraege.size(), 1u);
    EXPECT_EQ(inhalt.eintraege[0].Name, "Mia");
    EXPECT_EQ(inhalt.eintraege[0].Dauer, 65000);
    EXPECT_DOUBLE_EQ(inhalt.eintraege[0].Leistung, 0.75);
    // Entered once only.
    EXPECT_TRUE(ende->inBestenlisteEintragen(*lauf));
    // The second call reports success too, so the file is read again to see that it still holds
    // one entry.
    ASSERT_TRUE(BestlisteDateiLesen(liste(), inhalt));
    EXPECT_EQ(inhalt.eintraege.size(), 1u);
}

TEST_F(UebungsendeFixture, WithoutAutomaticEntryTheButtonEntersLater) {
    fenster.wahl = {};
    ende->BeendeUebung(*lauf);
    EXPECT_TRUE(fenster.werte.eintragenAnbieten);
    EXPECT_FALSE(QFileInfo::exists(liste()));
    ui.uhr = 999999; // time passes while the window is open
    // The call comes after BeendeUebung has returned. The duration must be the 65000 ms kept from
    // the end, not the clock's present 999999.
    EXPECT_TRUE(ende->inBestenlisteEintragen(*lauf));
    EXPECT_TRUE(fenster.werte.eingetragen);
    EXPECT_FALSE(fenster.werte.eintragenAnbieten);
    BestlisteInhalt inhalt;
    ASSERT_TRUE(BestlisteDateiLesen(liste(), inhalt));
    EXPECT_EQ(inhalt.eintraege[0].Dauer, 65000);
}

TEST_F(UebungsendeFixture, AfterTheTimeLimitTheBestListTakesTheTimeTheClockStoppedAt) {
    einst.OptErgebBestListEintragen = true;
    UebDataTyp& u = lauf->daten();
    u.ZeitLimitIndex = 1;
    // The limit is 60 seconds and the tick comes at 60050 ms, 50 ms past it. That reading is the
    // duration expected below, neither the bare limit nor the 74000 ms at which the end is
    // handled.
    u.ZeitLimitWert = 60;
    ui.uhr = 60050;
    lauf->uhrAktualisieren(); // the tick that finds the limit reached
    u.EndeGrund = EndeGruende::Zeitlimit;
    ui.uhr = 74000; // the pupil reads the message for a while
    ende->BeendeUebung(*lauf);
    EXPECT_EQ(ende->dauerMs(), 60050);
    // The clock text shows the time left, which stops at zero although the limit was overrun.
    EXPECT_EQ(lauf->uhrtext(), "00:00");
    BestlisteInhalt inhalt;
    ASSERT_TRUE(BestlisteDateiLesen(liste(), inhalt));
    ASSERT_EQ(inhalt.eintraege.size(), 1u);
    EXPECT_EQ(inhalt.eintraege[0].Dauer, 60050);
}

TEST_F(UebungsendeFixture, APartialRepeatNeitherEntersNorOffersTheBestList) {
    einst.OptErgebBestListEintragen = true;
    // Two of four queries make this a partial repeat. Automatic entry is switched on, so the
    // missing file shows that the setting does not override the rule.
    lauf->daten().AbfragenUebung = 2;
    ende->BeendeUebung(*lauf);
    EXPECT_FALSE(fenster.werte.eingetragen);
    EXPECT_FALSE(fenster.werte.eintragenAnbieten);
    EXPECT_FALSE(QFileInfo::exists(liste()));
}

TEST_F(UebungsendeFixture, AnUnsavedDocumentOffersNoBestList) {
    // The title is still set, so a title without a file name is not enough for a best list.
    dok.Header.Dateiname.clear();
    ende->BeendeUebung(*lauf);
    EXPECT_FALSE(fenster.werte.eintragenAnbieten);
    EXPECT_FALSE(fenster.werte.eingetragen);
}

TEST_F(UebungsendeFixture, WithoutTheEndWindowATextSaysTheRunHasEnded) {
    // The host still offers a window here; the setting alone keeps it closed.
    einst.OptUebErgebAnzeigen = false;
    ende->BeendeUebung(*lauf);
    EXPECT_EQ(fenster.gezeigt, 0);
    EXPECT_EQ(ui.texte("information"), QStringList{"Die Übung ist beendet."});
    EXPECT_EQ(szene.AnsichtModus, ansicht::Lernansicht);
}

TEST_F(UebungsendeFixture, ARepeatThatDoesNotStartShowsTheEndWindowAgain) {
    // The document has no query objects, so the new start fails.
    fenster.wahl = {true, false};
    // The first answer asks for a repeat, whose start fails; the window returns, and the second
    // answer ends the loop with the learning view.
    ende->BeendeUebung(*lauf);
    EXPECT_EQ(fenster.gezeigt, 2);
    EXPECT_TRUE(ui.texte("information").contains("Dieses Dokument enthält keine Abfrageobjekte."));
    EXPECT_EQ(szene.AnsichtModus, ansicht::Lernansicht);
}

TEST_F(UebungsendeFixture, AutomaticProtocolGoesIntoTheProtocolFolder) {
    einst.OptAutoProtSpeichern = true;
    ende->BeendeUebung(*lauf);
    // SetUp created this folder empty, so the one file found comes from this run.
    const QStringList dateien = QDir(einst.ProtOrdner).entryList(QDir::Files);
    ASSERT_EQ(dateien.size(), 1);
    EXPECT_TRUE(dateien[0].endsWith("-0.rtf"));
    EXPECT_TRUE(ui.texte("fehler").isEmpty());
}

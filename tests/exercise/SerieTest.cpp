/*
 * Runs a series of exercises from start to total protocol on small documents written into a
 * temporary folder, with the real reader and run but with dialogs and windows replaced by
 * recorders. A test writes its documents, puts them with their weights into the series' list,
 * starts the series and then answers card by card. The last answer of a part ends it and loads the
 * next within the same call, so the shared document may already be another one when the call
 * returns. Further tests cover reading the folder, the text and number helpers, and the package
 * file, both as exact bytes and with damaged input.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <deque>

#include "core/datei/DokumentDatei.h"
#include "core/datei/DokumentDienste.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/modell/Dokument.h"
#include "core/modell/ObjektTypen.h"
#include "exercise/Serienlauf.h"
#include "exercise/Serienordner.h"
#include "exercise/Serienpaket.h"
#include "exercise/Uebungsaufbau.h"
#include "exercise/Uebungsende.h"
#include "exercise/Uebungslauf.h"
#include "support/FakeUiPort.h"
#include "view/szene/Szene.h"

using namespace kreidolin;

namespace {

// The dialogs stand at values a series must override.
class AndereOptionen : public UebungsStartDienste {
public:
    bool optionenDialogZeigen(int) override { return true; }
    // Each value differs from what a series must set, so one that leaks through shows up.
    // SerienModi expects query mode 0, texts 0 and targets 1 where this returns 1, 1 and 2; the
    // time limit index 2 is likewise expected in none of its cases.
    UebOptWerte optionenWerte(int) const override {
        UebOptWerte w;
        w.AbfrageModus = 1;
        w.Zuordnungstexte = 1;
        w.Zuordnungsziele = 2;
        w.Zeitlimit = 2;
        return w;
    }
    bool optionenVorJederUebung() const override { return false; }
    // A fixed name, so that its presence in run data and protocols proves that the name was asked
    // for.
    QString teilnehmerNameErfragen() override { return QStringLiteral("Ida"); }
};

// Takes the place of the end window and returns at once from every call, so a finished part goes
// on without waiting for a user.
class StillesEndfenster : public UebungsendeFenster {
public:
    void protokollZeigen(const QString&, bool) override {}
    void endfensterFuellen(const Endfensterwerte&) override {}
    bool endfensterZeigen() override { return false; }
    bool nurNichtGeloesteWiederholen() const override { return false; }
};

// Keeps a copy of each status in the order reported; the last entry is what a user would see at
// that moment.
struct Statusmitschrift : Uebungsbeobachter {
    std::vector<Statuswerte> werte;
    void statusGeaendert(const UebDataTyp&, const Statuswerte& s) override { werte.push_back(s); }
};

// A series on documents written into a folder, run with the real reader, end and protocol.
class SerieFixture : public ::testing::Test {
protected:
    // Declared first and therefore destroyed last: the folder is deleted after the members that
    // work with its files are gone.
    QTemporaryDir dir;
    QString themen;
    Dokument dok;
    Szene szene;
    // Built on szene, so it has to stay declared below it; members are initialised in the order of
    // declaration.
    Ansichtsmodus ansicht{szene};
    Einstellungen einst;
    test::FakeUiPort ui;
    AndereOptionen start;
    struct Wirt : Uebungswirt {
        StillesEndfenster fenster;
        UebungsendeFenster* endfenster() override { return &fenster; }
    } wirt;
    // Created in SetUp from the members above. Being declared after them it is also destroyed
    // before them, which keeps dok, ansicht, einst and the ports alive as long as the run needs
    // them.
    std::unique_ptr<Uebungsaufbau> aufbau;
    // Both pointers point into aufbau and own nothing; they are null until SetUp has built it.
    Uebungslauf* lauf = nullptr;
    Serienlauf* serie = nullptr;
    // The window around the series: it reads the documents and keeps what it was shown.
    struct Serienfenster : Serienwirt {
        // Way back to the fixture. The overrides below use it unchecked, so it must be set before
        // the series can call its host.
        SerieFixture* f = nullptr;
        // Reads into the fixture's dok, the very document the run was built on, so the next part
        // replaces the last one in place. The offset is handed on because a part may lie inside a
        // package rather than at the start of its own file. A false result is what stops the
        // series.
        bool dokumentLaden(const QString& pfad, qint64 offset) override {
            DokumentDienste u;
            return DokumentLesen(f->dok, pfad, false, offset, f->ui, u);
        }
        void serienprotokollZeigen(const QString& t) override { f->gezeigtesProtokoll = t; }
        void serienEndfensterZeigen(const SerienEndwerte& w) override {
            f->endfenster.push_back(w);
        }
        // f->serienStatus is the fixture's vector of the same name, not this method.
        void serienStatus(int k, int n) override { f->serienStatus.emplace_back(k, n); }
        void startseiteZeigen() override { ++f->startseiten; }
    } serienwirt;
    QString gezeigtesProtokoll;
    std::vector<SerienEndwerte> endfenster;
    // Number of the part and number of parts, for example {1, 2} and then {2, 2} for a series of
    // two.
    std::vector<std::pair<int, int>> serienStatus;
    int startseiten = 0;
    Statusmitschrift status;

    void SetUp() override {
        // With the name option off, a name can come in only because the series demands it. Sound,
        // saving and the best list are off so that a run leaves no traces outside the test.
        einst.OptUebNameEingabe = false;
        einst.OptSound = false;
        einst.OptAutoProtSpeichern = false;
        einst.OptErgebBestListEintragen = false;
        // Ends in a slash because file names are appended to it directly, here and in the expected
        // paths.
        themen = dir.path() + QStringLiteral("/themen/");
        QDir().mkpath(themen);
        aufbau =
            std::make_unique<Uebungsaufbau>(dok, ansicht, einst, Uebungsordner{}, ui, start, wirt);
        lauf = &aufbau->lauf();
        serie = &aufbau->serie();
        // Order matters: the host needs its fixture before the series gets to know the host.
        serienwirt.f = this;
        serie->wirtSetzen(&serienwirt);
        lauf->beobachterAnmelden(&status);
    }

    // A free assignment with one position per label; none for no labels.
    QString dokument(const QString& name, const QStringList& beschriftungen,
                     const QString& titel = QStringLiteral("Thema")) {
        // A document of its own, so that writing files leaves the running document dok untouched.
        Dokument d;
        d.Header.titel = titel;
        d.Header.DokTyp = dok::Zuordnung;
        d.Basisbild = QImage(40, 30, QImage::Format_ARGB32);
        d.Basisbild.fill(Qt::white);
        double y = 0.1;
        for (const QString& b : beschriftungen) {
            // Every label gets its own height, 0.1, 0.3, 0.5 and so on, so the positions do not
            // coincide.
            ObjektHinzufuegen(d, typ::AbfrageBeschriftung, ebene::TexteBilder, b, 0, 0.2, y, 1, 0);
            y += 0.2;
        }
        DokumentDienste u;
        // A separate port keeps whatever the writing reports out of ui, whose texts the tests
        // compare exactly.
        test::FakeUiPort stumm;
        const QString pfad = themen + name;
        // EXPECT rather than ASSERT: a fatal assertion returns without a value and does not
        // compile in a function that returns a QString.
        EXPECT_TRUE(DokumentSchreiben(d, pfad, false, stumm, u));
        return pfad;
    }

    // Index of the first object with this label, or -1. Labels within one document must therefore
    // be distinct if a test is to reach each of them.
    int objektMit(const QString& cap) const {
        for (std::size_t i = 0; i < dok.Objekte.size(); ++i)
            if (dok.Objekte[i].Cap == cap) return int(i);
        return -1;
    }
    // Answers one card by label: equal labels are the right answer, different ones a wrong one.
    // The indices are looked up anew on each call because the previous answer may have brought in
    // the next document. Needs a running part, since it goes through the run's current kind of
    // exercise.
    void zuordnen(const QString& karte, const QString& ziel) {
        lauf->art()->zuordnen(objektMit(karte), objektMit(ziel));
    }

    // Fills the series' own list from the folder, first with weight 1 and no time limit, then with
    // the given weights. The names must come in the order of the folder reading, sorted in lower
    // case, and serve as a check of that order. A failed ASSERT here leaves just this helper; the
    // calling test goes on.
    void eintraege(const std::vector<std::pair<QString, int>>& gewichte) {
        auto& liste = serie->daten().Dokumente;
        liste = SerienOrdnerEinlesen(themen, 1, 0);
        ASSERT_EQ(liste.size(), gewichte.size());
        for (std::size_t i = 0; i < liste.size(); ++i) {
            ASSERT_EQ(liste[i].DateinameKlein, gewichte[i].first);
            liste[i].Gewichtung = gewichte[i].second;
        }
    }
    QStringList infos() const { return ui.texte(QStringLiteral("information")); }
};

// The first part is solved fully and counts 1.0 with weight 1, the second half, 0.5 with weight 3.
// That gives (1 * 1.0 + 3 * 0.5) / 4 = 2.5 / 4 = 0.625, shown as 62.5 % and graded 3.
TEST_F(SerieFixture, WeightsOneAndThreeWithFullAndHalfGiveTheirWeightedMean) {
    dokument(QStringLiteral("a.kdl"), {QStringLiteral("Ast")});
    dokument(QStringLiteral("b.kdl"), {QStringLiteral("Igel"), QStringLiteral("Dachs")});
    eintraege({{"a.kdl", 1}, {"b.kdl", 3}});
    ASSERT_TRUE(serie->StarteSerie(false));
    EXPECT_EQ(lauf->daten().UebungsArt, UebungsArten::Serie);
    zuordnen("Ast", "Ast");
    ASSERT_EQ(dok.Header.Dateiname, themen + "b.kdl");
    // Two wrong answers before the two right ones: half of the four answers are right, which makes
    // this part's 0.5.
    zuordnen("Igel", "Dachs");
    zuordnen("Dachs", "Igel");
    zuordnen("Igel", "Igel");
    zuordnen("Dachs", "Dachs");

    const UebungsserieDataTyp& s = serie->daten();
    EXPECT_DOUBLE_EQ(s.SummeGewichtung, 4.0);
    EXPECT_DOUBLE_EQ(s.SerienLeistung, 0.625);
    EXPECT_EQ(s.SerienNote, 3);
    ASSERT_EQ(endfenster.size(), 1u);
    EXPECT_EQ(endfenster[0].gesamtleistung, "62.5 %");
    EXPECT_EQ(endfenster[0].bewertung, "befriedigend");
    EXPECT_EQ(endfenster[0].notenBezeichnung, "Note:");
    EXPECT_EQ(infos(), (QStringList{"Teilübung Nr. 1 von 2 ist beendet.\r\nMit Klick auf OK "
                                    "startet die nächste Teilübung.",
                                    "Teilübung Nr. 2 von 2 ist beendet."}));
    EXPECT_EQ(serienStatus, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    EXPECT_FALSE(serie->aktiv());
    EXPECT_EQ(szene.AnsichtModus, ansicht::Lernansicht);
    EXPECT_EQ(lauf->daten().UebungsArt, UebungsArten::Individual);
    // This series was started from the list and stays where it is; a series started from a package
    // returns to the start page, see APackageStillRunsAfterItsFolderIsGone.
    EXPECT_EQ(startseiten, 0);

    // The total protocol: head, then each sub-protocol with its number and weight, in order.
    EXPECT_EQ(gezeigtesProtokoll, s.SerienProtokoll);
    EXPECT_TRUE(s.SerienProtokoll.contains(
        "<tit>Gesamtergebnis\r\nGesamtleistung:\t62.5 %\r\nBewertung:\tbefriedigend\r\nNote:\t3\r\n"
        "\r\n\r\n<tit>Übungsprotokoll zu Teilübung Nr. 1\r\n"));
    // The second heading splits the protocol, so each weight can be looked for on its own side.
    // Searching the whole text would not notice exchanged weights.
    const qsizetype zweite = s.SerienProtokoll.indexOf("<tit>Übungsprotokoll zu Teilübung Nr. 2");
    ASSERT_GT(zweite, 0);
    EXPECT_TRUE(s.SerienProtokoll.mid(zweite).contains("Gewichtung:\t3\r\n"));
    EXPECT_TRUE(s.SerienProtokoll.left(zweite).contains("Gewichtung:\t1\r\n"));
    EXPECT_TRUE(s.SerienProtokoll.contains("Übungsart:\tTeilübung einer Übungsserie\r\n"));
    EXPECT_TRUE(s.SerienProtokoll.endsWith("\r\n\r\n"));
}

// One mode of the series with what it must make of the sub-exercise's options; fragezeichen says
// whether the running status hides the results behind "?".
struct Modusfall {
    int modus;
    int minuten;
    int richtig, falsch;
    int zeitLimitIndex, zeitLimitWert;
    bool fragezeichen;
};

class SerienModi : public SerieFixture, public ::testing::WithParamInterface<Modusfall> {};

TEST_P(SerienModi, OverridesTheDialogsOptionsOfTheSubExercise) {
    const Modusfall f = GetParam();
    dokument(QStringLiteral("a.kdl"), {QStringLiteral("Ast"), QStringLiteral("Igel")});
    eintraege({{"a.kdl", 1}});
    // Set after eintraege, which enters 0 minutes for every document.
    serie->daten().Dokumente[0].Minuten = f.minuten;
    SerienModusSetzen(serie->daten(), f.modus);
    ASSERT_TRUE(serie->StarteSerie(false));
    const UebDataTyp& u = lauf->daten();
    EXPECT_EQ(u.ZuordnungRichtigItemIndex, f.richtig);
    EXPECT_EQ(u.ZuordnungFalschItemIndex, f.falsch);
    EXPECT_EQ(u.AbfrageModusItemIndex, 0);
    EXPECT_EQ(u.ZuordnungstexteItemIndex, 0);
    EXPECT_EQ(u.ZuordnungszieleItemIndex, 1);
    EXPECT_EQ(u.ZeitLimitIndex, f.zeitLimitIndex);
    EXPECT_EQ(u.ZeitLimitWert, f.zeitLimitWert);
    // The status is checked as well as the data: in mode 2 the results must not show while the
    // exercise runs, yet the time remains visible.
    ASSERT_FALSE(status.werte.empty());
    const Statuswerte& s = status.werte.back();
    EXPECT_EQ(s.richtig == "?", f.fragezeichen);
    EXPECT_EQ(s.gesamtleistung == "?", f.fragezeichen);
    EXPECT_TRUE(s.zeitSichtbar);
    // Reads the mode back from the options it was spread over, so setting and reading must be
    // exact opposites.
    EXPECT_EQ(SerienModus(serie->daten()), f.modus);
}

// Minutes become seconds: 5 gives index 1 and 300. No minutes give index 0 and value 0, meaning
// the entry carries no limit.
INSTANTIATE_TEST_SUITE_P(Modi, SerienModi,
                         ::testing::Values(Modusfall{0, 0, 0, 0, 0, 0, false},
                                           Modusfall{1, 5, 0, 1, 1, 300, false},
                                           Modusfall{2, 0, 2, 2, 0, 0, true}),
                         [](const auto& info) {
                             return "Modus" + std::to_string(info.param.modus);
                         });

// The empty part is still weighed: (1 * 0 + 1 * 1) / 2 = 0.5. Leaving it out would give 1.0. It
// also ends during StarteSerie, so the second part is already running when that returns.
TEST_F(SerieFixture, ASubExerciseWithoutQueryObjectsCountsAsFinishedWithZero) {
    dokument(QStringLiteral("a.kdl"), {});
    dokument(QStringLiteral("b.kdl"), {QStringLiteral("Ast")});
    eintraege({{"a.kdl", 1}, {"b.kdl", 1}});
    ASSERT_TRUE(serie->StarteSerie(false));
    EXPECT_EQ(infos().value(0), "Dieses Dokument enthält keine Abfrageobjekte.");
    EXPECT_TRUE(infos().value(1).startsWith("Teilübung Nr. 1 von 2 ist beendet."));
    ASSERT_TRUE(lauf->laeuft());
    zuordnen("Ast", "Ast");
    EXPECT_DOUBLE_EQ(serie->daten().SerienLeistung, 0.5);
}

TEST_F(SerieFixture, AbortingASubExerciseEndsTheSeriesWithoutTotal) {
    dokument(QStringLiteral("a.kdl"), {QStringLiteral("Ast")});
    dokument(QStringLiteral("b.kdl"), {QStringLiteral("Igel")});
    eintraege({{"a.kdl", 1}, {"b.kdl", 1}});
    ASSERT_TRUE(serie->StarteSerie(false));
    // The prepared answer to the question that giving up raises; it has to be in place before the
    // click.
    ui.bestaetigungen = {true};
    lauf->Lernkarte1Click();
    EXPECT_FALSE(serie->aktiv());
    EXPECT_TRUE(endfenster.empty());
    EXPECT_EQ(szene.AnsichtModus, ansicht::Lernansicht);
    // The document of the aborted part stays loaded, which shows that the series did not move on
    // to b.kdl.
    EXPECT_EQ(dok.Header.Dateiname, themen + "a.kdl");
}

// A series is a test: giving up the second part leaves its answers covered and shows the
// protocol of the part done and of the aborted part as far as it went.
TEST_F(SerieFixture, AnAbortedPartStaysCoveredAndItsProtocolIsShown) {
    dokument(QStringLiteral("a.kdl"), {QStringLiteral("Ast")});
    dokument(QStringLiteral("b.kdl"), {QStringLiteral("Igel"), QStringLiteral("Dachs")});
    eintraege({{"a.kdl", 1}, {"b.kdl", 1}});
    ASSERT_TRUE(serie->StarteSerie(false));
    zuordnen("Ast", "Ast");
    ASSERT_TRUE(lauf->laeuft());
    // One of two cards solved before giving up, hence the 50.0 % in the part's head further down.
    zuordnen("Igel", "Igel");
    ui.bestaetigungen = {true};
    lauf->Lernkarte1Click();
    EXPECT_FALSE(serie->aktiv());
    EXPECT_EQ(dok.Header.Dateiname, themen + "b.kdl");
    // What was solved shows as solved; what was left stays covered.
    EXPECT_EQ(dok.Objekte[std::size_t(objektMit("Igel"))].DeckStatus, DeckStatus::Sichtbar);
    EXPECT_EQ(dok.Objekte[std::size_t(objektMit("Dachs"))].DeckStatus, DeckStatus::Verdeckt);
    EXPECT_TRUE(gezeigtesProtokoll.startsWith("<tit>Protokoll der abgebrochenen Übungsserie"));
    EXPECT_TRUE(gezeigtesProtokoll.contains("\"Ast\" wird der richtigen Position zugeordnet"));
    EXPECT_TRUE(gezeigtesProtokoll.contains("\"Igel\" wird der richtigen Position zugeordnet"));
    // The aborted part's head names it like a finished one, graded as far as it went (1 of 2).
    const QString teil = gezeigtesProtokoll.mid(
        gezeigtesProtokoll.indexOf("<tit>Übungsprotokoll zu Teilübung Nr. 2\r\n"));
    ASSERT_FALSE(teil.isEmpty());
    EXPECT_TRUE(teil.contains("Gesamtleistung:\t50.0 %\r\nBewertung:\tausreichend\r\nNote:\t4\r\n"
                              "Gewichtung:\t1\r\n"))
        << teil.toStdString();
}

TEST_F(SerieFixture, ADocumentThatCannotBeLoadedStopsTheSeries) {
    dokument(QStringLiteral("a.kdl"), {QStringLiteral("Ast")});
    const QString b = dokument(QStringLiteral("b.kdl"), {QStringLiteral("Igel")});
    eintraege({{"a.kdl", 1}, {"b.kdl", 1}});
    // Removed after the list was read, so the entry exists but its file does not. The start still
    // succeeds because a.kdl loads; the failure comes with the answer that finishes the first
    // part.
    QFile::remove(b);
    ASSERT_TRUE(serie->StarteSerie(false));
    zuordnen("Ast", "Ast");
    EXPECT_FALSE(serie->aktiv());
    EXPECT_TRUE(endfenster.empty());
    EXPECT_EQ(szene.AnsichtModus, ansicht::Lernansicht);
    EXPECT_FALSE(ui.texte(QStringLiteral("fehler")).isEmpty());
}

TEST_F(SerieFixture, TheNameIsAskedOnceForTheWholeSeriesWhenForced) {
    dokument(QStringLiteral("a.kdl"), {QStringLiteral("Ast")});
    dokument(QStringLiteral("b.kdl"), {QStringLiteral("Igel")});
    eintraege({{"a.kdl", 1}, {"b.kdl", 1}});
    ASSERT_TRUE(serie->StarteSerie(true));
    zuordnen("Ast", "Ast");
    EXPECT_EQ(lauf->daten().TeilnehmerName, "Ida");
    zuordnen("Igel", "Igel");
    EXPECT_TRUE(serie->daten().SerienProtokoll.contains("Teilnehmername:\tIda\r\n\r\n\r\n"));
    // Three times: once in the head of the total protocol and once in each of the two
    // sub-protocols.
    EXPECT_EQ(serie->daten().SerienProtokoll.count("Teilnehmername:\tIda\r\n"), 3);
}

struct Kopffall {
    const char* titel;
    const char* info;
    const char* erwartet;
};

class Gesamtkopf : public ::testing::TestWithParam<Kopffall> {};

// Builds the head without running a series. An empty name becomes "(kein Name)", an empty title
// and info leave no blank section behind, and the tab mark is replaced in either spelling, <tab>
// or <TAB>.
TEST_P(Gesamtkopf, ShowsTitleAndInfoOnlyWhenGiven) {
    UebungsserieDataTyp s;
    s.SerienTitel = QString::fromUtf8(GetParam().titel);
    s.SerienInfo = QString::fromUtf8(GetParam().info);
    SerienEndwerte w;
    w.gesamtleistung = "62.5 %";
    w.bewertung = "befriedigend";
    w.note = "3";
    w.notenBezeichnung = "Note:";
    EXPECT_EQ(Gesamtprotokollkopf(s, QString(), w),
              QString::fromUtf8(GetParam().erwartet) +
                  "Teilnehmername:\t(kein Name)\r\n\r\n\r\n<tit>Gesamtergebnis\r\nGesamtleistung:\t"
                  "62.5 %\r\nBewertung:\tbefriedigend\r\nNote:\t3\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Gesamtkopf,
    ::testing::Values(
        Kopffall{"", "", "<tit>Gesamtprotokoll der Übungsserie\r\n\r\n"},
        Kopffall{"Wald", "Fach / Thema: <tab>Bio\r\nKlasse: <TAB>5b",
                 "<tit>Gesamtprotokoll der Übungsserie\r\n\r\n<tit>Wald\r\n\r\nFach / Thema: "
                 "\tBio\r\nKlasse: \t5b\r\n\r\n"}),
    [](const auto& info) { return info.index == 0 ? std::string("leer") : std::string("voll"); });

// With a total weight of 0 the plain division 0.0 / 0.0 would be NaN and would spread into
// percentage and grade.
TEST(SerienLeistung, NoWeightGivesZeroRatherThanNaN) {
    EXPECT_DOUBLE_EQ(SerienLeistungBerechnen(2.5, 4.0), 0.625);
    EXPECT_DOUBLE_EQ(SerienLeistungBerechnen(0.0, 0.0), 0.0);
}

// The mark becomes one space in addition to the one already before it, hence the two spaces after
// "Fach:" and "Klasse:".
TEST(PaketStartFrage, ReplacesTabMarksBySpaces) {
    EXPECT_EQ(PaketStartFrage("Wald", "Fach: <tab>Bio\r\nKlasse: <tab>5b"),
              "Die Übungs-Serie wird jetzt gestartet. Fortfahren?\r\n\r\nWald\r\n\r\nFach:  "
              "Bio\r\nKlasse:  5b");
}

// --- Folder and grid ---

TEST_F(SerieFixture, FolderReadingKeepsReadableDocumentsSortedByLowerCaseName) {
    // Written out of order and in mixed case. A case-sensitive comparison would put "Gross" and
    // "Zebra" before "affe"; the lower-case names put them after it. The leading dot sorts before
    // the letters, and on Unix it makes the file hidden, yet it has to be listed.
    dokument(QStringLiteral("Zebra.kdl"), {QStringLiteral("x")}, QStringLiteral("Z"));
    dokument(QStringLiteral("affe.kdl"), {QStringLiteral("x")}, QString());
    dokument(QStringLiteral(".Mitte.kdl"), {QStringLiteral("x")}, QStringLiteral("M"));
    dokument(QStringLiteral("Gross.KDL"), {QStringLiteral("x")}, QStringLiteral("G"));
    // The right ending with unreadable content: dropped without spoiling the rest of the list.
    QFile kaputt(themen + "kaputt.kdl");
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("nicht lesbar");
    kaputt.close();
    QFile anders(themen + "notiz.txt");
    ASSERT_TRUE(anders.open(QIODevice::WriteOnly));
    anders.close();

    const auto liste = SerienOrdnerEinlesen(themen, 4, 7);
    ASSERT_EQ(liste.size(), 4u);
    EXPECT_EQ(liste[0].DateinameKlein, ".mitte.kdl");
    EXPECT_EQ(liste[1].DateinameKlein, "affe.kdl");
    EXPECT_EQ(liste[1].Titel, "(ohne Titel)");
    EXPECT_EQ(liste[2].DateinameKlein, "gross.kdl");
    EXPECT_EQ(liste[3].DateinameKlein, "zebra.kdl");
    EXPECT_EQ(liste[3].Pfad, themen + "Zebra.kdl");
    for (const auto& d : liste) {
        EXPECT_EQ(d.Gewichtung, 4);
        EXPECT_EQ(d.Minuten, 7);
        EXPECT_TRUE(d.Aktiv);
    }
}

// A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. A comma serves as decimal
// sign, blanks around the number are ignored, and results stay between 0 and the given maximum: -4
// gives 0, 5000 gives 999. Infinity and NaN count as no number.
TEST(ZellenZahl, NumbersAreRoundedHalfToEvenAndAnythingElseIsZero) {
    const std::vector<std::pair<QString, int>> faelle = {
        {"3", 3}, {" 12 ", 12}, {"2.5", 2},    {"3.5", 4}, {"2,7", 3}, {"abc", 0},
        {"", 0},  {"-4", 0},    {"5000", 999}, {"inf", 0}, {"nan", 0}};
    for (const auto& [text, wert] : faelle)
        EXPECT_EQ(ZellenZahl(text, 999), wert) << text.toStdString();
}

// The target is the place in the finished list: taking 0 out of 0123 leaves 123, and putting it at
// index 2 gives 1203. An index outside the list returns false and changes nothing.
TEST(EintragVerschieben, MovesAnEntryToItsNewPlace) {
    std::vector<UebungsserieDokTyp> l(4);
    for (int i = 0; i < 4; ++i)
        l[std::size_t(i)].Titel = QString::number(i);
    const auto titel = [&] {
        QString t;
        for (const auto& d : l)
            t += d.Titel;
        return t;
    };
    EXPECT_TRUE(EintragVerschieben(l, 0, 2));
    EXPECT_EQ(titel(), "1203");
    EXPECT_TRUE(EintragVerschieben(l, 3, 0));
    EXPECT_EQ(titel(), "3120");
    EXPECT_FALSE(EintragVerschieben(l, 4, 0));
    EXPECT_FALSE(EintragVerschieben(l, 0, -1));
    EXPECT_EQ(titel(), "3120");
}

// --- The package ---

class PaketFixture : public SerieFixture {
protected:
    // Call it after the documents are written, since it reads the folder at that moment. Weight 2
    // and 3 minutes stand both as the package's defaults and in each entry.
    Serienpaket paketAusOrdner() {
        Serienpaket p;
        p.ordner = themen;
        p.standardGewichtung = 2;
        p.standardMinuten = 3;
        p.modus = 1;
        p.titel = QStringLiteral("Wald");
        p.info = QStringLiteral("Fach / Thema: <tab>Bio");
        p.dokumente = SerienOrdnerEinlesen(themen, 2, 3);
        return p;
    }
};

TEST_F(PaketFixture, WritesTheFormatExactlyAndSkipsInactiveEntries) {
    const QString a = dokument(QStringLiteral("a.kdl"), {QStringLiteral("Ast")});
    dokument(QStringLiteral("b.kdl"), {QStringLiteral("Igel")});
    Serienpaket p = paketAusOrdner();
    p.dokumente[1].Aktiv = false;
    p.dokumente[0].Gewichtung = 5;
    const QString ziel = dir.path() + "/serie.kdusp";
    ASSERT_TRUE(SerienpaketSchreiben(ziel, p, ui));

    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QFile quelle(a);
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    const QByteArray dokBytes = quelle.readAll();
    // A string is stored as a 4-byte length followed by its bytes; the length is copied from
    // memory and so has the byte order of the machine.
    const auto s = [](const QByteArray& b) {
        QByteArray r;
        const qint32 n = qint32(b.size());
        r.append(reinterpret_cast<const char*>(&n), 4);
        return r + b;
    };
    const auto i = [](qint32 n) { return QByteArray(reinterpret_cast<const char*>(&n), 4); };
    // After the folder come default weight 2, default minutes 3, mode 1 and the count 1, since the
    // inactive entry is not counted either. The entry follows with its own weight 5 and the
    // document's bytes, stored like a string with their length in front.
    const QByteArray erwartet = s("KDSUP-") + s("01.00") + s("") + s(themen.toLatin1()) + i(2) +
                                i(3) + i(1) + i(1) + s("Wald") + s("Fach / Thema: <tab>Bio") +
                                s(a.toLatin1()) + s("Thema") + s("a.kdl") + i(5) + i(3) +
                                s(dokBytes);
    EXPECT_EQ(bytes, erwartet);
}

TEST_F(PaketFixture, APackageStillRunsAfterItsFolderIsGone) {
    dokument(QStringLiteral("a.kdl"), {QStringLiteral("Ast")});
    dokument(QStringLiteral("b.kdl"), {QStringLiteral("Igel"), QStringLiteral("Dachs")});
    const QString ziel = dir.path() + "/serie.kdusp";
    ASSERT_TRUE(SerienpaketSchreiben(ziel, paketAusOrdner(), ui));
    // From here on the documents can come only from the package, although the entries still carry
    // paths into the deleted folder.
    ASSERT_TRUE(QDir(themen).removeRecursively());

    Serienpaket gelesen;
    ASSERT_TRUE(SerienpaketOeffnen(ziel, gelesen, ui));
    EXPECT_EQ(gelesen.ordner, themen);
    EXPECT_EQ(gelesen.modus, 1);
    EXPECT_EQ(gelesen.titel, "Wald");
    ASSERT_EQ(gelesen.dokumente.size(), 2u);
    EXPECT_GT(gelesen.dokumente[1].PaketOffset, gelesen.dokumente[0].PaketOffset);
    EXPECT_EQ(gelesen.dokumente[1].DateinameKlein, "b.kdl");

    ui.bestaetigungen = {true};
    ASSERT_TRUE(serie->paketStarten(ziel, gelesen));
    EXPECT_EQ(ui.texte(QStringLiteral("bestaetigung")).value(0),
              "Die Übungs-Serie wird jetzt gestartet. Fortfahren?\r\n\r\nWald\r\n\r\nFach / "
              "Thema:  Bio");
    EXPECT_EQ(lauf->daten().TeilnehmerName, "Ida");
    EXPECT_EQ(lauf->daten().ZuordnungFalschItemIndex, 1);
    // The entry's 3 minutes as seconds.
    EXPECT_EQ(lauf->daten().ZeitLimitWert, 180);
    zuordnen("Ast", "Ast");
    zuordnen("Igel", "Igel");
    zuordnen("Dachs", "Dachs");
    EXPECT_DOUBLE_EQ(serie->daten().SerienLeistung, 1.0);
    EXPECT_TRUE(serie->daten().SerienProtokoll.contains("Datei:\tb.kdl\r\n"));
    EXPECT_TRUE(serie->daten().SerienProtokoll.contains("<tit>Wald\r\n"));
    EXPECT_EQ(startseiten, 1);
}

// Declining must leave no trace: no active series and no view switched to a running exercise.
TEST_F(PaketFixture, NoOnTheQuestionStartsNothing) {
    dokument(QStringLiteral("a.kdl"), {QStringLiteral("Ast")});
    const QString ziel = dir.path() + "/serie.kdusp";
    ASSERT_TRUE(SerienpaketSchreiben(ziel, paketAusOrdner(), ui));
    Serienpaket gelesen;
    ASSERT_TRUE(SerienpaketOeffnen(ziel, gelesen, ui));
    ui.bestaetigungen = {false};
    EXPECT_FALSE(serie->paketStarten(ziel, gelesen));
    EXPECT_FALSE(serie->aktiv());
    EXPECT_NE(szene.AnsichtModus, ansicht::UebungLaeuft);
}

// The document vanishes between listing and writing, so the writing fails midway. The former
// content "alt" must survive, and the folder listing shows that no half-written file remains
// beside it.
TEST_F(PaketFixture, AnUnreadableDocumentLeavesTheOldPackageInPlace) {
    const QString a = dokument(QStringLiteral("a.kdl"), {QStringLiteral("Ast")});
    const QString ziel = dir.path() + "/serie.kdusp";
    QFile alt(ziel);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    Serienpaket p = paketAusOrdner();
    QFile::remove(a);
    EXPECT_FALSE(SerienpaketSchreiben(ziel, p, ui));
    const QStringList fehler = ui.texte(QStringLiteral("fehler"));
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].contains("serie.kdusp"));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), "alt");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"serie.kdusp"});
}

// Reading a folder and writing a package show their progress; cancelled, the folder's list is
// not taken and the old package stays as it was, without a message and without a leftover file.
TEST_F(PaketFixture, lesenUndSchreibenZeigenFortschrittUndLassenSichAbbrechen) {
    dokument(QStringLiteral("a.kdl"), {QStringLiteral("Ast")});
    dokument(QStringLiteral("b.kdl"), {QStringLiteral("Blatt")});
    dokument(QStringLiteral("c.kdl"), {QStringLiteral("Wurzel")});
    const auto gelesen = SerienOrdnerEinlesen(themen, 2, 3, ui);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->size(), 3u);
    ASSERT_EQ(ui.fortschritte.size(), 1u);
    EXPECT_EQ(ui.fortschritte[0].titel, kTextDokumenteEinlesen);
    EXPECT_EQ(ui.fortschritte[0].gesamt, 3);
    EXPECT_TRUE(ui.fortschritte[0].abbrechbar);
    // Reported before each document, counting those already done, so the last value is 2 of 3.
    EXPECT_EQ(ui.fortschritte[0].gemeldet, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(ui.fortschritte[0].offen);

    const QString ziel = dir.path() + "/serie.kdusp";
    ASSERT_TRUE(SerienpaketSchreiben(ziel, paketAusOrdner(), ui));
    EXPECT_EQ(ui.fortschritte.back().titel, kTextPaketSchreiben);
    EXPECT_EQ(ui.fortschritte.back().gemeldet, (std::vector<int>{0, 1, 2}));
    QFile geschrieben(ziel);
    ASSERT_TRUE(geschrieben.open(QIODevice::ReadOnly));
    const QByteArray vorher = geschrieben.readAll();
    geschrieben.close();

    // Cancels at the report of 1, with one document already handled, so that work begun has to be
    // given up as well.
    ui.fortschrittAbbrechenBei = 1;
    EXPECT_FALSE(SerienOrdnerEinlesen(themen, 2, 3, ui));
    // Uses the folder reading without a port, which the cancelling does not affect. The new title
    // makes the bytes differ from vorher, so an overwritten package would be noticed.
    Serienpaket anders = paketAusOrdner();
    anders.titel = QStringLiteral("Neu");
    EXPECT_FALSE(SerienpaketSchreiben(ziel, anders, ui));
    EXPECT_TRUE(ui.texte().isEmpty()) << ui.texte().join('|').toStdString();
    ASSERT_TRUE(geschrieben.open(QIODevice::ReadOnly));
    EXPECT_EQ(geschrieben.readAll(), vorher);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"serie.kdusp"});
}

struct Schadensfall {
    const char* name;
    QByteArray bytes;
    PaketLesen ergebnis;
};

// Builds a length-prefixed string as the package stores it, for putting damaged files together
// piece by piece.
QByteArray str(const QByteArray& b) {
    const qint32 n = qint32(b.size());
    return QByteArray(reinterpret_cast<const char*>(&n), 4) + b;
}
QByteArray i32(qint32 n) {
    return QByteArray(reinterpret_cast<const char*>(&n), 4);
}
// A valid head up to the first entry in which just the count can be chosen, so it may promise more
// entries than follow.
QByteArray kopf(qint32 anzahl) {
    return str("KDSUP-") + str("01.00") + str("") + str("/x/") + i32(1) + i32(0) + i32(0) +
           i32(anzahl) + str("T") + str("I");
}

// A wrong opening mark gets its own result, anything cut short or impossible is Unlesbar. Counts
// and lengths are claims of the file: 0x7FFFFFFF entries with none following, or 1000 bytes with 3
// present, must end in a refusal. The list stays empty even where part of an entry could be read.
TEST(SerienpaketLesen, DamagedPackagesAreRefusedWithoutHarm) {
    const std::vector<Schadensfall> faelle = {
        {"falsches Magic", str("KDSUP+") + str("01.00"), PaketLesen::FalschesFormat},
        {"leer", QByteArray(), PaketLesen::Unlesbar},
        {"riesige Anzahl", kopf(0x7FFFFFFF), PaketLesen::Unlesbar},
        {"negative Anzahl", kopf(-1), PaketLesen::Unlesbar},
        {"abgeschnittener Eintrag", kopf(1) + str("p"), PaketLesen::Unlesbar},
        {"Dokument länger als die Datei",
         kopf(1) + str("p") + str("t") + str("d") + i32(1) + i32(0) + i32(1000) + "abc",
         PaketLesen::Unlesbar},
        {"riesige Zeichenkette", str("KDSUP-") + i32(0x7FFFFFF0), PaketLesen::Unlesbar},
    };
    for (const Schadensfall& f : faelle) {
        QBuffer puffer;
        puffer.setData(f.bytes);
        ASSERT_TRUE(puffer.open(QIODevice::ReadOnly));
        Serienpaket p;
        EXPECT_EQ(SerienpaketLesen(puffer, p), f.ergebnis) << f.name;
        EXPECT_TRUE(p.dokumente.empty()) << f.name;
    }
}

// Numbers outside the range are bounded, not refused: weight -5 becomes 0 and 5000 becomes 999,
// minutes 100000 become 999 and -3 becomes 0, and the unknown mode 7 falls back to 0. The
// differing version "09.99" does not prevent the reading.
TEST(SerienpaketLesen, NumbersOutOfRangeAreBounded) {
    QTemporaryDir dir;
    const QString pfad = dir.path() + "/p.kdusp";
    QFile d(pfad);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write(str("KDSUP-") + str("09.99") + str("") + str("/x/") + i32(-5) + i32(100000) + i32(7) +
            i32(1) + str("T") + str("I") + str("p") + str("t") + str("d") + i32(5000) + i32(-3) +
            str("doc"));
    d.close();
    Serienpaket p;
    ASSERT_EQ(SerienpaketLesen(pfad, p), PaketLesen::Gelesen);
    EXPECT_EQ(p.standardGewichtung, 0);
    EXPECT_EQ(p.standardMinuten, 999);
    EXPECT_EQ(p.modus, 0);
    ASSERT_EQ(p.dokumente.size(), 1u);
    EXPECT_EQ(p.dokumente[0].Gewichtung, 999);
    EXPECT_EQ(p.dokumente[0].Minuten, 0);
    // The file ends with the three bytes of "doc", so the offset points at the document's first
    // byte, behind its length field.
    EXPECT_EQ(p.dokumente[0].PaketOffset, d.size() - 3);
}

// SerienpaketLesen reports a wrong mark by its result alone; opening turns it into exactly one
// error message for the user.
TEST(SerienpaketOeffnen, AWrongMagicSaysInvalidFormat) {
    QTemporaryDir dir;
    const QString pfad = dir.path() + "/p.kdusp";
    QFile d(pfad);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write(str("KDL-2.19"));
    d.close();
    test::FakeUiPort ui;
    Serienpaket p;
    EXPECT_FALSE(SerienpaketOeffnen(pfad, p, ui));
    EXPECT_EQ(ui.texte(QStringLiteral("fehler")), QStringList{"Ungültiges Dateiformat."});
}

} // namespace

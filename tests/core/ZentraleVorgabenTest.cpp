/*
 * Lays an administrator's ini text over a user's Einstellungen and checks what changes and what
 * stays. The ini bytes go through anwenden, which parses them with IniDatei::ausBytes and passes
 * the result to ZentraleVorgabenAnwenden. That call has two outputs: the settings object, changed
 * in place, and a returned ZentraleWerte with the start, web address and proxy values. A section
 * takes effect through its own DefZentral switch, while [Start] is read without one. The IniDatei
 * test checks the parser by itself.
 */
#include <gtest/gtest.h>

#include "core/datei/IniDatei.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/einstellungen/ZentraleVorgaben.h"

using namespace kreidolin;

namespace {
// The C locale is the default so that a test which names no locale reads numbers the same way on
// every machine.
ZentraleWerte anwenden(Einstellungen& e, const QByteArray& ini, const QLocale& l = QLocale::c()) {
    return ZentraleVorgabenAnwenden(e, IniDatei::ausBytes(ini), l);
}
} // namespace

TEST(ZentraleVorgaben, ASwitchedOnSectionOverridesTheUsersChoice) {
    Einstellungen e;
    e.OptSound = true; // the user turned it on
    anwenden(e, "[Optionen]\r\nOptionenDefZentral=1\r\nTonausgabe=0\r\n");
    EXPECT_FALSE(e.OptSound);
}

TEST(ZentraleVorgaben, GradeBoundsArePercentagesInTheLocalesNotation) {
    Einstellungen e;
    // Keys count from 1 and the arrays from 0, so Note2 lands in index 1 and Punkte15 in index 14.
    // Bounds are divided by 100 (97,5 becomes 0.975), whereas BewertSkala is a plain integer.
    anwenden(e, "[Notenskala]\nNotenskalaDefZentral=1\nNote2=80\nPunkte15=97,5\nBewertSkala=1\n",
             QLocale(QLocale::German));
    EXPECT_DOUBLE_EQ(e.NoteMinQuote[1], 0.8);
    EXPECT_DOUBLE_EQ(e.PunkteMinQuote[14], 0.975);
    EXPECT_EQ(e.BewertSkala, 1);
    EXPECT_DOUBLE_EQ(e.NoteMinQuote[0], 0.85); // missing key keeps the value

    Einstellungen punkt;
    // A decimal point is accepted under a German locale too: 82.5 becomes 0.825.
    anwenden(punkt, "[Notenskala]\nNotenskalaDefZentral=1\nNote1=82.5\n", QLocale(QLocale::German));
    EXPECT_DOUBLE_EQ(punkt.NoteMinQuote[0], 0.825);
}

TEST(ZentraleVorgaben, PercentagesAreReadOneWayInEveryLocale) {
    struct Fall {
        const char* wert;
        double erwartet; // -1: the value stays
    };
    // "85.000" has to mean 85, although the point groups thousands in German; otherwise it would
    // be clamped to 1.0. Point and comma together are rejected. Finite values are clamped to 0..1,
    // so 1e308 gives 1.0, but inf and nan are no values and leave the bound alone.
    const Fall faelle[] = {
        {"85", 0.85}, {"85.0", 0.85}, {"85.000", 0.85}, {"85,5", 0.855}, {" 7.5e1 ", 0.75},
        {"nan", -1},  {"inf", -1},    {"-inf", -1},     {"1.000,5", -1}, {"", -1},
        {"-20", 0.0}, {"250", 1.0},   {"1e308", 1.0},
    };
    for (const QLocale& locale : {QLocale(QLocale::German), QLocale::c()}) {
        for (const Fall& f : faelle) {
            // A decimal comma means something only where the locale writes one.
            if (locale == QLocale::c() && QByteArray(f.wert).contains(',')) continue;
            Einstellungen e;
            // 0.5 is not the result of any row, so an ignored value can be told from one that was
            // written.
            e.NoteMinQuote[0] = 0.5;
            anwenden(e, QByteArray("[Notenskala]\nNotenskalaDefZentral=1\nNote1=") + f.wert + "\n",
                     locale);
            EXPECT_DOUBLE_EQ(e.NoteMinQuote[0], f.erwartet < 0 ? 0.5 : f.erwartet)
                << f.wert << " " << locale.name().toStdString();
        }
    }
}

TEST(ZentraleVorgaben, SwitchOffMissingOrNotANumberChangesNothing) {
    // Tonausgabe=0 and Schriftart=Verdana both differ from the defaults, so a section applied by
    // mistake would show in either check. "ja" is not a number and therefore counts as off.
    const char* faelle[] = {
        "[Optionen]\nOptionenDefZentral=0\nTonausgabe=0\nSchriftart=Verdana\n",
        "[Optionen]\nTonausgabe=0\nSchriftart=Verdana\n",
        "[Optionen]\nOptionenDefZentral=ja\nTonausgabe=0\nSchriftart=Verdana\n",
        // a switch in another section does not count
        "[Ordner]\nOptionenDefZentral=1\n[Optionen]\nTonausgabe=0\nSchriftart=Verdana\n",
        "",
    };
    for (const char* ini : faelle) {
        Einstellungen e;
        anwenden(e, ini);
        EXPECT_TRUE(e.OptSound) << ini;
        EXPECT_EQ(e.Schriftart, "Arial") << ini;
    }
}

TEST(ZentraleVorgaben, BooleansAreIntegersAndGarbageKeepsTheValue) {
    Einstellungen e;
    e.OptUebStatusInfo = true;
    // Section and key names match regardless of case. Any integer other than 0 is true, here 5, 7
    // and -1. "nein" is not an integer, so Statusinfo keeps the true set above instead of turning
    // false.
    anwenden(e, "[optionen]\noptionendefzentral=5\nNamenseingabe=7\nStatusinfo=nein\n"
                "ProtokollAutospeichern=-1\nUebungsergebnisAnzeigen=0\nWerkzeugPos=2\n");
    EXPECT_TRUE(e.OptUebNameEingabe);
    EXPECT_TRUE(e.OptUebStatusInfo);
    EXPECT_TRUE(e.OptAutoProtSpeichern);
    EXPECT_FALSE(e.OptUebErgebAnzeigen);
    EXPECT_EQ(e.WerkzeugPos, 2);
}

TEST(ZentraleVorgaben, FoldersAndNetworkValuesGetTheirTrailingSlash) {
    Einstellungen e;
    e.ProtOrdner = "/alt/protokolle/";
    anwenden(e, "[Ordner]\nOrdnerDefZentral=1\nOrdnerChronik=/srv/chronik\n"
                "OrdnerBestenliste=\\\\server\\listen\\\n"
                "[NetzKom]\nNetzKomDefZentral=1\nNetzKomOrdner=/srv/kom\nNetzKomKanal=RAUM-7\n"
                "NetzKomVerfahren=2\n");
    EXPECT_EQ(e.ChronikOrdner, "/srv/chronik/");
    EXPECT_EQ(e.BestListOrdner, "//server/listen/");
    // The section is switched on but has no key for this folder, so the user's own path survives.
    EXPECT_EQ(e.ProtOrdner, "/alt/protokolle/");
    EXPECT_EQ(e.NetzKomOrdner, "/srv/kom/");
    EXPECT_EQ(e.NetzKomKanal, "RAUM-7");
    EXPECT_EQ(e.NetzKomVerfahren, 2);
}

TEST(ZentraleVorgaben, TheStartFolderIsReadWithoutASwitch) {
    Einstellungen e;
    // Surrounding blanks are removed, but no trailing slash is added here, unlike the folders in
    // [Ordner].
    EXPECT_EQ(anwenden(e, "[Start]\nThemenordner= /srv/themen \n").Themenordner, "/srv/themen");
    EXPECT_EQ(anwenden(e, "[Start]\n").Themenordner, "");
    // The web address of mailed documents: an administrator's own, else the product's.
    EXPECT_EQ(anwenden(e, "[Start]\nWebadresse= https://schule.example/kreidolin \n").Webadresse,
              "https://schule.example/kreidolin");
    // An empty value counts as not given. The comparison uses a fresh ZentraleWerte, so the test
    // need not know the built-in address.
    EXPECT_EQ(anwenden(e, "[Start]\nWebadresse=\n").Webadresse, ZentraleWerte{}.Webadresse);
    EXPECT_FALSE(ZentraleWerte{}.Webadresse.isEmpty());
}

TEST(ZentraleVorgaben, FeedbackUpdateAndProxyValues) {
    Einstellungen e;
    const ZentraleWerte z =
        anwenden(e, "[Uebungsrueckmeldung]\nUebungsrueckmeldungDefZentral=1\n"
                    "RichtigText=\"Super!\"\nMCFehlendText=Fehlt:\n"
                    "[UpdateCheck]\nUpdateCheckDefZentral=1\nUpdateCheck=1\n"
                    "[Proxy]\nProxyDefZentral=1\nProxyServer=proxy.schule\nProxyPort=3128\n");
    // The quotation marks around the value in the ini text are not part of it.
    EXPECT_EQ(e.RichtigText, "Super!");
    EXPECT_EQ(e.MCFehlendText, "Fehlt:");
    // FalschText has no key in the section and keeps its default.
    EXPECT_EQ(e.FalschText, "Falsch!");
    EXPECT_TRUE(e.StartUpdatePruefen);
    EXPECT_EQ(z.ProxyServer, "proxy.schule");
    EXPECT_EQ(z.ProxyPort, 3128);
}

TEST(ZentraleVorgaben, WithoutAcceptedTermsTheAccessCodeIsCleared) {
    Einstellungen e;
    e.TBZugangscode.wert = "1234";
    // AGB_akzeptiert is missing, which costs the access code alone: name and password are still
    // taken over.
    anwenden(e, "[Tauschboerse]\nTauschboerseDefZentral=1\nName=Schule\nKennwort=pw\n");
    EXPECT_EQ(e.TBName, "Schule");
    EXPECT_EQ(e.TBZugangscode.wert, "");
    // The flag must be set along with the empty text, or the old code would stay in the secret
    // store.
    EXPECT_TRUE(e.TBZugangscode.schreiben);
    EXPECT_EQ(e.TBKennwort.wert, "pw");
    EXPECT_TRUE(e.TBKennwort.schreiben);

    Einstellungen akzeptiert;
    anwenden(akzeptiert,
             "[Tauschboerse]\nTauschboerseDefZentral=1\nZugangscode=99\nAGB_akzeptiert=1\n");
    EXPECT_EQ(akzeptiert.TBZugangscode.wert, "99");
}

TEST(IniDatei, ReadsWindowsFilesCommentsAndFirstOfTwoKeys) {
    // The umlaut bytes are Windows-1252. The literal is split before the "e" because a hex escape
    // takes in all hex digits that follow, and \xdfe would be one character too large.
    const IniDatei ini = IniDatei::ausBytes(
        "; Kommentar\r\n[Uebungsrueckmeldung]\r\nRichtigText=Gr\xfc\xdf"
        "e\r\n"
        "richtigtext=zweiter\r\n# auch Kommentar\r\nohne Gleichheitszeichen\r\n");
    // Of two equal keys the first wins, and lookup ignores case in both names.
    EXPECT_EQ(ini.wert("uebungsrueckmeldung", "RICHTIGTEXT"), QString("Grüße"));
    EXPECT_FALSE(ini.wert("Uebungsrueckmeldung", "ohne Gleichheitszeichen"));
    // The same word as UTF-8 bytes gives the same text, so the parser copes with either encoding.
    EXPECT_EQ(IniDatei::ausBytes("[A]\nx=Grüße\n").wert("a", "x"), QString("Grüße"));
    EXPECT_TRUE(IniDatei::lesen("/gibt/es/nicht/config.ini").leer());
}

TEST(ZentraleVorgaben, AnEmptyCentralPasswordIsWrittenToo) {
    // The user's password lives in the secret store, unknown here; the administrator's empty
    // one must still replace it.
    Einstellungen e;
    anwenden(e, "[Tauschboerse]\nTauschboerseDefZentral=1\nKennwort=\nAGB_akzeptiert=1\n");
    EXPECT_EQ(e.TBKennwort.wert, "");
    EXPECT_TRUE(e.TBKennwort.schreiben);
    // With the terms accepted and no Zugangscode key, the stored code is left as it is; compare
    // the test without accepted terms, where it is cleared.
    EXPECT_FALSE(e.TBZugangscode.schreiben);
}

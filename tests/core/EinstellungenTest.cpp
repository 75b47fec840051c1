/*
 * Settings are taken through the INI file and back, and the file is also written raw to show what
 * loading makes of old, odd or broken contents. EinstellungsTabelle ties stored names to pointers
 * into an Einstellungen object, and loading and saving go through an EinstellungsSpeicher that has
 * read the file first. Account secrets take another way: saving hands them to the secret store,
 * here a fake that counts its accesses. Values out of range, unreadable files and a full disk are
 * covered as well.
 */
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/einstellungen/Arbeitsordner.h"
#include "core/einstellungen/Einstellungen.h"
#include "core/einstellungen/EinstellungsSpeicher.h"
#include "support/FakeGeheimSpeicher.h"
#include "support/Platzmangel.h"

using namespace kreidolin;
using kreidolin::test::FakeGeheimSpeicher;

namespace {

// Both helpers open a new EinstellungsSpeicher, so a value can get from one to the other only
// through the file. The secret store lives as long as the test and is handed to saving alone;
// loading has no access to it.
class EinstellungenFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pfad() const { return dir.filePath("Kreidolin.ini"); }
    FakeGeheimSpeicher geheim;
    // A fixed seed keeps runs repeatable. The generator moves on between calls of laden(), so a
    // second generated identity would differ from the first.
    QRandomGenerator zufall{42};

    Einstellungen laden() {
        Einstellungen e;
        EinstellungsSpeicher s(pfad());
        s.laden();
        EinstellungenLaden(e, s, zufall);
        return e;
    }
    // The file is read before it is written, so that saving knows the entries already there. The
    // function returns void because ASSERT needs that; a failure leaves only this helper, and the
    // calling test goes on.
    void speichern(Einstellungen& e) {
        EinstellungsSpeicher s(pfad());
        s.laden();
        ASSERT_EQ(EinstellungenSpeichern(e, s, geheim), Schreibergebnis::Geschrieben);
    }
    // Replaces the whole file. The data is flushed when f goes out of scope, so the file is
    // complete once the helper returns.
    void rohSchreiben(const QByteArray& inhalt) {
        QFile f(pfad());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
};

// Changes every field of the table to a value that differs from its default.
void allesAendern(Einstellungen& e) {
    int n = 0;
    // The entries hold pointers into e, so writing through them changes e itself, and e must
    // outlive the table.
    for (const auto& eintrag : EinstellungsTabelle(e)) {
        ++n;
        // The running number makes texts, fractions and open-ended integers differ from field to
        // field, so two swapped names would be noticed. An integer with a real upper limit goes to
        // that limit, or to its lower one if it already stands there, which keeps it in range.
        // With 98 entries the fractions stay below 0.1, and the added 1e-13 is lost unless all
        // digits are stored.
        if (auto* b = std::get_if<bool*>(&eintrag.feld))
            **b = !**b;
        else if (auto* i = std::get_if<int*>(&eintrag.feld))
            **i = eintrag.max == std::numeric_limits<int>::max()
                      ? 1000 + n
                      : (**i == eintrag.max ? eintrag.min : eintrag.max);
        else if (auto* s = std::get_if<QString*>(&eintrag.feld))
            **s = QStringLiteral("Wert ä€ %1").arg(n);
        else
            **std::get_if<double*>(&eintrag.feld) = 0.001 * n + 1e-13; // fractions
    }
}

} // namespace

TEST(EinstellungsTabelle, HoldsEveryStoredNameOnce) {
    Einstellungen e;
    const auto t = EinstellungsTabelle(e);
    QSet<QString> namen;
    for (const auto& eintrag : t) {
        // Compared in lower case because loading ignores case: two names differing only in that
        // would mean the same entry.
        EXPECT_FALSE(namen.contains(eintrag.name.toLower())) << eintrag.name.toStdString();
        namen.insert(eintrag.name.toLower());
    }
    // 14 + 9 links + 2 keyboard + 2 + 5 grades + 15 points + 41 + 10 stamp fonts; the two
    // protected account values are kept apart.
    EXPECT_EQ(t.size(), 98u);
    for (const char* name :
         {"Opt-Sound", "Opt-PunkteMinQuote15", "UebOptKorb-ZLimitSek", "EditorSchriftart-FontFett",
          "Symbolstempel-Fontname10", "Opt-VerknuepfungHintT", "TB-Email"})
        EXPECT_TRUE(namen.contains(QString::fromLatin1(name).toLower())) << name;
    // The password must not be in the table, since what stands there is written to the file in
    // plain text.
    EXPECT_FALSE(namen.contains("tb-kennwort"));
}

TEST(EinstellungenVorgaben, MatchTheTableOfDefaults) {
    Einstellungen e;
    EXPECT_TRUE(e.OptSound);
    EXPECT_FALSE(e.OptAutoProtSpeichern);
    EXPECT_EQ(e.NetzKomKanal, "MASTER-1");
    EXPECT_EQ(e.VerknuepfungHint[2], "Programmverknüpfung 3");
    EXPECT_DOUBLE_EQ(e.NoteMinQuote[1], 0.7);
    // Indexes start at 0 and stored names at 1: this element is the entry Opt-PunkteMinQuote15.
    EXPECT_DOUBLE_EQ(e.PunkteMinQuote[14], 0.95);
    EXPECT_EQ(e.TBEmail, " ");
    EXPECT_EQ(e.SymbolstempelZeichen, "üû«JKL+-rf");
    EXPECT_EQ(e.SymbolstempelFontname[5], "Wingdings");
    EXPECT_EQ(e.SymbolstempelFontname[6], "Arial");
    const Arbeitsordner o = ArbeitsordnerBestimmen("/opt/k", true, "", "/home/u/.local/k");
    // The folders depend on where the program lies, so they are filled in by a separate call and
    // not by the constructor. With these arguments they end up below the program folder, not below
    // the home folder, and carry a closing slash.
    EinstellungenVorgeben(e, o);
    EXPECT_EQ(e.ChronikOrdner, "/opt/k/chronik/");
    EXPECT_EQ(e.NetzKomOrdner, "/opt/k/kom/");
    EXPECT_EQ(e.BilderGalerieOrdner, "/opt/k/bildergalerie/");
}

TEST_F(EinstellungenFixture, EveryValueSurvivesARoundTrip) {
    Einstellungen geaendert;
    allesAendern(geaendert);
    speichern(geaendert);

    Einstellungen gelesen = laden();
    auto a = EinstellungsTabelle(geaendert);
    auto b = EinstellungsTabelle(gelesen);
    ASSERT_EQ(a.size(), b.size());
    // Both tables come from the same function, so equal positions mean the same setting. std::get
    // on the second table would throw if the types at a position differed.
    for (size_t i = 0; i < a.size(); ++i) {
        const std::string n = a[i].name.toStdString();
        if (auto* x = std::get_if<bool*>(&a[i].feld))
            EXPECT_EQ(**x, *std::get<bool*>(b[i].feld)) << n;
        else if (auto* y = std::get_if<int*>(&a[i].feld))
            EXPECT_EQ(**y, *std::get<int*>(b[i].feld)) << n;
        else if (auto* s = std::get_if<QString*>(&a[i].feld))
            EXPECT_EQ(**s, *std::get<QString*>(b[i].feld)) << n;
        else // bit for bit, not merely close
            EXPECT_EQ(DoubleAlsBytes(*std::get<double*>(a[i].feld)),
                      DoubleAlsBytes(*std::get<double*>(b[i].feld)))
                << n;
    }
}

// Fractions are written as decimals people can read and edit; files of older versions hold
// eight raw bytes, and a decimal comma typed by hand is taken too.
TEST_F(EinstellungenFixture, FloatsAreWrittenAsDecimalsAndEveryFormIsRead) {
    Einstellungen e;
    e.NoteMinQuote[0] = 0.1;
    speichern(e);
    QFile datei(pfad());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray text = datei.readAll();
    // The line breaks on both sides make this a match of the whole line, so 0.1 with trailing
    // digits would not pass.
    EXPECT_TRUE(text.contains("\nOpt-NoteMinQuote1=0.1\n")) << text.constData();
    EXPECT_TRUE(text.contains("\nOpt-NoteMinQuote2=0.7\n"));
    EXPECT_TRUE(text.contains("\nOpt-PunkteMinQuote15=0.95\n"));
    EXPECT_FALSE(text.contains("@ByteArray"));

    struct Fall {
        const char* eintrag;
        double wert;
    };
    // The first form is the old one with eight raw bytes, and the comma form also has blanks
    // around it. A word, nan and inf are not usable fractions and give the default, 0.85.
    for (const Fall& fall : {Fall{"@ByteArray(\\0\\0\\0\\0\\0\\0\\xe8?)", 0.75}, Fall{"0.8", 0.8},
                             Fall{" 0,65 ", 0.65}, Fall{"1e-1", 0.1}, Fall{"halb", 0.85},
                             Fall{"nan", 0.85}, Fall{"inf", 0.85}}) {
        SCOPED_TRACE(fall.eintrag);
        rohSchreiben(QByteArray("[General]\nOpt-NoteMinQuote1=") + fall.eintrag + "\n");
        EXPECT_DOUBLE_EQ(laden().NoteMinQuote[0], fall.wert);
    }
    // The same eight bytes as in the first case, decoded without going through a file.
    EXPECT_EQ(DoubleAusBytes(QByteArray::fromHex("000000000000e83f")), 0.75);
}

TEST_F(EinstellungenFixture, NamesAreFoundWithoutRegardToCase) {
    // Four spellings that differ from the program's own only in upper and lower case.
    rohSchreiben("[General]\nopt-sound=0\nOPT-WERKZEUGPOS=1\nopt-schriftart=Verdana\n"
                 "dok-seitratiobreite=16\n");
    Einstellungen e = laden();
    EXPECT_FALSE(e.OptSound);
    EXPECT_EQ(e.WerkzeugPos, 1);
    EXPECT_EQ(e.Schriftart, "Verdana");
    EXPECT_EQ(e.DokSeitRatioBreite, 16);

    // Saving keeps one entry per name, not a second spelling beside the first.
    speichern(e);
    // Opened after saving, so it sees the new file. Qt lists entries of the General section
    // without a section prefix, which is why the bare name can be compared.
    QSettings roh(pfad(), QSettings::IniFormat);
    int sound = 0;
    for (const QString& k : roh.allKeys())
        sound += k.compare("Opt-Sound", Qt::CaseInsensitive) == 0;
    EXPECT_EQ(sound, 1);
}

TEST_F(EinstellungenFixture, MissingAndUnreadableValuesKeepTheirDefaults) {
    // One wrong value per kind: a word for a switch, a word for an integer, a word for a fraction,
    // and raw bytes that are three long instead of eight.
    rohSchreiben("[General]\nOpt-UebNameEingabe=ja\nNetzKomVerfahren=zwei\n"
                 "Opt-NoteMinQuote1=fünfzig\nOpt-NoteMinQuote2=@ByteArray(abc)\n");
    Einstellungen e = laden();
    const Einstellungen vorgabe;
    EXPECT_TRUE(e.OptUebNameEingabe);
    EXPECT_EQ(e.NetzKomVerfahren, 1);
    // The whole array is compared, so the entries beside the two broken ones are covered too.
    EXPECT_EQ(e.NoteMinQuote, vorgabe.NoteMinQuote);
    EXPECT_EQ(e.Schriftart, "Arial");
    EXPECT_EQ(e.UebOptZLimitMin, "3");
}

TEST_F(EinstellungenFixture, AMissingUserIdentityIsGeneratedOnceAndKept) {
    Einstellungen e = laden();
    EXPECT_TRUE(QRegularExpression("^KREIDOLIN-[0-9]{20}$").match(e.TBBenutzer).hasMatch())
        << e.TBBenutzer.toStdString();
    speichern(e);
    // laden() would draw a new number if none were stored, so equality proves that the identity
    // came from the file.
    EXPECT_EQ(laden().TBBenutzer, e.TBBenutzer);
}

// A changed password goes to the secret store under its entry name. The file is searched for the
// value and not for the name, so it would also be found under some other entry.
TEST_F(EinstellungenFixture, ProtectedValuesNeverReachTheFile) {
    Einstellungen e = laden();
    e.TBKennwort = {"geheim", true, false};
    speichern(e);
    EXPECT_EQ(geheim.werte.value("TB-Kennwort"), "geheim");
    QFile f(pfad());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("geheim"));
}

// Loading must not ask the store, and saving an unchanged secret must not write to it. Otherwise
// the empty password held in memory would replace the stored one each time the program closes.
TEST_F(EinstellungenFixture, StartingAndClosingLeaveTheSecretStoreAlone) {
    geheim.werte["TB-Kennwort"] = "im Schluesselbund";
    Einstellungen e = laden();
    speichern(e);
    EXPECT_EQ(geheim.lesevorgaenge, 0);
    EXPECT_EQ(geheim.schreibvorgaenge, 0);
    EXPECT_EQ(geheim.werte.value("TB-Kennwort"), "im Schluesselbund");
}

// A secret found in plain text is used right after loading; saving then moves it to the store and
// removes it from the file.
TEST_F(EinstellungenFixture, APlainValueIsTakenOnceAndThenProtected) {
    rohSchreiben("[General]\nTB-Zugangscode=1234\n");
    Einstellungen e = laden();
    EXPECT_EQ(e.TBZugangscode.wert, "1234");
    speichern(e);
    EXPECT_EQ(geheim.werte.value("TB-Zugangscode"), "1234");
    QSettings roh(pfad(), QSettings::IniFormat);
    EXPECT_FALSE(roh.contains("TB-Zugangscode"));
}

// Saving still reports success here, as the helper asserts, although neither secret could be
// stored. Deleting the plain entry without a store to take it would lose the user's value.
TEST_F(EinstellungenFixture, WithoutASecretStoreNothingIsWrittenInPlainText) {
    geheim.laeuft = false;
    rohSchreiben("[General]\nTB-Zugangscode=1234\n");
    Einstellungen e = laden();
    e.TBKennwort = {"neu", true, false};
    speichern(e);
    QSettings roh(pfad(), QSettings::IniFormat);
    // The user's own plain entry stays as it was; the new password is written nowhere.
    EXPECT_EQ(roh.value("TB-Zugangscode").toString(), "1234");
    EXPECT_FALSE(roh.contains("TB-Kennwort"));
}

TEST_F(EinstellungenFixture, FractionsAndThePictureMemoryStayInTheirRanges) {
    Einstellungen e;
    e.NoteMinQuote = {1.5, -0.25, 0.6, 0.0, 1.0};
    e.BildSpeicherMB = 1 << 30;
    speichern(e);
    Einstellungen gelesen = laden();
    EXPECT_EQ(gelesen.NoteMinQuote, (std::array<double, 5>{1.0, 0.0, 0.6, 0.0, 1.0}));
    EXPECT_EQ(gelesen.BildSpeicherMB, kMaxBildSpeicherMB);

    // Written raw, so that loading alone has to bring the value into range.
    rohSchreiben("[General]\nOpt-BildSpeicherMB=-5\n");
    EXPECT_EQ(laden().BildSpeicherMB, kMinBildSpeicherMB);
    rohSchreiben("[General]\nOpt-BildSpeicherMB=512\n");
    // The setting is in megabytes: 512 * 1048576 = 536870912 bytes. The result is 64 bits wide
    // because 2048 MB would already exceed a signed 32-bit number.
    EXPECT_EQ(BildSpeicherBytes(laden()), qint64(512) << 20);
}

// Files that made every start crash or take gigabytes while Qt decoded them: the program reads
// typed values as text and never decodes them.
TEST_F(EinstellungenFixture, TypedValuesOfQtAreNeverDecoded) {
    QByteArray tief = "@Variant(";
    for (int i = 0; i < 30000; ++i)
        tief += "\\0\\0\\0\\t\\0\\0\\0\\x1";
    tief += ")";
    // Each round adds 17 characters of escaped text, 510010 with the frame. The first case
    // contains it twice, and a file of over a million bytes must still be accepted as readable.
    ASSERT_GT(tief.size(), 500000);
    const struct {
        const char* fall;
        QByteArray inhalt;
    } faelle[] = {
        {"list nested 30 000 deep", "[General]\nOpt-Sound=0\nX=" + tief +
                                        "\nOpt-Schriftart=" + tief + "\nOpt-WerkzeugPos=1\n"},
        {"polygon of 2^28 points",
         "[General]\nOpt-Sound=0\nX=@Variant(\\0\\0\\0\\xb7\\x10\\0\\0\\0)\n"
         "Opt-NoteMinQuote1=@Variant(\\0\\0\\0\\xb7\\x10\\0\\0\\0)\nOpt-WerkzeugPos=1\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        rohSchreiben(f.inhalt);
        EinstellungsSpeicher s(pfad());
        EXPECT_EQ(s.laden().art, EinstellungenGelesen::Gelesen);
        Einstellungen e;
        EinstellungenLaden(e, s, zufall);
        // Opt-Sound stands before the typed values and Opt-WerkzeugPos after them: both must
        // arrive, so reading goes on past such a value. The settings that carried one, or are
        // missing, have their defaults.
        EXPECT_FALSE(e.OptSound);
        EXPECT_EQ(e.WerkzeugPos, 1);
        EXPECT_EQ(e.Schriftart, "Arial");
        EXPECT_DOUBLE_EQ(e.NoteMinQuote[0], 0.85);
        // Only the values the program knows go back, in range.
        ASSERT_EQ(EinstellungenSpeichern(e, s, geheim), Schreibergebnis::Geschrieben);
        QFile datei(pfad());
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QByteArray text = datei.readAll();
        EXPECT_FALSE(text.contains("@Variant"));
        EXPECT_FALSE(text.contains("\nX="));
        // With the long texts gone, the ordinary entries fit easily in this size.
        EXPECT_LT(text.size(), 8000);
    }
}

// A file that is too large or holds control bytes is renamed, not deleted or overwritten, so its
// contents can still be rescued. The binary case gives its length, 25, because the text would
// otherwise end at the zero byte.
TEST_F(EinstellungenFixture, AFileThatCannotBeReadIsPutAsideAndTheStartTakesDefaults) {
    const struct {
        const char* fall;
        QByteArray inhalt;
    } faelle[] = {
        {"2 MiB", "[General]\nOpt-Sound=0\n;" + QByteArray(2 << 20, 'x') + "\n"},
        {"binary", QByteArray("[General]\nOpt-Sound=0\n\0\x01\x02", 25)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // The name must be free again, as the round before left a file there.
        QFile::remove(pfad() + ".defekt");
        rohSchreiben(f.inhalt);
        EinstellungsSpeicher s(pfad());
        const EinstellungenGelesen gelesen = s.laden();
        EXPECT_EQ(gelesen.art, EinstellungenGelesen::Beiseitegelegt);
        EXPECT_EQ(gelesen.beiseite, pfad() + ".defekt");
        EXPECT_FALSE(QFile::exists(pfad()));
        QFile beiseite(pfad() + ".defekt");
        ASSERT_TRUE(beiseite.open(QIODevice::ReadOnly));
        EXPECT_EQ(beiseite.readAll(), f.inhalt);
        Einstellungen e;
        EinstellungenLaden(e, s, zufall);
        // The file said 0, so true shows that nothing of it was used.
        EXPECT_TRUE(e.OptSound);
        EXPECT_EQ(TextEinstellungenUnlesbar(pfad(), gelesen),
                  "Die Einstellungsdatei \"" + pfad() +
                      "\" kann nicht gelesen werden. Sie wurde in \"" + pfad() +
                      ".defekt\" umbenannt.\r\n\r\nDas Programm startet mit den "
                      "Standardeinstellungen.");
    }
    // Just below the limit is read.
    rohSchreiben("[General]\nOpt-Sound=0\n;" + QByteArray(kEinstellungsdateiGrenze - 40, 'x'));
    // The 23 characters before the filling and the filling itself, the limit less 40, come to 17
    // bytes below the limit.
    EinstellungsSpeicher s(pfad());
    EXPECT_EQ(s.laden().art, EinstellungenGelesen::Gelesen);
}

// A number out of range is replaced by its default, not by the nearest bound: font size 100000
// gives 10. A text one character too long is dropped whole rather than cut. Saving applies the
// same rule to values the program holds itself.
TEST_F(EinstellungenFixture, NumbersOutsideTheirRangeAreNeitherTakenNorWrittenBack) {
    rohSchreiben("[General]\nOpt-BewertSkala=-1\nUebOpt-AbfrageModus=9\nDok-SeitRatioBreite=0\n"
                 "EditorSchriftart-FontSize=100000\nOpt-WerkzeugPos=-7\nOpt-Schriftart=" +
                 QByteArray(kEinstellungTextMax + 1, 'A') + "\n");
    Einstellungen e = laden();
    const Einstellungen vorgabe;
    EXPECT_EQ(e.BewertSkala, 0);
    EXPECT_EQ(e.UebOptAbfrageModus, 0);
    EXPECT_EQ(e.DokSeitRatioBreite, 10);
    EXPECT_EQ(e.EditorSchriftart.FontSize, 10);
    EXPECT_EQ(e.WerkzeugPos, -7); // any value but 0 is the left side
    EXPECT_EQ(e.Schriftart, "Arial");
    // What the program itself holds out of range is written as the default.
    e.BewertSkala = 17;
    e.UebOptKorbZeitlimit = -3;
    speichern(e);
    QFile datei(pfad());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray text = datei.readAll();
    EXPECT_TRUE(text.contains("\nOpt-BewertSkala=0\n")) << text.constData();
    EXPECT_TRUE(text.contains("\nUebOptKorb-Zeitlimit=0\n"));
    // The file had 0 here; saving has replaced the bad entry with the default.
    EXPECT_TRUE(text.contains("\nDok-SeitRatioBreite=10\n"));
}

// The file stays readable by Qt's own settings classes, as files of older versions were
// written by them.
TEST_F(EinstellungenFixture, TextsSurviveInTheFormQtReadsAndWrites) {
    // Texts that the INI form could mistake for something else: a leading @ for a typed value,
    // commas for a list, a semicolon for a comment, outer blanks and line ends for layout. In the
    // one with the control character, the letters after it are hex digits and could be swallowed
    // by its escape.
    const QStringList texte = {"@Variant(0)",
                               "@@",
                               "a, b; c = d",
                               "  innen Blanks  ",
                               "Zeile\r\nzwei\tTab",
                               "\"zitiert\" und \\ Strich",
                               "Grüße € 😀",
                               QString(QChar(1)) + "1f",
                               ""};
    for (const QString& t : texte) {
        SCOPED_TRACE(t.toStdString());
        Einstellungen e;
        e.RichtigText = t;
        speichern(e);
        EXPECT_EQ(laden().RichtigText, t);
        QSettings qt(pfad(), QSettings::IniFormat);
        // Read as a single text: a comma left unquoted would make Qt return a list, and toString()
        // would then be empty.
        EXPECT_EQ(qt.value("Opt-Uebungsrueckmeldung-RichtigText").toString(), t);
        // And what Qt writes, the program reads.
        qt.setValue("Opt-Uebungsrueckmeldung-FalschText", t);
        // Writes at once; without it the entry could still be waiting in memory when laden() opens
        // the file.
        qt.sync();
        EXPECT_EQ(laden().FalschText, t);
    }
}

// Saving reports the lack of space and leaves the former file byte for byte, whether the file
// system is full or a size limit stops the write.
TEST(EinstellungenVollerDatentraeger, TheOldFileStaysWhenTheDiskIsFull) {
    for (const auto art :
         {test::Platzmangel::VollesDateisystem, test::Platzmangel::Dateigroessengrenze}) {
        test::VollerOrdner ordner(art);
        // A kind of shortage that the machine cannot provide is passed over, not counted as a
        // failure.
        if (!ordner.verfuegbar()) continue;
        SCOPED_TRACE(int(art));
        const QByteArray alt = "[General]\nOpt-Sound=0\n";
        ordner.dateiAnlegen("Kreidolin.ini", alt);
        EinstellungsSpeicher s(ordner.pfad("Kreidolin.ini"));
        s.laden();
        Einstellungen e;
        FakeGeheimSpeicher geheim;
        // Only the save runs while space is short: the old file must exist and be loaded before,
        // and space is given back before the results are checked and the file is read.
        ordner.voll();
        const Schreibergebnis ergebnis = EinstellungenSpeichern(e, s, geheim);
        ordner.frei();
        EXPECT_EQ(ergebnis, Schreibergebnis::KeinPlatz);
        EXPECT_EQ(test::Dateiinhalt(ordner.pfad("Kreidolin.ini")), alt);
    }
}

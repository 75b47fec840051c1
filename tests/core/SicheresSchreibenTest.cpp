/*
 * Runs the program's file writers against a folder that has run out of room and checks that the
 * old content survives, that no new file is left over, and that the failure is reported once with
 * the full disk as its cause. The parameterised tests pair both kinds of shortage with an index
 * into one table of writers. Each such test goes the same way: prepare the folder, cause the
 * shortage, write, lift the shortage, then look at the file and at the messages the fake UI
 * collected. The plain tests at the end cover a write that fails halfway, the sorting of errno
 * values and a missing folder.
 */
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

#include "DokumentTestHilfen.h"
#include "core/datei/Bilddatei.h"
#include "core/datei/DokumentDatei.h"
#include "core/datei/SicheresSchreiben.h"
#include "core/modell/Dokument.h"
#include "support/FakeUiPort.h"
#include "support/Platzmangel.h"

using namespace kreidolin;
using kreidolin::test::Platzmangel;
using kreidolin::test::VollerOrdner;

namespace {

// Must differ from what any writer in the table produces, because the success test recognises an
// overwritten file by its content no longer being equal to this.
const QByteArray kAlt = QByteArray("der alte Inhalt, der bleiben muss");

// A writer of the program onto a path; true when it reports success.
struct Schreiber {
    // Goes into the test name, where characters other than letters and digits turn into
    // underscores, so two entries need names that still differ after that.
    const char* name;
    const char* datei;
    std::function<bool(const QString&, test::FakeUiPort&)> schreiben;
    const char* meldungAnfang; // how its failure message starts
};

QImage kleinesBild() {
    QImage bild(40, 30, QImage::Format_ARGB32);
    bild.fill(qRgba(10, 200, 30, 255));
    return bild;
}

// The tests address entries by index, and the range at the instantiation follows std::size, so a
// new entry is tested under both shortages without further changes.
const Schreiber kSchreiber[] = {
    {"document", "alt.kdl",
     [](const QString& pfad, test::FakeUiPort& ui) {
         Dokument dok;
         test::ProtokollUmgebung umgebung;
         return DokumentSchreiben(dok, pfad, false, ui, umgebung);
     },
     "Die Datei \""},
    {"png picture", "blatt.png",
     [](const QString& pfad, test::FakeUiPort& ui) {
         return BildSpeichern(kleinesBild(), pfad, ui);
     },
     "Datei konnte nicht erstellt werden:\r\n"},
    {"jpg picture", "blatt.jpg",
     [](const QString& pfad, test::FakeUiPort& ui) {
         return BildSpeichern(kleinesBild(), pfad, ui);
     },
     "Datei konnte nicht erstellt werden:\r\n"},
    {"bmp picture", "blatt.bmp",
     [](const QString& pfad, test::FakeUiPort& ui) {
         return BildSpeichern(kleinesBild(), pfad, ui);
     },
     "Datei konnte nicht erstellt werden:\r\n"},
    {"bytes", "text.rtf",
     [](const QString& pfad, test::FakeUiPort& ui) {
         // DateiSicherSchreiben only returns a result and gets no UI, so the message is raised
         // here. That lets this entry meet the same expectations as the writers that are handed
         // the UI themselves.
         const Schreibergebnis e = DateiSicherSchreiben(pfad, QByteArray(2000, 'x'));
         if (e != Schreibergebnis::Geschrieben) MeldeSchreibfehler(ui, pfad, e);
         return e == Schreibergebnis::Geschrieben;
     },
     "Die Datei \""},
};

// The first parameter is the kind of shortage, the second the index into kSchreiber. Folder and UI
// are new for each test, so messages from one case are not counted in another.
class VollerDatentraeger : public ::testing::TestWithParam<std::tuple<Platzmangel, std::size_t>> {
protected:
    void SetUp() override {
        ordner = std::make_unique<VollerOrdner>(std::get<0>(GetParam()));
        // A skip in SetUp keeps the test body from running, so the bodies may use the folder
        // without asking again.
        if (!ordner->verfuegbar()) GTEST_SKIP() << "no right to mount a file system here";
    }
    const Schreiber& schreiber() const { return kSchreiber[std::get<1>(GetParam())]; }
    std::unique_ptr<VollerOrdner> ordner;
    test::FakeUiPort ui;
};

} // namespace

// Small files are the ones Qt keeps in its buffer until commit(): the old file must survive and
// the failure be reported, with the full disk named as such.
TEST_P(VollerDatentraeger, AnExistingFileStaysAndTheFullDiskIsNamed) {
    const QString pfad = ordner->pfad(QString::fromLatin1(schreiber().datei));
    // The old file has to be laid down before voll(), while there is still room for it.
    ordner->dateiAnlegen(QString::fromLatin1(schreiber().datei), kAlt);
    ordner->voll();
    const bool ok = schreiber().schreiben(pfad, ui);
    // Lifted before the first check, so that an ASSERT that leaves the test early cannot leave the
    // shortage in place.
    ordner->frei();
    EXPECT_FALSE(ok);
    EXPECT_EQ(test::Dateiinhalt(pfad), kAlt);
    const QStringList fehler = ui.texte("fehler");
    // ASSERT rather than EXPECT, since the lines below index the first message and an empty list
    // has none.
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_TRUE(fehler[0].startsWith(QString::fromUtf8(schreiber().meldungAnfang)))
        << fehler[0].toStdString();
    EXPECT_TRUE(fehler[0].contains(pfad));
    EXPECT_TRUE(fehler[0].contains("Auf dem Datenträger ist nicht genug Platz."));
    // The general list of possible causes must not appear when the cause is known.
    EXPECT_FALSE(fehler[0].contains("Mögliche Ursachen"));
}

TEST_P(VollerDatentraeger, ANewFileIsNotLeftBehind) {
    const QString pfad = ordner->pfad(QString::fromLatin1(schreiber().datei));
    ordner->voll();
    const bool ok = schreiber().schreiben(pfad, ui);
    ordner->frei();
    EXPECT_FALSE(ok);
    EXPECT_FALSE(QFileInfo::exists(pfad));
    EXPECT_EQ(ui.texte("fehler").size(), 1);
}

// The counterpart to the two tests above: same writers and same folder, but without voll(). It
// shows that the failures there come from the shortage and not from the writer or the path.
TEST_P(VollerDatentraeger, WithRoomTheSameWriteSucceeds) {
    const QString pfad = ordner->pfad(QString::fromLatin1(schreiber().datei));
    ordner->dateiAnlegen(QString::fromLatin1(schreiber().datei), kAlt);
    EXPECT_TRUE(schreiber().schreiben(pfad, ui));
    EXPECT_NE(test::Dateiinhalt(pfad), kAlt);
    EXPECT_TRUE(ui.meldungen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Schreiber, VollerDatentraeger,
    ::testing::Combine(::testing::Values(Platzmangel::VollesDateisystem,
                                         Platzmangel::Dateigroessengrenze),
                       ::testing::Range<std::size_t>(0, std::size(kSchreiber))),
    [](const auto& info) {
        // Two shortages times five writers give ten cases, for example "tmpfs_png_picture".
        // GoogleTest accepts only letters, digits and underscores here.
        std::string n =
            std::get<0>(info.param) == Platzmangel::VollesDateisystem ? "tmpfs_" : "fsize_";
        // The cast matters because isalnum is undefined for negative char values.
        for (const char c : std::string(kSchreiber[std::get<1>(info.param)].name))
            n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

// A disk with 4 KiB left takes the first part of a document and then runs full in the middle
// of a write.
TEST(Schreibfehler, ADocumentCutByTheDiskKeepsTheOldFile) {
    for (const Platzmangel art :
         {Platzmangel::VollesDateisystem, Platzmangel::Dateigroessengrenze}) {
        VollerOrdner ordner(art);
        // Leaves out just this kind of shortage; the other one still runs.
        if (!ordner.verfuegbar()) continue;
        SCOPED_TRACE(int(art));
        ordner.dateiAnlegen("alt.kdl", kAlt);
        ordner.voll(4096, 4096);
        test::FakeUiPort ui;
        // About 11 KB, as a blank board saved as a document.
        Dokument dok;
        dok.Basisbild = QImage(55, 55, QImage::Format_ARGB32);
        // Noise hardly compresses, so the picture stays larger than the room left: 55 x 55 pixels
        // with three noisy bytes each are 9075 bytes. The fixed seed gives the same picture on
        // each run, and the shift by 8 drops the generator's weak low bits and leaves the top byte
        // to the opaque alpha.
        quint32 zufall = 1;
        for (int y = 0; y < 55; ++y)
            for (int x = 0; x < 55; ++x)
                dok.Basisbild.setPixel(
                    x, y, 0xFF000000u | (zufall = zufall * 1664525u + 1013904223u) >> 8);
        test::ProtokollUmgebung umgebung;
        EXPECT_FALSE(DokumentSchreiben(dok, ordner.pfad("alt.kdl"), false, ui, umgebung));
        ordner.frei();
        EXPECT_EQ(test::Dateiinhalt(ordner.pfad("alt.kdl")), kAlt);
        ASSERT_EQ(ui.texte("fehler").size(), 1);
        EXPECT_TRUE(ui.texte("fehler")[0].contains("Auf dem Datenträger ist nicht genug Platz."));
    }
}

TEST(Schreibfehler, NoRoomIsToldApartFromOtherCauses) {
    // Disk full, quota used up and file size limit reached all count as lack of room.
    for (const int e : {ENOSPC, EDQUOT, EFBIG})
        EXPECT_EQ(SchreibergebnisAusErrno(e), Schreibergebnis::KeinPlatz) << e;
    for (const int e : {EACCES, EROFS, EIO, ENOENT})
        EXPECT_EQ(SchreibergebnisAusErrno(e), Schreibergebnis::Fehlgeschlagen) << e;
    // An extra text follows after a blank line. Without one, as below, the general failure message
    // ends with its list of causes.
    EXPECT_EQ(TextSchreibfehler("a.kdl", Schreibergebnis::KeinPlatz, "Zusatz."),
              "Die Datei \"a.kdl\" kann nicht geschrieben werden. Auf dem Datenträger ist nicht "
              "genug Platz.\r\n\r\nZusatz.");
    EXPECT_TRUE(TextSchreibfehler("a.kdl", Schreibergebnis::Fehlgeschlagen)
                    .endsWith("- Fehlende Schreibzugriffsberechtigung im Netzwerk"));
}

TEST(Schreibfehler, AMissingFolderIsNoFullDisk) {
    EXPECT_EQ(DateiSicherSchreiben("/gibt/es/nicht/a.txt", "x"), Schreibergebnis::Fehlgeschlagen);
}

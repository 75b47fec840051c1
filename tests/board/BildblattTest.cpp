/*
 * Checks how a picture from a file or from the clipboard becomes a new sheet or is drawn into a
 * selected area, and that a refused, broken or cancelled one leaves the document alone. The
 * fixture builds a real scene with pointer control and drawing strokes, and supplies the services
 * as lambdas that count the save questions and clear the document. The helpers oeffnen and
 * einfuegen run the code under test with a memory budget for the decoded picture. Tests queue the
 * user's answers in the fake port first, then compare result, messages, title and pixels.
 */
#include <QBuffer>
#include <QImageWriter>
#include <QMimeData>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "board/Bildblatt.h"
#include "board/Blattbild.h"
#include "board/StilleOberflaeche.h"
#include "board/Tafelstrich.h"
#include "canvas/Zeigersteuerung.h"
#include "core/datei/PngCodec.h"
#include "core/dienste/DateiMeldungen.h"
#include "core/einstellungen/Einstellungen.h"
#include "support/FakeUiPort.h"
#include "view/SzenenFixture.h"

using namespace kreidolin;
using kreidolin::test::andereFarbe;
using kreidolin::test::FakeUiPort;
using kreidolin::test::pixel;
using kreidolin::test::StilleOberflaeche;
using kreidolin::test::SzenenFixture;

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr QRgb kBlau = 0xFF2040C0;

QImage flaeche(int breite, int hoehe, QRgb farbe = kBlau) {
    QImage bild(breite, hoehe, QImage::Format_ARGB32);
    bild.fill(farbe);
    return bild;
}

// The format decides the encoding, independently of the file name used later, so content and
// extension can be made to disagree.
QByteArray kodiert(const QImage& bild, const char* format) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter(&puffer, format).write(bild);
    return daten;
}

// A grey 300 x 200 document on a canvas 100 pixels wider, so that the page's bitmap sits 50
// pixels into the control: area corners must be converted before they are used.
class Bildblatt : public ::testing::Test {
protected:
    QTemporaryDir dir;
    SzenenFixture f{300, 200, 0xE0E0E0};
    FakeUiPort ui;
    StilleOberflaeche o;
    Einstellungen einst;
    Tafelwerkzeuge werkzeuge;
    // The order of these members matters: strich takes references to the scene, the tools and the
    // settings, and z takes strich as well, so each must stay below what it uses.
    Tafelstrich strich{f.szene, werkzeuge, einst, TafelDienste{}};
    Zeigersteuerung z{f.dok, f.szene, f.aufbau, o, strich, ui, QStringLiteral("/opt/k/")};
    bool wechselErlaubt = true;
    int fragen = 0;
    QString ordner;
    QMimeData ablage;

    void SetUp() override {
        // The canvas size must be set before the scene is built. The picture then starts at (400 -
        // 300) / 2 = 50, which the control points in the area test rely on.
        f.szene.Leinwand = QSize(400, 200);
        f.dok.Header.titel = QStringLiteral("Unterricht");
        f.aufbau.SzeneAufbauen();
        ASSERT_EQ(z.lage().bildEcke(), QPoint(50, 0));
    }

    // The lambdas and the folder pointer refer to the fixture, so the returned value must not
    // outlive it. The default budget is far above what the small test pictures need.
    BildblattDienste dienste(qint64 budget = 256 * kMiB) {
        BildblattDienste d;
        d.blatt.wechselErlaubt = [this] {
            ++fragen;
            return wechselErlaubt;
        };
        // Clears the objects and the title but leaves the base picture, so a new picture in the
        // document can only come from the code under test.
        d.blatt.dokumentLeeren = [this] {
            ObjekteLoeschen(f.dok);
            f.dok.Header.titel.clear();
        };
        d.blatt.bildgroesse = [this] { return f.szene.Leinwand; };
        d.blatt.szeneAufbauen = [this] { f.aufbau.SzeneAufbauen(); };
        d.bildSpeicher = budget;
        d.ordner = &ordner;
        return d;
    }

    // The file is closed when d goes out of scope on return, so the caller finds the content
    // completely written.
    QString datei(const QString& name, const QByteArray& inhalt) {
        const QString pfad = dir.filePath(name);
        QFile d(pfad);
        EXPECT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(inhalt);
        return pfad;
    }

    bool oeffnen(const QString& pfad, qint64 budget = 256 * kMiB) {
        // The answer to the file dialog, which must be queued before the call that asks for it.
        ui.eingaben.push_back(pfad);
        return BilddateiAlsBlatt(f.dok, z, dienste(budget), ui);
    }

    Einfuegen einfuegen(qint64 budget = 256 * kMiB) {
        return ZwischenablageEinfuegen(f.dok, z, strich, dienste(budget), ui,
                                       [this] { return &ablage; });
    }

    // The unchanged document of the fixture.
    void unveraendert() {
        EXPECT_EQ(f.dok.Header.titel, "Unterricht");
        EXPECT_EQ(f.dok.Basisbild.size(), QSize(300, 200));
        EXPECT_EQ(pixel(f.dok.Basisbild, 5, 5), qRgb(0xE0, 0xE0, 0xE0));
    }

    // An area from control point a to b (both included).
    void bereich(QPoint a, QPoint b) {
        // Choosing the area tool comes first, since the pointer events go to the tool that is
        // active. Both points are control coordinates, 50 to the right of the bitmap's.
        z.BereichBtn();
        z.Druecken(a, Qt::LeftButton);
        z.Bewegen(b, Qt::LeftButton);
        z.Loslassen(b, Qt::NoButton);
        ASSERT_TRUE(BereichGueltig(z.bereich()));
    }
};

TEST_F(Bildblatt, APictureFileBecomesTheSheet) {
    const QImage bild = flaeche(60, 40);
    const struct {
        const char* name;
        const char* format;
    } faelle[] = {{"tafel.png", "png"}, {"tafel.jpg", "jpeg"}, {"tafel.bmp", "bmp"},
                  {"TAFEL.PNG", "png"}, {"Foto.JPEG", "jpeg"}, {"foto.jpe", "jpeg"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Sets pointer tool, title and changed flag to values the call must replace; otherwise the
        // checks at the end could pass on what the previous case left.
        z.ZeigerBtn();
        f.dok.Header.titel = QStringLiteral("Unterricht");
        f.dok.Header.Geaendert = true;
        ui.meldungen.clear();
        const QString pfad = datei(QString::fromLatin1(fall.name), kodiert(bild, fall.format));
        ASSERT_TRUE(oeffnen(pfad));
        EXPECT_EQ(ui.texte("oeffnen"), QStringList{"Bilddatei öffnen"});
        EXPECT_TRUE(ui.texte("fehler").isEmpty());
        EXPECT_EQ(f.dok.Basisbild.size(), QSize(60, 40));
        // JPEG may shift a channel by a step or two.
        const QRgb p = pixel(f.dok.Basisbild, 30, 20);
        EXPECT_NEAR(qRed(p), 0x20, 3);
        EXPECT_NEAR(qBlue(p), 0xC0, 3);
        EXPECT_EQ(f.dok.Header.titel, "Neuer Tafelanschrieb");
        EXPECT_FALSE(f.dok.Header.Geaendert);
        EXPECT_EQ(z.werkzeug(), werkzeug::Stift);
        EXPECT_EQ(ordner, dir.path());
    }
}

TEST_F(Bildblatt, ABadPictureFileLeavesTheDocumentAsItWas) {
    // The content is a valid PNG, so only the extension can be the reason for the refusal.
    const QString gif = datei("tafel.gif", kodiert(flaeche(10, 10), "png"));
    EXPECT_FALSE(oeffnen(gif));
    EXPECT_EQ(ui.texte("fehler"),
              QStringList{"Öffnen fehlgeschlagen wegen ungültiger Dateinamenserweiterung."});
    unveraendert();

    ui.meldungen.clear();
    QByteArray kaputt = kodiert(flaeche(60, 40), "png");
    // Extension and signature are still right, but the data breaks off, so the failure shows only
    // while reading. No half-decoded picture may reach the document.
    kaputt.truncate(kaputt.size() / 2);
    const QString halb = datei("halb.png", kaputt);
    EXPECT_FALSE(oeffnen(halb));
    EXPECT_EQ(ui.texte("fehler"), QStringList{TextNichtGelesen(halb)});
    unveraendert();

    ui.meldungen.clear();
    const QString muell = datei("muell.jpg", QByteArray(500, 'x'));
    EXPECT_FALSE(oeffnen(muell));
    EXPECT_EQ(ui.texte("fehler"), QStringList{TextNichtGelesen(muell)});
    unveraendert();
}

TEST_F(Bildblatt, APictureBeyondTheBudgetIsRefusedFromItsHeader) {
    // 3000 × 3000 takes 36 MB decoded; the file itself is small.
    const QString gross = datei("gross.jpg", kodiert(flaeche(3000, 3000), "jpeg"));
    // 3000 x 3000 x 4 bytes are 36,000,000 bytes or about 34.3 MiB, which the message gives as 35.
    // That lies between the 16 refused here and the 64 accepted below.
    EXPECT_FALSE(oeffnen(gross, 16 * kMiB));
    EXPECT_EQ(
        ui.texte("fehler"),
        QStringList{TextNichtGelesen(
            gross, "Das Bild braucht entpackt mehr als 35 MB Speicher; erlaubt sind 16 MB.")});
    unveraendert();
    ui.meldungen.clear();
    EXPECT_TRUE(oeffnen(gross, 64 * kMiB));
    EXPECT_EQ(f.dok.Basisbild.size(), QSize(3000, 3000));
}

TEST_F(Bildblatt, CancellingTheSaveQuestionAsksForNoFile) {
    f.dok.Header.Geaendert = true;
    wechselErlaubt = false;
    // No path is queued, as the file dialog must not be reached.
    EXPECT_FALSE(BilddateiAlsBlatt(f.dok, z, dienste(), ui));
    EXPECT_EQ(fragen, 1);
    EXPECT_TRUE(ui.texte("oeffnen").isEmpty());
    // The clipboard is empty, yet the result is Abgebrochen and not KeinBild: the save question
    // comes before the look at the clipboard.
    EXPECT_EQ(einfuegen(), Einfuegen::Abgebrochen);
    EXPECT_TRUE(ui.meldungen.empty());
    unveraendert();
    EXPECT_TRUE(f.dok.Header.Geaendert);
}

TEST_F(Bildblatt, WithoutAPictureTheClipboardSaysSo) {
    ablage.setText(QStringLiteral("Rom"));
    EXPECT_EQ(einfuegen(), Einfuegen::KeinBild);
    // Data that is offered as PNG but cannot be decoded counts as no picture and gives the same
    // message as plain text.
    ablage.setData(QStringLiteral("image/png"), QByteArray("\x89PNG kaputt"));
    EXPECT_EQ(einfuegen(), Einfuegen::KeinBild);
    EXPECT_EQ(ui.texte(), QStringList(2, "Die Zwischenablage enthält keine Bitmap-Grafik."));
    EXPECT_EQ(fragen, 2);
    unveraendert();
    // A drawing is no bitmap.
    QMimeData zeichnung;
    zeichnung.setData("image/svg+xml", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" "
                                       "height=\"9\"><rect width=\"9\" height=\"9\"/></svg>");
    EXPECT_EQ(BildAusZwischenablage(&zeichnung, 256 * kMiB).art, Zwischenablagebild::Art::KeinBild);
}

// Pasting 200 × 100 into a 100 × 100 area draws it 100 × 50, vertically centred; one undo
// takes it back.
TEST_F(Bildblatt, TheClipboardPictureFitsIntoTheArea) {
    const QImage vorher = f.szene.Anzeigebild.copy();
    ablage.setImageData(flaeche(200, 100));
    bereich({70, 30}, {169, 129}); // bitmap pixels 20 .. 119, 30 .. 129
    EXPECT_EQ(einfuegen(), Einfuegen::InBereich);
    EXPECT_TRUE(ui.meldungen.empty());
    const QImage& a = f.szene.Anzeigebild;
    // The picture is halved to 100 x 50, which leaves 50 rows free in the area, 25 above and 25
    // below. It therefore starts at row 30 + 25 = 55 and ends before row 105; the bands around it
    // and the strip left of the area must still be grey.
    EXPECT_EQ(andereFarbe(a, {20, 55, 100, 50}, kBlau), 0);
    EXPECT_EQ(andereFarbe(a, {20, 30, 100, 25}, qRgb(0xE0, 0xE0, 0xE0)), 0);
    EXPECT_EQ(andereFarbe(a, {20, 105, 100, 25}, qRgb(0xE0, 0xE0, 0xE0)), 0);
    EXPECT_EQ(andereFarbe(a, {0, 0, 20, 200}, qRgb(0xE0, 0xE0, 0xE0)), 0);
    // Pasting into an area draws on the shown picture only; title and base picture stay, unlike
    // when the sheet is replaced.
    EXPECT_EQ(f.dok.Header.titel, "Unterricht");
    EXPECT_EQ(f.dok.Basisbild.size(), QSize(300, 200));
    strich.Rueckgaengig();
    EXPECT_EQ(f.szene.Anzeigebild, vorher);
}

TEST_F(Bildblatt, OtherwiseTheClipboardPictureReplacesTheSheetWhenConfirmed) {
    // Encoded bytes instead of an image object, so this paste also goes through decoding. PNG is
    // lossless, which allows the exact colour comparison below.
    ablage.setData(QStringLiteral("image/png"), PngKodieren(flaeche(80, 50)));
    z.ZeigerBtn();
    // One answer for each paste: the first is declined and must change nothing, the second
    // replaces the sheet with the same clipboard content.
    ui.bestaetigungen = {false, true};
    EXPECT_EQ(einfuegen(), Einfuegen::Abgelehnt);
    unveraendert();
    EXPECT_EQ(einfuegen(), Einfuegen::AlsBlatt);
    const QString frage =
        "Bild aus der Zwischenablage auf den gesamten Zeichenbereich kopieren?\r\n(Hinweis: "
        "Verwenden Sie die Bereichsauswahlfunktion, um das Bild aus der Zwischenablage nur in "
        "einem Teilbereich der Zeichenfläche einzufügen.)\r\n\r\nMöchten Sie fortfahren und den "
        "gesamten Zeichenbereich ersetzen?";
    EXPECT_EQ(ui.texte("bestaetigung"), QStringList(2, frage));
    EXPECT_EQ(f.dok.Basisbild.size(), QSize(80, 50));
    EXPECT_EQ(pixel(f.dok.Basisbild, 40, 25), kBlau);
    EXPECT_EQ(f.dok.Header.titel, "Neuer Tafelanschrieb");
    EXPECT_FALSE(f.dok.Header.Geaendert);
    EXPECT_EQ(z.werkzeug(), werkzeug::Stift);
}

TEST_F(Bildblatt, ClipboardPicturesAreBoundedByTheBudget) {
    const QImage gross = flaeche(3000, 3000);
    // The same picture as PNG bytes, as JPEG bytes and as an image already in memory: the budget
    // must hold for each way in.
    const struct {
        const char* art;
        std::function<void(QMimeData&)> setzen;
    } faelle[] = {
        {"png", [&](QMimeData& m) { m.setData("image/png", PngKodieren(gross)); }},
        {"jpeg", [&](QMimeData& m) { m.setData("image/jpeg", kodiert(gross, "jpeg")); }},
        {"in memory", [&](QMimeData& m) { m.setImageData(gross); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.art);
        QMimeData m;
        fall.setzen(m);
        // This local z hides the fixture's pointer control inside the loop.
        const Zwischenablagebild z = BildAusZwischenablage(&m, 16 * kMiB);
        EXPECT_EQ(z.art, Zwischenablagebild::Art::ZuGross);
        EXPECT_TRUE(z.bild.isNull());
        // The needed size is handed back even though the picture is null, so the caller can name
        // it in its message.
        EXPECT_GT(z.benoetigt, 16 * kMiB);
        EXPECT_EQ(BildAusZwischenablage(&m, 64 * kMiB).bild.size(), QSize(3000, 3000));
    }
    ablage.setData("image/png", PngKodieren(gross));
    // The same limit through the whole paste, which turns the result into an error message and
    // leaves the document as it was.
    EXPECT_EQ(einfuegen(16 * kMiB), Einfuegen::ZuGross);
    EXPECT_EQ(ui.texte("fehler"), QStringList{"Das Bild in der Zwischenablage braucht entpackt "
                                              "mehr als 35 MB Speicher; erlaubt sind 16 MB."});
    unveraendert();
}

} // namespace

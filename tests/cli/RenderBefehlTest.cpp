/*
 * Drives the command-line tool as a child process and checks the pictures, messages and JSON that
 * its render and dump commands produce. Before a test body runs, the fixture writes a small JSON
 * page into a temporary folder and has the build command turn it into a document, so a failing
 * build stops the test there. Rendered PNG files are loaded back and probed at single pixels,
 * whose places follow from the page ratio and the label positions in the source.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Ergebnis {
    int code = -1;
    QByteArray aus;
    QString fehler;
};

Ergebnis starten(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(KREIDOLIN_TOOL), args);
    p.waitForFinished(60000);
    // A crash is turned into -1, so it cannot pass for the 0 or 1 that the tests expect.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

// A 200 x 100 grey page with one covered answer label in the middle, a fixed label and an info
// point on the info-point layer.
const char* const kQuelle = R"({
  "header": {"titel": "Probe", "DokTyp": 0},
  "objects": [
    {"Typ": 0, "Ebene": 1, "Cap": "Fuchs", "Kx": 0.5, "Ky": 0.5, "Sx": 0.5, "Sy": 0.5,
     "KAusr": 0},
    {"Typ": 1, "Ebene": 1, "Cap": "Wald", "Kx": 0.2, "Ky": 0.2, "Sx": 0.1, "Sy": 0.9,
     "KAusr": 0, "HDeck": 100, "HFarbe": 255},
    {"Typ": 2, "Ebene": 2, "Cap": "Info", "Kx": 0.8, "Ky": 0.8}
  ],
  "Basisbild": {"fill": 8421504, "width": 200, "height": 100}
})";

class RenderBefehl : public testing::Test {
protected:
    // A failed ASSERT in SetUp makes googletest skip the test body, so no test works on a
    // half-built document.
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        QFile f(ordner.filePath(QStringLiteral("probe.json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kQuelle);
        // Closing flushes Qt's write buffer; the child process would otherwise read an incomplete
        // file.
        f.close();
        ASSERT_EQ(starten({QStringLiteral("build"), f.fileName(), kdl()}).code, 0);
    }
    QString kdl() const { return ordner.filePath(QStringLiteral("probe.kdl")); }
    QString png(const QString& name) const { return ordner.filePath(name + ".png"); }

    // Uses EXPECT because googletest's ASSERT macros need a function that returns void. If the PNG
    // cannot be loaded, the result is a null image of size 0 x 0.
    QImage rendern(const QString& name, const QStringList& optionen) {
        const Ergebnis e =
            starten(QStringList{QStringLiteral("render"), kdl(), png(name)} + optionen);
        EXPECT_EQ(e.code, 0) << e.fehler.toStdString();
        return QImage(png(name));
    }

    QTemporaryDir ordner;
};

// Red is the lowest byte in the first form but the highest colour byte in a QRgb, so CA and FF
// change places around E4.
constexpr QRgb kDeck = 0xFFCAE4FF; // the cover colour 0x00BBGGRR 0xFFE4CA as a pixel

} // namespace

TEST_F(RenderBefehl, GroesseZoomUndAufdecken) {
    const QImage standard = rendern(QStringLiteral("standard"), {});
    // The width decides: 1280 / 2 = 640 fits into 800. The anchor at 0.5, 0.5 therefore falls on
    // pixel 640, 320. The alpha byte is forced to FF in the probes below, so just the colour is
    // compared.
    EXPECT_EQ(standard.size(), QSize(1280, 640)); // default canvas 1280 x 800, page ratio 2:1
    // The card stands right of its anchor (automatic placement, no line).
    EXPECT_EQ(standard.pixel(660, 320) | 0xFF000000u, kDeck);
    // Four pixels left of the anchor; a card centred on the anchor would cover this point too.
    EXPECT_NE(standard.pixel(636, 320) | 0xFF000000u, kDeck);

    const QImage klein = rendern(QStringLiteral("klein"), {"--size", "400x400"});
    EXPECT_EQ(klein.size(), QSize(400, 200));

    const QImage gezoomt = rendern(QStringLiteral("zoom"), {"--size", "400x200", "--zoom", "4"});
    EXPECT_EQ(gezoomt.size(), QSize(400, 200));
    // The centre of the page stays in the middle of the view, twice as large.
    EXPECT_EQ(gezoomt.pixel(212, 100) | 0xFF000000u, kDeck);

    // Probes the same point as the first picture, so the option alone accounts for the missing
    // cover colour.
    const QImage offen = rendern(QStringLiteral("offen"), {"--uncover"});
    EXPECT_NE(offen.pixel(660, 320) | 0xFF000000u, kDeck);
}

TEST_F(RenderBefehl, EbenenUndNummerierung) {
    // Digit 0 selects the base picture. Without it the point near the lower left corner, away from
    // the labels, is white; with it the point shows the fill 8421504, which is 0x808080.
    const QImage ohneBasisbild = rendern(QStringLiteral("ebenen"), {"--layers", "123"});
    EXPECT_EQ(ohneBasisbild.pixel(5, 600) | 0xFF000000u, 0xFFFFFFFFu);
    const QImage mitBasisbild = rendern(QStringLiteral("basis"), {"--layers", "0"});
    EXPECT_EQ(mitBasisbild.pixel(5, 600) | 0xFF000000u, 0xFF808080u);
    // Without layer 1 no card is drawn at all.
    EXPECT_EQ(mitBasisbild.pixel(660, 320) | 0xFF000000u, 0xFF808080u);

    const QImage fragezeichen = rendern(QStringLiteral("n0"), {"--numbering", "0"});
    const QImage geordnet = rendern(QStringLiteral("n1"), {"--numbering", "1"});
    EXPECT_NE(fragezeichen, geordnet); // the badge is missing without numbers
}

TEST_F(RenderBefehl, FalscheAngabenEndenMitMeldung) {
    struct Fall {
        QStringList optionen;
        const char* meldung;
    };
    // The size 0x10 has the right form but a width of zero, and 04 mixes a valid layer digit with
    // an invalid one.
    for (const Fall& f : {Fall{{"--zoom", "7"}, "Ungültige Zoomstufe: 7"},
                          Fall{{"--size", "12"}, "Ungültige Größe: 12"},
                          Fall{{"--size", "0x10"}, "Ungültige Größe: 0x10"},
                          Fall{{"--layers", "04"}, "Ungültige Ebenen: 04"},
                          Fall{{"--numbering", "3"}, "Ungültige Nummerierung: 3"},
                          Fall{{"--question", "x"}, "Ungültige Fragenummer: x"}}) {
        SCOPED_TRACE(f.meldung);
        const Ergebnis e = starten(
            QStringList{QStringLiteral("render"), kdl(), png(QStringLiteral("x"))} + f.optionen);
        EXPECT_EQ(e.code, 1);
        EXPECT_TRUE(e.fehler.contains(QString::fromUtf8(f.meldung))) << e.fehler.toStdString();
        // All cases share one file name, which works because none of them may create the file.
        EXPECT_FALSE(QFile::exists(png(QStringLiteral("x"))));
    }
    const Ergebnis fehlt =
        starten({QStringLiteral("render"), ordner.filePath("fehlt.kdl"), png(QStringLiteral("y"))});
    EXPECT_EQ(fehlt.code, 1);
    EXPECT_FALSE(fehlt.fehler.isEmpty());
}

TEST_F(RenderBefehl, DumpAngeordnetMitArbeitsfeldern) {
    const Ergebnis e = starten(
        {QStringLiteral("dump"), kdl(), QStringLiteral("--laid-out"), QStringLiteral("400x200")});
    ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
    const QJsonArray objekte = QJsonDocument::fromJson(e.aus).object()["objects"].toArray();
    ASSERT_EQ(objekte.size(), 3);
    const QJsonObject feld = objekte[0].toObject();
    EXPECT_EQ(feld["Nummer"].toInt(), 1);
    EXPECT_EQ(feld["DeckStatus"].toInt(), -1);
    EXPECT_EQ(feld["KAusrAkt"].toInt(), 1); // automatic, anchor on the line start: right
    const QJsonArray umriss = feld["Umriss"].toArray();
    ASSERT_EQ(umriss.size(), 4);
    // The outline is measured in page fractions. Its first value lies right of the anchor at 0.5,
    // while the second and fourth lie above and below it, so the card is beside the anchor and
    // spans its height.
    EXPECT_GT(umriss[0].toDouble(), 0.5);
    EXPECT_LT(umriss[1].toDouble(), 0.5);
    EXPECT_GT(umriss[3].toDouble(), 0.5);
    EXPECT_EQ(feld["ZielX"].toDouble(), -1.0);
    EXPECT_EQ(feld["UebWert3"].toInt(), 0);
    EXPECT_EQ(objekte[1].toObject()["Nummer"].toInt(), -1); // not a query field

    // The plain dump stays as it was.
    const Ergebnis schlicht = starten({QStringLiteral("dump"), kdl()});
    ASSERT_EQ(schlicht.code, 0);
    const QJsonObject erstes =
        QJsonDocument::fromJson(schlicht.aus).object()["objects"].toArray()[0].toObject();
    EXPECT_FALSE(erstes.contains("Umriss"));
    EXPECT_FALSE(erstes.contains("DeckStatus"));
    EXPECT_EQ(starten({QStringLiteral("dump"), kdl(), QStringLiteral("--laid-out"),
                       QStringLiteral("axb")})
                  .code,
              1);
}

/*
 * Drives the command line tool through its build, dump and info commands and compares the results.
 * A JSON source is completed with a generated PNG and built into a .kdl file, which the tests dump
 * back to JSON, rebuild, cut short or wrap in other bytes. The commands share nothing but the
 * files in the fixture's temporary folder, so each test builds its document before it reads it.
 * The failure test checks exit code and message together.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

// Standard output stays as raw bytes so that two dumps can be compared exactly; only the error
// text is decoded.
struct Lauf {
    int code = -1;
    QByteArray aus;
    QString fehler; // stderr, UTF-8
};

Lauf werkzeug(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(KREIDOLIN_TOOL), args);
    p.waitForFinished(60000);
    // A crashed process yields -1, which matches neither the success code 0 nor the failure code 1
    // expected below.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

// The file is closed when f goes out of scope, so its content is on disk before the tool is
// started. A failed ASSERT_TRUE leaves this helper only, not the test that called it.
void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Text that is not a JSON object gives an empty object. Lookups in it return default values
// instead of stopping the test, which is why the exit code is checked first.
QJsonObject alsJson(const QByteArray& text) {
    return QJsonDocument::fromJson(text).object();
}

// A document that uses every kind of field, pictures with semi-transparent pixels included.
const char* const kQuelle = R"({
  "Schriftart": "Arial",
  "header": {
    "titel": "Die Jahreszeiten – Frühling, Sommer, Herbst, Winter",
    "autor": "Frau Weiß",
    "bemerkung": "Klasse 3\r\nSachunterricht",
    "vers": "1.02",
    "DokTyp": 4,
    "RandErw": [0.125, 0, 0.125, 0.0625],
    "NumArt": 1,
    "GeordnetArt": 1,
    "HtgdCol": 15792383,
    "MinLuecke": 4,
    "LueckenTabelleLinie": 1,
    "LueckenTabelleLinieCol": 8421504,
    "LueckentabelleSpaltenHtgd": [[255, 20], [65280, 40], [16711680, 60]],
    "BilderPasswort": "geheim",
    "ABAufgabe": "Ordne zu!",
    "TextCol": 1118481,
    "LogoGroesse": 0.3333333333333333,
    "LogoAusricht": 1,
    "Fusszeile": "Grundschule am See",
    "ABLogo": {"fill": 255, "width": 40, "height": 20}
  },
  "LueckenTabelle": [
    [{"Zellentext": "Frühling", "Zellenart": 0},
     {"Zellentext": "Sommer", "Zellenart": 1},
     {"Zellentext": "", "Zellenart": 3, "Zellenbild": {"fill": 65535, "width": 8, "height": 6},
      "Zellenkennung": "sonne", "Zellengroesse": 33, "ZellenKarteAnpassen": 1,
      "Zellenlink": "sonne.png", "ZellenLinkInUebung": 1}]
  ],
  "objects": [
    {"Typ": 0, "Ebene": 1, "Cap": "Die Sonne\r\ngeht, \"auf\"", "Kx": 0.1, "Ky": 0.2,
     "Sx": 0.3, "Sy": 0.4, "Sline": 1, "KAusr": 2, "TAusr": 1, "Fsize": -3, "Stil": 5,
     "Farbe": 255, "LinieFarbe": 65280, "HFarbe": 16711680, "HDeck": 40, "LinieDicke": 3,
     "ZIndex": 2},
    {"Typ": 7, "Ebene": 1, "Kx": 0.7, "Ky": 0.7, "Bild": {"png_base64": "PNG"}, "BildDeck": 50,
     "BildKenn": "baum", "BildkarteAnpassen": 1, "ZIndex": -1},
    {"Typ": 2, "Ebene": 2, "Cap": "<B>Info</B>", "PktCap": "Wetter", "PktCap2": "heute",
     "Kx": 0.5, "Ky": 0.5, "PunktInUebung": 1}
  ],
  "Basisbild": {"fill": 12632256, "width": 64, "height": 48}
})";

// A 3 x 2 RGBA PNG with semi-transparent pixels.
QByteArray kleinesPng() {
    // ARGB32 keeps colour and alpha separate, without multiplying one into the other. The alpha
    // values cover both ends and their neighbours, 0, 1, 254 and 255, with 128 and 77 in between.
    QImage b(3, 2, QImage::Format_ARGB32);
    b.setPixel(0, 0, qRgba(255, 0, 0, 255));
    b.setPixel(1, 0, qRgba(0, 255, 0, 128));
    b.setPixel(2, 0, qRgba(0, 0, 255, 1));
    b.setPixel(0, 1, qRgba(10, 20, 30, 0));
    b.setPixel(1, 1, qRgba(200, 100, 50, 77));
    b.setPixel(2, 1, qRgba(255, 255, 255, 254));
    QByteArray png;
    // The buffer writes straight into png, so no temporary file is needed.
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    b.save(&puffer, "PNG");
    return png;
}

class KreidolinTool : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString pfad(const char* name) { return dir.filePath(QString::fromUtf8(name)); }

    QString baueQuelle() {
        QByteArray quelle(kQuelle);
        // The search text includes the quotation marks, so it hits the placeholder value and not
        // the key png_base64.
        quelle.replace("\"PNG\"", "\"" + kleinesPng().toBase64() + "\"");
        schreibe(pfad("quelle.json"), quelle);
        // Returns the path, so the call can stand as an argument of werkzeug: the source is
        // written before the tool starts.
        return pfad("quelle.json");
    }
};

} // namespace

TEST_F(KreidolinTool, BuildThenDumpKeepsEveryField) {
    ASSERT_EQ(werkzeug({"build", baueQuelle(), pfad("d.kdl")}).code, 0);
    const Lauf d = werkzeug({"dump", pfad("d.kdl")});
    ASSERT_EQ(d.code, 0) << d.fehler.toStdString();
    const QJsonObject j = alsJson(d.aus);
    EXPECT_EQ(j["format"].toString(), "KDL-2.19");
    const QJsonObject h = j["header"].toObject();
    EXPECT_EQ(h["titel"].toString(), "Die Jahreszeiten – Frühling, Sommer, Herbst, Winter");
    EXPECT_EQ(h["bemerkung"].toString(), "Klasse 3\r\nSachunterricht");
    EXPECT_EQ(h["BilderPasswort"].toString(), "geheim");
    // Compared exactly, not within a tolerance. The source has 0.3333333333333333, which parses to
    // the same double as 1.0 / 3.0; storing it in single precision would fail here.
    EXPECT_EQ(h["LogoGroesse"].toDouble(), 1.0 / 3.0);
    // The parentheses keep the commas of the list from splitting the macro arguments.
    EXPECT_EQ(h["RandErw"].toArray(), (QJsonArray{0.125, 0, 0.125, 0.0625}));
    // The source does not set this field, so the value has to come from the document type.
    EXPECT_EQ(h["EinrueckRand"].toArray(), (QJsonArray{0.035, 0.03, 0.035, 0.03}))
        << "the cluster default";
    EXPECT_EQ(h["LueckentabelleSpaltenHtgd"].toArray()[1].toArray(), (QJsonArray{65280, 40}));
    EXPECT_EQ(h["ABLogo"].toObject()["width"].toInt(), 40);
    // The first and third entry of RandErw widen the page: 1 + 0.125 + 0.125 = 1.25, times the 64
    // pixels of Basisbild gives 80.
    EXPECT_EQ(h["SeitenBreite"].toInt(), 80) << "round(1.25 * 64)";
    // The second and fourth entry add to the height: 1 + 0 + 0.0625 = 1.0625, times 48 gives 51.
    EXPECT_EQ(h["SeitenHoehe"].toInt(), 51) << "round(1.0625 * 48)";

    const QJsonArray tabelle = j["LueckenTabelle"].toArray();
    ASSERT_EQ(tabelle.size(), 1);
    ASSERT_EQ(tabelle[0].toArray().size(), 3);
    // The third cell is the one with a picture; its identifier, size and 8 by 6 picture must all
    // survive.
    const QJsonObject bildzelle = tabelle[0].toArray()[2].toObject();
    EXPECT_EQ(bildzelle["Zellenkennung"].toString(), "sonne");
    EXPECT_EQ(bildzelle["Zellengroesse"].toInt(), 33);
    EXPECT_EQ(bildzelle["Zellenbild"].toObject()["height"].toInt(), 6);
    EXPECT_TRUE(tabelle[0].toArray()[1].toObject()["Zellenbild"].isNull())
        << "kind 1 carries no picture in a cluster table";

    const QJsonArray o = j["objects"].toArray();
    ASSERT_EQ(o.size(), 3);
    // Written by ZIndex: -1, 0, 2.
    EXPECT_EQ(o[0].toObject()["Typ"].toInt(), 7);
    // This object leaves ZIndex out of the source and therefore counts as 0, between -1 and 2,
    // although it was listed last.
    EXPECT_EQ(o[1].toObject()["Typ"].toInt(), 2);
    // The first object of the source has the highest ZIndex and so comes last. Its caption holds a
    // line break and quotation marks that must survive the escaping in both directions.
    const QJsonObject karte = o[2].toObject();
    EXPECT_EQ(karte["Cap"].toString(), "Die Sonne\r\ngeht, \"auf\"");
    EXPECT_EQ(karte["Sx"].toDouble(), 0.3);
    EXPECT_EQ(karte["Stil"].toInt(), 5);
    EXPECT_EQ(karte["HFarbe"].toInt(), 16711680);
    EXPECT_EQ(karte["LinieDicke"].toInt(), 3);
    const QJsonObject bild = o[0].toObject()["Bild"].toObject();
    EXPECT_EQ(bild["width"].toInt(), 3);
    // The semi-transparent PNG must keep its alpha channel, while the plainly filled Basisbild
    // further down must report none.
    EXPECT_TRUE(bild["alpha"].toBool());
    EXPECT_EQ(o[1].toObject()["PktCap2"].toString(), "heute");
    EXPECT_EQ(j["Basisbild"].toObject()["width"].toInt(), 64);
    EXPECT_FALSE(j["Basisbild"].toObject()["alpha"].toBool());
}

// Goes round twice: source to a.kdl to JSON, then that JSON to b.kdl to JSON. Embedding puts the
// picture data into the dump, without which the second build could not restore the pictures.
TEST_F(KreidolinTool, AnEmbeddedDumpBuildsTheSameDocumentBack) {
    ASSERT_EQ(werkzeug({"build", baueQuelle(), pfad("a.kdl")}).code, 0);
    const Lauf erst = werkzeug({"dump", pfad("a.kdl"), "--embed-pictures"});
    ASSERT_EQ(erst.code, 0);
    schreibe(pfad("a.json"), erst.aus);
    ASSERT_EQ(werkzeug({"build", pfad("a.json"), pfad("b.kdl")}).code, 0);
    const Lauf zweit = werkzeug({"dump", pfad("b.kdl"), "--embed-pictures"});
    ASSERT_EQ(zweit.code, 0);
    EXPECT_EQ(alsJson(erst.aus), alsJson(zweit.aus));
    // Hashes alone are the same too.
    EXPECT_EQ(werkzeug({"dump", pfad("a.kdl")}).aus, werkzeug({"dump", pfad("b.kdl")}).aus);
}

TEST_F(KreidolinTool, InfoReadsTheWholeDocument) {
    ASSERT_EQ(werkzeug({"build", baueQuelle(), pfad("i.kdl")}).code, 0);
    const Lauf l = werkzeug({"info", pfad("i.kdl")});
    ASSERT_EQ(l.code, 0);
    // The type name comes from DokTyp 4 in the source, and the count from its three objects.
    EXPECT_EQ(QString::fromUtf8(l.aus),
              "Format: KDL-2.19\nTitel: Die Jahreszeiten – Frühling, Sommer, Herbst, Winter\n"
              "Dokumenttyp: Cluster-Übung\nObjekte: 3\n");

    // A file cut short is read as the program reads it, so info fails.
    QFile f(pfad("i.kdl"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ganz = f.readAll();
    // Only the last ten bytes are missing, so the beginning of the file is intact. Reading just
    // the header would not notice the damage.
    schreibe(pfad("kurz.kdl"), ganz.left(ganz.size() - 10));
    const Lauf kurz = werkzeug({"info", pfad("kurz.kdl")});
    EXPECT_EQ(kurz.code, 1);
    EXPECT_TRUE(kurz.fehler.startsWith("Die Datei \"" + pfad("kurz.kdl") +
                                       "\" kann nicht gelesen werden. Mögliche Ursachen:\n"))
        << kurz.fehler.toStdString();
}

TEST_F(KreidolinTool, DumpReadsADocumentAtAnOffset) {
    ASSERT_EQ(werkzeug({"build", baueQuelle(), pfad("o.kdl")}).code, 0);
    QFile f(pfad("o.kdl"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Puts 777 foreign bytes before the document and four after it. The offset must hit the first
    // byte of the document, and what follows its end must not disturb the reading.
    schreibe(pfad("paket.bin"), QByteArray(777, 'x') + f.readAll() + QByteArray("Rest"));
    const Lauf l = werkzeug({"dump", pfad("paket.bin"), "--offset", "777"});
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_EQ(alsJson(l.aus)["objects"].toArray().size(), 3);
    // Without the offset, reading starts at the filler bytes and has to fail.
    EXPECT_EQ(werkzeug({"dump", pfad("paket.bin")}).code, 1);
}

TEST_F(KreidolinTool, FailuresExitWithOneAndTheProgramsText) {
    struct Fall {
        QStringList args;
        // Only a part of the error output, found by contains, so text around it does not matter.
        QString meldung;
    };
    schreibe(pfad("kaputt.json"), "{ \"header\": ");
    schreibe(pfad("typ.json"), R"({"header": {"titel": 5}})");
    schreibe(pfad("bild.json"), R"({"Basisbild": {"file": "fehlt.png"}})");
    // Misspelt field names must be refused rather than skipped; otherwise the value would be lost
    // without a word. The message gives the path to the field, with list positions counted from
    // zero, as in objects[0].Kxx.
    schreibe(pfad("tippfehler.json"), R"({"header": {"titl": "Vulkane"}})");
    schreibe(pfad("objfeld.json"), R"({"objects": [{"Typ": 0, "Kxx": 0.5}]})");
    const Fall faelle[] = {
        {{"info", pfad("fehlt.kdl")}, "Die Datei \"" + pfad("fehlt.kdl") + "\" existiert nicht."},
        {{"build", pfad("kaputt.json"), pfad("x.kdl")}, "kein gültiges JSON-Dokument"},
        {{"build", pfad("typ.json"), pfad("x.kdl")}, "header.titel: Text erwartet"},
        {{"build", pfad("bild.json"), pfad("x.kdl")}, "fehlt.png"},
        {{"build", pfad("tippfehler.json"), pfad("x.kdl")}, "header.titl: unbekanntes Feld"},
        {{"build", pfad("objfeld.json"), pfad("x.kdl")}, "objects[0].Kxx: unbekanntes Feld"},
        {{"dump", pfad("fehlt.kdl"), "--offset", "-3"}, "Ungültiger Offset: -3"},
        {{"zaubern"}, "Gebrauch:"},
    };
    // In the offset row the file is missing too, yet the message expected is the one about the
    // offset.
    for (const auto& f : faelle) {
        const Lauf l = werkzeug(f.args);
        EXPECT_EQ(l.code, 1) << f.args.join(' ').toStdString();
        EXPECT_TRUE(l.fehler.contains(f.meldung))
            << f.args.join(' ').toStdString() << ": " << l.fehler.toStdString();
    }
    // The five build rows share this target, so a single check shows that none of them left a file
    // behind.
    EXPECT_FALSE(QFile::exists(pfad("x.kdl")));
}

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/PdfSeite.h"
#include "worksheet/Seitendruck.h"

using namespace kreidolin;

namespace {

// A picture printed into a PDF page with the given unprintable margins (mm), rendered back
// at 127 dpi, where one pixel is 0.2 mm.
struct Seitenbett {
    QTemporaryDir dir;
    QString pdf = dir.filePath("seite.pdf");

    void drucken(const QImage& bild, const Druckmasse& masse, QMarginsF randMm, int dpi) {
        QPdfWriter schreiber(pdf);
        schreiber.setResolution(dpi);
        schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, randMm,
                                            QPageLayout::Millimeter));
        EXPECT_TRUE(BildDrucken(schreiber, bild, masse));
    }
    QImage seite() { return test::PdfSeiteRendern(pdf, 127); }
};

} // namespace

TEST(Seitendruck, ThePictureFillsTheMeasuredRectangleFromThePaperEdge) {
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty())
        << "pdftoppm (poppler-utils, scripts/install-deps) renders the printed page";
    QImage bild(40, 20, QImage::Format_RGB32);
    bild.fill(Qt::red);
    struct Fall {
        const char* name;
        Druckmasse masse;
        QMarginsF rand;
        int dpi;
        QRect erwartet; // in 0.2 mm pixels of the rendered page
    };
    const Fall faelle[] = {
        // 2 cm, 3 cm from the edges, 8 × 4 cm, whatever the printable area's margins
        {"no margin", {2.0, 3.0, 8.0, 4.0}, {0, 0, 0, 0}, 600, QRect(100, 150, 400, 200)},
        {"margins taken off", {2.0, 3.0, 8.0, 4.0}, {10, 5, 10, 5}, 600, QRect(100, 150, 400, 200)},
        {"coarse device", {2.0, 3.0, 8.0, 4.0}, {10, 5, 10, 5}, 72, QRect(100, 150, 400, 200)},
        // a margin inside the unprintable strip starts at the printable area's edge
        {"clamped at the printable edge",
         {0.5, 0.2, 8.0, 4.0},
         {10, 5, 10, 5},
         600,
         QRect(50, 25, 400, 200)},
    };
    for (const Fall& f : faelle) {
        Seitenbett bett;
        bett.drucken(bild, f.masse, f.rand, f.dpi);
        test::RechteckNahe(test::RotAufSeite(bett.pdf), f.erwartet, f.name);
    }
}

TEST(Seitendruck, ThePictureIsPrintedOpaque) {
    // Half-transparent red on a white page shows as full red: no blending with the paper.
    QImage bild(10, 10, QImage::Format_ARGB32);
    bild.fill(QColor(255, 0, 0, 100));
    Seitenbett bett;
    bett.drucken(bild, {1.0, 1.0, 5.0, 5.0}, {0, 0, 0, 0}, 300);
    const QImage seite = bett.seite();
    ASSERT_FALSE(seite.isNull());
    const QRgb mitte = seite.pixel(50 + 125, 50 + 125);
    EXPECT_GT(qRed(mitte), 240);
    EXPECT_LT(qGreen(mitte), 15);
    EXPECT_LT(qBlue(mitte), 15);
}

TEST(Seitendruck, ThePainterWorksInTenthsOfAMillimetre) {
    QTemporaryDir dir;
    QPdfWriter schreiber(dir.filePath("x.pdf"));
    schreiber.setResolution(300);
    schreiber.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(4.0, 6.0, 4.0, 6.0), QPageLayout::Millimeter));
    QPainter p(&schreiber);
    const QRect r = SeiteInZehntelMm(p, schreiber, {2.0, 2.0, 17.0, 9.6});
    EXPECT_EQ(r, QRect(160, 140, 1700, 960));
    // 1000 units are 10 cm: 300 dpi × 100 / 25.4 device pixels.
    EXPECT_NEAR(p.transform().map(QPointF(1000, 1000)).x(), 300.0 * 100.0 / 25.4, 0.01);
}

/*
 * Checks the text that names a printer, the print rectangle in tenths of a millimetre and the
 * suggested path of a PDF file. The functions get literal values, so no printer is needed.
 */
#include <gtest/gtest.h>

#include "core/dienste/Druckziel.h"
#include "support/QtPrinters.h"

using namespace kreidolin;

TEST(Druckziel, PrinterInfoNamesPrinterAndPort) {
    struct Fall {
        std::optional<Druckerangabe> drucker;
        QString text;
    };
    const Fall faelle[] = {
        {std::nullopt, "- Kein Drucker -"},
        {Druckerangabe{"", "usb://x"}, "- Kein Drucker -"},
        {Druckerangabe{"Laser", ""}, "Laser"},
        {Druckerangabe{"Laser", "Raum 12"}, "Laser an Raum 12"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(DruckerInfoText(f.drucker), f.text);
}

TEST(Druckziel, RectangleInTenthsOfAMillimetreLessTheUnprintableMargin) {
    struct Fall {
        const char* name;
        Druckmasse masse;
        // In pixels; the resolution turns it into tenths of a millimetre.
        QPointF rand;
        double dpi;
        QRect rechteck;
    };
    // Only the position loses the margin, never the size. In the third row 300 px at 300 dpi are
    // 254 tenths, so 10 - 254 stops at 0 while the width stays 500. With a resolution of 0 the
    // margin is left out.
    const Fall faelle[] = {
        {"no margin", {2.0, 2.0, 17.0, 9.6}, {0, 0}, 600, QRect(200, 200, 1700, 960)},
        // 100 px at 600 dpi = 42.33 -> 42; 50 px = 21.17 -> 21
        {"margin taken off", {2.0, 1.0, 17.0, 9.6}, {100, 50}, 600, QRect(158, 79, 1700, 960)},
        {"never below 0", {0.1, 0.0, 5.0, 5.0}, {300, 300}, 300, QRect(0, 0, 500, 500)},
        // 0.125 cm = 12.5 tenths: halves go to the even neighbour
        {"halves to even", {0.125, 0.375, 0.625, 0.875}, {0, 0}, 300, QRect(12, 38, 62, 88)},
        {"unknown resolution", {1.0, 1.0, 1.0, 1.0}, {100, 100}, 0, QRect(100, 100, 100, 100)},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(DruckrechteckZehntelMm(f.masse, f.rand, f.dpi, f.dpi), f.rechteck) << f.name;
}

TEST(Druckziel, PdfFileIsNamedAfterTheJob) {
    EXPECT_EQ(PdfDateiVorschlag("Infotext", "/home/l"), "/home/l/Infotext.pdf");
    // Both kinds of slash become underscores, so a job name cannot lead into another folder; names
    // with nothing usable fall back to "Druck".
    EXPECT_EQ(PdfDateiVorschlag("Klasse 5/6\\a", "/h"), "/h/Klasse 5_6_a.pdf");
    EXPECT_EQ(PdfDateiVorschlag("..", "/h"), "/h/Druck.pdf");
    EXPECT_EQ(PdfDateiVorschlag("  ", "/h"), "/h/Druck.pdf");
}

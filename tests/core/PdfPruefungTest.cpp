/*
 * Writes a real PDF with Qt, checks that PdfVollstaendig accepts it, and then overwrites the same
 * file with damaged copies that must be refused.
 */
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/datei/PdfPruefung.h"

using namespace kreidolin;

namespace {

QByteArray pdfVonQt(const QString& pfad) {
    {
        // The inner block ends the painter first and then the writer; only after that is the file
        // complete and can be read back.
        QPdfWriter schreiber(pfad);
        QPainter p(&schreiber);
        p.drawText(100, 100, QStringLiteral("Übungsprotokoll"));
        schreiber.newPage();
        p.drawRect(10, 10, 500, 300);
    }
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt's PDF writer reports no failed write: a file cut or missing bytes on the way is told by its
// own cross-reference table.
TEST(PdfPruefung, OnlyACompleteFileOfQtsWriterPasses) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("a.pdf");
    const QByteArray ganz = pdfVonQt(pfad);
    ASSERT_TRUE(ganz.startsWith("%PDF"));
    EXPECT_TRUE(PdfVollstaendig(pfad));
    // In the last two cases the start and the end of the file stay intact. The first of them loses
    // 100 bytes, the second 20 bytes, the length of one entry in a cross-reference table.
    const struct {
        const char* fall;
        QByteArray daten;
    } faelle[] = {
        {"empty", {}},
        {"cut at 4 KiB", ganz.left(4096)},
        {"last byte missing", ganz.chopped(1)},
        {"without the end", ganz.left(ganz.lastIndexOf("startxref"))},
        {"a block lost in the middle", ganz.left(200) + ganz.mid(300)},
        {"a block lost in the table", ganz.left(ganz.lastIndexOf("\nxref\n") + 41) +
                                          ganz.mid(ganz.lastIndexOf("\nxref\n") + 61)},
    };
    for (const auto& f : faelle) {
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
        d.write(f.daten);
        // Closing writes out what is still buffered, so the check sees all the bytes of the case.
        d.close();
        EXPECT_FALSE(PdfVollstaendig(pfad)) << f.fall;
    }
    EXPECT_FALSE(PdfVollstaendig(ordner.filePath("fehlt.pdf")));
}

#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace kreidolin::test {

// The first page of a PDF file as the real renderer draws it (pdftoppm, poppler-utils), at
// `dpi`. Null when the file cannot be rendered.
inline QImage PdfSeiteRendern(const QString& pdf, int dpi) {
    QTemporaryDir dir;
    const QString basis = dir.filePath("seite");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"),
             QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, basis});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QImage(basis + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The number of pages of a PDF file (pdfinfo, poppler-utils); -1 when it cannot be read.
inline int PdfSeitenzahl(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    for (const QByteArray& zeile : p.readAllStandardOutput().split('\n'))
        if (zeile.startsWith("Pages:")) return zeile.mid(6).trimmed().toInt();
    return -1;
}

// The bounding box of the pixels that pass the test.
inline QRect Umgrenzung(const QImage& bild, const std::function<bool(QRgb)>& treffer) {
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (treffer(bild.pixel(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}

// Where the red of a printed picture lies on the first page, in pixels of 0.2 mm (127 dpi);
// empty when the page cannot be rendered or shows no red.
inline QRect RotAufSeite(const QString& pdf) {
    const QImage seite = PdfSeiteRendern(pdf, 127);
    return Umgrenzung(seite,
                      [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; });
}

// Matches a rectangle found on a rendered page: corners to a pixel, sizes to two.
inline void RechteckNahe(const QRect& r, const QRect& erwartet, const char* name = "") {
    EXPECT_NEAR(r.left(), erwartet.left(), 1) << name;
    EXPECT_NEAR(r.top(), erwartet.top(), 1) << name;
    EXPECT_NEAR(r.width(), erwartet.width(), 2) << name;
    EXPECT_NEAR(r.height(), erwartet.height(), 2) << name;
}

} // namespace kreidolin::test

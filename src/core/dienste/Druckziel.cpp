/*
 * Prepares what a print job needs before it starts: the printer's label, the target rectangle in
 * tenths of a millimetre, and a PDF path built from the job title.
 */
#include "core/dienste/Druckziel.h"

#include <QDir>
#include <algorithm>

#include "core/modell/Runden.h"

namespace kreidolin {

QString DruckerInfoText(const std::optional<Druckerangabe>& drucker) {
    if (!drucker || drucker->name.isEmpty()) return QStringLiteral("- Kein Drucker -");
    if (drucker->anschluss.isEmpty()) return drucker->name;
    return drucker->name + QStringLiteral(" an ") + drucker->anschluss;
}

namespace {

int zehntelMm(double cm) {
    return runden(cm * 100.0);
}

int pixelInZehntelMm(double pixel, double dpi) {
    // An inch has 254 tenths of a millimetre: 50 pixels at 600 dpi give 21. A resolution of 0
    // counts as no margin instead of dividing by it.
    return dpi > 0.0 ? runden(pixel * 254.0 / dpi) : 0;
}

} // namespace

QRect DruckrechteckZehntelMm(const Druckmasse& masse, QPointF unbedruckbarPixel, double dpiX,
                             double dpiY) {
    // A 2.5 cm margin is 250 units; less an unprintable 21, printing starts at 229.
    const int links =
        std::max(0, zehntelMm(masse.linksCm) - pixelInZehntelMm(unbedruckbarPixel.x(), dpiX));
    const int oben =
        std::max(0, zehntelMm(masse.obenCm) - pixelInZehntelMm(unbedruckbarPixel.y(), dpiY));
    return QRect(links, oben, zehntelMm(masse.breiteCm), zehntelMm(masse.hoeheCm));
}

QString PdfDateiVorschlag(const QString& jobTitel, const QString& ordner) {
    QString name;
    // Separators would turn the title into a path: "Blatt 1/2" becomes "Blatt 1_2".
    for (const QChar c : jobTitel)
        name += (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) ? QChar(u'_') : c;
    name = name.trimmed();
    if (name.isEmpty() || name == u'.' || name == QLatin1String(".."))
        name = QStringLiteral("Druck");
    return QDir(ordner).filePath(name + QStringLiteral(".pdf"));
}

} // namespace kreidolin

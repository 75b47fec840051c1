#include "exercise/Zeichenzahlhinweis.h"

#include <algorithm>

#include "exercise/Vergleichsbezeichnung.h"

namespace kreidolin {

QString Zeichenzahlhinweis(const QString& erwartet) {
    return QStringLiteral("<%1>").arg(NormalisierteBezeichnung(erwartet).size());
}

QString EingabeOhneHinweis(const QString& hinweis, const QString& text) {
    // One edit replaced a stretch of the hint: the part of the text that is not the hint's
    // common start and end is what came in.
    const qsizetype laenge = std::min(hinweis.size(), text.size());
    qsizetype vorn = 0;
    while (vorn < laenge && hinweis.at(vorn) == text.at(vorn))
        ++vorn;
    qsizetype hinten = 0;
    while (hinten < laenge - vorn &&
           hinweis.at(hinweis.size() - 1 - hinten) == text.at(text.size() - 1 - hinten))
        ++hinten;
    return text.mid(vorn, text.size() - vorn - hinten);
}

} // namespace kreidolin

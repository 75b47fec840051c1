/*
 * Turns the raw counts and times of a run into the figures and texts of its status display.
 * KennzahlenBerechnen has to run before StatuswerteBilden, which copies the texts stored in the
 * run's data.
 */
#include "exercise/Kennzahlen.h"

#include <algorithm>

namespace kreidolin {

// Minutes are not split into hours, so 3725 seconds read 62:05.
QString Uhrtext(qint64 sekunden) {
    sekunden = std::max<qint64>(0, sekunden);
    return QStringLiteral("%1:%2")
        .arg(sekunden / 60, 2, 10, QLatin1Char('0'))
        .arg(sekunden % 60, 2, 10, QLatin1Char('0'));
}

int UhrSekunden(const UebDataTyp& ueb, qint64 elapsedMs) {
    elapsedMs = std::max<qint64>(0, elapsedMs);
    if (ueb.ZeitLimitIndex == 1) {
        // Truncated toward zero as the clock has always counted down.
        const double rest = ueb.ZeitLimitWert - elapsedMs / 1000.0;
        return std::max(0, int(rest));
    }
    return int(std::min<qint64>(elapsedMs / 1000, 2147483647));
}

QString Dezimal(double wert, int stellen) {
    return QString::number(wert, 'f', stellen);
}

void KennzahlenBerechnen(UebDataTyp& ueb, bool multipleChoice) {
    const double versuche = ueb.Richtig + ueb.Fehlversuche;
    ueb.Erfolgsquote = versuche != 0.0 ? ueb.Richtig / versuche : 0.0;
    const double alle = versuche + ueb.OffenePositionen;
    ueb.Gesamtleistung = alle != 0.0 ? ueb.Richtig / alle : 0.0;
    const int stellen = multipleChoice ? 2 : 0;
    ueb.RichtigText = Dezimal(ueb.Richtig, stellen);
    ueb.FehlversucheText = Dezimal(ueb.Fehlversuche, stellen);
    ueb.ErfolgsquoteText = Dezimal(ueb.Erfolgsquote * 100.0, 1) + QStringLiteral(" %");
    ueb.GesamtleistungText = Dezimal(ueb.Gesamtleistung * 100.0, 1) + QStringLiteral(" %");
}

Statuswerte StatuswerteBilden(const UebDataTyp& ueb) {
    Statuswerte s;
    s.gesamtAnzahl = QStringLiteral("von  %1").arg(ueb.AbfragenUebung);
    const QString name =
        ueb.UebungsArt == UebungsArten::NetzTeilnahme ? ueb.NetzTeilnehmerName : ueb.TeilnehmerName;
    // Trimming serves just the test for a blank name; the name itself is shown unchanged.
    s.name = name.trimmed().isEmpty() ? QStringLiteral("-") : name;
    // In a run without feedback on wrong answers the figures would give the result away, so
    // question marks replace them.
    if (ueb.ZuordnungFalschItemIndex == 2) {
        s.richtig = s.falsch = s.quote = s.gesamtleistung = QStringLiteral("?");
    } else {
        s.richtig = ueb.RichtigText;
        s.falsch = ueb.FehlversucheText;
        s.quote = ueb.ErfolgsquoteText;
        s.gesamtleistung = ueb.GesamtleistungText;
    }
    s.zeitSichtbar = ueb.ZeitLimitIndex != 2;
    s.zeitModus = ueb.ZeitLimitIndex == 1 ? QStringLiteral("Verbleibende Zeit:")
                                          : QStringLiteral("Benötigte Zeit:");
    return s;
}

} // namespace kreidolin

#pragma once

#include <QLocale>
#include <QString>
#include <optional>

#include "core/dienste/Gebietsschema.h"

namespace kreidolin {

struct Einstellungen;
class IniDatei;

// Values of the central defaults file that are not stored settings.
struct ZentraleWerte {
    QString Themenordner; // start topic folder; empty = none
    // The product's web address that mailed documents name (section "Start", "Webadresse").
    QString Webadresse = QStringLiteral("https://www.kreidolin.de/");
    // The web client's proxy and the platform's terms flag: carried only.
    QString ProxyServer;
    int ProxyPort = 0;
    QString ProxyBenutzer;
    QString ProxyPasswort;
    bool TauschboerseAgbAkzeptiert = false;
};

// A float as the file holds it: digits with the decimal separator of `locale` or "." (never a
// group separator), an optional exponent. Nothing for anything else, infinities and NaN.
std::optional<double> ZahlLesen(const QString& text, const QLocale& locale);

// Applies "config.ini" over the user's values: every section whose switch "<Section>DefZentral"
// is non-zero replaces each value whose key is present. Booleans are integers, floats are read
// by ZahlLesen, percentages kept inside 0 … 100. A value that is no number keeps the current
// one.
ZentraleWerte ZentraleVorgabenAnwenden(Einstellungen& e, const IniDatei& ini,
                                       const QLocale& locale = Gebietsschema());

// The warning for a central defaults file too large to be read.
QString TextZentraleVorgabenZuGross(const QString& pfad);

} // namespace kreidolin

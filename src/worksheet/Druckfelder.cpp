/*
 * Converts between the texts of a print dialog's fields and measures in centimetres. Writing,
 * coupling and reading all work with the caller's locale. Coupling gives nothing for unusable
 * text, while the final reading stops at the first wrong field and returns it with a message.
 */
#include "worksheet/Druckfelder.h"

#include <cmath>

#include "core/einstellungen/ZentraleVorgaben.h"
#include "core/modell/Runden.h"

namespace kreidolin {

namespace {

// Beyond this a coupled field would show a number nobody can print; it stays as it was.
constexpr double kKopplungGrenzeCm = 1.0e6;

QLocale ohneGruppen(QLocale locale) {
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// The result is rounded to one decimal, so coupling back need not return the first value: at 160 ×
// 90 a width of 17 gives 9,6, and 9,6 gives 17,1.
std::optional<QString> gekoppelt(const QString& text, double faktor, const QLocale& locale) {
    const std::optional<double> wert = ZahlLesen(text, locale);
    if (!wert || *wert < 0.0 || *wert > kKopplungGrenzeCm) return std::nullopt;
    const double anderer = *wert * faktor;
    // A tiny ratio can make the factor infinite, and 0 times infinity is NaN, which the comparison
    // alone would let pass.
    if (!std::isfinite(anderer) || anderer > kKopplungGrenzeCm) return std::nullopt;
    return ZentimeterText(anderer, locale);
}

QString feldname(Druckfeld feld) {
    switch (feld) {
    case Druckfeld::LiRand:
        return QStringLiteral("Linker Rand");
    case Druckfeld::ObRand:
        return QStringLiteral("Oberer Rand");
    case Druckfeld::Breite:
        return QStringLiteral("Breite");
    case Druckfeld::Hoehe:
        return QStringLiteral("Höhe");
    }
    return {};
}

} // namespace

QString ZentimeterText(double cm, const QLocale& locale) {
    // Rounding is done on whole tenths by rundenD, so toString() has no second decimal left to
    // decide on: 9.5625 becomes 95.625, then 96, then 9.6.
    const double zehntel = rundenD(cm * 10.0);
    return ohneGruppen(locale).toString(zehntel / 10.0, 'f', 1);
}

Druckfelder DruckfelderVorgabe(const Druckmasse& masse, const QLocale& locale) {
    Druckfelder f;
    f.LiRand = ZentimeterText(masse.linksCm, locale);
    f.ObRand = ZentimeterText(masse.obenCm, locale);
    f.Breite = ZentimeterText(masse.breiteCm, locale);
    f.Hoehe = ZentimeterText(masse.hoeheCm, locale);
    return f;
}

double DruckverhaeltnisBegrenzt(double verhaeltnis) {
    return std::isfinite(verhaeltnis) && verhaeltnis > 0.0 ? verhaeltnis : 1.0;
}

std::optional<QString> HoeheZurBreite(const QString& breite, double verhaeltnis,
                                      const QLocale& locale) {
    return gekoppelt(breite, 1.0 / DruckverhaeltnisBegrenzt(verhaeltnis), locale);
}

std::optional<QString> BreiteZurHoehe(const QString& hoehe, double verhaeltnis,
                                      const QLocale& locale) {
    return gekoppelt(hoehe, DruckverhaeltnisBegrenzt(verhaeltnis), locale);
}

std::variant<Druckmasse, Druckfeldfehler> DruckmasseLesen(const Druckfelder& felder,
                                                          const QLocale& locale) {
    struct Eintrag {
        Druckfeld feld;
        const QString& text;
        double* ziel;
        double kleinster;
    };
    Druckmasse masse;
    // The order of the entries decides which field is reported when several are wrong.
    const Eintrag eintraege[] = {
        {Druckfeld::LiRand, felder.LiRand, &masse.linksCm, 0.0},
        {Druckfeld::ObRand, felder.ObRand, &masse.obenCm, 0.0},
        {Druckfeld::Breite, felder.Breite, &masse.breiteCm, kKleinsteGroesseCm},
        {Druckfeld::Hoehe, felder.Hoehe, &masse.hoeheCm, kKleinsteGroesseCm},
    };
    for (const Eintrag& e : eintraege) {
        const std::optional<double> wert = ZahlLesen(e.text, locale);
        // Both bounds are allowed values: a margin may be 0, a width or height may be exactly 0.1.
        if (!wert || *wert < e.kleinster || *wert > kGroessterWertCm) {
            // One arg() call with all four texts fills the places in a single pass, so a "%3"
            // typed by the user stays as it is.
            const QString meldung =
                QStringLiteral("Ungültige Angabe für „%1“: „%2“.\r\n"
                               "Bitte geben Sie eine Zahl zwischen %3 und %4 cm ein.")
                    .arg(feldname(e.feld), e.text.trimmed(), ZentimeterText(e.kleinster, locale),
                         ZentimeterText(kGroessterWertCm, locale));
            return Druckfeldfehler{e.feld, meldung};
        }
        *e.ziel = *wert;
    }
    return masse;
}

} // namespace kreidolin

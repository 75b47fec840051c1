#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <variant>

#include "core/dienste/Druckziel.h"

namespace kreidolin {

// What a print dialog holds between its openings: margins and size in centimetres as the user
// typed them, the ratio switch and the number of copies.
struct Druckfelder {
    QString LiRand;
    QString ObRand;
    QString Breite;
    QString Hoehe;
    bool SeitRatio = true;
    int Kopien = 1;
};

constexpr int kKopienMin = 1;
constexpr int kKopienMax = 999;
// No paper is larger; every measure stays a small integer in 0.1 mm.
constexpr double kGroessterWertCm = 200.0;
constexpr double kKleinsteGroesseCm = 0.1;

// The fields for the given measures, each with one decimal in the user's number format.
Druckfelder DruckfelderVorgabe(const Druckmasse& masse, const QLocale& locale);

// A length with one decimal, no group separator: 9.5625 gives "9,6" in German.
QString ZentimeterText(double cm, const QLocale& locale);

// The height that keeps width / height at `verhaeltnis` for the typed width, and the width for
// the typed height. Nothing while the text is no usable number (the other field stays).
std::optional<QString> HoeheZurBreite(const QString& breite, double verhaeltnis,
                                      const QLocale& locale);
std::optional<QString> BreiteZurHoehe(const QString& hoehe, double verhaeltnis,
                                      const QLocale& locale);

// Which edit a wrong entry is in.
enum class Druckfeld { LiRand, ObRand, Breite, Hoehe };

struct Druckfeldfehler {
    Druckfeld feld;
    QString meldung;
};

// The measures to print with, or the first wrong field with the message that says what is
// expected there. Margins 0 … 200 cm, width and height 0,1 … 200 cm.
std::variant<Druckmasse, Druckfeldfehler> DruckmasseLesen(const Druckfelder& felder,
                                                          const QLocale& locale);

// A usable width / height ratio: `verhaeltnis` when positive and finite, else 1.
double DruckverhaeltnisBegrenzt(double verhaeltnis);

} // namespace kreidolin

/*
 * Converts the worksheet settings to and from the stored string and the text of the edit fields,
 * and keeps the picture values in range. ArbeitsblattText and ArbeitsblattAnwenden share one field
 * order, so a change to one needs the same change in the other. Numbers read from a string pass
 * through the same limits that the edits use.
 */
#include "worksheet/Arbeitsblatteinstellungen.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/modell/Runden.h"

namespace kreidolin {

namespace {

// Far beyond any page, so that a damaged string cannot push a picture out of int range.
constexpr double kGroessterVersatzCm = 1000.0;

QString feldZahl(double wert) {
    // One decimal, rounded halves to even, "." as separator.
    const double zehntel = rundenD(wert * 10.0);
    QString t = QString::number(std::abs(zehntel) / 10.0, 'f', 1);
    if (zehntel < 0) t.prepend(u'-');
    return t;
}

QString bit(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// Text that is no number, an empty field, infinity and NaN all read as 0. The conversion takes "."
// only, so a field with a comma also reads as 0.
double feldLesen(const QString& feld) {
    QString t = feld;
    t.remove(u' ');
    bool ok = false;
    const double w = t.toDouble(&ok);
    return ok && std::isfinite(w) ? w : 0.0;
}

} // namespace

QString KaestchenText(int index) {
    if (index < 0 || index >= kKaestchenStufen) return {};
    return QStringLiteral("%1 %").arg(50 + 10 * index);
}

int KaestchenIndex(const QString& text) {
    for (int i = 0; i < kKaestchenStufen; ++i)
        if (KaestchenText(i) == text) return i;
    return -1;
}

int Blattmodus(int modus) {
    switch (modus) {
    case blattart::Arbeitsblatt:
        return 1;
    case blattart::Loesung:
        return 3;
    case blattart::Auflegefolie:
        return 2;
    default:
        return 0;
    }
}

QString ArbeitsblattText(const Arbeitsblatteinstellungen& e) {
    // The default settings give "110 %|1|0|1|1|0.0|0.0|100.0|0|0|".
    const QStringList felder{KaestchenText(e.kaestchen),
                             bit(e.raender),
                             QString::number(e.maxFontSize),
                             bit(e.basisbild),
                             bit(e.objekte),
                             feldZahl(e.basisbildX),
                             feldZahl(e.basisbildY),
                             feldZahl(e.basisbildGroesse),
                             bit(e.vollbreite),
                             bit(e.querformat)};
    return felder.join(u'|') + u'|';
}

void ArbeitsblattAnwenden(Arbeitsblatteinstellungen& e, const QString& text) {
    QStringList felder;
    qsizetype von = 0;
    // Once a "|" is missing, `von` stays -1 and this field and the rest are empty: flags go off,
    // numbers become 0 and the box size becomes -1.
    for (int i = 0; i < 10; ++i) {
        const qsizetype bis = von < 0 ? -1 : text.indexOf(u'|', von);
        if (bis < 0) {
            felder << QString();
            von = -1;
            continue;
        }
        felder << text.mid(von, bis - von);
        von = bis + 1;
    }
    auto ganz = [&](int i) { return runden(feldLesen(felder[i])); };
    // A flag is on for any number that does not round to 0; `querformat` below is stricter and
    // wants exactly 1.
    auto an = [&](int i) { return ganz(i) != 0; };
    e.kaestchen = KaestchenIndex(felder[0]);
    e.raender = an(1);
    e.maxFontSize = std::clamp(ganz(2), -kMaxFontSizeGrenze, kMaxFontSizeGrenze);
    e.basisbild = an(3);
    e.objekte = an(4);
    e.basisbildX = BasisbildXBegrenzt(feldLesen(felder[5]));
    e.basisbildY = BasisbildYBegrenzt(feldLesen(felder[6]));
    e.basisbildGroesse = BasisbildGroesseBegrenzt(feldLesen(felder[7]));
    e.vollbreite = an(8);
    e.querformat = ganz(9) == 1;
}

double BasisbildXBegrenzt(double cm) {
    return std::clamp(cm, -20.0, 20.0);
}

double BasisbildYBegrenzt(double cm) {
    return std::clamp(cm, -20.0, kGroessterVersatzCm);
}

double BasisbildGroesseBegrenzt(double prozent) {
    // A negative size would mirror nothing but break the layout; 0 shows no picture.
    return std::clamp(prozent, 0.0, 300.0);
}

void BasisbildBegrenzen(Arbeitsblatteinstellungen& e) {
    e.basisbildX = BasisbildXBegrenzt(e.basisbildX);
    e.basisbildY = BasisbildYBegrenzt(e.basisbildY);
    e.basisbildGroesse = BasisbildGroesseBegrenzt(e.basisbildGroesse);
}

QString EinstellungszahlText(double wert, const QLocale& locale) {
    QLocale l = locale;
    // Without this, 1000 in a German locale would show as "1.000,0", which EinstellungszahlLesen
    // turns into "1.000.0" and rejects.
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(rundenD(wert * 10.0) / 10.0, 'f', 1);
}

bool EinstellungszahlLesen(const QString& text, double& wert) {
    QString t = text.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double w = t.toDouble(&ok);
    // `wert` keeps its old value when the text is refused.
    if (!ok || !std::isfinite(w)) return false;
    wert = w;
    return true;
}

} // namespace kreidolin

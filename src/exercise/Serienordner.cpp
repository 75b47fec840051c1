/*
 * Builds the document list of a series from a folder and provides the operations for editing such
 * a list. Both public readers share one routine and differ only in the callback that reports
 * progress and can stop the reading. The other functions translate between a mode number and its
 * two feedback values, turn typed cell text into a bounded number and move entries.
 */
#include "exercise/Serienordner.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/datei/DokumentDatei.h"
#include "core/dienste/UiPort.h"
#include "core/modell/Runden.h"
#include "exercise/Uebungsoptionen.h"

namespace kreidolin {

void SerienModusSetzen(UebungsserieDataTyp& serie, int modus) {
    const SerienRueckmeldung r = SerienModusRueckmeldung(modus);
    serie.SerienZuordnungRichtig = r.richtig;
    serie.SerienZuordnungFalsch = r.falsch;
}

// Reverses SerienModusSetzen by trying the modes in ascending order: the first with the same pair
// wins, and a pair that fits none reads as mode 0.
int SerienModus(const UebungsserieDataTyp& serie) {
    for (int m = 0; m <= kSerienModusMax; ++m) {
        const SerienRueckmeldung r = SerienModusRueckmeldung(m);
        if (r.richtig == serie.SerienZuordnungRichtig && r.falsch == serie.SerienZuordnungFalsch)
            return m;
    }
    return 0;
}

namespace {

// Reads the headers; `weiter` hears of each document and stops the reading when false.
std::optional<std::vector<UebungsserieDokTyp>>
einlesen(const QString& ordner, int standardGewichtung, int standardMinuten,
         const std::function<bool(int erledigt, int gesamt)>& weiter) {
    std::vector<UebungsserieDokTyp> liste;
    QDir dir(ordner);
    // Hidden and system files count too; the extension is matched without regard to case, as
    // documents copied from Windows may carry ".KDL".
    const QFileInfoList dateien =
        dir.entryInfoList(QStringList{QStringLiteral("*.kdl")},
                          QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (int i = 0; i < dateien.size(); ++i) {
        // Asked before document i is read, so i is the number already dealt with, unreadable ones
        // included. With an empty callback nothing can make the result nullopt.
        if (weiter && !weiter(i, int(dateien.size()))) return std::nullopt;
        const QFileInfo& fi = dateien[i];
        const auto kopf = KopfLesen(fi.absoluteFilePath());
        if (!kopf) continue;
        UebungsserieDokTyp d;
        d.Pfad = fi.absoluteFilePath();
        d.Titel = kopf->titel.isEmpty() ? kOhneTitel : kopf->titel;
        d.DateinameKlein = fi.fileName().toLower();
        // The caller's defaults are forced into range; a time of 0 is allowed, a weight below
        // kGewichtungMin is not.
        d.Gewichtung = std::clamp(standardGewichtung, kGewichtungMin, kGewichtungMax);
        d.Minuten = std::clamp(standardMinuten, 0, kMinutenMax);
        liste.push_back(std::move(d));
    }
    std::stable_sort(
        liste.begin(), liste.end(), [](const UebungsserieDokTyp& a, const UebungsserieDokTyp& b) {
            const int c = QString::compare(a.DateinameKlein, b.DateinameKlein, Qt::CaseInsensitive);
            // On a case-sensitive file system A.kdl and a.KDL share one lower-case name; the path
            // then decides, so the order does not depend on the unsorted directory listing.
            return c != 0 ? c < 0 : a.Pfad < b.Pfad;
        });
    return liste;
}

} // namespace

std::vector<UebungsserieDokTyp> SerienOrdnerEinlesen(const QString& ordner, int standardGewichtung,
                                                     int standardMinuten) {
    // Without a callback the reading cannot be cancelled, so the optional holds a value here.
    return *einlesen(ordner, standardGewichtung, standardMinuten, {});
}

std::optional<std::vector<UebungsserieDokTyp>> SerienOrdnerEinlesen(const QString& ordner,
                                                                    int standardGewichtung,
                                                                    int standardMinuten,
                                                                    UiPort& ui) {
    std::unique_ptr<Fortschritt> f;
    return einlesen(ordner, standardGewichtung, standardMinuten, [&](int erledigt, int gesamt) {
        // Opened at the first document, when the total is known; a folder without matching files
        // opens no progress at all.
        if (!f) f = ui.fortschritt(kTextDokumenteEinlesen, gesamt, true);
        return f->weiter(erledigt);
    });
}

int ZellenZahl(const QString& text, int hoechstens) {
    const QString t = text.trimmed();
    bool ok = false;
    double wert = t.toDouble(&ok);
    // The reading with a decimal point comes first, so 1.000 gives 1 and not the German 1000. Only
    // text it rejects, such as 2,5, is read the German way.
    if (!ok) wert = QLocale(QLocale::German).toDouble(t, &ok);
    if (!ok || !std::isfinite(wert)) return 0;
    // Clamping before rounding keeps an entry such as 1e99 within int. `hoechstens` must not be
    // negative, as std::clamp needs ordered bounds.
    wert = std::clamp(wert, 0.0, double(hoechstens));
    return runden(wert);
}

bool EintragVerschieben(std::vector<UebungsserieDokTyp>& dokumente, int von, int nach) {
    const int n = int(dokumente.size());
    if (von < 0 || von >= n || nach < 0 || nach >= n) return false;
    if (von == nach) return true;
    UebungsserieDokTyp d = std::move(dokumente[std::size_t(von)]);
    dokumente.erase(dokumente.begin() + von);
    // `nach` is the final index, counted after the removal: moving 0 to 2 in A B C D leaves B C D
    // and then gives B C A D. It is at most n - 1, the end of the shortened list, so the iterator
    // stays valid.
    dokumente.insert(dokumente.begin() + nach, std::move(d));
    return true;
}

} // namespace kreidolin
